// The FTP site explorer driven offscreen against a loopback FTP server
// holding a small tree: the opening with its questions and its automatic
// connection, the log lines of good and bad connections, the site trees
// after a listing, double clicks, file sizes at the unit boundaries, a
// listing asked for while another one runs, the local pane, the layout, the
// log's colours, the transfer progress, and what closing saves. No password
// may appear in the log, in the window or in the program's messages.
#include "ArbresSite.h"
#include "BarreTransfert.h"
#include "CarteLecteurs.h"
#include "ConnexionFTP.h"
#include "DialoguesScriptes.h"
#include "DispositionExplorateur.h"
#include "DossierTemp.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiExplorateur.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "JournalActions.h"
#include "JournalMessages.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "RemplissageArbres.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "Twips.h"
#include "clsFTP.h"
#include "ftp1.h"
#include "ftp2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace FichiersTest;

using namespace EssaiExplorateur;

namespace {
// Runs one ftp1 window per test against a ServeurBoucle that serves the temporary folder m_site,
// which initTestCase builds once. Each test opens the window with ouvrir, ouvrirSur or
// ouvrirSansConnexion over a hidden parent, finds its controls by object name through c, and
// compares what they show with expectations built from the fixture folder itself (arbreAttendu,
// fichiersAttendus). Before each test, init resets the environment, the scripted dialogs, the
// credentials held by etat() and the clock, which is fixed so that every log line starts with
// heure. After each test, cleanup closes any window still open and waits until the QPointer f
// becomes null. The connection dialog is replaced by a hook that counts its openings and can
// change the credentials in etat(). mauvaisMotDePasse is the password the server refuses, and
// verifierSansMotDePasse searches for it as well as for the right one.
const QString mauvaisMotDePasse = QStringLiteral("Faux-Secret-99");
const QString heure = QStringLiteral("08:15:00");

// Reads the value with red in the low byte, green in the next byte and blue in the third byte. For
// example, 0xFF gives (255, 0, 0) and 0x400000 gives (0, 0, 64). The expected colours below are
// written in this order.
QColor bgr(qint64 valeur)
{
    return QColor(int(valeur & 0xFF), int((valeur >> 8) & 0xFF), int((valeur >> 16) & 0xFF));
}

// The input boxes of the tests, which also let a test look at the window
// when a question comes.
class DialoguesObserves : public DialoguesScriptes {
public:
    // When set, runs before every input box answers, while the box is still being asked for.
    // questionsAuDemarrage uses it to record whether the window is showing at that moment.
    std::function<void()> avantSaisie;
    std::optional<QString> saisie(QWidget* parent, const QString& invite, const QString& titre,
                                  const QString& defaut, bool masque) override
    {
        if (avantSaisie)
            avantSaisie();
        // The answer itself still comes from the scripted queue, so the expectations set with
        // attendreSaisie are checked as usual.
        return DialoguesScriptes::saisie(parent, invite, titre, defaut, masque);
    }
};

// Every text the window shows: captions, labels, buttons, lists, trees, log.
QStringList textesVisibles(QWidget* racine)
{
    // Starts with the window's own caption. Then, for each descendant widget, adds its window
    // title and tooltip, whatever kind of widget it is.
    QStringList t{racine->windowTitle()};
    for (QWidget* w : racine->findChildren<QWidget*>()) {
        t << w->windowTitle() << w->toolTip();
        // Only the first matching kind adds its text, so a widget is never counted twice.
        if (auto* l = qobject_cast<QLabel*>(w))
            t << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            t << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            t << g->title();
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            t << e->toPlainText();
        else if (auto* l = qobject_cast<QListWidget*>(w))
            t << textes(l);
        else if (auto* a = qobject_cast<QTreeWidget*>(w)) {
            // The iterator walks every item, collapsed ones included, but only column 0 is taken.
            for (QTreeWidgetItemIterator i(a); *i; ++i)
                t << (*i)->text(0);
        }
    }
    return t;
}

// The folder tree, one node a line: depth, key, text, picture, and "+" when
// expanded, "*" when selected.
void decrire(const QTreeWidgetItem* n, int profondeur, QStringList& lignes)
{
    // Indents by two spaces per level. For example, a node "/a/" with text "a", picture 2,
    // expanded and not selected, at depth 1, gives "  /a/ a [2]+".
    lignes << QStringLiteral("%1%2 %3 [%4]%5%6")
                  .arg(QString(profondeur * 2, u' '), ArbresSite::cle(n), n->text(0))
                  .arg(ArbresSite::image(n))
                  .arg(n->isExpanded() ? QStringLiteral("+") : QString(),
                       n->isSelected() ? QStringLiteral("*") : QString());
    // Visits nodes depth first, parent before children, so the lines follow the order in which the
    // tree shows them.
    for (int i = 0; i < n->childCount(); ++i)
        decrire(n->child(i), profondeur + 1, lignes);
}
QStringList decrire(const QTreeWidget* arbre)
{
    QStringList lignes;
    // Top-level nodes start at depth 0. arbreAttendu expects the server's node to be the only one
    // at that level.
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
        decrire(arbre->topLevelItem(i), 0, lignes);
    return lignes;
}
// The file tree: key and text of each node.
QStringList fichiersDe(const QTreeWidget* arbre)
{
    QStringList l;
    // Only top-level items are read, since the file tree is expected to be flat.
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* n = arbre->topLevelItem(i);
        // " [image]" is appended only when the node has an icon. fichiersAttendus never adds it,
        // so comparing the two also requires that file nodes have no icon.
        l << ArbresSite::cle(n) + u'|' + n->text(0) + (n->icon(0).isNull() ? QString() : QStringLiteral(" [image]"));
    }
    return l;
}

// The names of a fixture folder in the order the server lists them.
QList<QFileInfo> ordreDuServeur(const QString& dossier)
{
    QList<QFileInfo> l;
    // Includes hidden and system entries, so filtering out the dot names is left to the callers.
    // "." and ".." are left out. A folder that does not exist yields an empty list.
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        l.append(it.fileInfo());
    }
    return l;
}
}

// Test case whose slots run in order: initTestCase once, then init, the test and cleanup around
// each slot. Every slot except dispositionCalculee opens at most one explorer window at a time,
// held in f.
class TstExplorateur : public QObject {
    Q_OBJECT

    QTemporaryDir m_site;
    // Created once over m_site with utilisateur and motDePasse. It lives for the whole run, so
    // every test connects to the same host.
    std::unique_ptr<ServeurBoucle> m_serveur;
    // Hidden parent and main window of the explorer. fermetureDurantUnListage and
    // fermetureEnregistreLesDossiers check that it shows again once the explorer closes. It is
    // reset only after f has gone.
    std::unique_ptr<QWidget> principale;
    // Becomes null when the window is deleted. fermer, cleanup and fermetureDurantUnListage wait
    // on this to know that the window has really closed.
    QPointer<ftp1> f;
    // Number of times the connection dialog would have opened, counted by the hook set in ouvrir.
    int dialoguesConnexion = 0;
    // Whether the window was showing when the dialog hook last ran. This tells a dialog shown
    // before the window apart from one shown after it.
    bool visibleAuDialogue = false;
    // Runs inside the dialog hook, so a test can leave the credentials in etat() as the dialog's
    // "Annuler" or "OK" would.
    std::function<void()> dansLeDialogue;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    QString site(const QString& relatif) const { return m_site.filePath(relatif); }

