#include "Telecharger.h"
#include "CarteLecteurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <curl/curl.h>

namespace {
struct Cible {
    QSaveFile* fichier;
    qint64 tailleMax;
    bool garderDebut;
    bool atteinte = false;
};

size_t versFichier(char* donnees, size_t taille, size_t nombre, void* cible)
{
    const qint64 n = qint64(taille * nombre);
    Cible& c = *static_cast<Cible*>(cible);
    if (c.tailleMax > 0 && c.fichier->pos() + n > c.tailleMax) {
        if (c.garderDebut) {
            // The beginning up to the limit, then the transfer stops.
            const qint64 reste = c.tailleMax - c.fichier->pos();
            c.atteinte = c.fichier->write(donnees, reste) == reste;
        }
        return 0;
    }
    return c.fichier->write(donnees, n) == n ? size_t(n) : 0;
}

int progression(void* abandon, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(abandon)->load() ? 1 : 0;
}

bool telechargerVers(const QByteArray& adresse, const QString& natif, const Telechargement::Options& options)
{
    QSaveFile fichier(natif);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    CURL* c = curl_easy_init();
    if (!c)
        return false;
    curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.protocoles);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, options.protocoles);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connexion);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.blocage);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, options.totale);
    curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 100L * 1024L);
    if (options.abandon) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(options.abandon));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (options.tailleMax > 0 && !options.garderDebut)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.tailleMax));
    Cible cible{&fichier, options.tailleMax, options.garderDebut};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, versFichier);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cible);
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    if (r != CURLE_OK && !(r == CURLE_WRITE_ERROR && cible.atteinte)) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.flush() && fichier.commit();
}
}

bool Telecharger(const QString& adresse, const QString& cheminLocal)
{
    return Telecharger(adresse, cheminLocal, Telechargement::Options());
}

bool Telecharger(const QString& adresse, const QString& cheminLocal, const Telechargement::Options& options)
{
    const QString natif = versNatif(cheminLocal);
    return !natif.isEmpty() && TelechargerNatif(adresse, natif, options);
}

bool TelechargerNatif(const QString& adresse, const QString& natif, const Telechargement::Options& options)
{
    if (natif.isEmpty())
        return false;
    if (QFileInfo(natif).isFile())
        QFile::remove(natif);
    RemplacerParTelechargement(adresse, natif, options);
    return QFileInfo(natif).isFile();
}

bool RemplacerParTelechargement(const QString& adresse, const QString& natif, const Telechargement::Options& options)
{
    const QByteArray url = adresse.trimmed().toUtf8();
    return !natif.isEmpty() && !url.isEmpty() && telechargerVers(url, natif, options);
}
