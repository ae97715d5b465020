/*
 * Turns a libcurl result and the FTP server's last refusal code into one French sentence that
 * names the server. phrase first asks phraseFtp for a sentence when the libcurl result is one
 * listed in precisable, and otherwise describes the libcurl code itself. ligne appends technical
 * text in brackets, and phraseDe cuts it off again at the ". (" that ligne leaves. derniereRefus
 * takes the refusal code from the server's reply lines, so the caller can pass it to phrase.
 */
#include "ErreurReseau.h"

#include <curl/curl.h>

namespace {

// Fills the one %1 of a UTF-8 template with the server; none of the templates here has a second
// marker.
QString sur(const char* modele, const QString& serveur)
{
    return QString::fromUtf8(modele).arg(serveur);
}

// The libcurl results that stand for a refusal by the server: its reply
// code says better what it refused. (Other failures may follow refusals
// that libcurl got past, such as an EPSV the server does not know.)
bool precisable(int code)
{
    // A code not listed here, such as CURLE_COULDNT_CONNECT, ignores the FTP reply and takes its
    // sentence from phrase's own switch.
    switch (code) {
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_LOGIN_DENIED: return true;
    default: return false;
    }
}

}

// Reply codes are grouped by the sentence they give. A 2xx or 3xx code, or a refusal not listed
// here such as 551, answers empty.
QString ErreurReseau::phraseFtp(int reponse, const QString& serveur)
{
    switch (reponse) {
    case 421: return sur("Le serveur %1 a fermé la connexion (service indisponible).", serveur);
    case 425: return sur("La connexion de données avec le serveur %1 n'a pas pu s'établir.", serveur);
    case 426: return sur("Le transfert avec le serveur %1 a été interrompu.", serveur);
    case 430:
    case 530: return sur("Le serveur %1 refuse l'identifiant ou le mot de passe.", serveur);
    case 450:
    case 550: return sur("Le fichier ou le dossier est introuvable ou inaccessible sur le serveur %1.", serveur);
    case 451: return sur("Le serveur %1 a rencontré une erreur de son côté.", serveur);
    case 452:
    case 552: return sur("Le disque du serveur %1 est plein.", serveur);
    case 500:
    case 501:
    case 502:
    case 504: return sur("Le serveur %1 ne comprend pas ou n'accepte pas cette commande.", serveur);
    case 532: return sur("Le serveur %1 demande un compte pour enregistrer des fichiers.", serveur);
    case 553: return sur("Le serveur %1 refuse ce nom de fichier.", serveur);
    default: return QString();
    }
}

