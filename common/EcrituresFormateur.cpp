/*
 * Sends each save to a background writer kept per destination folder in one process-wide registry,
 * where a writer is created on first use and finished as the application object goes. Each request
 * gets a rising number and is recorded as pending under its native path. The writer's callback
 * clears that record only while the number is still the newest for the path, so an older
 * completion never hides a newer pending save. Outcomes are posted to the application's thread. At
 * the end every writer is bounded, then finished, and each file still pending is printed on
 * standard error.
 */
#include "EcrituresFormateur.h"
#include "EchecEcriture.h"
#include "EcrivainFond.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <vector>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// The writers, one a folder, and the files asked and not written yet.
struct Registre {
    // One lock for the writers, the pending files and the counter; the writers' completion
    // callbacks take it too.
    std::mutex verrou;
    std::map<QString, std::unique_ptr<EcrivainFond>> ecrivains;
    // A file's newest write: its number and the name the trainer knows.
    struct Attente {
        quint64 numero = 0;
        QString montre;
    };
    // Keyed by native path: a newer request for the same file overwrites the older entry rather
    // than adding one.
    std::map<QString, Attente> attentes;
    quint64 dernier = 0;
};

Registre& registre()
{
    static Registre r;
    return r;
}

// As the application goes, each writer gets the same bound as the shared
// one (EcrivainFond::attenteFinMs); what is still not written then is said.
void finir()
{
    // Pointers are copied out under the lock and waited on without it, because each write's
    // completion takes the same lock to clear its pending entry; waiting while holding it would
    // stall them until the bound.
    Registre& r = registre();
    std::vector<EcrivainFond*> ecrivains;
    {
        std::lock_guard l(r.verrou);
        for (auto& [dossier, e] : r.ecrivains)
            ecrivains.push_back(e.get());
    }
    // Every bound is set before any wait, so all deadlines count from the same moment: three slow
    // folders hold the end about attenteFinMs in all, not three times that.
    for (EcrivainFond* e : ecrivains)
        e->bornerFin(EcrivainFond::attenteFinMs);
    for (EcrivainFond* e : ecrivains)
        e->finir();
    // A writer given up has dropped its queue, so its files are still in the pending map here and
    // each gets one line.
    for (const QString& montre : EcrituresFormateur::enAttente())
        std::fprintf(stderr, "%s\n", EcrituresFormateur::nonEcrit(montre).toLocal8Bit().constData());
}

EcrivainFond& ecrivainDe(const QString& dossier)
{
    Registre& r = registre();
    // The static's initialiser runs once, on the first call, so the end routine is registered only
    // once.
    static const bool finAvecApplication = [] {
        qAddPostRoutine(finir);
        return true;
    }();
    Q_UNUSED(finAvecApplication);
    std::lock_guard l(r.verrou);
    // operator[] inserts an empty pointer for a folder not seen yet; the writer made for it stays
    // in the registry until the program ends.
    std::unique_ptr<EcrivainFond>& e = r.ecrivains[dossier];
    if (!e)
        e = std::make_unique<EcrivainFond>();
    return *e;
}

}

namespace EcrituresFormateur {

void ecrire(const QString& natif, const QString& montre, const QStringList& lignes,
            std::function<void(bool ok, const QString& raison)> fait)
{
    Registre& r = registre();
    quint64 numero = 0;
    {
        std::lock_guard l(r.verrou);
        numero = ++r.dernier;
        r.attentes[natif] = {numero, montre};
    }
    // Writers are keyed by absolute folder, so two relative spellings of one folder share a
    // writer.
    EcrivainFond& ecrivain = ecrivainDe(QFileInfo(natif).absolutePath());
    // The passage is taken now, as the write is asked.
    ecrivain.executer([natif, passage = Passage::appel()] {
        if (passage)
            passage(natif);
    });
    ecrivain.ecrire(natif, lignes, [natif, montre, numero, fait = std::move(fait)](bool ok, const QString& erreur) {
        const QString raison = ok ? QString() : EchecEcriture::phrase(natif, montre, erreur);
        {
            Registre& r = registre();
            std::lock_guard l(r.verrou);
            const auto i = r.attentes.find(natif);
            // Requests 4 then 5 for one file: when 4 completes, the entry holds 5 and is kept
            // until 5 completes.
            if (i != r.attentes.end() && i->second.numero == numero)
                r.attentes.erase(i);
        }
        // Runs on the writer's thread; invoking on the application object posts the call to the
        // application's thread.
        if (fait && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [fait, ok, raison] { fait(ok, raison); });
    });
}

QStringList enAttente()
{
    Registre& r = registre();
    std::lock_guard l(r.verrou);
    QStringList noms;
    for (const auto& [natif, attente] : r.attentes)
        noms << attente.montre;
    return noms;
}

QString nonEcrit(const QString& montre)
{
    return QStringLiteral("Le fichier « ") + montre
           + QStringLiteral(" » n'a pas été écrit : son disque n'a pas répondu avant la fin du programme.");
}

}
