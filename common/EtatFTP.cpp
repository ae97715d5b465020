/*
 * Keeps one FTP state per program, and replaces or releases the single clsFTP it holds.
 */
#include "EtatFTP.h"

#include "clsFTP.h"

EtatFTP& EtatFTP::programme()
{
    static EtatFTP etat;
    return etat;
}

clsFTP& EtatFTP::nouveauFTP()
{
    oFTP.reset();
    oFTP = std::make_unique<clsFTP>();
    return *oFTP;
}

void EtatFTP::libererFTP()
{
    oFTP.reset();
}
