/*
 * Fetches an address with libcurl into a file through RemplacementFichier, which lets the file at
 * the target path change only when the writer succeeds. telechargerVers sets up the easy handle
 * from the Options, writes through versFichier under the size limit, and runs the handle with
 * executer; with an abandon flag, executer drives the multi interface and checks the flag every 50
 * ms. raisonDe turns libcurl's code and the HTTP status into an Echec, reported through
 * Options::echec. Telecharger maps the path with versNatif, TelechargerNatif deletes the old file
 * first, and RemplacerParTelechargement keeps the old file on failure.
 */
#include "Telecharger.h"
#include "CarteLecteurs.h"
#include "RemplacementFichier.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <curl/curl.h>

namespace {
// This is the state that the write callback shares with its caller; atteinte is set only when the
// size limit was reached and the beginning up to it was written whole.
struct Cible {
    QFile* fichier;
    qint64 tailleMax;
    bool garderDebut;
    bool atteinte = false;
};

size_t versFichier(char* donnees, size_t taille, size_t nombre, void* cible)
{
    const qint64 n = qint64(taille * nombre);
    Cible& c = *static_cast<Cible*>(cible);
    // For example, with a limit of 1000, 900 bytes written and a chunk of 200: 1100 > 1000, so
    // with garderDebut 100 more bytes are written; either way 0 is returned, which libcurl treats
    // as a write error that stops the transfer.
    if (c.tailleMax > 0 && c.fichier->pos() + n > c.tailleMax) {
        if (c.garderDebut) {
            // The beginning up to the limit, then the transfer stops.
            const qint64 reste = c.tailleMax - c.fichier->pos();
            c.atteinte = c.fichier->write(donnees, reste) == reste;
        }
        return 0;
    }
    // A short write also returns 0 and ends the transfer as a write error.
    return c.fichier->write(donnees, n) == n ? size_t(n) : 0;
}

// A nonzero answer makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK.
int progression(void* abandon, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(abandon)->load() ? 1 : 0;
}

// Runs the transfer. With `abandon`, the transfer is driven step by step
// and the flag is looked at between two waits of at most `pasAbandonMs`, so
// that an abandon is taken at once, even while a server that does not
// answer holds the connection (libcurl asks its progress function only
// about once a second then).
constexpr int pasAbandonMs = 50;

CURLcode executer(CURL* c, const std::atomic<bool>* abandon)
{
    // Without a flag, a single blocking call runs the whole transfer.
    if (!abandon)
        return curl_easy_perform(c);
    CURLM* m = curl_multi_init();
    if (!m)
        return CURLE_OUT_OF_MEMORY;
    CURLcode resultat = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(m, c) == CURLM_OK) {
        bool fini = false;
        while (!fini) {
            int actifs = 0;
            if (curl_multi_perform(m, &actifs) != CURLM_OK)
                break;
            int restants = 0;
            // Only this handle's DONE message ends the loop and gives the result; a loop left any
            // other way returns CURLE_FAILED_INIT, or CURLE_ABORTED_BY_CALLBACK on an abandon.
            while (CURLMsg* message = curl_multi_info_read(m, &restants)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == c) {
                    resultat = message->data.result;
                    fini = true;
                }
            }
            if (fini || actifs == 0)
                break;
            if (abandon->load()) {
                resultat = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // The wait for socket activity lasts at most pasAbandonMs, which bounds how late the
            // flag is seen.
            if (curl_multi_poll(m, nullptr, 0, pasAbandonMs, nullptr) != CURLM_OK)
                break;
        }
        curl_multi_remove_handle(m, c);
    }
    curl_multi_cleanup(m);
    return resultat;
}

Telechargement::Echec raisonDe(CURLcode code, long statut)
{
    using Telechargement::Echec;
    switch (code) {
    case CURLE_OK: return Echec::Aucun;
    case CURLE_REMOTE_FILE_NOT_FOUND: return Echec::Absent;
    // With CURLOPT_FAILONERROR, an HTTP status of 400 or more comes back as this code; only 404
    // and 410 mean the file is absent.
    case CURLE_HTTP_RETURNED_ERROR: return statut == 404 || statut == 410 ? Echec::Absent : Echec::Autre;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return Echec::Injoignable;
    case CURLE_OPERATION_TIMEDOUT: return Echec::Delai;
    default: return Echec::Autre;
    }
}

bool telechargerVers(const QByteArray& adresse, const QString& natif, const Telechargement::Options& options)
{
    // The reason is recorded when the caller asked for it, and the answer is whether that reason
    // is Aucun.
    const auto echec = [&options](Telechargement::Echec raison) {
        if (options.echec)
            *options.echec = raison;
        return raison == Telechargement::Echec::Aucun;
    };
    // The reason stays Autre unless the transfer itself failed, for example when the descriptor
    // cannot be opened or the handle cannot be made.
    Telechargement::Echec raison = Telechargement::Echec::Autre;
    // The file takes its name only once the transfer is whole: a failed or
    // abandoned one leaves the previous file as it was.
    const RemplacementFichier::Resultat r = RemplacementFichier::remplacer(natif, [&](int fd) {
        QFile fichier;
        // DontCloseHandle leaves the descriptor to RemplacementFichier to close, and Unbuffered
        // sends each write straight to it.
        if (!fichier.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            return EIO;
        CURL* c = curl_easy_init();
        if (!c)
            return ENOMEM;
        curl_easy_setopt(c, CURLOPT_URL, adresse.constData());
        // The same scheme list applies to redirections, so a redirect cannot lead to a scheme that
        // the caller did not allow.
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.protocoles);
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, options.protocoles);
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connexion);
        // Fewer than 1 byte a second for blocage seconds counts as a stall and ends the transfer
        // as a time-out.
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.blocage);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, options.totale);
        curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 100L * 1024L);
        if (options.abandon) {
            curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
            curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(options.abandon));
            curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        }
        // With garderDebut, the limit is left to versFichier, because CURLOPT_MAXFILESIZE would
        // refuse a larger file outright instead of keeping its beginning.
        if (options.tailleMax > 0 && !options.garderDebut)
            curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.tailleMax));
        Cible cible{&fichier, options.tailleMax, options.garderDebut};
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, versFichier);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &cible);
        const CURLcode code = executer(c, options.abandon);
        long statut = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut);
        curl_easy_cleanup(c);
        // A write error caused by the garderDebut limit, with the beginning written whole, counts
        // as success, and the first tailleMax bytes stand as the file.
        if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && cible.atteinte)) {
            raison = raisonDe(code, statut);
            return EIO;
        }
        return 0;
    });
    return echec(r ? Telechargement::Echec::Aucun : raison);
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
    // The old file goes first, so the answer tells whether this download left a file; on failure
    // none remains.
    if (QFileInfo(natif).isFile())
        QFile::remove(natif);
    RemplacerParTelechargement(adresse, natif, options);
    return QFileInfo(natif).isFile();
}

bool RemplacerParTelechargement(const QString& adresse, const QString& natif, const Telechargement::Options& options)
{
    // The address is trimmed and sent as UTF-8; an empty address or path fails as Autre and leaves
    // the file untouched.
    const QByteArray url = adresse.trimmed().toUtf8();
    if (natif.isEmpty() || url.isEmpty()) {
        if (options.echec)
            *options.echec = Telechargement::Echec::Autre;
        return false;
    }
    return telechargerVers(url, natif, options);
}
