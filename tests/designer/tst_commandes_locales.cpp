// The FTP site explorer's local pane, driven offscreen with the mouse
// against a loopback FTP server: the local toolbar (folders made, removed,
// files renamed, deleted, opened, names that would lead out of the folder),
// the comparison of the local and server files and the sorted view, with
// the upload of what they select.
#include "ConnexionFTP.h"
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "EssaiExplorateur.h"
#include "Twips.h"
#include "EtatFTP.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "JournalActions.h"
#include "LanceurEnregistreur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ReglagesRegistre.h"
#include "ServeurBoucle.h"
#include "VuesFichiers.h"
#include "ftp1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <limits>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

using namespace FichiersTest;
using namespace EssaiExplorateur;

namespace {
// Expected prefix of every timed journal line; it matches because init fixes the clock at 08:15:00
// before any window opens.
const QString h = QStringLiteral("08:15:00 > ");

// Returns the item texts in row order, from row 0 to the last row, so comparisons check order as
// well as content; an empty list gives an empty QStringList.
QStringList noms(const QListWidget* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}
}

// Each test slot starts from the state that init builds: a fresh temporary site served over
// loopback FTP and a local Export folder with known sizes and dates. cleanup tears that state down
// in reverse order.
class TstCommandesLocales : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_site;
    // Serves the directory of m_site, so files written through site() are what the server lists,
    // and uploads land there.
    std::unique_ptr<ServeurBoucle> m_serveur;
    std::unique_ptr<QWidget> principale;
    // QPointer turns null once the ftp1 object is destroyed, which is what cleanup waits for after
    // closing it.
    QPointer<ftp1> f;
    // Journal length just after opening, so nouvellesLignes reports only lines that the test's own
    // actions produced.
    int m_lignesAvant = 0;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }
    QString site(const QString& relatif) const { return m_site->filePath(relatif); }

    // Gives nullptr once the form is gone, so helpers called late never reach into a destroyed
    // window.
    template <typename T = QWidget> T* c(const QString& nom) { return f ? controle<T>(f, nom) : nullptr; }
    ListeDossiers* dirLocal() { return c<ListeDossiers>("dirLocal"); }
    ListeFichiers* filLocal() { return c<ListeFichiers>("filLocal"); }
    QListWidget* liste(int n) { return c<QListWidget>(QStringLiteral("List%1").arg(n)); }
    void clic(const QString& nom)
    {
        // The button is looked up inside the lambda, when puis runs it. QTest::mouseClick with no
        // position presses at the widget's centre.
        puis(f, [&] { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); });
    }
    void choisirFichier(const QString& nom) { QVERIFY(filLocal()->choisir(nom)); }

    // Lines written while the explorer connects and lists are counted here, so they never appear
    // in nouvellesLignes.
    void ouvrir(const QString& dossierSite, const QString& dossierLocal)
    {
        ouvrirExplorateur(principale, f, m_serveur->hote(), dossierSite, dossierLocal);
        m_lignesAvant = int(journal().size());
    }

    QStringList journal() { return journalCode(f); }
    QStringList nouvellesLignes() { return lignesDepuis(f, m_lignesAvant); }

