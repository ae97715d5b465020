#pragma once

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
namespace BibliothequeCurl {
// True once libcurl is open (it opens it when it was not yet).
bool ouvrir();
// True when libcurl has been opened in this process (never opens it).
bool ouverte();
}
