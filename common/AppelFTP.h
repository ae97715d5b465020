#pragma once
#include "ConnexionFTP.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <curl/curl.h>
#include <functional>
#include <optional>

class QIODevice;

// One libcurl call of ConnexionFTP: what to ask the server (the URL, the
// commands sent first, a request instead of the transfer, an upload's
// source, where the data goes) and what came back (the server's replies,
// libcurl's result and words, the bytes moved, the folder the login
// entered, the size announced). It readies a libcurl handle for itself and
// says why it failed. Lives on the calling thread for the call's length;
// nothing it holds or says carries the password.
struct AppelFTP {
    QByteArray url;
    bool sansCorps = false;
    bool transfert = false;
    QList<QByteArray> commandes;
    QByteArray requete;
    QIODevice* source = nullptr;
    qint64 tailleSource = -1;
    std::function<bool(const char*, size_t)> reception;

    QList<QByteArray> reponses;
    CURLcode code = CURLE_OK;
    bool delaiDepasse = false;
    bool annule = false;
    QByteArray cheminEntree;
    qint64 tailleAnnoncee = -1;
    qint64 fait = 0;
    qint64 total = 0;
    // Grows at each sign of life of the server (a reply, data, progress).
    quint64 activite = 0;
    char erreur[CURL_ERROR_SIZE] = {};

    // How the connection making the call logs in and waits.
    struct Reglages {
        QByteArray utilisateur;
        QByteArray motDePasse;
        ConnexionFTP::Delais delais;
        bool passif = true;
        bool ascii = false;
    };
    // `easy` reset and set for this call, its replies, data and progress
    // coming here. Answers the list of the commands, which the caller frees
    // (curl_slist_free_all) once the call ended; none when there are none.
    curl_slist* preparer(CURL* easy, const Reglages& reglages);
    // What the handle learnt of a call that ended: the login's folder and
    // the size announced.
    void terminer(CURL* easy);
    // Why a call that ended with an error failed, for a log: a French
    // sentence on `hote` (with `port` when the server could not be
    // reached), then libcurl's own words and the server's last refusal in
    // brackets. `utf8`: the server's replies are in UTF-8.
    QString raison(const QString& hote, int port, bool utf8) const;

    // The folder quoted in the last "257" reply ("" inside the quotes is
    // one "), none when there is none.
    static std::optional<QByteArray> dossierCite(const QList<QByteArray>& reponses);
    // A user's text as a message may show it: at most 80 characters, its
    // control characters as "?".
    static QString visible(const QString& texte);
};