// Example: CURLE_LOGIN_DENIED with reply 530 takes phraseFtp's login sentence. With reply 0,
// phraseFtp answers empty, and the CURLE_LOGIN_DENIED case below gives the sentence. This is why
// every code in precisable also has its own case.
QString ErreurReseau::phrase(int code, int reponse, const QString& serveur)
{
    if (precisable(code)) {
        const QString f = phraseFtp(reponse, serveur);
        if (!f.isEmpty())
            return f;
    }
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return sur("L'adresse du serveur %1 n'est pas valable.", serveur);
    case CURLE_COULDNT_RESOLVE_PROXY: return QStringLiteral("Le serveur mandataire (proxy) est introuvable.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return sur("Le serveur %1 est introuvable : son nom ne correspond à aucune adresse.", serveur);
    case CURLE_COULDNT_CONNECT: return sur("Impossible de joindre le serveur %1.", serveur);
    case CURLE_WEIRD_SERVER_REPLY: return sur("Le serveur %1 a donné une réponse incompréhensible.", serveur);
    case CURLE_REMOTE_ACCESS_DENIED: return sur("Le serveur %1 refuse l'accès à ce fichier ou à ce dossier.", serveur);
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED: return sur("La connexion de données avec le serveur %1 n'a pas pu s'établir.", serveur);
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_COULDNT_RETR_FILE: return sur("Le serveur %1 n'a pas pu envoyer le fichier.", serveur);
    case CURLE_PARTIAL_FILE:
        return sur("Le transfert avec le serveur %1 s'est arrêté avant la fin du fichier.", serveur);
    case CURLE_QUOTE_ERROR: return sur("Le serveur %1 a refusé la commande.", serveur);
    case CURLE_HTTP_RETURNED_ERROR: return sur("Le serveur %1 a répondu par une erreur.", serveur);
    case CURLE_WRITE_ERROR: return QStringLiteral("Le fichier reçu n'a pas pu être écrit sur ce poste.");
    case CURLE_UPLOAD_FAILED: return sur("Le serveur %1 a refusé le fichier envoyé.", serveur);
    case CURLE_READ_ERROR: return QStringLiteral("Le fichier à envoyer n'a pas pu être lu sur ce poste.");
    case CURLE_OUT_OF_MEMORY: return QStringLiteral("Mémoire insuffisante pour l'opération.");
    case CURLE_OPERATION_TIMEDOUT: return sur("Le serveur %1 ne répond pas (délai dépassé).", serveur);
    case CURLE_RANGE_ERROR:
    case CURLE_BAD_DOWNLOAD_RESUME:
    case CURLE_FTP_COULDNT_USE_REST:
        return sur("Le serveur %1 ne peut pas reprendre le transfert en cours de fichier.", serveur);
    case CURLE_ABORTED_BY_CALLBACK: return QStringLiteral("Opération annulée.");
    case CURLE_TOO_MANY_REDIRECTS: return sur("Le serveur %1 renvoie d'adresse en adresse sans fin.", serveur);
    case CURLE_GOT_NOTHING: return sur("Le serveur %1 n'a rien répondu.", serveur);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR: return sur("La connexion avec le serveur %1 a été coupée.", serveur);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED: return sur("La connexion sécurisée avec le serveur %1 a échoué.", serveur);
    case CURLE_FILESIZE_EXCEEDED: return sur("Le fichier du serveur %1 est trop grand.", serveur);
    case CURLE_LOGIN_DENIED: return sur("Le serveur %1 refuse l'identifiant ou le mot de passe.", serveur);
    case CURLE_REMOTE_DISK_FULL: return sur("Le disque du serveur %1 est plein.", serveur);
    case CURLE_REMOTE_FILE_EXISTS: return sur("Le fichier existe déjà sur le serveur %1.", serveur);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return sur("Le fichier ou le dossier est introuvable sur le serveur %1.", serveur);
    // A code not listed, CURLE_OK included, gives the general sentence.
    default: return sur("Échec de l'opération sur le serveur %1.", serveur);
    }
}

// The technical text is trimmed first, so text made only of spaces adds nothing. For example,
// "Opération annulée." with " délai " gives "Opération annulée. (délai)".
QString ErreurReseau::ligne(const QString& phrase, const QString& technique)
{
    const QString t = technique.trimmed();
    return t.isEmpty() ? phrase : phrase + QStringLiteral(" (") + t + u')';
}

QString ErreurReseau::phraseDe(const QString& ligne)
{
    // Every sentence ends with a full stop; the technical text follows it.
    const qsizetype fin = ligne.indexOf(QStringLiteral(". ("));
    // A line with no ". (" or not ending in ")" is not one made by ligne with a technical text, so
    // it is answered whole.
    if (fin < 0 || !ligne.endsWith(u')'))
        return ligne;
    // The cut is at the first ". (", and fin + 1 keeps the full stop. For "X a. (y)", fin is 3 and
    // left(4) gives "X a.".
    return ligne.left(fin + 1);
}

int ErreurReseau::derniereRefus(const QList<QByteArray>& reponses)
{
    // Walks from the last reply back, so a later refusal is chosen over an earlier one.
    for (auto i = reponses.size() - 1; i >= 0; --i) {
        const QByteArray& r = reponses.at(i);
        // A 2xx or 3xx line, or one shorter than three bytes, is passed over. A line whose first
        // three bytes are not a number, such as "4ab", is also skipped. Example: the replies "230
        // ok" and "550 non" give 550, and an empty list gives 0.
        if (r.size() >= 3 && (r.at(0) == '4' || r.at(0) == '5')) {
            bool ok = false;
            const int code = r.left(3).toInt(&ok);
            if (ok)
                return code;
        }
    }
    return 0;
}
