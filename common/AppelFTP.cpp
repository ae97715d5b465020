/*
 * Sets up a libcurl easy handle for one AppelFTP and takes its callbacks. Reply lines go to
 * reponses with their line ends cut, data goes to the call's reception function, an upload reads
 * from its source device, and progress fills fait and total. Every callback raises activite, so a
 * watcher can tell a silent server from a working one. Once the transfer ended, terminer reads the
 * entry folder and the announced size off the handle, and raison builds the log message from the
 * error buffer, the result code and the server's last refusal.
 */
#include "AppelFTP.h"
#include "ErreurReseau.h"
#include "ListeFTP.h"

#include <QIODevice>
#include <algorithm>

namespace {

// Bulk transfers move in blocks as large as the command line tool's.
constexpr long tamponTransfert = 100 * 1024;

// Rounds milliseconds up to whole seconds, never below one: 1500 gives (1500+999)/1000 = 2, and 0
// or a negative delay gives 1.
long secondes(int ms)
{
    return std::max(1L, long((ms + 999) / 1000));
}

// Each header callback carries one reply line. Answering the full byte count tells libcurl the
// line was taken.
size_t recevoirEntete(char* donnees, size_t taille, size_t nombre, void* appel)
{
    auto* a = static_cast<AppelFTP*>(appel);
    QByteArray ligne(donnees, qsizetype(taille * nombre));
    while (ligne.endsWith('\n') || ligne.endsWith('\r'))
        ligne.chop(1);
    a->reponses.append(ligne);
    ++a->activite;
    return taille * nombre;
}

// With no reception set, the data is counted and dropped. When reception answers false, answering
// 0 makes libcurl stop the transfer with a write error.
size_t recevoirDonnees(char* donnees, size_t taille, size_t nombre, void* appel)
{
    auto* a = static_cast<AppelFTP*>(appel);
    ++a->activite;
    if (!a->reception)
        return taille * nombre;
    return a->reception(donnees, taille * nombre) ? taille * nombre : 0;
}

size_t lireSource(char* sortie, size_t taille, size_t nombre, void* appel)
{
    auto* a = static_cast<AppelFTP*>(appel);
    ++a->activite;
    // A read error of the device answers CURL_READFUNC_ABORT, which stops the upload. A read of 0
    // bytes tells libcurl the source has ended.
    const qint64 lu = a->source->read(sortie, qint64(taille * nombre));
    return lu < 0 ? size_t(CURL_READFUNC_ABORT) : size_t(lu);
}

int suivre(void* appel, curl_off_t totalRecu, curl_off_t recu, curl_off_t totalEnvoye, curl_off_t envoye)
{
    auto* a = static_cast<AppelFTP*>(appel);
    // Downloaded and uploaded bytes are summed. Activity counts only when the sum changed, so
    // libcurl's repeated calls on a stalled transfer show no life.
    const qint64 fait = qint64(recu + envoye);
    if (fait != a->fait)
        ++a->activite;
    a->fait = fait;
    a->total = qint64(totalRecu + totalEnvoye);
    return 0;
}

}

curl_slist* AppelFTP::preparer(CURL* easy, const Reglages& r)
{
    // The reset drops every option left by an earlier use of the handle, so the settings below are
    // the call's whole setup.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    // No signals, so libcurl's timeouts do not rely on SIGALRM and the handle can run off the main
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERNAME, r.utilisateur.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, r.motDePasse.constData());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(r.delais.connexionMs));
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, long(r.delais.connexionMs));
    // The same silence delay, in seconds, bounds the wait for a command's reply and, with a limit
    // of 1 byte per second, a stalled transfer.
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, secondes(r.delais.silenceMs));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, secondes(r.delais.silenceMs));
    // SINGLECWD reaches the folder with one CWD of the whole path. PATH_AS_IS sends the path
    // without resolving its . or .. segments.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    if (transfert || reception) {
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, tamponTransfert);
        curl_easy_setopt(easy, CURLOPT_UPLOAD_BUFFERSIZE, tamponTransfert);
    }
    // libcurl writes its message into erreur when the call fails, so the buffer must outlive the
    // transfer; it lives in this object.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, erreur);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, recevoirEntete);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, recevoirDonnees);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, suivre);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    if (!r.passif)
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
    if (transfert && r.ascii)
        curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 1L);
    if (sansCorps)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (!requete.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, requete.constData());
    if (source) {
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, lireSource);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(tailleSource));
    }
    // curl_slist_append copies each command. The list must stay alive until the transfer ends, so
    // it is answered for the caller to free.
    curl_slist* liste = nullptr;
    for (const QByteArray& c : commandes)
        liste = curl_slist_append(liste, c.constData());
    if (liste)
        curl_easy_setopt(easy, CURLOPT_QUOTE, liste);
    return liste;
}

void AppelFTP::terminer(CURL* easy)
{
    // libcurl gives null when it does not know the entry folder; the earlier value is then kept.
    if (const char* entree = nullptr; curl_easy_getinfo(easy, CURLINFO_FTP_ENTRY_PATH, &entree) == CURLE_OK && entree)
        cheminEntree = entree;
    curl_off_t taille = -1;
    // A size that is not known comes back as -1.
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &taille) == CURLE_OK)
        tailleAnnoncee = qint64(taille);
}

QString AppelFTP::raison(const QString& hote, int port, bool utf8) const
{
    // A French sentence first; libcurl's own words and the server's last
    // refusal follow in brackets.
    QString technique = QString::fromUtf8(erreur).trimmed();
    if (technique.isEmpty())
        technique = QString::fromUtf8(curl_easy_strerror(code));
    const int refus = ErreurReseau::derniereRefus(reponses);
    // Searched from the end, so the newest line with the refusal code is quoted. With refus at 0
    // the loop does not run.
    for (auto i = reponses.size() - 1; refus != 0 && i >= 0; --i) {
        const QByteArray& r = reponses.at(i);
        if (r.startsWith(QByteArray::number(refus))) {
            technique += QStringLiteral(" ; ") + visible(ListeFTP::decoderNom(r, utf8).trimmed());
            break;
        }
    }
    // The port is named only when the connection itself failed, as in "hote:21".
    const QString serveur = code == CURLE_COULDNT_CONNECT ? QStringLiteral("%1:%2").arg(hote).arg(port) : hote;
    return ErreurReseau::ligne(ErreurReseau::phrase(code, refus, serveur), technique);
}

std::optional<QByteArray> AppelFTP::dossierCite(const QList<QByteArray>& reponses)
{
    // Only the newest 257 reply is read; a malformed one gives none, and older ones are not looked
    // at. A doubled quote stands for one: 257 "/a""b" gives /a"b. A missing closing quote gives
    // none.
    for (auto i = reponses.size() - 1; i >= 0; --i) {
        const QByteArray& r = reponses.at(i);
        if (!r.startsWith("257"))
            continue;
        const qsizetype ouvre = r.indexOf('"');
        if (ouvre < 0)
            return std::nullopt;
        QByteArray dossier;
        for (qsizetype j = ouvre + 1; j < r.size(); ++j) {
            if (r.at(j) == '"') {
                if (j + 1 < r.size() && r.at(j + 1) == '"') {
                    dossier += '"';
                    ++j;
                    continue;
                }
                return dossier;
            }
            dossier += r.at(j);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

QString AppelFTP::visible(const QString& texte)
{
    QString t = texte.left(80);
    for (QChar& c : t) {
        // Tabs, line ends and other control characters become "?", so a server's text cannot split
        // a log line.
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return t;
}