    template <typename T = QWidget>
    T* c(const QString& nom)
    {
        // Returns nullptr once the window is gone. The helpers below dereference the result, so
        // they assume that f is still open.
        return f ? controle<T>(f, nom) : nullptr;
    }
    QTreeWidget* dossiers() { return c<QTreeWidget>("trvSiteDir"); }
    QTreeWidget* fichiers() { return c<QTreeWidget>("trvSiteFil"); }
    JournalActions* journal() { return c<JournalActions>("TxtAction"); }
    // The status text is the label named "Panels(1)", for example "Statut : Connecté à <host>".
    QString etatAffiche() { return c<QLabel>("Panels(1)")->text(); }
    QString cadreSite() { return c<QGroupBox>("fraSite")->title(); }
    QString texte(const QString& nom) { return c<QLabel>(nom)->text(); }
    QString bouton(const QString& nom) { return c<QAbstractButton>(nom)->text(); }
    void clic(const QString& nom)
    {
        // The click goes through puis with the window, like the other actions in these tests that
        // make the window list, connect or close.
        puis(f, [&] { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); });
    }

    // The explorer opened over a hidden main window.
    void ouvrir()
    {
        // The parent stays hidden: the explorer is expected to show on its own, and closing it
        // must show this parent again.
        principale = std::make_unique<QWidget>();
        principale->hide();
        f = new ftp1(principale.get(), principale.get());
        // Replaces the connection dialog, so no real dialog opens in ouvrir. The hook counts the
        // call, records the window's visibility and runs the test's own step, if there is one.
        f->setAfficheConnexion([this] {
            ++dialoguesConnexion;
            visibleAuDialogue = f->isVisible();
            if (dansLeDialogue)
                dansLeDialogue();
        });
        // Loading runs the startup sequence: the questions, the automatic connection and the first
        // listing, whichever apply. The checks below assume it has returned.
        puis(f, [this] { f->charger(); });
        // Checks that loading did not close the window before it was drawn.
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }
    void fermer()
    {
        // "Retour" (Command2) is the button that closes the explorer. If the window is already
        // gone, nothing is clicked and the wait succeeds at once.
        if (f)
            clic("Command2");
        // Spins the event loop until the window is deleted, not just hidden.
        QTRY_VERIFY(f.isNull());
    }

    // Opens without the automatic connection, the credentials filled (no dialog).
    void ouvrirSansConnexion()
    {
        // With the automatic connection off and all three credentials set to a non-empty value,
        // sansConnexionAutomatique shows that neither the dialog nor a connection comes.
        ReglagesRegistre::courant().EcritReglage(app, "data", "ConAuto", "False");
        etat().sServeur = "x";
        etat().sUtilisateur = "x";
        etat().sMotDePasse = "x";
        ouvrir();
    }

    // Opens with the automatic connection on the stored server, listing `dossier`.
    void ouvrirSur(const QString& dossier)
    {
        // Stores the loopback host as the server, so the automatic connection (on by default in
        // these tests) reaches it.
        reglerServeur(m_serveur->hote());
        // PathSite is the folder listed right after connecting; arbresApresListage checks that
        // dossierSite then equals it.
        ReglagesRegistre::courant().EcritReglage(app, "path", "PathSite", dossier);
        ouvrir();
    }

    QTreeWidgetItem* noeud(const QString& cle) { return noeudDe(dossiers(), cle); }
    QTreeWidgetItem* fichier(const QString& nom) { return fichierDe(fichiers(), nom); }
    // With double_, sends a single click followed by a double click at the centre of the node, to
    // get the full press sequence of a real double click.
    void cliquer(QTreeWidget* arbre, QTreeWidgetItem* n, bool double_ = false)
    {
        // On a null node the test stops here, before the rectangle of a missing item is read.
        QVERIFY(n);
        // Scrolls first, so the centre of the item's rectangle lies inside the viewport and the
        // click lands on the item.
        arbre->scrollToItem(n);
        const QPoint p = arbre->visualItemRect(n).center();
        puis(f, [&] {
            QTest::mouseClick(arbre->viewport(), Qt::LeftButton, {}, p);
            // Qt's test double click brings the second press alone.
            if (double_)
                QTest::mouseDClick(arbre->viewport(), Qt::LeftButton, {}, p);
        });
    }

    // What a listing of `chemin` must show: the path nodes (the last one
    // selected), the folder's visible subfolders and all its files, in the
    // server's order.
    QStringList arbreAttendu(const QString& chemin)
    {
        QStringList lignes;
        QString cle = QStringLiteral("/");
        // mid(1) drops the leading slash and SkipEmptyParts drops the empty part after the
        // trailing one. "/" gives no segments and "/a/b/" gives {"a", "b"}.
        const QStringList segments = chemin.mid(1).split(u'/', Qt::SkipEmptyParts);
        // The server's node is selected only when the root itself was listed.
        lignes << QStringLiteral("/ %1 [11]+%2").arg(m_serveur->hote(), segments.isEmpty() ? "*" : "");
        // For "/a/b/" this adds "  /a/ a [2]+" and then "    /a/b/ b [2]+*". Each key builds on
        // the one before and ends with a slash.
        for (int i = 0; i < segments.size(); ++i) {
            cle += segments[i] + u'/';
            lignes << QStringLiteral("%1%2 %3 [2]+%4")
                          .arg(QString((i + 1) * 2, u' '), cle, segments[i], i + 1 == segments.size() ? "*" : "");
        }
        // Subfolders sit one level below the last path node. For "/a/b/" that is six spaces,
        // giving "      /a/b/c/ c [1]".
        const QString retrait((segments.size() + 1) * 2, u' ');
        // ".hid" is skipped by the dot test, and plain files never go in the folder tree. For
        // "/absent/" the folder does not exist, so only the path nodes are expected.
        for (const QFileInfo& e : ordreDuServeur(site(chemin.mid(1))))
            if (e.isDir() && !e.fileName().startsWith(u'.'))
                lignes << retrait + chemin + e.fileName() + QStringLiteral("/ ") + e.fileName() + QStringLiteral(" [1]");
        return lignes;
    }
    QStringList fichiersAttendus(const QString& chemin)
    {
        // Sorted as the local files are: by name without regard to case.
        QStringList noms;
        // Hidden files are kept, unlike hidden folders. This is why "/a/b/" counts "2 fichiers.":
        // f1 and .f2.
        for (const QFileInfo& e : ordreDuServeur(site(chemin.mid(1))))
            if (!e.isDir())
                noms << e.fileName();
        std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
            // Names that differ only in case are ordered by an exact comparison, so the order is
            // total. ".f2" comes before "f1" because '.' sorts before 'f'.
            return a.toLower() != b.toLower() ? a.toLower() < b.toLower() : a < b;
        });
        QStringList l;
        for (const QString& nom : std::as_const(noms))
            l << chemin + nom + u'|' + nom;
        return l;
    }

    void verifierSansMotDePasse()
    {
        // Both the accepted and the refused password are searched, since a failed connection must
        // not leak the password it tried either.
        for (const QString& secret : {motDePasse, mauvaisMotDePasse}) {
            QVERIFY2(JournalMessages::absent(secret), "mot de passe dans les messages du programme");
            // The messages are always searched, but the visible texts only while the window still
            // exists.
            if (f) {
                for (const QString& t : textesVisibles(f))
                    QVERIFY2(!t.contains(secret), qPrintable(QStringLiteral("mot de passe affiché : ") + t));
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before the server starts and before any window opens, so every connection in the run
        // uses these delays.
        ConnexionFTP::delaisParDefaut() = {5000, 5000};
        QVERIFY(m_site.isValid());
        // The fixture tree, written once for the whole run. The expectation helpers read it again,
        // so changing it changes what the tests expect.
        ecrireOctets(site("racine.txt"), "racine");
        ecrireOctets(site("a/b/f1"), "un");
        ecrireOctets(site("a/b/.f2"), "deux");
        QDir().mkpath(site("a/b/c"));
        QDir().mkpath(site("a/b/.hid"));
        QDir().mkpath(site("a/vide"));
        ecrireOctets(site("docs/lisez-moi.txt"), "docs");
        // Sizes on either side of each unit step: 1023 and 1024 bytes, 1048576 (1024 Ko) and one
        // byte more, and 1572864, which is 1.5 × 1048576.
        const QList<QPair<QString, qint64>> tailles{{"z0", 0},           {"o1023", 1023},   {"k1024", 1024},
                                                   {"k1m", 1048576},    {"m1", 1048577},   {"m15", 1572864}};
        for (const auto& [nom, taille] : tailles) {
            QFile fic(site("tailles/" + nom));
            // QFile does not create missing folders, so the folder is made before each file is
            // opened.
            QDir().mkpath(site("tailles"));
            QVERIFY(fic.open(QIODevice::WriteOnly));
            // Only the length matters here, so the file is sized with resize instead of being
            // written.
            QVERIFY(fic.resize(taille));
        }
        // Zero-padded to three digits (g000 to g399), so name order and number order agree. This
        // is the long listing used by the tests that interrupt one.
        for (int i = 0; i < 400; ++i)
            ecrireOctets(site(QStringLiteral("gros/g%1.txt").arg(i, 3, 10, QLatin1Char('0'))), "g");
        ecrireOctets(site("gros/sous/dedans.txt"), "dedans");
        m_serveur = ServeurBoucle::ftp(m_site.path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);
    }

    void init()
    {
        // Every test starts from a fresh environment and empty scripted dialogs, so settings
        // written by one test are not seen by the next.
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        sAppNom().clear();
        // Reset to 0 for each test. The listing tests raise the cap to 10 to make the filling take
        // many turns.
        RemplissageArbres::entreesParTourMax() = 0;
        dialoguesConnexion = 0;
        visibleAuDialogue = false;
        dansLeDialogue = nullptr;
        // The connection held in etat() is released and the credentials are cleared, so only what
        // a test sets reaches the next window.
        etat().libererFTP();
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
        // Fixing the clock at 08:15:00 gives the prefix heure to every log line that the
        // comparisons expect.
        Horloge::fixer(QDateTime(QDate(2026, 3, 14), QTime(8, 15, 0)));
    }

    void cleanup()
    {
        // Closes any window that a failing or finishing test left open, then waits for it to be
        // deleted before its parent is destroyed.
        if (f)
            f->close();
        QTRY_VERIFY(f.isNull());
        principale.reset();
        // A null QDateTime lets the clock run again.
        Horloge::fixer(QDateTime());
    }

    // ---- Connections ----------------------------------------------------------------

    void connexionAutomatique_data()
    {
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("reussite");
        QTest::newRow("bonne connexion") << motDePasse << true;
        QTest::newRow("mot de passe refusé") << mauvaisMotDePasse << false;
    }
    void connexionAutomatique()
    {
        QFETCH(QString, mdp);
        QFETCH(bool, reussite);
        // Kept alive for the whole test, so verifierSansMotDePasse can search everything the
        // program reported through JournalMessages::absent.
        JournalMessages messages;
        // Stores the host together with this row's password, so the automatic connection tries
        // that password.
        reglerServeur(m_serveur->hote(), mdp);
        ouvrir();
        const QString hote = m_serveur->hote();
        QCOMPARE(f->windowTitle(), "Serveur FTP");
        const QList<JournalActions::Ligne> lignes = journal()->lignes();
        // A success writes one line. A failure writes the failure line and then a line with the
        // reason.
        QCOMPARE(lignes.size(), reussite ? 1 : 2);
        if (reussite) {
            QCOMPARE(lignes[0].texte, heure + " > Connecté à " + hote + " :" + utilisateur);
            QCOMPARE(lignes[0].couleur, bgr(0x400000));
            QCOMPARE(etatAffiche(), "Statut : Connecté à " + hote);
            QCOMPARE(bouton("Command1"), "Changer Site");
            QCOMPARE(cadreSite(), "Site: " + hote + " (" + utilisateur + ")");
            // No folder stored: the server's root.
            QCOMPARE(decrire(dossiers()), arbreAttendu("/"));
        } else {
            QCOMPARE(lignes[0].texte, heure + " > Connexion échouée à " + hote);
            QCOMPARE(lignes[0].couleur, bgr(0xFF));
            // Then why, in French.
            const QString raison = heure + " > Le serveur 127.0.0.1 refuse l'identifiant ou le mot de passe.";
            // Only the start is compared, since the reason line may continue after it.
            QVERIFY2(lignes[1].texte.startsWith(raison), qPrintable(lignes[1].texte));
            QCOMPARE(lignes[1].couleur, bgr(0xFF));
            QCOMPARE(etatAffiche(), "Statut : Déconnecté");
            QCOMPARE(bouton("Command1"), "Charger Site");
            // At startup a failure leaves the frame caption "Site". reconnexionEtNouvelleConnexion
            // expects "Pas de site" after a failed reconnection instead.
            QCOMPARE(cadreSite(), "Site");
            QCOMPARE(dossiers()->topLevelItemCount(), 0);
        }
        // All three settings were there: no dialog either way.
        QCOMPARE(dialoguesConnexion, 0);
        verifierSansMotDePasse();
        VERIFIER_DIALOGUES();
    }

    void reconnexionEtNouvelleConnexion()
    {
        JournalMessages messages;
        ouvrirSur("/a/");
        const QString hote = m_serveur->hote();
        // A single click only selects, yet dossierSite already follows the selection.
        cliquer(dossiers(), noeud("/a/b/"));
        QCOMPARE(f->dossierSite(), "/a/b/");
        // "Reconnecter" lists the selected folder again.
        clic("Command6");
        QCOMPARE(journal()->lignes().last().texte, heure + " > Reconnecté à " + hote + " :" + utilisateur);
        QCOMPARE(journal()->lignes().last().couleur, bgr(0x400000));
        QCOMPARE(decrire(dossiers()), arbreAttendu("/a/b/"));

        // Refused: red line, no site.
        etat().sMotDePasse = mauvaisMotDePasse;
        clic("Command6");
        // One line from the startup, one from the reconnection, then the two lines of the refusal.
        QCOMPARE(journal()->lignes().size(), 4);
        QCOMPARE(journal()->lignes().at(2).texte, heure + " > Connexion échouée à " + hote);
        QCOMPARE(journal()->lignes().at(2).couleur, bgr(0xFF));
        QVERIFY(journal()->lignes().last().texte.startsWith(heure + " > Le serveur 127.0.0.1 refuse "));
        QCOMPARE(journal()->lignes().last().couleur, bgr(0xFF));
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        QCOMPARE(cadreSite(), "Pas de site");
        // Unlike a failed startup, the button keeps "Changer Site" after the refused reconnection.
        QCOMPARE(bouton("Command1"), "Changer Site");

        // After "Annuler" in the dialog the credentials are empty:
        // "Reconnecter" tries nothing and writes nothing.
        dansLeDialogue = [] {
            etat().sServeur.clear();
            etat().sUtilisateur.clear();
            etat().sMotDePasse.clear();
        };
        // Command1 opens the connection dialog, which the hook counts.
        clic("Command1");
        QCOMPARE(dialoguesConnexion, 1);
        clic("Command6");
        // Still four lines: with empty credentials, "Reconnecter" writes nothing to the log.
        QCOMPARE(journal()->lignes().size(), 4);
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        QCOMPARE(cadreSite(), "Pas de site");

        // "Changer Site" connects to what the dialog left and lists the root.
        dansLeDialogue = [this] {
            etat().sServeur = m_serveur->hote();
            etat().sUtilisateur = utilisateur;
            etat().sMotDePasse = motDePasse;
        };
        clic("Command1");
        QCOMPARE(dialoguesConnexion, 2);
        // A single new line, for the connection made with what the dialog left.
        QCOMPARE(journal()->lignes().size(), 5);
        QCOMPARE(journal()->lignes().last().texte, heure + " > Connecté à " + hote + " :" + utilisateur);
        QCOMPARE(etatAffiche(), "Statut : Connecté à " + hote);
        QCOMPARE(decrire(dossiers()), arbreAttendu("/"));
        // No wait cursor may be left once the connection and the listing are done.
        QVERIFY(!QApplication::overrideCursor());
        verifierSansMotDePasse();
        VERIFIER_DIALOGUES();
    }

    // Nothing stored: the questions come once the window is drawn, the
    // application name until one is given; a cancelled host is saved empty,
    // no connection is tried and the connection dialog opens at the end.
    void questionsAuDemarrage()
    {
        DialoguesObserves observes;
        // The previous dialogs are put back right after the window opens and before any check, so
        // a failing check cannot leave the local object installed.
        Dialogues* avant = &Dialogues::courant();
        Dialogues::installer(&observes);
        QList<bool> visible;
        observes.avantSaisie = [&] { visible << (f && f->isVisible()); };
        // The name is first cancelled and then given, so the question must be asked twice before
        // the server questions.
        observes.attendreSaisie("Quel est le nom de l'application", std::nullopt);
        observes.attendreSaisie("Quel est le nom de l'application", joueur);
        // Cancelling the host question must still save the host, as an empty value (checked
        // further down).
        observes.attendreSaisie("Adresse du serveur ?", std::nullopt);
        observes.attendreSaisie("Identifiant sur le serveur (Login)?", utilisateur);
        observes.attendreSaisie("Mot de passe ?", motDePasse);
        JournalMessages messages;
        ouvrir();
        const QString bilan = observes.bilan();
        const QList<DialoguesScriptes::Boite> vues = observes.vues;
        Dialogues::installer(avant);
        QVERIFY2(bilan.isEmpty(), qPrintable(bilan));
        // Each of the five boxes must come while the window is showing.
        QCOMPARE(visible, QList<bool>(5, true));
        QCOMPARE(vues.size(), 5);
        for (const auto& b : vues)
            QCOMPARE(b.titre, "Merci");
        QCOMPARE(vues[0].texte,
                 "Quel est le nom de l'application utilisée pour visionner ce cours ex: ''Tavelinx''");
        QCOMPARE(vues[2].defaut, "192.168.1.10");
        QCOMPARE(vues[3].defaut, "846");
        QVERIFY(vues[4].masque);
        // Only the password box hides what is typed; the login box does not.
        QVERIFY(!vues[3].masque);

        auto& r = ReglagesRegistre::courant();
        QCOMPARE(r.LitReglage(app, "Chemin", "AppNom"), joueur);
        // The "<absent>" fallback is not returned, so the key exists with an empty value.
        QCOMPARE(r.LitReglage(joueur, "FichierEleve", "SvrAd", "<absent>"), QString());
        QCOMPARE(r.LitReglage(joueur, "FichierEleve", "SvrID"), utilisateur);
        // The password is read through Secrets, not from the settings where the host and the login
        // are stored.
        QCOMPARE(Secrets::lit(joueur, "FichierEleve", "SvrPW"), std::optional<QString>(motDePasse));
        // With an empty host no connection is tried, so nothing is logged.
        QCOMPARE(journal()->lignes().size(), 0);
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        QCOMPARE(dialoguesConnexion, 1);
        // The dialog comes once, and only after the window shows.
        QVERIFY(visibleAuDialogue);
        verifierSansMotDePasse();
    }

    // Without the automatic connection: the dialog opens before the window
    // shows when a credential is missing, and not at all otherwise.
    void sansConnexionAutomatique()
    {
        ReglagesRegistre::courant().EcritReglage(app, "data", "ConAuto", "False");
        ouvrir();
        // The menu check mirrors the stored "False".
        QVERIFY(!c<QAction>("MconAuto")->isChecked());
        QCOMPARE(dialoguesConnexion, 1);
        // With a credential missing, the dialog comes before the window is shown.
        QVERIFY(!visibleAuDialogue);
        QVERIFY(f->isVisible());
        // The window is closed so the second half starts from a new window, with the same settings
        // and the credentials set in etat().
        fermer();

        etat().sServeur = m_serveur->hote();
        etat().sUtilisateur = utilisateur;
        etat().sMotDePasse = motDePasse;
        ouvrir();
        // The count stays at 1: with all credentials set and no automatic connection, no dialog
        // and no connection come.
        QCOMPARE(dialoguesConnexion, 1);
        QCOMPARE(journal()->lignes().size(), 0);
        QCOMPARE(etatAffiche(), "Statut : Déconnecté");
        QCOMPARE(bouton("Command1"), "Charger Site");
        VERIFIER_DIALOGUES();
    }

    // ---- Site pane --------------------------------------------------------------------

    void arbresApresListage_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nombre");
        // The counts are of files only, hidden ones included. The root has racine.txt, and "/a/b/"
        // has f1 and .f2.
        QTest::newRow("racine") << "/" << "1 fichiers.";
        QTest::newRow("sous-dossier avec entrées cachées") << "/a/b/" << "2 fichiers.";
        QTest::newRow("dossier vide") << "/a/vide/" << "0 fichiers.";
        // A folder the server does not have lists like an empty one, and is still kept as
        // dossierSite.
        QTest::newRow("dossier absent") << "/absent/" << "0 fichiers.";
    }
    void arbresApresListage()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nombre);
        ouvrirSur(chemin);
        const QStringList arbre = decrire(dossiers());
        QCOMPARE(arbre, arbreAttendu(chemin));
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus(chemin));
        QCOMPARE(texte("LabNB(1)"), nombre);
        QCOMPARE(f->dossierSite(), chemin);
        // The file tree is hidden while it fills (see listageDemandePendantUnAutre) and must show
        // again once the listing ends.
        QVERIFY(fichiers()->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(cadreSite(), "Site: " + m_serveur->hote() + " (" + utilisateur + ")");
        // Listed again: the same trees, nothing piled up.
        clic("Command6");
        QCOMPARE(decrire(dossiers()), arbre);
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus(chemin));
        VERIFIER_DIALOGUES();
    }

    void doubleClicSurUnDossier()
    {
        ouvrirSur("/a/");
        // Before the double click, "/a/vide/" is a subfolder of the listed "/a/".
        QVERIFY(noeud("/a/vide/"));
        cliquer(dossiers(), noeud("/a/b/"), true);
        QCOMPARE(decrire(dossiers()), arbreAttendu("/a/b/"));
        // The tree is rebuilt for "/a/b/", so the sibling "/a/vide/" of the old listing is gone.
        QVERIFY(!noeud("/a/vide/"));
        // The click's release must leave the folder drag disarmed.
        QVERIFY(!f->dossierGlisse());
        // Up to the root by its node.
        cliquer(dossiers(), noeud("/"), true);
        QCOMPARE(decrire(dossiers()), arbreAttendu("/"));
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus("/"));
        // A press arms the folder drag; the release disarms it.
        QTest::mousePress(dossiers()->viewport(), Qt::LeftButton, {},
                          dossiers()->visualItemRect(noeud("/docs/")).center());
        QVERIFY(f->dossierGlisse());
        QTest::mouseRelease(dossiers()->viewport(), Qt::LeftButton, {},
                            dossiers()->visualItemRect(noeud("/docs/")).center());
        QVERIFY(!f->dossierGlisse());
        // A single click selects without listing.
        QCOMPARE(f->dossierSite(), "/docs/");
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus("/"));
        VERIFIER_DIALOGUES();
    }

    void taillesAuxLimites_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("taille");
        QTest::addColumn<bool>("information");
        // An empty file is expected as a red line holding the size alone, like the failures, not
        // as a magenta information line.
        QTest::newRow("vide") << "z0" << "Taille = 0 octets" << false;
        // 1023 bytes stay in bytes, with a space as the thousands separator.
        QTest::newRow("1023 octets") << "o1023" << "Taille = 1 023 octets" << true;
        QTest::newRow("1024 octets") << "k1024" << "Taille = 1 Ko" << true;
        // Exactly 1048576 bytes is still shown in Ko. Only one byte more switches to Mo.
        QTest::newRow("1024 Ko") << "k1m" << "Taille = 1 024 Ko" << true;
        QTest::newRow("1024 Ko et un octet") << "m1" << "Taille = 1 Mo" << true;
        QTest::newRow("1,5 Mo") << "m15" << "Taille = 1,5 Mo" << true;
        // "disparu" is listed and then deleted from the folder, so its node exists but asking its
        // size fails.
        QTest::newRow("fichier disparu") << "disparu" << "Vous n'êtes plus connecté." << false;
        QTest::newRow("connexion perdue") << "k1024" << "Vous n'êtes plus connecté." << false;
    }
    void taillesAuxLimites()
    {
        QFETCH(QString, nom);
        QFETCH(QString, taille);
        QFETCH(bool, information);
        // Written anew in every row, before the listing, so the node is always there when the row
        // clicks it.
        ecrireOctets(site("tailles/disparu"), "bientôt parti");
        ouvrirSur("/tailles/");
        QFile::remove(site("tailles/disparu"));
        // Only this row forgets the exchanges after the listing, so the size request finds no
        // connection.
        if (QString(QTest::currentDataTag()) == "connexion perdue")
            f->echanges().oublier();
        const int avant = journal()->lignes().size();
        cliquer(fichiers(), fichier(nom));
        QCOMPARE(f->fichierSurligne(), fichier(nom));
        QCOMPARE(texte("LTTT"), taille);
        // The "ttt" frame stays hidden after the click.
        QVERIFY(!c<QFrame>("ttt")->isVisible());
        const QList<JournalActions::Ligne> lignes = journal()->lignes();
        // Each click on a file writes exactly one log line, whatever the outcome.
        QCOMPARE(lignes.size(), avant + 1);
        if (information) {
            QCOMPARE(lignes.last().texte, nom + " (sur site): " + taille);
            QCOMPARE(lignes.last().couleur, bgr(0xFF00FF));
        } else {
            QCOMPARE(lignes.last().texte, taille);
            QCOMPARE(lignes.last().couleur, bgr(0xFF));
        }
        VERIFIER_DIALOGUES();
    }

    // A press below the last file highlights nothing and asks no size.
    void appuiHorsDesFichiers()
    {
        ouvrirSur("/tailles/");
        cliquer(fichiers(), fichier("k1024"));
        QVERIFY(f->fichierSurligne());
        const int avant = journal()->lignes().size();
        // The last top-level file's rectangle is used to aim just below it.
        const QRect dernier = fichiers()->visualItemRect(fichiers()->topLevelItem(fichiers()->topLevelItemCount() - 1));
        const QPoint vide(dernier.center().x(), dernier.bottom() + 20);
        // Six files leave room under the last one. If the point fell outside the viewport, the
        // press would not test the empty area at all.
        QVERIFY(fichiers()->viewport()->rect().contains(vide));
        // A plain press, so no item is under the pointer and the highlight must clear.
        QTest::mouseClick(fichiers()->viewport(), Qt::LeftButton, {}, vide);
        QVERIFY(!f->fichierSurligne());
        QCOMPARE(journal()->lignes().size(), avant);
    }

    // Double clicks that come while a long listing fills the trees are
    // refused: the trees end as that listing alone makes them, and the
    // window takes double clicks again afterwards.
    void listageDemandePendantUnAutre()
    {
        // The 400 files of "/gros/" take 40 turns to come in.
        RemplissageArbres::entreesParTourMax() = 10;
        ouvrirSur("/");
        int pendantLeRemplissage = 0;
        // With a zero interval the timer fires on every event-loop turn, including the turns spent
        // while the listing below is filling the trees.
        QTimer minuterie;
        minuterie.setInterval(0);
        connect(&minuterie, &QTimer::timeout, this, [&] {
            // While the files of "/gros/" come in, a double click on the root.
            if (!f || !fichiers()->isHidden() || fichiers()->topLevelItemCount() == 0 ||
                !ArbresSite::cle(fichiers()->topLevelItem(0)).startsWith(QLatin1String("/gros/")))
                return;
            ++pendantLeRemplissage;
            // Each such turn asks for a listing of the root in the middle of the "/gros/" one.
            cliquer(dossiers(), dossiers()->topLevelItem(0), true);
        });
        minuterie.start();
        cliquer(dossiers(), noeud("/gros/"), true);
        minuterie.stop();
        QVERIFY(f);
        QCOMPARE(decrire(dossiers()), arbreAttendu("/gros/"));
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus("/gros/"));
        QCOMPARE(texte("LabNB(1)"), "400 fichiers.");
        // More than ten refused double clicks make sure the refusal was tested many times during
        // the filling.
        QVERIFY2(pendantLeRemplissage > 10, qPrintable(QString::number(pendantLeRemplissage)));
        // The window must no longer be busy once the listing ends.
        QVERIFY(!f->occupe());

        // A double click after the listing is taken again and lists the subfolder.
        cliquer(dossiers(), noeud("/gros/sous/"), true);
        QCOMPARE(decrire(dossiers()), arbreAttendu("/gros/sous/"));
        QCOMPARE(fichiersDe(fichiers()), fichiersAttendus("/gros/sous/"));
        VERIFIER_DIALOGUES();
    }

    // "Retour" during a listing closes the window once the listing ended.
    void fermetureDurantUnListage()
    {
        RemplissageArbres::entreesParTourMax() = 10;
        ouvrirSur("/");
        bool fermetureDemandee = false;
        bool encoreOuverte = false;
        QTimer minuterie;
        minuterie.setInterval(0);
        connect(&minuterie, &QTimer::timeout, this, [&] {
            // Closes only once, after at least ten files of the long listing have come in.
            if (fermetureDemandee || !f || !fichiers()->isHidden() || fichiers()->topLevelItemCount() < 10)
                return;
            fermetureDemandee = true;
            clic("Command2");
            // Right after "Retour" the window must still show, because the listing has not ended
            // yet.
            encoreOuverte = f && f->isVisible();
        });
        minuterie.start();
        cliquer(dossiers(), noeud("/gros/"), true);
        QVERIFY(fermetureDemandee);
        QVERIFY(encoreOuverte);
        QTRY_VERIFY(f.isNull());
        minuterie.stop();
        QVERIFY(principale->isVisible());
        QVERIFY(!etat().oFTP);
        // The folder of the interrupted listing is what gets saved as PathSite.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "path", "PathSite"), "/gros/");
        QVERIFY(!QApplication::overrideCursor());
    }

    // ---- Local pane ---------------------------------------------------------------------

    void changementDeLecteur()
    {
        // natifD writes into the folder the test environment uses as drive D.
        ecrireOctets(natifD("un.txt"), "1");
        ecrireOctets(natifD("deux.txt"), "2");
        const QString illisible = EnvironnementTest::racine() + "/lecteur-absent";
        // E is mapped to a folder that does not exist, to make a drive that cannot be read.
        CarteLecteurs::courante().definir(u'E', illisible);
        ouvrirSansConnexion();
        auto* drv = c<ListeLecteurs>("drvLocal");
        auto choisir = [drv](QChar lettre) {
            // The drive list holds the letters as item data.
            const int i = drv->findData(lettre);
            QVERIFY(i >= 0);
            drv->setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated, which QComboBox sends only for a
            // user's choice, so it is emitted by hand.
            Q_EMIT drv->activated(i);
        };
        choisir(u'D');
        QCOMPARE(c<ListeDossiers>("dirLocal")->chemin(), "D:\\");
        QCOMPARE(c<ListeFichiers>("filLocal")->chemin(), "D:\\");
        // The local files are listed by name.
        QCOMPARE(textes(c<ListeFichiers>("filLocal")), QStringList({"deux.txt", "un.txt"}));
        QCOMPARE(texte("LabNB(0)"), "2 fichiers.");
        // The controls that are not in use stay hidden, while both file panes show.
        for (const char* cache : {"List1", "List2", "List3", "BTL(10)", "BTs(10)"})
            QVERIFY2(c(cache)->isHidden(), cache);
        QVERIFY(c("trvSiteFil")->isVisible());
        QVERIFY(c("filLocal")->isVisible());
        // A drive that cannot be read: the lists stay, the drive list keeps the choice.
        choisir(u'E');
        QCOMPARE(drv->lecteur(), u'E');
        // The lists keep the last drive that could be read, while the drive list shows E.
        QCOMPARE(c<ListeDossiers>("dirLocal")->chemin(), "D:\\");
        QCOMPARE(c<ListeFichiers>("filLocal")->chemin(), "D:\\");
        QCOMPARE(texte("LabNB(0)"), "2 fichiers.");
        // Puts back the default drive map for the tests that follow.
        CarteLecteurs::reinitialiserCourante();
    }

    // ---- Closing -------------------------------------------------------------------------

    void fermetureEnregistreLesDossiers_data()
    {
        QTest::addColumn<bool>("dossierChoisi");
        QTest::newRow("dossier du site choisi") << true;
        QTest::newRow("aucun dossier du site choisi") << false;
    }
    void fermetureEnregistreLesDossiers()
    {
        QFETCH(bool, dossierChoisi);
        ecrireOctets(natifC("Cours/21/V1"), "1");
        ecrireOctets(natifD("Export/a.txt"), "a");
        ecrireOctets(natifD("Export/b.txt"), "b");
        auto& r = ReglagesRegistre::courant();
        // The stored drive is in lower case. Closing is expected to save it the same way, "d:"
        // further down.
        r.EcritReglage(app, "path", "drvloc", "c:");
        r.EcritReglage(app, "path", "dirloc", "C:\\Cours\\21");
        r.EcritReglage(app, "path", "filloc", "C:\\Cours\\21");
        ouvrirSur("/a/");
        QCOMPARE(c<ListeDossiers>("dirLocal")->chemin(), "C:\\Cours\\21");
        QCOMPARE(texte("LabNB(0)"), "1 fichiers.");
        // A file in the temporary folder. Closing must remove that whole folder.
        ecrireOctets(DossierTemp::natif() + "/vu.txt", "vu");

        auto* drv = c<ListeLecteurs>("drvLocal");
        const int d = drv->findData(QChar(u'D'));
        drv->setCurrentIndex(d);
        Q_EMIT drv->activated(d);
        auto* dir = c<ListeDossiers>("dirLocal");
        // Looks for the "D:\Export" row and opens it with a click followed by a double click, as
        // cliquer does for the trees.
        for (int i = 0; i < dir->count(); ++i)
            if (dir->cheminDeLigne(i) == "D:\\Export") {
                const QPoint p = dir->visualItemRect(dir->item(i)).center();
                QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseDClick(dir->viewport(), Qt::LeftButton, {}, p);
            }
        QCOMPARE(dir->chemin(), "D:\\Export");
        QCOMPARE(c<ListeFichiers>("filLocal")->chemin(), "D:\\Export");
        QCOMPARE(texte("LabNB(0)"), "2 fichiers.");
        // A single click selects "/a/b/" without listing it. Without a selection, the listed "/a/"
        // is what remains to be saved.
        if (dossierChoisi)
            cliquer(dossiers(), noeud("/a/b/"));
        else
            dossiers()->clearSelection();

        fermer();
        QVERIFY(principale->isVisible());
        QVERIFY(!etat().oFTP);
        QVERIFY(!etat().hConnexion);
        // The temporary folder and the file written into it are gone after closing.
        QVERIFY(!QFileInfo::exists(DossierTemp::natif()));
        QCOMPARE(r.LitReglage(app, "path", "PathSite"), dossierChoisi ? "/a/b/" : "/a/");
        QCOMPARE(r.LitReglage(app, "path", "drvloc"), "d:");
        QCOMPARE(r.LitReglage(app, "path", "dirloc"), "D:\\Export");
        QCOMPARE(r.LitReglage(app, "path", "filloc"), "D:\\Export");

        // Opened again: the local pane where it was left.
        ouvrir();
        QCOMPARE(c<ListeLecteurs>("drvLocal")->lecteur(), u'D');
        QCOMPARE(c<ListeDossiers>("dirLocal")->chemin(), "D:\\Export");
        QCOMPARE(c<ListeFichiers>("filLocal")->chemin(), "D:\\Export");
        QCOMPARE(texte("LabNB(0)"), "2 fichiers.");
        QCOMPARE(f->dossierSite(), dossierChoisi ? "/a/b/" : "/a/");
        VERIFIER_DIALOGUES();
    }

    // ---- Layout ----------------------------------------------------------------------------

    void dispositionCalculee_data()
    {
        QTest::addColumn<int>("largeurBouton");
        QTest::addColumn<int>("journal");
        // Both rows follow the same formula: 14880 - (100 + largeurBouton + 480 + 200) - 120. With
        // 1020 the sum is exactly 1800.
        QTest::newRow("bouton dessiné") << 1020 << 12960;        // 14880 - 1800 - 120
        QTest::newRow("légende plus large") << 1500 << 12480;    // 14880 - (100 + 1500 + 480 + 200) - 120
    }
    void dispositionCalculee()
    {
        QFETCH(int, largeurBouton);
        QFETCH(int, journal);
        // Sizes in twips: a 15000 × 9000 client area, 300 for the status bar, and the button width
        // of the row.
        const auto d = DispositionExplorateur::calculer(QSize(15000, 9000), 300, largeurBouton);
        QCOMPARE(d.fraAction, QRect(60, 7035, 14880, 1605));     // 9000 - 300 - 1605 - 60
        // The log's width is what the buttons leave.
        QCOMPARE(d.TxtAction, QRect(120, 240, journal, 1260));
        QCOMPARE(d.fraLocal, QRect(45, 0, 7380, 6975));           // (15000 - 240) / 2, 7035 - 60
        QCOMPARE(d.fraSite, QRect(7560, 0, 7380, 6975));
        QCOMPARE(d.drvLocal.width(), 7140);
        QCOMPARE(d.dirLocal.width(), 7140);
        QCOMPARE(d.filLocal, QRect(120, 3435, 7140, 3480));       // 6975 - 3435 - 60
        QCOMPARE(d.trvSiteDir.width(), 7140);
        QCOMPARE(d.trvSiteFil, d.filLocal);
        QCOMPARE(d.List1, d.filLocal);
        QCOMPARE(d.List3, d.filLocal);
        QCOMPARE(d.List2, d.trvSiteFil);
        // 220 is the log's left edge, 120, plus a gap of 100 between the log and the buttons.
        QCOMPARE(d.Command1.left(), journal + 220);
        QCOMPARE(d.Command2.left(), journal + 220);
        QCOMPARE(d.Command1.width(), largeurBouton);
        // Command6 starts right where Command1 ends.
        QCOMPARE(d.Command6.left(), journal + 220 + largeurBouton);
        QVERIFY(d.Command6.left() + d.Command6.width() <= d.fraAction.width());
    }

    void disposition()
    {
        ouvrirSansConnexion();
        // Too small: back to the smallest window.
        f->resize(Twips::versPixels(QSize(2000, 3000)));
        QCOMPARE(f->size(), Twips::versPixels(QSize(3700, 6165)));

        // 1000 x 600 pixels: 15000 x 9000 twips.
        f->resize(1000, 600);
        const int etat = c<QStatusBar>("stbEtat")->height();
        QCOMPARE(c<QStatusBar>("stbEtat")->geometry(), QRect(0, 600 - etat, 1000, etat));
        const QRect action = c("fraAction")->geometry();
        QCOMPARE(action.left(), 4);                   // 60 twips
        QCOMPARE(action.width(), 992);                // 14880 twips
        // A one-pixel tolerance for rounding twips to pixels. The 4-pixel gap is the 60 twips
        // between the action frame and the status bar.
        QVERIFY(qAbs(action.bottom() + 1 + 4 - (600 - etat)) <= 1);
        const QRect local = c("fraLocal")->geometry();
        const QRect site = c("fraSite")->geometry();
        QCOMPARE(local.width(), 492);                 // (15000 - 240) / 2
        QCOMPARE(site.width(), 492);
        QCOMPARE(site.left(), 504);                   // 7380 + 180
        QCOMPARE(local.height(), site.height());
        QVERIFY(qAbs(local.bottom() + 1 + 4 - action.top()) <= 1);
        for (const char* liste : {"drvLocal", "dirLocal", "filLocal", "trvSiteDir", "trvSiteFil"})
            QCOMPARE(c(liste)->width(), 476);         // 7380 - 240
        const QRect fichiersLocaux = c("filLocal")->geometry();
        QCOMPARE(fichiersLocaux.top(), 229);          // 3435 twips
        // The file list ends 4 pixels (60 twips) above the bottom of its frame.
        QVERIFY(qAbs(fichiersLocaux.bottom() + 1 + 4 - local.height()) <= 1);
        QCOMPARE(c("trvSiteFil")->geometry(), fichiersLocaux);
        QCOMPARE(c("List1")->geometry(), fichiersLocaux);
        QCOMPARE(c("List2")->geometry(), fichiersLocaux);
        // The buttons right of the log, the captions whole, inside the frame.
        auto* charger = c<QPushButton>("Command1");
        // The button may be at most 4 pixels narrower than its size hint, so its caption is not
        // cut.
        QVERIFY(charger->width() >= charger->sizeHint().width() - 4);
        // 100 twips rounds to 7 pixels (100 / 15 ≈ 6.7).
        QVERIFY(qAbs(charger->x() - (c("TxtAction")->geometry().right() + 1 + 7)) <= 1);   // + 100 twips
        QCOMPARE(c("Command2")->x(), charger->x());
        QVERIFY(qAbs(c("Command6")->x() - (charger->geometry().right() + 1)) <= 1);
        // The last button must end inside the action frame.
        QVERIFY(c("Command6")->geometry().right() < action.width());
    }

    // ---- Log and progress ----------------------------------------------------------------------

    void couleursDuJournal()
    {
        ouvrirSansConnexion();
        const QList<QPair<QString, QColor>> codes{{"BF", bgr(0x400000)}, {"Ve", bgr(0x4000)}, {"Ro", bgr(0xFF)},
                                                  {"Am", bgr(0x80FF)},   {"Pi", bgr(0xFF00FF)}, {"??", bgr(0xFF00FF)}};
        for (const auto& [code, couleur] : codes)
            f->EcritJournal("ligne " + code, code);
        QList<JournalActions::Ligne> lignes = journal()->lignes();
        QCOMPARE(lignes.size(), codes.size());
        for (int i = 0; i < codes.size(); ++i) {
            QCOMPARE(lignes[i].texte, "ligne " + codes[i].first);
            QCOMPARE(lignes[i].couleur, codes[i].second);
        }
        // The author selected part of the log: the next line still goes to the end.
        QTextCursor choix(journal()->document());
        // Selects characters 2 to 9 of the first line, as a user's selection would.
        choix.setPosition(2);
        choix.setPosition(9, QTextCursor::KeepAnchor);
        journal()->setTextCursor(choix);
        const QString avant = journal()->toPlainText();
        f->EcritJournal("à la fin", "Ve");
        // The new line goes after the text that was already there, with its line break, and not
        // over the selection.
        QCOMPARE(journal()->toPlainText(), avant + "à la fin\n");
        QCOMPARE(journal()->lignes().last().couleur, bgr(0x4000));
        // The cursor is left at the last position of the document.
        QCOMPARE(journal()->textCursor().position(), journal()->document()->characterCount() - 1);

        // A double click empties it; an unknown code then takes the default colour.
        QTest::mouseDClick(journal()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(journal()->toPlainText(), QString());
        f->EcritJournal("première", "xx");
        f->EcritJournal("seconde", "Ro");
        lignes = journal()->lignes();
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[0].texte, "première");
        // On an emptied log, an unknown code takes the palette's text colour.
        QCOMPARE(lignes[0].couleur, journal()->palette().color(QPalette::Text));
        QCOMPARE(lignes[1].couleur, bgr(0xFF));
    }

    void progressionDesTransferts()
    {
        ouvrirSansConnexion();
        // The frame is hidden until it is shown by hand here, so the bar can be drawn and sampled.
        auto* cadre = c<QFrame>("Frame1");
        QVERIFY(cadre->isHidden());
        cadre->show();
        QCOMPARE(c<QLabel>("Label3")->text(), "Déplacement des fichiers");
        auto* barre = c<BarreTransfert>("Pprog");
        // Reads the pixel at a fraction of the bar's width, on its middle row, from a grab of the
        // bar.
        auto couleurA = [barre](double x) {
            const QImage image = barre->grab().toImage();
            return image.pixelColor(int(image.width() * x), image.height() / 2);
        };
        // Elapsed time is passed as a fraction of a day: 2 / 86400 is two seconds.
        const double deuxSecondes = 2.0 / 86400;

        f->EffaceProgression();
        f->AfficheProgression(3, 4, 3.0 * 1024 * 1024, deuxSecondes);
        // 3 × 1048576 bytes over 2 seconds is 1572864 bytes per second, which is 1536 Ko/sec.
        // Three of four gives 75,0 %.
        QCOMPARE(texte("Label2"), "3/4 (1 536 Ko/sec)");
        QCOMPARE(barre->texte(), "75,0 %");
        QCOMPARE(barre->couleurTexte(), QColor(Qt::white));
        // The samples at 0.72 and 0.78 sit on either side of the 75 % edge: filled before it,
        // background after it.
        QCOMPARE(couleurA(0.05), bgr(0x800000));
        QCOMPARE(couleurA(0.72), bgr(0x800000));
        QCOMPARE(couleurA(0.78), bgr(0xE0E0E0));

        f->AfficheProgression(1, 4, 1024 * 1024, deuxSecondes);
        // 1048576 bytes over 2 seconds is 524288 bytes per second, which is 512 Ko/sec.
        QCOMPARE(texte("Label2"), "1/4 (512 Ko/sec)");
        QCOMPARE(barre->texte(), "25,0 %");
        // At 75 % the text is white, and at 25 % it is black.
        QCOMPARE(barre->couleurTexte(), QColor(Qt::black));
        QCOMPARE(couleurA(0.22), bgr(0x800000));
        QCOMPARE(couleurA(0.28), bgr(0xE0E0E0));

        // Within the first second: the bar moves, the line stays as it was.
        f->EffaceProgression();
        // Clearing empties the rate line and the bar.
        QCOMPARE(texte("Label2"), QString());
        QCOMPARE(couleurA(0.05), bgr(0xE0E0E0));
        f->AfficheProgression(1, 4, 1024, 0);
        QCOMPARE(texte("Label2"), QString());
        QCOMPARE(couleurA(0.05), bgr(0x800000));
        QCOMPARE(barre->texte(), "25,0 %");

        // "Annuler" asks the transfer to stop.
        QVERIFY(!f->transfertAnnule());
        clic("Command5");
        // Command5 is "Annuler". Clicking it only sets the request to stop, which transfertAnnule
        // reports.
        QVERIFY(f->transfertAnnule());
    }

    // ---- The main window's launcher ----------------------------------------------------------------

    void lanceurDeLaFenetrePrincipale()
    {
        ModeAffichageSimule affichage;
        // A simulated display mode and a fixed 1280 × 1024 screen, so the main window starts the
        // same way on any machine.
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        // With no credentials and ConAuto "False", the explorer opens the connection dialog before
        // it shows.
        r.EcritReglage(app, "data", "ConAuto", "False");
        {
            Organisate principal;
            QVERIFY(principal.demarrer());
            QVERIFY(QTest::qWaitForWindowExposed(&principal));
            auto* command4 = principal.findChild<QPushButton*>("Command4");
            QVERIFY(command4);
            QCOMPARE(command4->text(), "FTP:");
            QCOMPARE(command4->toolTip(), "Explorateur du site Ftp:");
            // No credentials and no automatic connection: the connection
            // dialog comes before the explorer shows; it is left with "Annuler".
            bool dialogue = false;
            bool explorateurVisible = true;
            QTimer guetteur;
            // Polls every 10 ms because the dialog comes while the click on Command4 is still
            // running.
            guetteur.setInterval(10);
            connect(&guetteur, &QTimer::timeout, this, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* d = qobject_cast<ftp2*>(w);
                    if (!d || !d->isVisible())
                        continue;
                    // Stops first, so the dialog is answered only once.
                    guetteur.stop();
                    dialogue = true;
                    // The dialog's parent is the explorer, which must not be showing yet.
                    explorateurVisible = d->parentWidget() && d->parentWidget()->isVisible();
                    // The dialog's Command2 is "Annuler".
                    QTest::mouseClick(controle<QAbstractButton>(d, "Command2"), Qt::LeftButton);
                }
            });
            guetteur.start();
            QTest::mouseClick(command4, Qt::LeftButton);
            QVERIFY(dialogue);
            QVERIFY(!explorateurVisible);
            // The explorer is found among the top-level windows, since no test code created it.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<ftp1*>(w); e && e->isVisible())
                    f = e;
            QVERIFY(f);
            // The main window hides while the explorer shows and comes back when the explorer
            // closes.
            QVERIFY(!principal.isVisible());
            QVERIFY(f->isWindow());
            QCOMPARE(f->windowTitle(), "Serveur FTP");
            clic("Command2");
            QTRY_VERIFY(f.isNull());
            QVERIFY(principal.isVisible());
        }
        // Uninstalled after the block, once the main window has been destroyed.
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstExplorateur)
#include "tst_explorateur.moc"
