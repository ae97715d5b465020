#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Where the pictures of one views folder went through a series of renames
// (the renumbering runs of a session): each picture is followed from the
// name it had before the first rename to the name it has now. Names are
// compared without regard to case, as the drive layer finds them. A
// picture set aside under a hidden name (replaced, then deleted) is no
// longer followed.
class RenommagesVues {
public:
    // The renames of one run, in the order they ran (names of the folder).
    void ajouter(const QList<QPair<QString, QString>>& deplacements);
    bool vide() const { return m_actuel.isEmpty(); }
    // The name the picture first named `nom` has now; `nom` itself when it
    // never moved or is gone.
    QString suivre(const QString& nom) const;

private:
    QHash<QString, QString> m_actuel;  // first name (lower case) -> name now
    QHash<QString, QString> m_origine; // name now (lower case) -> first name (lower case)
};
