#pragma once
#include <QString>

// The reason a system call gave (an errno value), as a short French phrase
// to put in a message: "disque plein", "lecture seule", "permission
// refusée"... never the C library's own text, which follows the machine's
// language and may say "Unknown error".
namespace RaisonSysteme {
QString depuisErrno(int code);
}
