// libcurl loaded when a transfer first needs it, not at the start of the
// programs: the entry points of libcurl that the programs call (declared by
// <curl/curl.h>) are defined here, and each one opens the shared library
// (libcurl.so.4) at its first call, then forwards to it. A program that never
// talks to a server never loads libcurl nor the twenty-odd libraries it
// brings (TLS, Kerberos, LDAP...), which the start of the player then does
// not wait for. Safe from any thread. When the library cannot be opened,
// nothing is transferred: the handle makers answer null, the other calls
// an error code (CURLE_FAILED_INIT, CURLM_INTERNAL_ERROR), and
// curl_easy_strerror says why.

#include <cstdarg>
#include <curl/curl.h>
#include <dlfcn.h>
#include <mutex>

namespace {

// The functions of libcurl this file forwards to.
struct Fonctions {
    CURLcode (*globalInit)(long);
    CURL* (*easyInit)();
    void (*easyCleanup)(CURL*);
    void (*easyReset)(CURL*);
    CURLcode (*easyPerform)(CURL*);
    CURLcode (*easySetopt)(CURL*, CURLoption, ...);
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...);
    const char* (*easyStrerror)(CURLcode);
    CURLM* (*multiInit)();
    CURLMcode (*multiCleanup)(CURLM*);
    CURLMcode (*multiAddHandle)(CURLM*, CURL*);
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*);
    CURLMcode (*multiPerform)(CURLM*, int*);
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd*, unsigned int, int, int*);
    CURLMsg* (*multiInfoRead)(CURLM*, int*);
    curl_slist* (*slistAppend)(curl_slist*, const char*);
    void (*slistFreeAll)(curl_slist*);
};

template <typename F> bool resoudre(void* bibliotheque, const char* nom, F*& f)
{
    f = reinterpret_cast<F*>(::dlsym(bibliotheque, nom));
    return f != nullptr;
}

// The library and its functions, opened once; null when it cannot be.
const Fonctions* fonctions()
{
    static Fonctions f{};
    static bool pret = false;
    static std::once_flag fait;
    std::call_once(fait, [] {
        // The name under which every libcurl of version 7 or 8 is installed.
        void* b = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!b)
            return;
        pret = resoudre(b, "curl_global_init", f.globalInit) && resoudre(b, "curl_easy_init", f.easyInit)
               && resoudre(b, "curl_easy_cleanup", f.easyCleanup) && resoudre(b, "curl_easy_reset", f.easyReset)
               && resoudre(b, "curl_easy_perform", f.easyPerform) && resoudre(b, "curl_easy_setopt", f.easySetopt)
               && resoudre(b, "curl_easy_getinfo", f.easyGetinfo) && resoudre(b, "curl_easy_strerror", f.easyStrerror)
               && resoudre(b, "curl_multi_init", f.multiInit) && resoudre(b, "curl_multi_cleanup", f.multiCleanup)
               && resoudre(b, "curl_multi_add_handle", f.multiAddHandle)
               && resoudre(b, "curl_multi_remove_handle", f.multiRemoveHandle)
               && resoudre(b, "curl_multi_perform", f.multiPerform) && resoudre(b, "curl_multi_poll", f.multiPoll)
               && resoudre(b, "curl_multi_info_read", f.multiInfoRead)
               && resoudre(b, "curl_slist_append", f.slistAppend) && resoudre(b, "curl_slist_free_all", f.slistFreeAll);
    });
    return pret ? &f : nullptr;
}

}

// The entry points, under libcurl's own names (in brackets, past the
// type-checking macros of <curl/curl.h>).
extern "C" {

CURLcode(curl_global_init)(long flags)
{
    const Fonctions* f = fonctions();
    return f ? f->globalInit(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)()
{
    const Fonctions* f = fonctions();
    return f ? f->easyInit() : nullptr;
}

void(curl_easy_cleanup)(CURL* curl)
{
    if (const Fonctions* f = fonctions())
        f->easyCleanup(curl);
}

void(curl_easy_reset)(CURL* curl)
{
    if (const Fonctions* f = fonctions())
        f->easyReset(curl);
}

CURLcode(curl_easy_perform)(CURL* curl)
{
    const Fonctions* f = fonctions();
    return f ? f->easyPerform(curl) : CURLE_FAILED_INIT;
}

// The one value after the option is passed on with the type the option's
// number says, as libcurl reads it.
CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...)
{
    const Fonctions* f = fonctions();
    if (!f)
        return CURLE_FAILED_INIT;
    va_list valeurs;
    va_start(valeurs, option);
    CURLcode r;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        r = f->easySetopt(curl, option, va_arg(valeurs, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        r = f->easySetopt(curl, option, va_arg(valeurs, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        r = f->easySetopt(curl, option, va_arg(valeurs, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        r = f->easySetopt(curl, option, va_arg(valeurs, curl_off_t));
    else
        r = f->easySetopt(curl, option, va_arg(valeurs, void*));
    va_end(valeurs);
    return r;
}

// Every piece of information is answered through a pointer.
CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...)
{
    const Fonctions* f = fonctions();
    if (!f)
        return CURLE_FAILED_INIT;
    va_list valeurs;
    va_start(valeurs, info);
    const CURLcode r = f->easyGetinfo(curl, info, va_arg(valeurs, void*));
    va_end(valeurs);
    return r;
}

const char*(curl_easy_strerror)(CURLcode code)
{
    const Fonctions* f = fonctions();
    return f ? f->easyStrerror(code) : "libcurl (libcurl.so.4) introuvable";
}

CURLM*(curl_multi_init)()
{
    const Fonctions* f = fonctions();
    return f ? f->multiInit() : nullptr;
}

CURLMcode(curl_multi_cleanup)(CURLM* multi)
{
    const Fonctions* f = fonctions();
    return f ? f->multiCleanup(multi) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* curl)
{
    const Fonctions* f = fonctions();
    return f ? f->multiAddHandle(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* curl)
{
    const Fonctions* f = fonctions();
    return f ? f->multiRemoveHandle(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* enCours)
{
    const Fonctions* f = fonctions();
    return f ? f->multiPerform(multi, enCours) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_poll)(CURLM* multi, curl_waitfd extra[], unsigned int nombre, int ms, int* prets)
{
    const Fonctions* f = fonctions();
    return f ? f->multiPoll(multi, extra, nombre, ms, prets) : CURLM_INTERNAL_ERROR;
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* restants)
{
    const Fonctions* f = fonctions();
    return f ? f->multiInfoRead(multi, restants) : nullptr;
}

curl_slist*(curl_slist_append)(curl_slist* liste, const char* texte)
{
    const Fonctions* f = fonctions();
    return f ? f->slistAppend(liste, texte) : nullptr;
}

void(curl_slist_free_all)(curl_slist* liste)
{
    if (const Fonctions* f = fonctions())
        f->slistFreeAll(liste);
}
}
