#include "Lanceur.h"

#include <QDesktopServices>
#include <QPointer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <atomic>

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

namespace {
std::atomic<int>& ouvreursVivants()
{
    static std::atomic<int> n{0};
    return n;
}
}

int LanceurSysteme::ouvreursEnCours()
{
    return ouvreursVivants();
}

namespace {
std::atomic<int>& suivi()
{
    static std::atomic<int> ms{60000};
    return ms;
}
}

int LanceurSysteme::suiviOuvreurMs()
{
    return suivi();
}

void LanceurSysteme::definirSuiviOuvreurMs(int ms)
{
    suivi() = ms;
}

bool LanceurSysteme::ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus,
                                         const std::function<void()>& fin)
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
    QElapsedTimer depuis;
    depuis.start();
    ++ouvreursVivants();
    const qint64 suiviMs = suiviOuvreurMs();
    QObject::connect(p, &QProcess::finished, p, [p, refus, fin, depuis, suiviMs](int code, QProcess::ExitStatus etat) {
        p->deleteLater();
        const qint64 duree = depuis.elapsed();
        const bool echec = etat != QProcess::NormalExit || code != 0;
        --ouvreursVivants();
        if (echec && duree < suiviMs) {
            // No application, one that cannot start, or an action that
            // failed (xdg-open's 3 and 4), however long the desktop took to
            // find it out on a busy machine: it did not show the document.
            if (refus)
                refus();
            return;
        }
        // An opener that succeeded after a while was waiting for the
        // application, and one still running past the bound was showing the
        // document: its end is the document's window closing.
        if (fin && duree >= attenteApplicationMs)
            fin();
    });
    // Not waited for: an opener that cannot start is a document the desktop
    // could not show, told later like the others.
    QObject::connect(p, &QProcess::errorOccurred, p, [p, refus](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart)
            return;
        p->deleteLater();
        --ouvreursVivants();
        if (refus)
            refus();
    });
    p->start();
    return true;
}
