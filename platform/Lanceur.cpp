#include "Lanceur.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
Lanceur*& installe()
{
    static Lanceur* l = nullptr;
    return l;
}
}

Lanceur& Lanceur::courant()
{
    static LanceurSysteme reel;
    return installe() ? *installe() : reel;
}

void Lanceur::installer(Lanceur* lanceur)
{
    installe() = lanceur;
}

bool LanceurSysteme::demarrer(const QString& programme, const QStringList& arguments,
                              const QString& dossierTravail)
{
    if (programme.isEmpty())
        return false;
    return QProcess::startDetached(programme, arguments, dossierTravail);
}

bool LanceurSysteme::ouvrirDocument(const QString& cheminNatif)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cheminNatif));
}
