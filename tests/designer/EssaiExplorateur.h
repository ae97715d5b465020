#pragma once
#include "ArbresSite.h"
#include "EtatFTP.h"
#include "JournalActions.h"
#include "ListeDossiers.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ftp1.h"

#include <QPointer>
#include <QWidget>
#include <memory>

#include <QTreeWidget>
#include <QtTest>

// What the FTP explorer's tests share: the designer and player names, the
// course server's login, the program's FTP state, and the site trees' nodes.
namespace EssaiExplorateur {
const QString app = QStringLiteral("Duzovodoridu");
const QString joueur = QStringLiteral("Tavelinx");
const QString utilisateur = QStringLiteral("formateur");
const QString motDePasse = QStringLiteral("Mdp-Secret-42");

inline EtatFTP& etat()
{
    return EtatFTP::programme();
}

// The course server as the player's settings name it.
inline void reglerServeur(const QString& hote, const QString& mdp = motDePasse)
{
    auto& r = ReglagesRegistre::courant();
    r.EcritReglage(app, "Chemin", "AppNom", joueur);
    r.EcritReglage(joueur, "FichierEleve", "SvrAd", hote);
    r.EcritReglage(joueur, "FichierEleve", "SvrId", utilisateur);
    QVERIFY(Secrets::ecrit(joueur, "FichierEleve", "SvrPW", mdp));
}

// The folder node of that key, none when the tree has none.
inline QTreeWidgetItem* noeudDe(QTreeWidget* dossiers, const QString& cle)
{
    for (QTreeWidgetItemIterator i(dossiers); *i; ++i)
        if (ArbresSite::cle(*i) == cle)
            return *i;
    return nullptr;
}
// The file node that shows this name, none when the tree has none.
inline QTreeWidgetItem* fichierDe(QTreeWidget* fichiers, const QString& nom)
{
    const auto trouves = fichiers->findItems(nom, Qt::MatchExactly);
    return trouves.isEmpty() ? nullptr : trouves.first();
}

// Runs an action of the author on the explorer; when the window was idle
// before it, waits until what the action started with the server ended (or
// the window closed). An action taken while the window works waits for nothing.
template <typename Action> inline void puis(const QPointer<ftp1>& f, Action action)
{
    const bool libre = f && !f->enEchange();
    action();
    if (libre)
        QTRY_VERIFY_WITH_TIMEOUT(!f || !f->enEchange(), 30000);
}
// The explorer connected to the server at `hote` on `dossierSite`, its local
// pane on `dossierLocal` (Windows form), over a stand-in main window.
inline void ouvrirExplorateur(std::unique_ptr<QWidget>& principale, QPointer<ftp1>& f, const QString& hote,
                              const QString& dossierSite, const QString& dossierLocal)
{
    reglerServeur(hote);
    auto& r = ReglagesRegistre::courant();
    r.EcritReglage(app, "path", "PathSite", dossierSite);
    r.EcritReglage(app, "path", "drvloc", dossierLocal.left(2).toLower());
    r.EcritReglage(app, "path", "dirloc", dossierLocal);
    r.EcritReglage(app, "path", "filloc", dossierLocal);
    principale = std::make_unique<QWidget>();
    f = new ftp1(principale.get(), principale.get());
    f->setAfficheConnexion([] {});
    puis(f, [&f] { f->charger(); });
    QVERIFY(f);
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QCOMPARE(f->dossierSite(), dossierSite);
    QCOMPARE(f->findChild<ListeDossiers*>(QStringLiteral("dirLocal"))->chemin(), dossierLocal);
}

// The explorer's log, one line a text followed by its colour's code; empty
// once the window is closed.
inline QStringList journalCode(const QPointer<ftp1>& f)
{
    QStringList l;
    if (!f)
        return l;
    for (const JournalActions::Ligne& ligne : f->findChild<JournalActions*>(QStringLiteral("TxtAction"))->lignes()) {
        QString code = QStringLiteral("?");
        for (const char* k : {"BF", "Ve", "Ro", "Am", "Pi"})
            if (JournalActions::couleur(QString::fromLatin1(k)) == ligne.couleur)
                code = QString::fromLatin1(k);
        l << ligne.texte + QStringLiteral(" [") + code + u']';
    }
    return l;
}

// The log's lines written since `vues` lines were seen; `vues` moves on.
inline QStringList lignesDepuis(const QPointer<ftp1>& f, int& vues)
{
    const QStringList tout = journalCode(f);
    const QStringList l = tout.mid(vues);
    vues = int(tout.size());
    return l;
}
}
