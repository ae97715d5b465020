/*
 * Implements the FTP client over the program-wide EtatFTP handles. The constructor registers a new
 * ConnexionFTP as the program's session, and Connexion makes it the connection after a successful
 * login. Each operation looks the connection up again when it is called and fails when there is
 * none. Local paths go through natif before a transfer. The destructor clears only the handles
 * that still point at this instance's session.
 */
#include "clsFTP.h"

#include "CarteLecteurs.h"
#include "EtatFTP.h"

namespace {
// A local path in Windows form goes through the drive map; a native one
// stays as it is.
QString natif(const QString& chemin)
{
    // "C:\Cours\a.mdb" (a colon second) and "\\serveur\partage" count as Windows form;
    // "/home/cours" is left native.
    const bool windows = (chemin.size() >= 2 && chemin.at(1) == u':') || chemin.startsWith(QLatin1String("\\\\"));
    return windows ? CarteLecteurs::courante().versNatif(chemin) : chemin;
}

ConnexionFTP* connexion()
{
    // The handle is read on each call, so a connection closed or replaced elsewhere is seen at
    // once.
    return EtatFTP::programme().hConnexion;
}
}

clsFTP::clsFTP()
    : m_session(std::make_unique<ConnexionFTP>())
{
    // A later instance overwrites hSession, so erreur reports on the newest session.
    EtatFTP::programme().hSession = m_session.get();
}

clsFTP::~clsFTP()
{
    EtatFTP& etat = EtatFTP::programme();
    // Only handles still pointing at this session are cleared, so those set by a newer instance
    // stay.
    if (etat.hConnexion == m_session.get())
        etat.hConnexion = nullptr;
    if (etat.hSession == m_session.get())
        etat.hSession = nullptr;
}

QString clsFTP::erreur()
{
    ConnexionFTP* s = EtatFTP::programme().hSession;
    return s ? s->erreur() : QStringLiteral("Pas de session FTP.");
}

bool clsFTP::Connexion()
{
    EtatFTP& etat = EtatFTP::programme();
    // The old connection is closed before the new login, so a failed login leaves no connection at
    // all.
    if (etat.hConnexion) {
        etat.hConnexion->fermer();
        etat.hConnexion = nullptr;
    }
    ConnexionFTP* session = etat.hSession;
    if (!session)
        return false;
    // The session becomes the connection only if it is still the program's session once connecter
    // returns; otherwise the call answers false.
    if (session->connecter(etat.sServeur, etat.sUtilisateur, etat.sMotDePasse) && etat.hSession == session)
        etat.hConnexion = session;
    return etat.hConnexion != nullptr;
}

QString clsFTP::DonneRepertoireCourant()
{
    ConnexionFTP* c = connexion();
    return c ? c->repertoireCourant() : QString();
}

bool clsFTP::CreeRepertoire(const QString& sRepertoire)
{
    ConnexionFTP* c = connexion();
    return c && c->creerRepertoire(sRepertoire);
}

bool clsFTP::AttribueRepertoireCourant(const QString& sRepertoire)
{
    ConnexionFTP* c = connexion();
    return c && c->changerRepertoire(sRepertoire);
}

bool clsFTP::UploadFichier(const QString& sCheminLocal, const QString& sNomSurSite)
{
    ConnexionFTP* c = connexion();
    const QString local = natif(sCheminLocal);
    // A local path that maps to nothing fails without contacting the server.
    return c && !local.isEmpty() && c->deposer(local, sNomSurSite);
}

bool clsFTP::RenommeFichier(const QString& sAncienNom, const QString& sNouveauNom)
{
    ConnexionFTP* c = connexion();
    return c && c->renommer(sAncienNom, sNouveauNom);
}

void clsFTP::EnumereFichier(DictionnaireOrdonne& Pdic, const QString& sRepertoire)
{
    ConnexionFTP* c = connexion();
    // The server's current folder stays changed afterwards, even when the listing fails.
    if (!c || !c->changerRepertoire(sRepertoire))
        return;
    const auto entrees = c->lister(QString());
    // A failed listing adds nothing.
    if (!entrees)
        return;
    for (const EntreeFTP& e : *entrees) {
        if (e.dossier) {
            // sRepertoire "/cours/" with folder "img" gives the key "?/cours/img/". Files are kept
            // whatever their first character.
            if (!e.nom.startsWith(u'.'))
                Pdic.ajouter(u'?' + sRepertoire + e.nom + u'/', e.nom);
        } else {
            Pdic.ajouter(sRepertoire + e.nom, e.nom);
        }
    }
}

bool clsFTP::DownloadFichier(const QString& sNomSurSite, const QString& sCheminLocal)
{
    ConnexionFTP* c = connexion();
    const QString local = natif(sCheminLocal);
    return c && !local.isEmpty() && c->recevoir(sNomSurSite, local);
}

bool clsFTP::EffaceFichier(const QString& sNomSurSite)
{
    ConnexionFTP* c = connexion();
    return c && c->supprimerFichier(sNomSurSite);
}

bool clsFTP::EffaceRepertoire(const QString& sRepertoire)
{
    ConnexionFTP* c = connexion();
    return c && c->supprimerRepertoire(sRepertoire);
}
