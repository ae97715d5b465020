#include "Telecharger.h"
#include "CarteLecteurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <curl/curl.h>

namespace {
size_t versFichier(char* donnees, size_t taille, size_t nombre, void* fichier)
{
    const qint64 n = qint64(taille * nombre);
    return static_cast<QSaveFile*>(fichier)->write(donnees, n) == n ? size_t(n) : 0;
}

bool telechargerVers(const QByteArray& adresse, const QString& natif)
{
    QSaveFile fichier(natif);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    CURL* c = curl_easy_init();
    if (!c)
        return false;
    curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, Telechargement::attenteConnexion);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, Telechargement::attenteBlocage);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, versFichier);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &fichier);
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    if (r != CURLE_OK) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}
}

bool Telecharger(const QString& adresse, const QString& cheminLocal)
{
    const QString natif = versNatif(cheminLocal);
    if (natif.isEmpty())
        return false;
    if (QFileInfo(natif).isFile())
        QFile::remove(natif);
    const QByteArray url = adresse.trimmed().toUtf8();
    if (!url.isEmpty())
        telechargerVers(url, natif);
    return QFileInfo(natif).isFile();
}
