#include "NettoyageBase.h"
#include "ControleDonnees.h"
#include "EcrivainRtf.h"
#include "LecteurRtf.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextDocument>

namespace {
bool sansTexte(CodeBase code)
{
    return code == CodeBase::TableAbsente || code == CodeBase::PasDeLigne || code == CodeBase::TexteNul;
}
}

NettoyageBase::NettoyageBase(ControleDonnees& data1, QObject* parent)
    : QObject(parent)
    , m_data1(data1)
{
}

NettoyageBase::Bilan NettoyageBase::nettoyer(const QString& ata, const QStringList& entrees)
{
    Bilan bilan;
    if (m_enCours) {
        bilan.refuse = true;
        return bilan;
    }
    m_enCours = true;
    const QPointer<NettoyageBase> garde(this);
    const int total = int(entrees.size());
    for (int i = 0; i < total; ++i) {
        const RequeteTexte requete{ata, entrees[i]};
        const std::optional<QString> stocke = m_data1.ChargeTexte(requete);
        if (!stocke) {
            const ErreurBase erreur = m_data1.erreur();
            if (!sansTexte(erreur.code)) {
                bilan.laisses.append({entrees[i], erreur.message});
            } else {
                QTextDocument vide;
                LecteurRtf::charger(&vide, QString());
                if (m_data1.AjouteTexte(requete, EcrivainRtf::ecrire(vide)))
                    ++bilan.ajoutes;
                else
                    bilan.laisses.append({entrees[i], m_data1.erreur().message});
            }
        } else {
            QTextDocument document;
            const LecteurRtf::Bilan lu = LecteurRtf::charger(&document, *stocke);
            if (!lu.complet) {
                bilan.laisses.append({entrees[i], QStringLiteral("texte endommagé (%1)").arg(lu.anomalie)});
            } else if (m_data1.MetAJourTexte(requete, EcrivainRtf::ecrire(document))) {
                ++bilan.reecrits;
            } else {
                bilan.laisses.append({entrees[i], m_data1.erreur().message});
            }
        }
        Q_EMIT texteTraite(i + 1, total);
        QCoreApplication::processEvents();
        if (!garde)
            return bilan;
    }
    m_enCours = false;
    return bilan;
}

QString NettoyageBase::rapport(const Bilan& bilan)
{
    QString texte = QStringLiteral("%1 texte(s) réécrit(s), %2 ajouté(s).").arg(bilan.reecrits).arg(bilan.ajoutes);
    if (!bilan.laisses.isEmpty()) {
        texte += QStringLiteral("\r\nLaissés tels quels :");
        for (const Laisse& l : bilan.laisses)
            texte += QStringLiteral("\r\n%1 : %2").arg(l.entree, l.raison);
    }
    return texte;
}