private Q_SLOTS:
    // Set once for the whole run, before any test opens a connection.
    void initTestCase() { ConnexionFTP::delaisParDefaut() = {5000, 5000}; }

    // Order matters: the scripted dialogs, the launcher and the FTP state are cleared before the
    // clock is fixed and the files are written. This way no earlier test's answers, credentials or
    // connection leak into this one.
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        lanceur().reinitialiser();
        sAppNom().clear();
        etat().libererFTP();
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
        // A fixed clock keeps the prefix h constant for every journal line.
        Horloge::fixer(QDateTime(QDate(2026, 3, 14), QTime(8, 15, 0)));

        // casse.txt here and CASSE.txt locally differ only in case, and commun.txt exists on both
        // sides. The comparison tests rely on these two cases.
        m_site = std::make_unique<QTemporaryDir>();
        QVERIFY(m_site->isValid());
        ecrireOctets(site("vues/commun.txt"), "sur les deux");
        ecrireOctets(site("vues/site.txt"), "site seulement");
        ecrireOctets(site("vues/casse.txt"), "minuscules");
        ecrireOctets(site("vues/Zorro.txt"), "capitale");
        // The server is started only after the site files exist, so its first listing already
        // holds all four.
        m_serveur = ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);

        // Sizes and dates that give each sort its own order.
        const QDateTime base(QDate(2025, 1, 1), QTime(10, 0));
        // Modification times become base plus jours: commun.txt 2025-01-03, CASSE.txt 01-04,
        // local.bin 01-02, vieux.doc 01-01. The sizes are 300, 100, 200 and 50 bytes.
        const struct {
            const char* nom;
            int taille;
            int jours;
        } locaux[] = {{"commun.txt", 300, 2}, {"CASSE.txt", 100, 3}, {"local.bin", 200, 1}, {"vieux.doc", 50, 0}};
        for (const auto& l : locaux) {
            const QString chemin = natifD(QStringLiteral("Export/") + QString::fromLatin1(l.nom));
            ecrireOctets(chemin, QByteArray(l.taille, 'x'));
            QFile fichier(chemin);
            // QFileDevice::setFileTime needs an open file, and it must come after the write, since
            // writing would set the time again.
            QVERIFY(fichier.open(QIODevice::ReadWrite));
            QVERIFY(fichier.setFileTime(base.addDays(l.jours), QFileDevice::FileModificationTime));
        }
        // lance.sh gets no set time, so it carries the current real time and is the newest file.
        // At 19 bytes it is also the smallest.
        ecrireOctets(natifD("Export/lance.sh"), "#!/bin/sh\necho non\n");
        // Folders are not counted as files, so the local file count stays at 5.
        QDir().mkpath(natifD("Export/Vide"));
        ecrireOctets(natifD("Export/Plein/dedans.txt"), "reste");
    }

    // The window is closed and the test waits until it is destroyed before the server and the site
    // directory go away. The check on the override cursor catches a busy cursor left set by any
    // action.
    void cleanup()
    {
        if (f)
            f->close();
        QTRY_VERIFY(f.isNull());
        principale.reset();
        m_serveur.reset();
        m_site.reset();
        Horloge::fixer(QDateTime());
        QVERIFY(!QApplication::overrideCursor());
    }

    // ---- Local toolbar ----------------------------------------------------------------

    // Each image of the local row shows its French tag in the tooltip box,
    // under the image; over the frame's own surface the box hides.
    void bullesDeLaBarreLocale_data()
    {
        QTest::addColumn<int>("image");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("1") << 1 << "Remonter d'un niveau";
        QTest::newRow("2") << 2 << "Créer un dossier";
        QTest::newRow("3") << 3 << "Renommer le fichier";
        QTest::newRow("4") << 4 << "Supprimer le fichier";
        QTest::newRow("5") << 5 << "Supprimer le dossier";
        QTest::newRow("6") << 6 << "Ouvrir le fichier";
    }
    // Each row opens a fresh explorer and hovers one toolbar image.
    void bullesDeLaBarreLocale()
    {
        QFETCH(int, image);
        QFETCH(QString, bulle);
        ouvrir("/vues/", "D:\\Export");
        // Sends a move event straight to the widget with no button pressed; the real cursor is
        // never moved.
        auto survoler = [](QWidget* w, const QPoint& ici) {
            QMouseEvent mouvement(QEvent::MouseMove, QPointF(ici), QPointF(w->mapToGlobal(ici)), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &mouvement);
        };
        // The tooltip box starts hidden, so its later visibility comes from the hover alone.
        auto* boite = c("ttt");
        QVERIFY(boite->isHidden());
        auto* bouton = c(QStringLiteral("BTL(%1)").arg(image));
        QVERIFY(bouton->isVisible());
        survoler(bouton, bouton->rect().center());
        QVERIFY(boite->isVisible());
        QCOMPARE(c<QLabel>("LTTT")->text(), bulle);
        // For example, the box appears at the button's top-left corner in form coordinates,
        // shifted down by 500 twips converted to pixels.
        QCOMPARE(boite->pos(), bouton->mapTo(f, QPoint(0, 0)) + QPoint(0, Twips::versPixels(500)));
        auto* cadre = c("fraLocal");
        // A point near the frame's bottom-right corner is chosen and checked to have no child
        // widget under it. This makes the move event land on the frame's own surface.
        const QPoint fond(cadre->width() - 3, cadre->height() - 2);
        QVERIFY(!cadre->childAt(fond));
        survoler(cadre, fond);
        QVERIFY(boite->isHidden());
    }

    // A single window walks through create, rename, delete file and delete folder. Each step's
    // journal is read through nouvellesLignes, which is why the checks come in this order.
    void creerRenommerSupprimer()
    {
        ouvrir("/vues/", "D:\\Export");
        // The answer is scripted before the click, because the input box opens during the click.
        dialogues().attendreSaisie("Nom du nouveau répertoire:", QStringLiteral("Neuf"));
        clic("BTL(2)");
        QVERIFY(QFileInfo(natifD("Export/Neuf")).isDir());
        QCOMPARE(nouvellesLignes(), QStringList({h + "Création du répertoire Neuf [Am]"}));
        QVERIFY(!dirLocal()->findItems("Neuf", Qt::MatchEndsWith).isEmpty());
        // It exists: the general error line.
        dialogues().attendreSaisie("Nom du nouveau répertoire:", QStringLiteral("Neuf"));
        clic("BTL(2)");
        QCOMPARE(nouvellesLignes(), QStringList({h + "Une erreur s'est produite [Ro]"}));

        // Rename with no file highlighted: nothing asked.
        filLocal()->setCurrentRow(-1);
        clic("BTL(3)");
        choisirFichier("local.bin");
        dialogues().attendreSaisie("Nouveau nom du fichier:", QStringLiteral("autre.bin"));
        clic("BTL(3)");
        // The rename box is offered the current name as its default.
        QCOMPARE(dialogues().vues.last().defaut, "local.bin");
        QVERIFY(!QFileInfo::exists(natifD("Export/local.bin")));
        QVERIFY(QFileInfo::exists(natifD("Export/autre.bin")));
        QVERIFY(!filLocal()->findItems("autre.bin", Qt::MatchExactly).isEmpty());
        // The count label is refreshed after a rename, so it still equals the number of rows in
        // the list.
        QCOMPARE(c<QLabel>("LabNB(0)")->text(), QString::number(filLocal()->count()) + " fichiers.");
        QCOMPARE(nouvellesLignes(), QStringList({h + "local.bin renommé en autre.bin [Am]"}));
        // Onto an existing name: refused, both files kept.
        choisirFichier("autre.bin");
        // Renaming onto vieux.doc is refused. Its 50-byte size shows that the target was not
        // overwritten.
        dialogues().attendreSaisie("Nouveau nom du fichier:", QStringLiteral("vieux.doc"));
        clic("BTL(3)");
        QCOMPARE(nouvellesLignes(), QStringList({h + "Une erreur s'est produite [Ro]"}));
        QCOMPARE(lireOctets(natifD("Export/vieux.doc")).size(), 50);

        // Delete after the question: No keeps, Yes deletes.
        choisirFichier("autre.bin");
        // A No answer leaves the file in place; the same question answered Yes then deletes it.
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer autre.bin ?", Dialogues::Reponse::Non);
        clic("BTL(4)");
        QVERIFY(QFileInfo::exists(natifD("Export/autre.bin")));
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer autre.bin ?", Dialogues::Reponse::Oui);
        clic("BTL(4)");
        QVERIFY(!QFileInfo::exists(natifD("Export/autre.bin")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Suppression du fichier autre.bin [Am]"}));

        // A folder: a full folder stays, an empty one goes.
        for (int i = 0; i < dirLocal()->count(); ++i)
            if (dirLocal()->cheminDeLigne(i) == "D:\\Export\\Plein")
                dirLocal()->setCurrentRow(i);
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer D:\\Export\\Plein ?", Dialogues::Reponse::Oui);
        clic("BTL(5)");
        // Plein still holds dedans.txt, so deleting the folder fails and writes the generic error
        // line.
        QVERIFY(QFileInfo::exists(natifD("Export/Plein/dedans.txt")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Une erreur s'est produite [Ro]"}));
        for (int i = 0; i < dirLocal()->count(); ++i)
            if (dirLocal()->cheminDeLigne(i) == "D:\\Export\\Vide")
                dirLocal()->setCurrentRow(i);
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer D:\\Export\\Vide ?", Dialogues::Reponse::Oui);
        clic("BTL(5)");
        QVERIFY(!QFileInfo::exists(natifD("Export/Vide")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Suppression du répertoire D:\\Export\\Vide [Am]"}));
        VERIFIER_DIALOGUES();
    }

    // Typed names that would lead out of the local folder are refused.
    void nomsRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("parent") << "..";
        QTest::newRow("remonte") << "..\\dehors";
        QTest::newRow("barre") << "a/b";
        QTest::newRow("points dedans") << "x..y";
    }
    // Each name is tried twice, once as a new folder and once as a rename of vieux.doc. That gives
    // exactly two journal lines.
    void nomsRefuses()
    {
        QFETCH(QString, nom);
        ouvrir("/vues/", "D:\\Export");
        dialogues().attendreSaisie("Nom du nouveau répertoire:", nom);
        clic("BTL(2)");
        choisirFichier("vieux.doc");
        dialogues().attendreSaisie("Nouveau nom du fichier:", nom);
        clic("BTL(3)");
        QVERIFY(QFileInfo::exists(natifD("Export/vieux.doc")));
        // Nothing named dehors may appear beside Export, which is what the "..\\dehors" row would
        // otherwise create.
        QVERIFY(!QFileInfo::exists(natifD("dehors")));
        const QStringList lignes = nouvellesLignes();
        QCOMPARE(lignes.size(), 2);
        // x..y, which stays inside the folder, is refused like the rest. So the refusal covers any
        // name with two dots in a row, not only a leading parent step.
        for (const QString& l : lignes)
            QVERIFY2(l.startsWith(h + "Nom refusé : ") && l.endsWith("[Ro]"), qPrintable(l));
        VERIFIER_DIALOGUES();
    }

    void remonterEtOuvrir()
    {
        ouvrir("/vues/", "D:\\Export");
        // A document opens with the desktop's application; a script never.
        choisirFichier("vieux.doc");
        clic("BTL(6)");
        // The launcher records each document path instead of starting an application.
        QCOMPARE(lanceur().documents, QStringList({natifD("Export/vieux.doc")}));
        choisirFichier("lance.sh");
        clic("BTL(6)");
        // The count stays at 1: the script is refused with a journal line and never reaches the
        // launcher.
        QCOMPARE(lanceur().documents.size(), 1);
        QCOMPARE(nouvellesLignes(), QStringList({h + "Ouverture refusée : lance.sh lancerait un programme. [Ro]"}));
        // Up from the current folder shows its parent.
        clic("BTL(1)");
        QCOMPARE(dirLocal()->chemin(), "D:\\");
        QCOMPARE(filLocal()->chemin(), "D:\\");
    }

    // ---- Comparison and sorting -------------------------------------------------------

    void comparaison_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("liste1");
        QTest::addColumn<QStringList>("liste2");
        // Names differing in case only are missing on both sides; the site's
        // list reads in alphabetical order without regard to case.
        QTest::newRow("absents sur le site") << 0 << QStringList({"CASSE.txt", "lance.sh", "local.bin", "vieux.doc"})
                                             << QStringList({"casse.txt", "commun.txt", "site.txt", "Zorro.txt"});
        // Index 1 shows all five local files in List1 and, in List2, only the site files missing
        // locally. With index 0, List1 holds the local files missing on the site and List2 the
        // full site list in order: casse, commun, site, Zorro.
        QTest::newRow("absents en local")
            << 1 << QStringList({"CASSE.txt", "commun.txt", "lance.sh", "local.bin", "vieux.doc"})
            << QStringList({"casse.txt", "site.txt", "Zorro.txt"});
    }
    void comparaison()
    {
        QFETCH(int, index);
        QFETCH(QStringList, liste1);
        QFETCH(QStringList, liste2);
        ouvrir("/vues/", "D:\\Export");
        // Opening a comparison hides filLocal behind List1. It also swaps BTL(1) for the upload
        // button BTL(10).
        clic(QStringLiteral("RecDelta(%1)").arg(index));
        QVERIFY(!liste(1)->isHidden());
        QVERIFY(filLocal()->isHidden());
        QCOMPARE(noms(liste(1)), liste1);
        QCOMPARE(noms(liste(2)), liste2);
        QCOMPARE(c<QLabel>("LabNB(0)")->text(), QString::number(liste1.size()) + " fichiers.");
        QCOMPARE(c<QLabel>("LabNB(1)")->text(), QString::number(liste2.size()) + " fichiers.");
        QVERIFY(!c("BTL(10)")->isHidden());
        QVERIFY(c("BTL(1)")->isHidden());
        // Either image closes it.
        clic(QStringLiteral("RecDelta(%1)").arg(1 - index));
        QVERIFY(liste(1)->isHidden());
        QVERIFY(!filLocal()->isHidden());
        QVERIFY(c("BTL(10)")->isHidden());
        QVERIFY(!c("BTL(1)")->isHidden());
    }

    // The selected missing files go up; the view is built again without them.
    void envoiDesAbsents()
    {
        // Index 0 is used, so List1 holds the local files absent from the site.
        ouvrir("/vues/", "D:\\Export");
        clic("RecDelta(0)");
        for (const char* n : {"local.bin", "vieux.doc"})
            liste(1)->findItems(n, Qt::MatchExactly).first()->setSelected(true);
        clic("BTL(10)");
        // The server's copies have the local sizes, 200 and 50 bytes, so whole files went up.
        QCOMPARE(lireOctets(site("vues/local.bin")).size(), 200);
        QCOMPARE(lireOctets(site("vues/vieux.doc")).size(), 50);
        QCOMPARE(nouvellesLignes(),
                 QStringList({h + "''Upload'' réussi de local.bin [Ve]", h + "''Upload'' réussi de vieux.doc [Ve]"}));
        // QTRY_COMPARE polls until the rebuilt view leaves only CASSE.txt and lance.sh.
        QTRY_COMPARE(noms(liste(1)), QStringList({"CASSE.txt", "lance.sh"}));
    }

    void tri_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("ordre");
        // Newest first: lance.sh has the current time, then days 3, 2, 1 and 0 after base. By
        // size, largest first: 300, 200, 100, 50 and 19 bytes.
        QTest::newRow("date") << 0 << QStringList({"lance.sh", "CASSE.txt", "commun.txt", "local.bin", "vieux.doc"});
        QTest::newRow("taille") << 1 << QStringList({"commun.txt", "local.bin", "CASSE.txt", "vieux.doc", "lance.sh"});
    }
    void tri()
    {
        QFETCH(int, index);
        QFETCH(QStringList, ordre);
        ouvrir("/vues/", "D:\\Export");
        clic(QStringLiteral("Vert(%1)").arg(index));
        QVERIFY(!liste(3)->isHidden());
        QCOMPARE(noms(liste(3)), ordre);
        // Five files: the folders Vide and Plein are not listed.
        QCOMPARE(c<QLabel>("LabNB(0)")->text(), "5 fichiers.");
        // Buttons 1 to 5 do nothing here.
        dialogues().attendreSaisie("Nom du nouveau répertoire:", QStringLiteral("Jamais"));
        clic("BTL(2)");
        QVERIFY(!QFileInfo::exists(natifD("Export/Jamais")));
        // Discards the answer queued for a box that the sorted view never opened.
        dialogues().reinitialiser();
        // The other image switches sorts; the same one closes.
        clic(QStringLiteral("Vert(%1)").arg(1 - index));
        QVERIFY(!liste(3)->isHidden());
        clic(QStringLiteral("Vert(%1)").arg(1 - index));
        QVERIFY(liste(3)->isHidden());
        QVERIFY(!filLocal()->isHidden());
    }

    // A press on a name of the sorted list tells its size and date; a press
    // beside the names of a fresh list tells nothing.
    void appuiListeTriee()
    {
        ouvrir("/vues/", "D:\\Export");
        clic("Vert(1)");
        auto* l3 = liste(3);
        // The click lands near the viewport's bottom-left, below the five rows, so no name is hit
        // and nothing is written.
        QTest::mouseClick(l3->viewport(), Qt::LeftButton, {}, QPoint(5, l3->viewport()->height() - 3));
        QCOMPARE(nouvellesLignes(), QStringList());
        QVERIFY(cliquerElement(l3, "commun.txt"));
        // 03/01/2025 is base plus 2 days, shown day first, and 300 is commun.txt's size.
        QCOMPARE(nouvellesLignes(),
                 QStringList({"commun.txt : Taille = 300 octets (Version du 03/01/2025 10:00:00) [Pi]"}));
        QCOMPARE(c<QLabel>("LTTT")->text(), "Taille = 300 octets");
        // Gone since the sort.
        QVERIFY(QFile::remove(natifD("Export/vieux.doc")));
        QVERIFY(cliquerElement(l3, "vieux.doc"));
        QCOMPARE(nouvellesLignes(), QStringList({"vieux.doc : fichier introuvable [Ro]"}));
    }

    // Equal keys end in the order that the exchanges of a selection sort
    // give them, which is not the order a stable sort keeps.
    void triSelectionEgaux_data()
    {
        QTest::addColumn<QList<qint64>>("cles");
        QTest::addColumn<QString>("ordre"); // the entries are named a, b, c... in their first order
        QTest::newRow("vide") << QList<qint64>{} << "";
        QTest::newRow("un seul") << QList<qint64>{5} << "a";
        // For example, with keys 2,2,1 the first pass finds key 1 at c and swaps it with a, giving
        // c,b,a. The second pass finds nothing strictly smaller than b, so b stays before a. A
        // stable sort would give c,a,b.
        QTest::newRow("égaux dépassés par un plus petit") << QList<qint64>{2, 2, 1} << "cba";
        // Trace: b (the first key 1) is swapped with a, giving b,a,c,d,e. Then d is swapped with
        // a, giving b,d,c,a,e. The three entries with key 2 are then never moved.
        QTest::newRow("égaux entrelacés") << QList<qint64>{2, 1, 2, 1, 2} << "bdcae";
        QTest::newRow("tous égaux") << QList<qint64>{7, 7, 7, 7} << "abcd";
        QTest::newRow("ordre inverse") << QList<qint64>{4, 3, 2, 1} << "dcba";
        QTest::newRow("déjà trié") << QList<qint64>{1, 2, 2, 3} << "abcd";
        // The largest qint64 sits among the keys, so the sort must compare keys rather than
        // subtract them.
        QTest::newRow("clés négatives et grandes")
            << QList<qint64>{0, -5, std::numeric_limits<qint64>::max(), -5, 0} << "bdaec";
    }
    void triSelectionEgaux()
    {
        QFETCH(QList<qint64>, cles);
        QFETCH(QString, ordre);
        QList<VuesFichiers::Entree> e;
        for (int i = 0; i < cles.size(); ++i)
            e.append({cles[i], QString(QChar(u'a' + i))});
        VuesFichiers::TriSelection(e);
        QString r;
        for (const auto& x : e)
            r += x.nom;
        QCOMPARE(r, ordre);
    }

    // Many files with few distinct keys (files of the same date or size)
    // end as the selection sort leaves them, exchange by exchange.
    void triSelectionCommeLesEchanges_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("clesDistinctes");
        QTest::newRow("3000 fichiers, 3 clés") << 3000 << 3;
        QTest::newRow("2000 fichiers, 40 clés") << 2000 << 40;
        QTest::newRow("2500 fichiers, toutes différentes") << 2500 << 1000000;
    }
    void triSelectionCommeLesEchanges()
    {
        QFETCH(int, nombre);
        QFETCH(int, clesDistinctes);
        // Seeded with the count, so every run builds the same keys.
        QRandomGenerator hasard(nombre);
        QList<VuesFichiers::Entree> e;
        for (int i = 0; i < nombre; ++i)
            e.append({qint64(hasard.bounded(clesDistinctes)), QString::number(i)});
        QList<VuesFichiers::Entree> attendu = e;
        // Reference selection sort: the strict < keeps the first minimum found, and the swap also
        // runs when m equals i. TriSelection must match it name for name.
        for (qsizetype i = 0; i < attendu.size(); ++i) {
            qsizetype m = i;
            for (qsizetype j = i + 1; j < attendu.size(); ++j)
                if (attendu.at(j).cle < attendu.at(m).cle)
                    m = j;
            attendu.swapItemsAt(i, m);
        }
        VuesFichiers::TriSelection(e);
        QStringList obtenus, attendus;
        // Names are compared rather than keys, because equal keys would hide a different order of
        // entries.
        for (qsizetype i = 0; i < e.size(); ++i) {
            obtenus << e[i].nom;
            attendus << attendu[i].nom;
        }
        QCOMPARE(obtenus, attendus);
    }

    // Equal keys keep the order the selection sort gives them, and the
    // sort handles far more than a few files.
    void triSelection()
    {
        // Trace with keys 3,1,3,1,2: b comes to the front, then d, then e (key 2) swaps with c.
        // That leaves a before c, as the expected b,d,e,a,c shows.
        QList<VuesFichiers::Entree> e{{3, "a"}, {1, "b"}, {3, "c"}, {1, "d"}, {2, "e"}};
        VuesFichiers::TriSelection(e);
        QStringList r;
        for (const auto& x : e)
            r << x.nom;
        QCOMPARE(r, QStringList({"b", "d", "e", "a", "c"}));
        QList<VuesFichiers::Entree> grand;
        for (int i = 0; i < 6000; ++i)
            grand.append({qint64((i * 7919) % 6000), QString::number(i)});
        VuesFichiers::TriSelection(grand);
        for (int i = 1; i < grand.size(); ++i)
            QVERIFY(grand.at(i - 1).cle <= grand.at(i).cle);
        QStringList beaucoup;
        for (int i = 0; i < 5000; ++i)
            beaucoup << QStringLiteral("f%1").arg(i);
        // With 5000 names and all but the first present in the second list, only f0 is reported as
        // missing.
        QCOMPARE(VuesFichiers::absents(beaucoup, beaucoup.mid(1)), QStringList({"f0"}));
    }
};

TAVELINX_TEST_MAIN(TstCommandesLocales)
#include "tst_commandes_locales.moc"
