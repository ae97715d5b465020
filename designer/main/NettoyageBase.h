#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ControleDonnees;

// The cleaning pass of the view texts of one course ("Nettoyage base de
// donnée."): every entry gets a row in its chapter table (the table being
// created by the first add), and every stored text is written again as the
// editor writes it, so that it later loads in step with the stored row.
// - Each text is read, rewritten and stamped in one transaction of its own:
//   a failure leaves that text as it was and the pass goes on.
// - A text that cannot be read (damaged RTF, a base held by another
//   program...) is never rewritten: it is left as it is and named in the
//   result with the reason.
// - The pass works on the list of entries it was given, not on what the
//   window shows, and yields to the event loop after each text; a second
//   pass asked for while one runs is refused.
class NettoyageBase : public QObject {
    Q_OBJECT
public:
    struct Laisse {
        QString entree;
        QString raison;
    };
    struct Bilan {
        bool refuse = false; // another pass was running
        int reecrits = 0;
        int ajoutes = 0;
        QList<Laisse> laisses;
    };

    explicit NettoyageBase(ControleDonnees& data1, QObject* parent = nullptr);

    bool enCours() const { return m_enCours; }
    Bilan nettoyer(const QString& ata, const QStringList& entrees);

    // The report shown to the author at the end of a pass.
    static QString rapport(const Bilan& bilan);

Q_SIGNALS:
    // After each text, before the yield.
    void texteTraite(int fait, int total);

private:
    ControleDonnees& m_data1;
    bool m_enCours = false;
};
