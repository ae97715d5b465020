/*
 * Runs the cleaning pass through a TacheFond, one step per entry of the list it was given, and
 * keeps a tally of rewritten texts, added rows and entries left aside with their reason. demarrer
 * resets the tally and hands each index to traiter. The task's progress and end are passed on as
 * texteTraite and termine. traiter reads the stored text: a missing table, row or null text gets
 * an empty text added, and a readable text is written back in the editor's form. Any other read
 * error, a damaged text or a failed write is recorded in laisses. rapport turns the final tally
 * into the author's report.
 */
#include "NettoyageBase.h"
#include "ControleDonnees.h"
#include "EcrivainRtf.h"
#include "LecteurRtf.h"
#include "TacheFond.h"

#include <QTextDocument>

namespace {
// These three codes mean that no text is stored yet, not that reading failed, so only they lead to
// an add.
bool sansTexte(CodeBase code)
{
    return code == CodeBase::TableAbsente || code == CodeBase::PasDeLigne || code == CodeBase::TexteNul;
}
}

NettoyageBase::NettoyageBase(ControleDonnees& data1, QObject* parent)
    : QObject(parent)
    , m_data1(data1)
    , m_tache(new TacheFond(this))
{
    // The task counts in qint64, but the signal carries int, so both counts are narrowed.
    connect(m_tache, &TacheFond::progression, this,
            [this](qint64 faites, qint64 total) { Q_EMIT texteTraite(int(faites), int(total)); });
    connect(m_tache, &TacheFond::terminee, this, &NettoyageBase::termine);
}

bool NettoyageBase::enCours() const
{
    return m_tache->enCours();
}

bool NettoyageBase::demarrer(const QString& ata, const QStringList& entrees)
{
    if (m_tache->enCours())
        return false;
    m_bilan = Bilan();
    // ata and entrees are captured by value, so the pass goes over the list as it was at the
    // start. i runs from 0 to size − 1.
    return m_tache->demarrerParEtapes(int(entrees.size()), [this, ata, entrees](int i) {
        traiter(ata, entrees[i]);
        return true;
    });
}

void NettoyageBase::traiter(const QString& ata, const QString& entree)
{
    const RequeteTexte requete{ata, entree};
    const std::optional<QString> stocke = m_data1.ChargeTexte(requete);
    if (!stocke) {
        const ErreurBase erreur = m_data1.erreur();
        // Any other error, such as a base held by another program, leaves the entry untouched and
        // named with the base's message.
        if (!sansTexte(erreur.code)) {
            m_bilan.laisses.append({entree, erreur.message});
        } else {
            // An empty document is loaded from an empty string and then written by EcrivainRtf, so
            // the added row holds the editor's own form of an empty text.
            QTextDocument vide;
            LecteurRtf::charger(&vide, QString());
            if (m_data1.AjouteTexte(requete, EcrivainRtf::ecrire(vide)))
                ++m_bilan.ajoutes;
            else
                m_bilan.laisses.append({entree, m_data1.erreur().message});
        }
        return;
    }
    QTextDocument document;
    const LecteurRtf::Bilan lu = LecteurRtf::charger(&document, *stocke);
    // A text not read whole is never written back; the reader's anomaly goes into the reason.
    if (!lu.complet)
        m_bilan.laisses.append({entree, QStringLiteral("texte endommagé (%1)").arg(lu.anomalie)});
    else if (m_data1.MetAJourTexte(requete, EcrivainRtf::ecrire(document)))
        ++m_bilan.reecrits;
    else
        m_bilan.laisses.append({entree, m_data1.erreur().message});
}

QString NettoyageBase::rapport(const Bilan& bilan)
{
    // With 3 rewritten and 1 added this gives "3 texte(s) réécrit(s), 1 ajouté(s).", followed by
    // one CR LF line "entry : reason" for each entry left.
    QString texte = QStringLiteral("%1 texte(s) réécrit(s), %2 ajouté(s).").arg(bilan.reecrits).arg(bilan.ajoutes);
    if (!bilan.laisses.isEmpty()) {
        texte += QStringLiteral("\r\nLaissés tels quels :");
        for (const Laisse& l : bilan.laisses)
            texte += QStringLiteral("\r\n%1 : %2").arg(l.entree, l.raison);
    }
    return texte;
}
