/*
 * Opens the media module lazily, once per process, and keeps the outcome in one function-local
 * static state: either the open library or the failure message. fonction() is the only entry that
 * opens it; charge() and erreur() only read the state.
 */
#include "ModuleMedias.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

namespace {
struct Etat {
    QString dossier;
    QLibrary* module = nullptr; // open, kept for the process's life
    QString erreur;             // tried in `dossier` and failed: why
};

Etat& etat()
{
    static Etat e;
    return e;
}

QLibrary* ouvrir()
{
    Etat& e = etat();
    // Either outcome is final: an open module is reused, and a recorded failure returns nullptr
    // without another attempt.
    if (e.module || !e.erreur.isEmpty())
        return e.module;
    // An empty folder means the program's own directory only when a QCoreApplication exists;
    // otherwise the empty folder is used as it is.
    const QString dossier = e.dossier.isEmpty() && QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                                                : e.dossier;
    auto* module = new QLibrary(QDir(dossier).filePath(ModuleMedias::nomFichier()));
    QString erreur;
    if (!module->load()) {
        erreur = module->errorString();
    } else {
        using Version = int (*)();
        const auto versionModule = reinterpret_cast<Version>(module->resolve(ModuleMedias::nomVersion));
        // A missing version symbol counts as a wrong version, and the library is unloaded so that
        // none of its functions is used.
        if (!versionModule || versionModule() != ModuleMedias::version) {
            erreur = QStringLiteral("%1 : version inattendue").arg(module->fileName());
            module->unload();
        }
    }
    if (!erreur.isEmpty()) {
        // Films and sounds are then silent; said once.
        e.erreur = QStringLiteral("Films et sons indisponibles : ") + erreur;
        qWarning().noquote() << e.erreur;
        delete module;
        return nullptr;
    }
    e.module = module;
    return module;
}
}

namespace ModuleMedias {

QString nomFichier()
{
    return QStringLiteral("libtavelinx_medias.so");
}

QFunctionPointer fonction(const char* nom)
{
    QLibrary* module = ouvrir();
    return module ? module->resolve(nom) : nullptr;
}

bool charge()
{
    return etat().module != nullptr;
}

QString erreur()
{
    return etat().erreur;
}

void definirDossier(const QString& dossier)
{
    Etat& e = etat();
    if (e.module)
        return;
    e.dossier = dossier;
    e.erreur.clear();
}

}
