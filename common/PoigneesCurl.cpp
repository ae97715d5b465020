/*
 * Owns one curl multi handle and one easy handle. creer replaces the pair, and liberer shuts it
 * down with short time-outs before freeing both. executer runs one prepared AppelFTP transfer on
 * the pair by polling until curl reports it done. The poll also ends the transfer when no activity
 * is seen for silenceMaxMs or the caller cancels it, and drops the transfer without further
 * cleanup when tour() returns false.
 */
#include "PoigneesCurl.h"

#include <QElapsedTimer>

namespace {
// Upper bound of each poll, so annulee() and tour() are checked about every 25 ms even when the
// socket stays quiet.
constexpr int pasAttenteMs = 25;
}

PoigneesCurl::~PoigneesCurl()
{
    liberer();
}

void PoigneesCurl::creer()
{
    // Frees any previous pair first, so calling creer twice leaks nothing.
    liberer();
    m_multi = curl_multi_init();
    m_easy = curl_easy_init();
}

void PoigneesCurl::liberer()
{
    CURLM* multi = m_multi;
    CURL* easy = m_easy;
    if (multi && easy) {
        // A transfer still running (released from a hook) ends here.
        curl_multi_remove_handle(multi, easy);
        // The connections of the pool are closed with the last time-outs
        // seen: keep the wait for the server's answer to QUIT short.
        curl_easy_reset(easy);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, 2L);
        // Adding and then removing the reset easy handle lets the multi handle register the
        // 2-second limits before both are cleaned up.
        curl_multi_add_handle(multi, easy);
        curl_multi_remove_handle(multi, easy);
    }
    if (easy)
        curl_easy_cleanup(easy);
    if (multi)
        curl_multi_cleanup(multi);
    // Cleared so a later liberer, such as the destructor's, does nothing.
    m_easy = nullptr;
    m_multi = nullptr;
}

PoigneesCurl::Fin PoigneesCurl::executer(AppelFTP& a, const AppelFTP::Reglages& reglages, qint64 silenceMaxMs,
                                         const std::function<bool()>& annulee, const std::function<bool()>& tour)
{
    // The handles as they are now: a hook may release or destroy ours.
    CURLM* multi = m_multi;
    CURL* easy = m_easy;
    // The command list from preparer is freed on every exit path below.
    curl_slist* liste = a.preparer(easy, reglages);
    curl_multi_add_handle(multi, easy);
    QElapsedTimer silence;
    silence.start();
    quint64 activiteVue = 0;
    Fin fin = Fin::Terminee;
    bool fini = false;
    while (true) {
        int actifs = 0;
        curl_multi_perform(multi, &actifs);
        int restants = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &restants)) {
            if (m->msg == CURLMSG_DONE) {
                a.code = m->data.result;
                fini = true;
            }
        }
        if (fini)
            break;
        // Any change in the activity counter restarts the silence clock; only an unchanged counter
        // for longer than silenceMaxMs ends the transfer.
        if (a.activite != activiteVue) {
            activiteVue = a.activite;
            silence.restart();
        } else if (silence.elapsed() > silenceMaxMs) {
            a.delaiDepasse = true;
            fin = Fin::Silence;
            break;
        }
        if (annulee()) {
            a.annule = true;
            fin = Fin::Annulee;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, pasAttenteMs, nullptr);
        // A false tour() means the owner may be gone: only the list is freed, and neither the
        // handles nor `a` are touched again.
        if (!tour()) {
            curl_slist_free_all(liste);
            return Fin::Detruite;
        }
    }
    if (fini)
        a.terminer(easy);
    curl_multi_remove_handle(multi, easy);
    // The quote option is cleared before its list is freed, so the easy handle keeps no pointer to
    // freed memory for the next transfer.
    curl_easy_setopt(easy, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(liste);
    return fin;
}
