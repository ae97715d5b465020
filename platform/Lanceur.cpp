#include "Lanceur.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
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

bool LanceurSysteme::ouvrirAdresse(const QString& adresse)
{
    const QUrl url(adresse);
    if (!url.isValid() || url.isLocalFile() || url.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

bool LanceurSysteme::ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus)
{
    const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (ouvreur.isEmpty() || cheminNatif.isEmpty())
        return ouvrirDocument(cheminNatif);
    // The opener lives as long as the application it started may (it waits
    // for it on some desktops); it is left running when the program ends.
    auto* p = new QProcess;
    p->setProgram(ouvreur);
    p->setArguments({cheminNatif});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, refus](int code, QProcess::ExitStatus etat) {
        p->deleteLater();
        if (etat == QProcess::NormalExit && code != 0 && refus)
            refus();
    });
    p->start();
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    return true;
}
