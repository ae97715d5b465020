#include "Lanceur.h"

#include <QDesktopServices>
#include <QPointer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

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
// Runs a desktop tool without a shell; `fin` gets its first output line, or
// nothing when the tool is missing, fails or crashes. The process deletes
// itself.
void demanderAuBureau(const QString& outil, const QStringList& arguments,
                      const std::function<void(const std::optional<QString>&)>& fin)
{
    const QString programme = QStandardPaths::findExecutable(outil);
    if (programme.isEmpty()) {
        fin(std::nullopt);
        return;
    }
    auto* p = new QProcess;
    p->setProgram(programme);
    p->setArguments(arguments);
    p->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p, fin](int code, QProcess::ExitStatus etat) {
        p->deleteLater();
        if (etat != QProcess::NormalExit || code != 0) {
            fin(std::nullopt);
            return;
        }
        fin(QString::fromLocal8Bit(p->readAllStandardOutput()).section(u'\n', 0, 0).trimmed());
    });
    QObject::connect(p, &QProcess::errorOccurred, p, [p, fin](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart)
            return;
        p->deleteLater();
        fin(std::nullopt);
    });
    p->start();
}

// Whether the desktop names an application for the document's type:
// `fin(true)` when it names none. Asked only after the opener failed, to
// tell a document no application takes from an application that started
// and then ended in error.
void sansApplication(const QString& cheminNatif, const std::function<void(bool)>& fin)
{
    demanderAuBureau(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), cheminNatif},
                     [fin](const std::optional<QString>& type) {
                         const QString genre = type ? type->section(u';', 0, 0).trimmed() : QString();
                         if (genre.isEmpty()) {
                             fin(true);
                             return;
                         }
                         demanderAuBureau(QStringLiteral("xdg-mime"),
                                          {QStringLiteral("query"), QStringLiteral("default"), genre},
                                          [fin](const std::optional<QString>& application) {
                                              fin(!application || application->isEmpty());
                                          });
                     });
}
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
    // An opener that waited this long was waiting for the application.
    constexpr qint64 attenteApplicationMs = 1000;
    const auto finie = [fin, depuis] {
        if (fin && depuis.elapsed() >= attenteApplicationMs)
            fin();
    };
    QObject::connect(p, &QProcess::finished, p, [p, refus, finie, cheminNatif](int code, QProcess::ExitStatus etat) {
        p->deleteLater();
        if (etat != QProcess::NormalExit || code == 0 || !refus) {
            finie();
            return;
        }
        // The opener also fails when the application it started ends in
        // error: only a document the desktop has no application for is
        // refused.
        sansApplication(cheminNatif, [refus, finie](bool aucune) {
            if (aucune)
                refus();
            else
                finie();
        });
    });
    p->start();
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    return true;
}
