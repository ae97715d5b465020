/*
 * Gets the next view's picture into the frame: a views-folder file goes straight to the decoder,
 * while a web view is downloaded, moved to TMPI and then decoded, and decodee() emits the result.
 * Each path records which file or request is shown, so a repeat is neither blanked nor fetched
 * again.
 */
#include "ImageProchaineVue.h"
#include "DecodageVue.h"
#include "ReglagesInstructeur.h"
#include "TelechargementFond.h"
#include "TemporairePrive.h"

#include <QFile>

ImageProchaineVue::ImageProchaineVue(QObject* parent)
    : QObject(parent)
    , m_telechargement(new TelechargementFond(ReglagesInstructeur::Application, this))
    , m_decodage(new DecodageVue(this))
{
    connect(m_telechargement, &TelechargementFond::termine, this, &ImageProchaineVue::telechargee);
    connect(m_decodage, &DecodageVue::decodee, this, &ImageProchaineVue::decodee);
}

QString ImageProchaineVue::fichierTMPI()
{
    const QString dossier = TemporairePrive::dossier(ReglagesInstructeur::Application);
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/TMPI");
}

void ImageProchaineVue::montrer(const QImage& image, bool web)
{
    // Both jobs are stopped and the remembered sources cleared before emitting, so the next
    // request starts from an empty state.
    m_telechargement->abandonner();
    m_decodage->annuler();
    m_requeteMontree.clear();
    m_localMontre.clear();
    Q_EMIT this->image(image, web && !image.isNull());
}

void ImageProchaineVue::effacer()
{
    montrer(QImage(), false);
}

void ImageProchaineVue::arreter()
{
    m_telechargement->abandonner();
    m_decodage->annuler();
    QFile::remove(fichierTMPI());
}

void ImageProchaineVue::montrerFichier(const QString& natif, const QSize& taille)
{
    // A different file empties the frame at once; the same file keeps its picture up while it is
    // decoded again, and only the download is dropped.
    if (natif != m_localMontre)
        effacer();
    else
        m_telechargement->abandonner();
    m_localDemande = natif;
    m_decodage->demander(natif, taille);
}

void ImageProchaineVue::montrerAdresse(const QString& adresse, const QString& requete, const QSize& taille)
{
    m_adresseImage = adresse;
    if (!requete.isEmpty() && requete == m_requeteMontree)
        return; // its picture is on screen already
    // Both early returns leave the current picture and any running download as they are.
    if (!requete.isEmpty() && m_telechargement->enCours() && m_telechargement->adresse() == requete)
        return; // on its way
    effacer();
    QFile::remove(fichierTMPI());
    if (requete.isEmpty())
        return;
    m_taille = taille;
    Telechargement::Options limites;
    limites.connexion = 5;
    limites.blocage = 10;
    limites.totale = 60;
    limites.protocoles = "http,https";
    m_telechargement->demarrer(requete, limites);
}

void ImageProchaineVue::telechargee(const QString& requete, const QString& fichier)
{
    const QString tmpi = fichierTMPI();
    QFile::remove(tmpi);
    if (!fichier.isEmpty()) {
        // If TMPI has no folder or the move fails, the downloaded file is removed and the frame
        // empties.
        if (!tmpi.isEmpty() && QFile::rename(fichier, tmpi)) {
            m_decodage->demander(tmpi, m_taille, requete);
            return;
        }
        QFile::remove(fichier);
    }
    effacer();
}

void ImageProchaineVue::decodee(const QImage& image, const QString& requete)
{
    // A fetched picture carries its address; one of the views folder none.
    montrer(image, !requete.isEmpty());
    if (image.isNull())
        return;
    if (requete.isEmpty())
        m_localMontre = m_localDemande;
    else
        m_requeteMontree = requete;
}
