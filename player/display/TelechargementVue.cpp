#include "TelechargementVue.h"
#include "RemplaceTexte.h"
#include "ServeurVuzaz.h"
#include "Telecharger.h"
#include "TemporairePrive.h"

#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>
#include <atomic>
#include <memory>

namespace {
TelechargementVue::Attentes& attentesCourantes()
{
    static TelechargementVue::Attentes a;
    return a;
}

QString barres(const QString& texte)
{
    return RemplaceTexte(texte, QStringLiteral("\\"), QStringLiteral("/"));
}

// The names of the view's folders (without the drive) and file.
QStringList noms(const QString& dossierVues, const QString& entree)
{
    return barres(dossierVues.mid(3) + u'/' + entree).split(u'/');
}

// One transfer shared by the waiting thread and the worker: whichever ends
// last deletes a file nobody will use.
struct Transfert {
    std::atomic<bool> abandon{false};
    // 0 running; 1 ended by the worker; 2 left by the one who waited.
    std::atomic<int> fin{0};
};
}

namespace TelechargementVue {

QString adresse(const QString& site, const QString& dossierVues, const QString& entree)
{
    return ServeurVuzaz::adresseVue(barres(site), noms(dossierVues, entree));
}

QString requete(const QString& site, const QString& dossierVues, const QString& entree)
{
    return ServeurVuzaz::requeteVue(barres(site), noms(dossierVues, entree));
}

QString fichierTMP()
{
    const QString dossier = TemporairePrive::dossier(QStringLiteral("Vuzaz"));
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/TMP");
}

Attentes attentes()
{
    return attentesCourantes();
}

void definirAttentes(const Attentes& a)
{
    attentesCourantes() = a;
}

QString telecharger(const QString& url, const std::function<bool()>& abandonner)
{
    const QString fichier = TemporairePrive::nouveauFichier(QStringLiteral("Vuzaz"), QStringLiteral("vue-"));
    if (fichier.isEmpty())
        return QString();
    auto transfert = std::make_shared<Transfert>();
    const Attentes a = attentes();
    QFuture<bool> fait = QtConcurrent::run([transfert, url, fichier, a] {
        Telechargement::Options o;
        o.connexion = a.connexion;
        o.blocage = a.blocage;
        o.totale = a.totale;
        o.abandon = &transfert->abandon;
        const bool reussi = TelechargerNatif(url, fichier, o);
        int attendu = 0;
        if (!transfert->fin.compare_exchange_strong(attendu, 1)) {
            QFile::remove(fichier); // the one who waited has gone
            return false;
        }
        return reussi;
    });

    QEventLoop boucle;
    QFutureWatcher<bool> veille;
    QObject::connect(&veille, &QFutureWatcher<bool>::finished, &boucle, &QEventLoop::quit);
    QTimer garde;
    garde.setInterval(50);
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        if (abandonner && abandonner())
            boucle.quit();
    });
    veille.setFuture(fait);
    if (!fait.isFinished()) {
        garde.start();
        boucle.exec();
    }

    int attendu = 0;
    if (transfert->fin.compare_exchange_strong(attendu, 2)) {
        // Left before the end: the worker drops the transfer and its file.
        transfert->abandon = true;
        return QString();
    }
    if (fait.result())
        return fichier;
    QFile::remove(fichier);
    return QString();
}

}
