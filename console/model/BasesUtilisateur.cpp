/*
 * Maps one user's database choices onto the per-user settings read and written through
 * UtilisateursConsole. BDloc and BDres hold the stored path of each kind, BD the database last
 * opened, and PosBD the kind in use, "loc" or "res". Each method works directly on those keys for
 * the user number given at construction, without caching.
 */
#include "BasesUtilisateur.h"
#include "CarteLecteurs.h"
#include "UtilisateursConsole.h"

#include <QFileInfo>
#include <algorithm>

namespace {
const QString Locale = QStringLiteral("loc");
const QString Reseau = QStringLiteral("res");
QString cleChemin(bool reseau)
{
    return reseau ? QStringLiteral("BDres") : QStringLiteral("BDloc");
}
}

BasesUtilisateur::BasesUtilisateur(int utilisateur)
    : m_utilisateur(utilisateur)
{
}

std::optional<QString> BasesUtilisateur::baseRetenue(bool reseau) const
{
    const QString stocke = UtilisateursConsole::lit(cleChemin(reseau), m_utilisateur);
    const QString natif = versNatif(stocke);
    // A database is retained only with a stored value, a drive mapping for it, an existing file
    // there and an MDB ending in any case.
    if (!stocke.isEmpty() && !natif.isEmpty() && QFileInfo(natif).isFile() && stocke.toUpper().endsWith(u"MDB"))
        return stocke;
    return std::nullopt;
}

std::optional<QString> BasesUtilisateur::dossierDerniere() const
{
    const QString derniere = UtilisateursConsole::lit(QStringLiteral("BD"), m_utilisateur);
    if (derniere.isEmpty())
        return std::nullopt;
    // The cut is clamped at zero: "C:\b\Text001.mdb" (16 characters) gives "C:\b", and anything of
    // 12 characters or fewer gives an empty folder.
    const QString dossier = derniere.left(std::max<qsizetype>(0, derniere.size() - 12));
    const QString dossierNatif = versNatif(dossier);
    // When no drive maps the folder, it is returned as stored.
    return dossierNatif.isEmpty() ? dossier : dossierNatif;
}

void BasesUtilisateur::noterOuverture(bool reseau, const QString& nomBase, const std::optional<QString>& choisi) const
{
    if (choisi)
        UtilisateursConsole::ecrit(cleChemin(reseau), m_utilisateur, *choisi);
    UtilisateursConsole::ecrit(QStringLiteral("BD"), m_utilisateur, nomBase);
    // PosBD records the kind opened, which surReseau and marques read back.
    UtilisateursConsole::ecrit(QStringLiteral("PosBD"), m_utilisateur, reseau ? Reseau : Locale);
}

void BasesUtilisateur::oublier() const
{
    for (const char* mot : {"BD", "PosBD", "BDloc", "BDres"})
        UtilisateursConsole::ecrit(QString::fromLatin1(mot), m_utilisateur, QString());
}

bool BasesUtilisateur::surReseau() const
{
    return UtilisateursConsole::lit(QStringLiteral("PosBD"), m_utilisateur) == Reseau;
}

BasesUtilisateur::Marques BasesUtilisateur::marques() const
{
    Marques m;
    const QString position = UtilisateursConsole::lit(QStringLiteral("PosBD"), m_utilisateur);
    // Any other PosBD value, including the empty one left by oublier, leaves both marks off and
    // the update allowed.
    if (position == Reseau) {
        m.reseau = true;
        m.miseAJour = false;
    } else if (position == Locale) {
        m.locale = true;
    }
    return m;
}
