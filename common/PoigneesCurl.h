#pragma once
#include "AppelFTP.h"

#include <QtGlobal>
#include <functional>

// The libcurl handles of one FTP connection: a multi handle driving one
// easy handle, whose connection libcurl keeps from one call to the next,
// and the running of a call (AppelFTP) on them. Used on one thread; the
// owner may be destroyed from inside a call's hooks (see executer()).
class PoigneesCurl {
public:
    PoigneesCurl() = default;
    // Releases the handles (see liberer()).
    ~PoigneesCurl();
    PoigneesCurl(const PoigneesCurl&) = delete;
    PoigneesCurl& operator=(const PoigneesCurl&) = delete;

    // New handles, the former ones released first.
    void creer();
    // Releases the handles, ending a transfer still under way and closing
    // the connection with a short wait (2 s) for the server's answer to QUIT.
    void liberer();
    bool pretes() const { return m_multi && m_easy; }

    // How a call ended.
    enum class Fin {
        Terminee, // libcurl ended it: appel.code says how
        Annulee,  // `annulee` answered true (appel.annule set)
        Silence,  // nothing came for `silenceMaxMs` (appel.delaiDepasse set)
        Detruite, // `tour` answered false: the owner is gone, nothing of
                  // this object may be touched any more
    };
    // Runs `appel` (ready handles needed) set for `reglages`. `annulee` is
    // asked at each turn before the wait; `tour` runs after each wait of a
    // few hundredths of a second and answers whether the owner still lives.
    Fin executer(AppelFTP& appel, const AppelFTP::Reglages& reglages, qint64 silenceMaxMs,
                 const std::function<bool()>& annulee, const std::function<bool()>& tour);

private:
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
};
