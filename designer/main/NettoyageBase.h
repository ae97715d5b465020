#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class ControleDonnees;
class TacheFond;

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
//   window shows, one text per turn of the event loop (the window answers
//   between two texts); a second pass asked for while one runs is refused.
// - Destroyed with its window, it stops before the next text: every text is
//   either done whole or untouched.
class NettoyageBase : public QObject {
    Q_OBJECT
public:
    struct Laisse {
        QString entree;
        QString raison;
    };
    struct Bilan {
        int reecrits = 0;
        int ajoutes = 0;
        QList<Laisse> laisses;
    };

    explicit NettoyageBase(ControleDonnees& data1, QObject* parent = nullptr);

    bool enCours() const;
    // Starts a pass; false (nothing done) while another one runs. `termine`
    // comes at its end, with its result in bilan().
    bool demarrer(const QString& ata, const QStringList& entrees);
    const Bilan& bilan() const { return m_bilan; }

    // The report shown to the author at the end of a pass.
    static QString rapport(const Bilan& bilan);

Q_SIGNALS:
    // After each text.
    void texteTraite(int fait, int total);
    void termine();

private:
    void traiter(const QString& ata, const QString& entree);

    ControleDonnees& m_data1;
    TacheFond* m_tache;
    Bilan m_bilan;
};
