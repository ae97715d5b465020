// The FTP site explorer's transfers, driven offscreen with the mouse against
// a loopback FTP server holding a fresh tree for each test: the site toolbar
// (folders made and deleted, files renamed and deleted after the questions,
// viewing through the private viewing folder), drag and drop both ways with
// its drag pictures, whole folders downloaded and uploaded with their
// progress and "Annuler", names from the server that would lead out of the
// local folder, and transfers cut short half-way.
#include "ArbresSite.h"
#include "BarreTransfert.h"
#include "ConnexionFTP.h"
#include "DialoguesScriptes.h"
#include "DossierTemp.h"
#include "EnvironnementTest.h"
#include "EssaiExplorateur.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "FilsActifs.h"
#include "JournalMessages.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "JournalActions.h"
#include "LanceurEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "TemporairePrive.h"
#include "Twips.h"
#include "UtilisateurOrdinaire.h"
#include "ServeurBoucle.h"
#include "ftp1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

using namespace EssaiExplorateur;

namespace {
// The time of day that begins most log lines, the clock being fixed.
const QString h = QStringLiteral("08:15:00 > ");

// Bytes that a text transfer or a careless copy would change.
QByteArray binaire(int taille, char graine)
{
    QByteArray b;
    b.reserve(taille);
    for (int i = 0; i < taille; ++i)
        b.append(char((i * 7 + graine) % 256));
    b.append("\r\n\x00\x1a\n\r", 6);
    return b;
}

// Every file under a folder, as paths relative to it, sorted.
QStringList arborescence(const QString& dossier)
{
    QStringList l;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(dossier).relativeFilePath(it.next());
    l.sort();
    return l;
}

// Runs `action` once, the first time `condition` holds while events run.
class Pendant {
public:
    Pendant(std::function<bool()> condition, std::function<void()> action)
    {
        m_minuterie.setInterval(0);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this, condition, action] {
            if (fait || !condition())
                return;
            fait = true;
            action();
        });
        m_minuterie.start();
    }
    bool fait = false;

private:
    QTimer m_minuterie;
};
// Calls `rappel` at each event of one type its object gets.
class RappelEvenement : public QObject {
public:
    RappelEvenement(QEvent::Type type, std::function<void()> rappel, QObject* parent)
        : QObject(parent)
        , m_type(type)
        , m_rappel(std::move(rappel))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type)
            m_rappel();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_rappel;
};
}

class TstTransfertsSite : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_serveur;
    std::unique_ptr<QWidget> principale;
    QPointer<ftp1> f;
    int m_lignesAvant = 0;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    LanceurEnregistreur& lanceur() { return LanceurEnregistreur::installe(); }
    QString site(const QString& relatif) const { return m_site->filePath(relatif); }

    template <typename T = QWidget>
    T* c(const QString& nom)
    {
        return f ? controle<T>(f, nom) : nullptr;
    }
    QTreeWidget* dossiers() { return c<QTreeWidget>("trvSiteDir"); }
    QTreeWidget* fichiers() { return c<QTreeWidget>("trvSiteFil"); }
    ListeDossiers* dirLocal() { return c<ListeDossiers>("dirLocal"); }
    ListeFichiers* filLocal() { return c<ListeFichiers>("filLocal"); }
    QString texte(const QString& nom) { return c<QLabel>(nom)->text(); }
    void clic(const QString& nom)
    {
        puis(f, [&] { QTest::mouseClick(c<QAbstractButton>(nom), Qt::LeftButton); });
    }
    // A click of the author on a control at `p`.
    void cliquerSur(QWidget* w, QPoint p)
    {
        puis(f, [&] { QTest::mouseClick(w, Qt::LeftButton, {}, p); });
    }

    // The explorer connected to the loopback server on `dossierSite`, its
    // local pane on `dossierLocal` (Windows form).
    void ouvrir(const QString& dossierSite, const QString& dossierLocal)
    {
        ouvrirExplorateur(principale, f, m_serveur->hote(), dossierSite, dossierLocal);
        m_lignesAvant = int(journal().size());
    }

    // The log, one line a text followed by its colour's code.
    QStringList journal() { return journalCode(f); }
    // The lines written since the window opened, and since the last call.
    QStringList nouvellesLignes() { return lignesDepuis(f, m_lignesAvant); }

    QTreeWidgetItem* noeud(const QString& cle) { return noeudDe(dossiers(), cle); }
    QTreeWidgetItem* fichier(const QString& nom) { return fichierDe(fichiers(), nom); }
    // The names of the site's file tree, sorted (the server lists them in
    // its own order).
    QStringList nomsSurSite()
    {
        QStringList l;
        for (int i = 0; i < fichiers()->topLevelItemCount(); ++i)
            l << fichiers()->topLevelItem(i)->text(0);
        l.sort();
        return l;
    }
    // The keys of the folder tree, each after its parent's ("/" < "/a/" < "/a/b/").
    QStringList clesDossiers()
    {
        QStringList l;
        for (QTreeWidgetItemIterator i(dossiers()); *i; ++i) {
            const QTreeWidgetItem* parent = (*i)->parent();
            l << (parent ? ArbresSite::cle(parent) + " > " : QString()) + ArbresSite::cle(*i);
        }
        l.sort();
        return l;
    }
    QPoint centre(QTreeWidget* arbre, QTreeWidgetItem* n)
    {
        arbre->scrollToItem(n);
        return arbre->visualItemRect(n).center();
    }
    QPoint centre(QListWidget* liste, const QString& texte)
    {
        const auto trouves = liste->findItems(texte, Qt::MatchExactly);
        if (trouves.isEmpty())
            return QPoint(-1, -1);
        liste->scrollToItem(trouves.first());
        return liste->visualItemRect(trouves.first()).center();
    }
    // The row of the local folder list that shows this folder.
    QPoint centreDossier(const QString& chemin)
    {
        for (int i = 0; i < dirLocal()->count(); ++i)
            if (dirLocal()->cheminDeLigne(i) == chemin)
                return dirLocal()->visualItemRect(dirLocal()->item(i)).center();
        return QPoint(-1, -1);
    }
    void choisirDossierSite(const QString& cle)
    {
        QTreeWidgetItem* n = noeud(cle);
        QVERIFY(n);
        QTest::mouseClick(dossiers()->viewport(), Qt::LeftButton, {}, centre(dossiers(), n));
        QCOMPARE(f->dossierSite(), cle);
    }
    // A double click on a server folder lists it.
    void listerDossierSite(const QString& cle)
    {
        choisirDossierSite(cle);
        puis(f, [&] { QTest::mouseDClick(dossiers()->viewport(), Qt::LeftButton, {}, centre(dossiers(), noeud(cle))); });
        QCOMPARE(f->dossierSite(), cle);
    }

    // The mouse presses on `source`, moves past the drag distance, then over
    // `cible`, where the button comes up.
    void appuyerEtGlisser(QWidget* source, QPoint depart, QWidget* cible, QPoint arrivee)
    {
        QTest::mousePress(source, Qt::LeftButton, {}, depart);
        if (!f)
            return;
        QTest::mouseMove(source, depart + QPoint(QApplication::startDragDistance() + 4, 0));
        QTest::mouseMove(cible, arrivee);
    }
    void glisser(QWidget* source, QPoint depart, QWidget* cible, QPoint arrivee)
    {
        puis(f, [&] {
            appuyerEtGlisser(source, depart, cible, arrivee);
            QTest::mouseRelease(cible, Qt::LeftButton, {}, arrivee);
        });
    }
    void glisserFichierSiteVersLocal(const QString& nom)
    {
        QTreeWidgetItem* n = fichier(nom);
        QVERIFY(n);
        glisser(fichiers()->viewport(), centre(fichiers(), n), filLocal()->viewport(),
                filLocal()->viewport()->rect().center());
    }
    void glisserFichierLocalVersSite(const QString& nom)
    {
        glisser(filLocal()->viewport(), centre(filLocal(), nom), fichiers()->viewport(),
                fichiers()->viewport()->rect().center());
    }
    // Released on the local folder list's entry of `dossierLocal`, the
    // list's own folder when none is given.
    void glisserDossierSiteVersLocal(const QString& cle, const QString& dossierLocal = QString())
    {
        QTreeWidgetItem* n = noeud(cle);
        QVERIFY(n);
        const QPoint arrivee = centreDossier(dossierLocal.isEmpty() ? dirLocal()->chemin() : dossierLocal);
        QVERIFY(dirLocal()->viewport()->rect().contains(arrivee));
        glisserDossierSiteVersLocalEn(cle, arrivee);
    }
    void glisserDossierSiteVersLocalEn(const QString& cle, QPoint arrivee)
    {
        QTreeWidgetItem* n = noeud(cle);
        QVERIFY(n);
        glisser(dossiers()->viewport(), centre(dossiers(), n), dirLocal()->viewport(), arrivee);
    }
    void glisserDossierLocalVersSite(const QString& chemin)
    {
        glisser(dirLocal()->viewport(), centreDossier(chemin), dossiers()->viewport(),
                dossiers()->viewport()->rect().center());
    }

    QImage pointeur()
    {
        const QCursor* curseur = QApplication::overrideCursor();
        return curseur ? curseur->pixmap().toImage() : QImage();
    }
    QImage image(int index) { return c<QLabel>(QStringLiteral("BTL(%1)").arg(index))->pixmap().toImage(); }

    // The comparison view (local names missing on the site, site names
    // missing locally) as its images would show it, or the sorted view.
    void montrerComparaison()
    {
        auto* list1 = c<QListWidget>("List1");
        auto* list2 = c<QListWidget>("List2");
        list1->clear();
        list1->addItems({"local.bin"});
        list2->clear();
        list2->addItems({"V0102.jpg", "notes.txt"});
        list1->show();
        list2->show();
    }
    void montrerTri()
    {
        auto* list3 = c<QListWidget>("List3");
        list3->clear();
        list3->addItems({"local.bin", "V0101.bmp"});
        list3->show();
    }

    QString questionCopie(const QString& nom, const QString& dans)
    {
        return "Voulez vous copier le répertoire ''" + nom + "'' dans le répertoire ''" + dans + "'' ?";
    }
    QString questionRemplacement(const QString& nom) { return "Le fichier " + nom + " existe, Ecraser ?"; }

private Q_SLOTS:
    void initTestCase() { ConnexionFTP::delaisParDefaut() = {5000, 5000}; }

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
        Horloge::fixer(QDateTime(QDate(2026, 3, 14), QTime(8, 15, 0)));

        m_site = std::make_unique<QTemporaryDir>();
        QVERIFY(m_site->isValid());
        ecrireOctets(site("vues/V0101.bmp"), binaire(5000, 1));
        ecrireOctets(site("vues/V0102.jpg"), binaire(70000, 2));
        ecrireOctets(site("vues/notes.txt"), "ligne 1\r\nligne 2\n");
        ecrireOctets(site("vues/sous/dedans.txt"), "dedans");
        QDir().mkpath(site("depot"));
        QDir().mkpath(site("vide"));
        ecrireOctets(site("a/b/f1"), "un");
        ecrireOctets(site("docs/lisez.txt"), "à lire");
        ecrireOctets(site("docs/lance.desktop"), "[Desktop Entry]\nType=Application\nExec=xterm\n");
        ecrireOctets(site("docs/script.sh"), "#!/bin/sh\necho bonjour\n");
        ecrireOctets(site("hostile/bon.txt"), "bon");
        ecrireOctets(site("hostile/..\\evil.txt"), "mauvais");
        ecrireOctets(site("hostile/a\\b.txt"), "mauvais");
        ecrireOctets(site("gros/gros.bin"), QByteArray(4 * 1024 * 1024, 'G'));
        m_serveur = ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse);
        QVERIFY(m_serveur);

        ecrireOctets(natifD("Export/V0101.bmp"), "ancienne copie");
        ecrireOctets(natifD("Export/local.bin"), binaire(9000, 3));
        ecrireOctets(natifD("Export/Lot/un.bin"), binaire(3000, 4));
        ecrireOctets(natifD("Export/Lot/deux.txt"), "deux\r\n");
        ecrireOctets(natifD("Export/Lot/trois.dat"), binaire(20000, 5));
        ecrireOctets(natifD("Export/Lot/sous/cache.txt"), "pas envoyé");
    }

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

    // ---- Drag pictures ---------------------------------------------------------------

    void imagesDuGlisser_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<int>("image");
        QTest::newRow("fichier du site sur les fichiers locaux") << "trvSiteFil" << "filLocal" << 7;
        QTest::newRow("fichier du site sur les dossiers locaux") << "trvSiteFil" << "dirLocal" << 9;
        QTest::newRow("fichier du site sur les dossiers du site") << "trvSiteFil" << "trvSiteDir" << 8;
        QTest::newRow("fichier du site sur ses fichiers") << "trvSiteFil" << "trvSiteFil" << 0;
        QTest::newRow("fichier local sur les fichiers du site") << "filLocal" << "trvSiteFil" << 7;
        QTest::newRow("fichier local sur les dossiers du site") << "filLocal" << "trvSiteDir" << 7;
        QTest::newRow("fichier local sur les dossiers locaux") << "filLocal" << "dirLocal" << 8;
        QTest::newRow("fichier local sur ses fichiers") << "filLocal" << "filLocal" << 0;
        QTest::newRow("dossier local sur les dossiers du site") << "dirLocal" << "trvSiteDir" << 9;
        QTest::newRow("dossier local sur les fichiers du site") << "dirLocal" << "trvSiteFil" << 0;
        QTest::newRow("dossier du site sur les dossiers locaux") << "trvSiteDir" << "dirLocal" << 9;
        QTest::newRow("dossier du site sur les fichiers locaux") << "trvSiteDir" << "filLocal" << 8;
        QTest::newRow("absent en local sur absents du site") << "List2" << "List1" << 7;
        QTest::newRow("absent du site sur absents en local") << "List1" << "List2" << 7;
        QTest::newRow("absent en local sur sa liste") << "List2" << "List2" << 0;
        QTest::newRow("absent du site sur sa liste") << "List1" << "List1" << 0;
        QTest::newRow("dossier local sur absents du site") << "dirLocal" << "List1" << 0;
        QTest::newRow("fichier trié sur les fichiers du site") << "List3" << "trvSiteFil" << 7;
        QTest::newRow("fichier trié sur les dossiers du site") << "List3" << "trvSiteDir" << 7;
        QTest::newRow("fichier trié sur les dossiers locaux") << "List3" << "dirLocal" << 8;
    }
    // The pointer shows the drag picture of the target under it; a control
    // that takes no part leaves it; a release there does nothing.
    void imagesDuGlisser()
    {
        QFETCH(QString, source);
        QFETCH(QString, cible);
        QFETCH(int, image);
        ouvrir("/vues/", "D:\\Export");
        const QList<QImage> images{this->image(0), this->image(7), this->image(8), this->image(9)};
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j], "deux images de glisser identiques");

        if (source == "List3")
            montrerTri();
        else if (source.startsWith("List") || cible.startsWith("List"))
            montrerComparaison();
        auto* s = c<QAbstractItemView>(source);
        QPoint depart;
        if (auto* liste = qobject_cast<QListWidget*>(s))
            depart = centre(liste, liste->item(0)->text());
        else if (source == "trvSiteFil")
            depart = centre(fichiers(), fichier("V0101.bmp"));
        else if (source == "trvSiteDir")
            depart = centre(dossiers(), noeud("/vues/sous/"));
        else if (source == "filLocal")
            depart = centre(filLocal(), "local.bin");
        else
            depart = centreDossier("D:\\Export\\Lot");
        auto* cb = c<QAbstractItemView>(cible);
        appuyerEtGlisser(s->viewport(), depart, cb->viewport(), cb->viewport()->rect().center() + QPoint(0, 3));
        QCOMPARE(pointeur(), this->image(image));
        // Over the log, which takes no part, the picture stays; a server
        // folder shows the folder picture away from the local folders.
        auto* log = c<QTextEdit>("TxtAction")->viewport();
        QTest::mouseMove(log, log->rect().center());
        QCOMPARE(pointeur(), this->image(source == "trvSiteDir" ? 8 : image));
        nouvellesLignes();
        QTest::mouseRelease(log, Qt::LeftButton, {}, log->rect().center());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!f->dossierGlisse());
        QCOMPARE(nouvellesLignes(), QStringList());
        QCOMPARE(arborescence(natifD("Export")),
                 QStringList({"Lot/deux.txt", "Lot/sous/cache.txt", "Lot/trois.dat", "Lot/un.bin", "V0101.bmp",
                              "local.bin"}));
        QVERIFY(!QFileInfo::exists(site("vues/local.bin")));
        VERIFIER_DIALOGUES();
    }

    // ---- Single files dragged --------------------------------------------------------

    // A server file dropped on the local files: fetched whole, a local file
    // of its name replaced without a question, the count updated.
    void fichierDuSiteVersLeLocal()
    {
        ouvrir("/vues/", "D:\\Export");
        QCOMPARE(texte("LabNB(0)"), "2 fichiers.");
        glisserFichierSiteVersLocal("V0102.jpg");
        QCOMPARE(lireOctets(natifD("Export/V0102.jpg")), lireOctets(site("vues/V0102.jpg")));
        QCOMPARE(texte("LabNB(0)"), "3 fichiers.");
        QVERIFY(filLocal()->findItems("V0102.jpg", Qt::MatchExactly).size() == 1);
        glisserFichierSiteVersLocal("V0101.bmp");
        QCOMPARE(lireOctets(natifD("Export/V0101.bmp")), lireOctets(site("vues/V0101.bmp")));
        const QStringList lignes = nouvellesLignes();
        QCOMPARE(lignes.size(), 6);
        QCOMPARE(lignes.mid(1, 2), QStringList({h + "Début du téléchargement de V0102.jpg [Ve]",
                                                h + "Téléchargement réussi de V0102.jpg [Ve]"}));
        QCOMPARE(lignes.mid(4, 2), QStringList({h + "Début du téléchargement de V0101.bmp [Ve]",
                                                h + "Téléchargement réussi de V0101.bmp [Ve]"}));
        // Nothing left beside the files.
        QCOMPARE(arborescence(natifD("Export")).filter(QRegularExpression("^[^/]*$")),
                 QStringList({"V0101.bmp", "V0102.jpg", "local.bin"}));
        QVERIFY(!QApplication::overrideCursor());
        VERIFIER_DIALOGUES();
    }

    // A local file dropped on the server's files: sent whole into the
    // selected server folder, replacing a file of its name, and listed.
    void fichierDuLocalVersLeSite()
    {
        ouvrir("/vues/", "D:\\Export");
        glisserFichierLocalVersSite("local.bin");
        QCOMPARE(lireOctets(site("vues/local.bin")), lireOctets(natifD("Export/local.bin")));
        QVERIFY(nomsSurSite().contains("local.bin"));
        QCOMPARE(nouvellesLignes().mid(1), QStringList({h + "Téléchargement vers site de local.bin [Ve]",
                                                        h + "''Upload'' réussi de local.bin [Ve]"}));
        // Over a server file of that name, after the author's Yes.
        dialogues().attendreMessage(questionRemplacement("V0101.bmp"), Dialogues::Reponse::Oui);
        glisserFichierLocalVersSite("V0101.bmp");
        QCOMPARE(lireOctets(site("vues/V0101.bmp")), QByteArray("ancienne copie"));
        QCOMPARE(entrees(site("vues")), QStringList({"V0101.bmp", "V0102.jpg", "local.bin", "notes.txt", "sous"}));
        VERIFIER_DIALOGUES();
        nouvellesLignes();

        // Below the server's folders: into the selected one.
        QDir().mkpath(natifD("Export/autre"));
        ecrireOctets(natifD("Export/autre/seul.txt"), "seul");
        filLocal()->setChemin("D:\\Export\\autre");
        const QPoint dessous(10, dossiers()->viewport()->height() - 3);
        QVERIFY(!dossiers()->itemAt(dessous));
        glisser(filLocal()->viewport(), centre(filLocal(), "seul.txt"), dossiers()->viewport(), dessous);
        QCOMPARE(lireOctets(site("vues/seul.txt")), QByteArray("seul"));
        QCOMPARE(f->dossierSite(), "/vues/");
        filLocal()->setChemin("D:\\Export");
        nouvellesLignes();

        // The file tree without a selected server folder: nothing.
        ecrireOctets(natifD("Export/local.bin"), "autre");
        dossiers()->clearSelection();
        glisserFichierLocalVersSite("local.bin");
        QCOMPARE(lireOctets(site("vues/local.bin")), binaire(9000, 3));
        for (const QString& l : nouvellesLignes())
            QVERIFY2(l.contains("(en local)"), qPrintable(l));
        VERIFIER_DIALOGUES();
    }

    // Dropped on a server folder of the tree, not the one selected: that
    // folder is selected as the drop lands and the file, or the folder
    // after the question that names it, goes into it.
    void depotSurUnDossierDuSite_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("arrivee");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("dossier local") << "dirLocal" << "D:\\Export\\Lot" << "/depot/Lot/"
                                       << QStringList({h + "Création du répertoire Lot [Am]",
                                                       h + "Téléchargement vers site du dossier Lot [Ve]",
                                                       h + "Copie réussie de 3 fichiers dans Lot [Ve]"});
        const QStringList envoi{h + "Téléchargement vers site de local.bin [Ve]",
                                h + "''Upload'' réussi de local.bin [Ve]"};
        QTest::newRow("fichier local") << "filLocal" << "local.bin" << "/depot/" << envoi;
        QTest::newRow("fichier trié") << "List3" << "local.bin" << "/depot/" << envoi;
    }
    void depotSurUnDossierDuSite()
    {
        QFETCH(QString, source);
        QFETCH(QString, element);
        QFETCH(QString, arrivee);
        QFETCH(QStringList, lignes);
        ouvrir("/", "D:\\Export");
        QCOMPARE(f->dossierSite(), "/");
        const QStringList racine{"/",          "/ > /a/",       "/ > /depot/", "/ > /docs/",
                                 "/ > /gros/", "/ > /hostile/", "/ > /vide/",  "/ > /vues/"};
        QCOMPARE(clesDossiers(), racine);
        QPoint depart;
        if (source == "dirLocal") {
            depart = centreDossier(element);
            dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Oui);
        } else if (source == "filLocal") {
            depart = centre(filLocal(), element);
        } else {
            montrerTri();
            depart = centre(c<QListWidget>("List3"), element);
        }
        nouvellesLignes();
        glisser(c<QAbstractItemView>(source)->viewport(), depart, dossiers()->viewport(),
                centre(dossiers(), noeud("/depot/")));
        VERIFIER_DIALOGUES();
        QCOMPARE(f->dossierSite(), arrivee);
        if (source == "dirLocal") {
            QCOMPARE(entrees(site("depot/Lot")), QStringList({"deux.txt", "trois.dat", "un.bin"}));
            for (const char* nom : {"deux.txt", "trois.dat", "un.bin"})
                QCOMPARE(lireOctets(site("depot/Lot/") + nom), lireOctets(natifD("Export/Lot/") + nom));
        } else {
            QCOMPARE(entrees(site("depot")), QStringList({"local.bin"}));
            QCOMPARE(lireOctets(site("depot/local.bin")), lireOctets(natifD("Export/local.bin")));
            QCOMPARE(nomsSurSite(), QStringList({"local.bin"}));
        }
        QVERIFY(!QFileInfo::exists(site("Lot")) && !QFileInfo::exists(site("local.bin")));
        QStringList vues = nouvellesLignes();
        // The press in a file list tells the file's size first.
        if (source != "dirLocal" && !vues.isEmpty())
            vues.removeFirst();
        QCOMPARE(vues, lignes);
        // The tree keeps every folder it showed, the new one in its place.
        QCOMPARE(clesDossiers(), source == "dirLocal" ? QStringList(racine) << "/depot/ > /depot/Lot/" : racine);
        QCOMPARE(f->dossierSite(), arrivee);
    }

    // The server's files show in the order of the local files: by name,
    // without regard to case, whatever order the server lists them in.
    void fichiersDuSiteTries()
    {
        const QStringList noms{"0103", "0105", "0109", "0101", "Last.txt", "CONSIGNE", "b.txt", "A.txt"};
        for (const QString& nom : noms) {
            ecrireOctets(site("tri/" + nom), "x");
            ecrireOctets(natifD("Tri/" + nom), "x");
        }
        ouvrir("/tri/", "D:\\Tri");
        QTRY_COMPARE(filLocal()->count(), noms.size());
        QStringList locaux, surSite;
        for (int i = 0; i < filLocal()->count(); ++i)
            locaux << filLocal()->item(i)->text();
        for (int i = 0; i < fichiers()->topLevelItemCount(); ++i)
            surSite << fichiers()->topLevelItem(i)->text(0);
        QCOMPARE(locaux, QStringList({"0101", "0103", "0105", "0109", "A.txt", "b.txt", "CONSIGNE", "Last.txt"}));
        QCOMPARE(surSite, locaux);
    }

    // A local file dropped over a server file of its name, on the server's
    // files or on its folder: the author is asked first; No leaves the
    // server's file and writes nothing.
    void remplacementSurSiteDemande_data()
    {
        QTest::addColumn<bool>("surDossier");
        QTest::addColumn<bool>("oui");
        QTest::newRow("sur les fichiers, oui") << false << true;
        QTest::newRow("sur les fichiers, non") << false << false;
        QTest::newRow("sur son dossier, oui") << true << true;
        QTest::newRow("sur son dossier, non") << true << false;
    }
    void remplacementSurSiteDemande()
    {
        QFETCH(bool, surDossier);
        QFETCH(bool, oui);
        ouvrir("/vues/", "D:\\Export");
        const QByteArray avant = lireOctets(site("vues/V0101.bmp"));
        dialogues().attendreMessage(questionRemplacement("V0101.bmp"),
                                    oui ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
        if (surDossier)
            glisser(filLocal()->viewport(), centre(filLocal(), "V0101.bmp"), dossiers()->viewport(),
                    centre(dossiers(), noeud("/vues/")));
        else
            glisserFichierLocalVersSite("V0101.bmp");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().vues[0].titre, "Attention");
        QCOMPARE(dialogues().vues[0].boutons, Dialogues::Boutons::OuiNon);
        QCOMPARE(dialogues().vues[0].parDefaut, std::optional(Dialogues::Reponse::Non));
        QCOMPARE(lireOctets(site("vues/V0101.bmp")), oui ? QByteArray("ancienne copie") : avant);
        QCOMPARE(entrees(site("vues")), QStringList({"V0101.bmp", "V0102.jpg", "notes.txt", "sous"}));
        const QStringList lignes = nouvellesLignes().mid(1);
        QCOMPARE(lignes, oui ? QStringList({h + "Téléchargement vers site de V0101.bmp [Ve]",
                                            h + "''Upload'' réussi de V0101.bmp [Ve]"})
                             : QStringList());
        QCOMPARE(f->dossierSite(), "/vues/");
        QVERIFY(!f->enEchange());
    }

    // A press beside the server's files drags no file: its drop does nothing.
    void glisserSansFichierSurligne()
    {
        ouvrir("/vues/", "D:\\Export");
        QVERIFY(fichiers()->viewport()->height() > fichiers()->topLevelItemCount() * 30);
        glisser(fichiers()->viewport(), QPoint(10, fichiers()->viewport()->height() - 5), filLocal()->viewport(),
                filLocal()->viewport()->rect().center());
        QCOMPARE(nouvellesLignes(), QStringList());
        QCOMPARE(entrees(natifD("Export")), QStringList({"Lot", "V0101.bmp", "local.bin"}));
        VERIFIER_DIALOGUES();
    }

    // A press in the local files tells the file's size.
    void tailleDuFichierLocal_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("vide") << qint64(0) << "Taille = 0 octets";
        QTest::newRow("1023 octets") << qint64(1023) << "Taille = 1 023 octets";
        QTest::newRow("1 Ko") << qint64(1024) << "Taille = 1 Ko";
        QTest::newRow("1024 Ko") << qint64(1048576) << "Taille = 1 024 Ko";
        QTest::newRow("1024 Ko et un octet") << qint64(1048577) << "Taille = 1 Mo";
        QTest::newRow("2,6 Mo arrondis") << qint64(2726298) << "Taille = 3 Mo";
    }
    void tailleDuFichierLocal()
    {
        QFETCH(qint64, taille);
        QFETCH(QString, attendu);
        QFile fic(natifD("Export/mesure.bin"));
        QVERIFY(fic.open(QIODevice::WriteOnly));
        QVERIFY(fic.resize(taille));
        fic.close();
        ouvrir("/vues/", "D:\\Export");
        QTest::mouseClick(filLocal()->viewport(), Qt::LeftButton, {}, centre(filLocal(), "mesure.bin"));
        QCOMPARE(texte("LTTT"), attendu);
        QVERIFY(c("ttt")->isHidden());
        QCOMPARE(nouvellesLignes(), QStringList({"mesure.bin (en local): " + attendu + " [Pi]"}));
    }

    // ---- Whole folders ----------------------------------------------------------------

    // A server folder pressed in its tree and released on the local folders:
    // after Yes, its files (not its subfolders) come down whole into a new
    // local folder of its name, with the progress frame.
    void dossierTelecharge()
    {
        ouvrir("/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("vues", "Export"), Dialogues::Reponse::Oui);
        bool cadreMontre = false;
        Pendant pendant([this] { return f && c("Frame1")->isVisible(); }, [&] { cadreMontre = true; });
        glisserDossierSiteVersLocal("/vues/");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.size(), 1);
        QCOMPARE(dialogues().vues[0].titre, "Attention !!!");
        QCOMPARE(dialogues().vues[0].boutons, Dialogues::Boutons::OuiNon);
        QCOMPARE(dialogues().vues[0].parDefaut, std::optional(Dialogues::Reponse::Non));
        QCOMPARE(entrees(natifD("Export/vues")), QStringList({"V0101.bmp", "V0102.jpg", "notes.txt"}));
        for (const char* nom : {"V0101.bmp", "V0102.jpg", "notes.txt"})
            QCOMPARE(lireOctets(natifD("Export/vues/") + nom), lireOctets(site("vues/") + nom));
        QCOMPARE(nouvellesLignes(),
                 QStringList({h + "Création du répertoire vues [Am]", h + "Début du chargement des 3 fichiers. [Ve]",
                              h + "Copie réussie de 3 fichiers dans vues [Ve]"}));
        QVERIFY(cadreMontre);
        QVERIFY(c("Frame1")->isHidden());
        QCOMPARE(c<BarreTransfert>("Pprog")->texte(), "100,0 %");
        QCOMPARE(dirLocal()->chemin(), "D:\\Export\\vues");
        QCOMPARE(texte("LabNB(0)"), "3 fichiers.");
        QCOMPARE(f->dossierSite(), "/vues/");
        QVERIFY(!f->dossierGlisse());

        // Again, into the folder that now exists: the files replaced.
        ecrireOctets(natifD("Export/vues/notes.txt"), "changé");
        dirLocal()->setChemin("D:\\Export");
        dialogues().attendreMessage(questionCopie("vues", "Export"), Dialogues::Reponse::Oui);
        glisserDossierSiteVersLocal("/vues/");
        QCOMPARE(lireOctets(natifD("Export/vues/notes.txt")), lireOctets(site("vues/notes.txt")));
        QCOMPARE(nouvellesLignes().first(), h + "Répertoire vues déjà existant [Am]");

        // An empty server folder: 0 files, and success.
        dirLocal()->setChemin("D:\\Export");
        listerDossierSite("/");
        dialogues().attendreMessage(questionCopie("vide", "Export"), Dialogues::Reponse::Oui);
        glisserDossierSiteVersLocal("/vide/");
        QCOMPARE(nouvellesLignes(),
                 QStringList({h + "Création du répertoire vide [Am]", h + "Début du chargement des 0 fichiers. [Ve]",
                              h + "Copie réussie de 0 fichiers dans vide [Ve]"}));
        VERIFIER_DIALOGUES();
    }

    // The folder comes down into the local folder under the pointer, which
    // the question names: an entry of the list, or the list's own folder
    // below its entries.
    void dossierTelechargeSousLePointeur_data()
    {
        QTest::addColumn<QString>("visee");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("arrivee");
        QTest::newRow("dossier courant") << "D:\\Export"
                                         << "Export"
                                         << "Export/vues";
        QTest::newRow("sous-dossier") << "D:\\Export\\Lot"
                                      << "Lot"
                                      << "Export/Lot/vues";
        QTest::newRow("sous les entrées") << ""
                                          << "Export"
                                          << "Export/vues";
    }
    void dossierTelechargeSousLePointeur()
    {
        QFETCH(QString, visee);
        QFETCH(QString, nom);
        QFETCH(QString, arrivee);
        ouvrir("/", "D:\\Export");
        QPoint point = centreDossier(visee);
        if (visee.isEmpty()) {
            const QRect derniere = dirLocal()->visualItemRect(dirLocal()->item(dirLocal()->count() - 1));
            point = QPoint(derniere.center().x(), derniere.bottom() + derniere.height());
            QVERIFY(dirLocal()->viewport()->rect().contains(point));
            QVERIFY(!dirLocal()->itemAt(point));
        }
        dialogues().attendreMessage(questionCopie("vues", nom), Dialogues::Reponse::Oui);
        glisserDossierSiteVersLocalEn("/vues/", point);
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(natifD(arrivee)), QStringList({"V0101.bmp", "V0102.jpg", "notes.txt"}));
        QCOMPARE(lireOctets(natifD(arrivee + "/notes.txt")), lireOctets(site("vues/notes.txt")));
        QCOMPARE(dirLocal()->chemin(), "D:\\" + QString(arrivee).replace(u'/', u'\\'));
        // Nothing came anywhere else.
        for (const QString& autre : {QStringLiteral("Export/vues"), QStringLiteral("Export/Lot/vues")})
            if (autre != arrivee)
                QVERIFY(!QFileInfo::exists(natifD(autre)));
    }

    // Answered No: nothing made, nothing fetched, nothing written.
    void dossierTelechargeRefuse()
    {
        ouvrir("/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("vues", "Export"), Dialogues::Reponse::Non);
        glisserDossierSiteVersLocal("/vues/");
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(natifD("Export")), QStringList({"Lot", "V0101.bmp", "local.bin"}));
        QCOMPARE(nouvellesLignes(), QStringList());
        QCOMPARE(dirLocal()->chemin(), "D:\\Export");
        QVERIFY(c("Frame1")->isHidden());
        QVERIFY(!f->dossierGlisse());
    }

    // "Annuler" once the first file is in: the others stay on the server,
    // what came stays, and the window takes no other command meanwhile.
    void dossierTelechargeAnnule()
    {
        // At a pace where the cancel always comes while the second file
        // moves, whichever order the server lists them in.
        ecrireOctets(site("vues/V0101.bmp"), binaire(1024 * 1024, 1));
        ecrireOctets(site("vues/V0102.jpg"), binaire(1024 * 1024, 2));
        ecrireOctets(site("vues/notes.txt"), QByteArray("ligne 1\r\nligne 2\n").repeated(64 * 1024));
        m_serveur = ServeurBoucle::ftpLent(m_site->path(), utilisateur, motDePasse, 256 * 1024);
        QVERIFY(m_serveur);
        ouvrir("/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("vues", "Export"), Dialogues::Reponse::Oui);
        bool refusee = false;
        // Once the first file is in (a download's temporary file does not count).
        Pendant pendant([this] {
                            int arrives = 0;
                            for (const QString& nom : entrees(natifD("Export/vues")))
                                arrives += QFileInfo::exists(site("vues/") + nom) ? 1 : 0;
                            return arrives == 1;
                        },
                        [&] {
                            // A site command asks for nothing while the files go.
                            clic("BTs(2)");
                            refusee = true;
                            clic("Command5");
                        });
        glisserDossierSiteVersLocal("/vues/");
        QVERIFY(pendant.fait);
        QVERIFY(refusee);
        VERIFIER_DIALOGUES();
        // One file came (the server lists them in its own order), whole;
        // the partial copy of the one cut short goes as its worker stops.
        QTRY_COMPARE(entrees(natifD("Export/vues")).size(), 1);
        const QStringList recus = entrees(natifD("Export/vues"));
        QCOMPARE(lireOctets(natifD("Export/vues/") + recus[0]), lireOctets(site("vues/") + recus[0]));
        const QStringList lignes = nouvellesLignes();
        QCOMPARE(lignes.last(), h + "Déplacement annulé par l'utilisateur [Am]");
        QVERIFY(c("Frame1")->isHidden());
        QVERIFY(f->transfertAnnule());
        QVERIFY(!f->occupe());
    }

    // A local folder pressed in the local folders and released on the
    // server's folders: opened before the question; after Yes, a server
    // folder of its name below the selected one receives its files (not its
    // subfolders), whole.
    void dossierEnvoye()
    {
        ouvrir("/depot/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Oui);
        glisserDossierLocalVersSite("D:\\Export\\Lot");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues[0].titre, "Attention !!!");
        QCOMPARE(dialogues().vues[0].parDefaut, std::optional(Dialogues::Reponse::Non));
        QCOMPARE(entrees(site("depot/Lot")), QStringList({"deux.txt", "trois.dat", "un.bin"}));
        for (const char* nom : {"deux.txt", "trois.dat", "un.bin"})
            QCOMPARE(lireOctets(site("depot/Lot/") + nom), lireOctets(natifD("Export/Lot/") + nom));
        QCOMPARE(nouvellesLignes(),
                 QStringList({h + "Création du répertoire Lot [Am]", h + "Téléchargement vers site du dossier Lot [Ve]",
                              h + "Copie réussie de 3 fichiers dans Lot [Ve]"}));
        QCOMPARE(f->dossierSite(), "/depot/Lot/");
        QCOMPARE(nomsSurSite(), QStringList({"deux.txt", "trois.dat", "un.bin"}));
        QCOMPARE(dirLocal()->chemin(), "D:\\Export\\Lot");
        QCOMPARE(c<BarreTransfert>("Pprog")->texte(), "100,0 %");
        QVERIFY(c("Frame1")->isHidden());

        // Into a server folder that has it already: said so, files replaced.
        ecrireOctets(natifD("Export/Lot/deux.txt"), "nouveau deux");
        dirLocal()->setChemin("D:\\Export");
        choisirDossierSite("/depot/");
        nouvellesLignes();
        dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Oui);
        glisserDossierLocalVersSite("D:\\Export\\Lot");
        QCOMPARE(lireOctets(site("depot/Lot/deux.txt")), QByteArray("nouveau deux"));
        QCOMPARE(nouvellesLignes().first(), h + "Répertoire Lot déjà présent. [Am]");
        VERIFIER_DIALOGUES();
    }

    // Answered No: the local panes show the dragged folder, the server has nothing new.
    void dossierEnvoyeRefuse()
    {
        ouvrir("/depot/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Non);
        glisserDossierLocalVersSite("D:\\Export\\Lot");
        VERIFIER_DIALOGUES();
        QCOMPARE(dirLocal()->chemin(), "D:\\Export\\Lot");
        QCOMPARE(filLocal()->chemin(), "D:\\Export\\Lot");
        QCOMPARE(entrees(site("depot")), QStringList());
        QCOMPARE(nouvellesLignes(), QStringList());

        // Onto the server's files instead of its folders: nothing.
        glisser(dirLocal()->viewport(), centreDossier("D:\\Export\\Lot"), fichiers()->viewport(),
                fichiers()->viewport()->rect().center());
        QCOMPARE(entrees(site("depot")), QStringList());
        QCOMPARE(nouvellesLignes(), QStringList());

        // A whole drive has no name to make on the server: no question.
        glisserDossierLocalVersSite("D:\\");
        QCOMPARE(entrees(site("depot")), QStringList());
        QCOMPARE(nouvellesLignes(), QStringList({h + "Un lecteur entier ne peut pas être copié sur le site [Ro]"}));
        VERIFIER_DIALOGUES();
    }

    // "Annuler" once the first file went up: the others stay local, the
    // server folder is listed again, nothing half-sent is left.
    void dossierEnvoyeAnnule()
    {
        // At a pace where the cancel always comes while the second file
        // moves: it is the file on its way that stops.
        ecrireOctets(natifD("Export/Lot/trois.dat"), binaire(2 * 1024 * 1024, 5));
        m_serveur = ServeurBoucle::ftpLent(m_site->path(), utilisateur, motDePasse, 256 * 1024);
        QVERIFY(m_serveur);
        ouvrir("/depot/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Oui);
        // Once the first file went up (its temporary name on the server does not count).
        Pendant pendant([this] {
                            int arrives = 0;
                            for (const QString& nom : entrees(site("depot/Lot")))
                                arrives += QFileInfo::exists(natifD("Export/Lot/") + nom) ? 1 : 0;
                            return arrives == 1;
                        },
                        [this] { clic("Command5"); });
        glisserDossierLocalVersSite("D:\\Export\\Lot");
        QVERIFY(pendant.fait);
        VERIFIER_DIALOGUES();
        QCOMPARE(entrees(site("depot/Lot")), QStringList({"deux.txt"}));
        QCOMPARE(lireOctets(site("depot/Lot/deux.txt")), QByteArray("deux\r\n"));
        QCOMPARE(nouvellesLignes().last(), h + "Déplacement annulé par l'utilisateur [Am]");
        QCOMPARE(nomsSurSite(), QStringList({"deux.txt"}));
        QVERIFY(c("Frame1")->isHidden());
    }

    // One file of the folder cannot be written where it goes (a folder
    // stands at its name): the others go through, the failure is told for
    // that file, and the last line says there were errors, never a success.
    void dossierAvecUnEchec_data()
    {
        QTest::addColumn<bool>("envoi");
        QTest::newRow("téléchargement") << false;
        QTest::newRow("envoi") << true;
    }
    void dossierAvecUnEchec()
    {
        QFETCH(bool, envoi);
        QStringList attendues;
        if (envoi) {
            QDir().mkpath(site("depot/Lot/deux.txt/occupe"));
            ouvrir("/depot/", "D:\\Export");
            dialogues().attendreMessage(questionCopie("Lot", "depot"), Dialogues::Reponse::Oui);
            glisserDossierLocalVersSite("D:\\Export\\Lot");
            QCOMPARE(lireOctets(site("depot/Lot/un.bin")), lireOctets(natifD("Export/Lot/un.bin")));
            QCOMPARE(lireOctets(site("depot/Lot/trois.dat")), lireOctets(natifD("Export/Lot/trois.dat")));
            QVERIFY(QFileInfo(site("depot/Lot/deux.txt")).isDir());
            attendues << h + "''Upload'' échoué de deux.txt [Ro]";
        } else {
            QDir().mkpath(natifD("Export/vues/notes.txt/occupe"));
            ouvrir("/", "D:\\Export");
            dialogues().attendreMessage(questionCopie("vues", "Export"), Dialogues::Reponse::Oui);
            glisserDossierSiteVersLocal("/vues/");
            QCOMPARE(lireOctets(natifD("Export/vues/V0101.bmp")), lireOctets(site("vues/V0101.bmp")));
            QCOMPARE(lireOctets(natifD("Export/vues/V0102.jpg")), lireOctets(site("vues/V0102.jpg")));
            QVERIFY(QFileInfo(natifD("Export/vues/notes.txt")).isDir());
            attendues << h + "Téléchargement échoué de notes.txt [Ro]";
        }
        VERIFIER_DIALOGUES();
        const QStringList lignes = nouvellesLignes();
        for (const QString& a : attendues)
            QVERIFY2(lignes.contains(a), qPrintable(lignes.join(u'\n')));
        QCOMPARE(lignes.last(), h + "Il y a eu des erreurs !!! [Ro]");
        for (const QString& l : lignes)
            QVERIFY2(!l.contains("Copie réussie"), qPrintable(l));
        QVERIFY(c("Frame1")->isHidden());
    }

    // "Retour" during a folder download: the file on its way stops, the
    // window closes once the transfer ended, no half file is left.
    void fermetureDurantUnTransfert()
    {
        ecrireOctets(site("lent/a.bin"), binaire(1000, 6));
        ecrireOctets(site("lent/b.bin"), QByteArray(16 * 1024 * 1024, 'x'));
        ecrireOctets(site("lent/c.bin"), binaire(1000, 7));
        // At a pace where the large file is well under way when a small one is in.
        m_serveur = ServeurBoucle::ftpLent(m_site->path(), utilisateur, motDePasse, 4 * 1024 * 1024);
        QVERIFY(m_serveur);
        ouvrir("/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("lent", "Export"), Dialogues::Reponse::Oui);
        bool ouverte = false;
        // Once a first file is in (a download's temporary file does not count).
        Pendant pendant([this] {
                            int arrives = 0;
                            for (const QString& nom : entrees(natifD("Export/lent")))
                                arrives += QFileInfo::exists(site("lent/") + nom) ? 1 : 0;
                            return arrives == 1;
                        },
                        [&] {
                            clic("Command2");
                            ouverte = f && f->isVisible();
                        });
        glisserDossierSiteVersLocal("/lent/");
        QVERIFY(pendant.fait);
        QVERIFY(ouverte);
        QTRY_VERIFY(f.isNull());
        QVERIFY(principale->isVisible());
        QVERIFY(!etat().oFTP);
        // The file under way stopped with the window: once the server's
        // worker, let go with the window, has ended, what came is whole and
        // nothing else is there.
        QTRY_COMPARE(FilsActifs::echanges(), 0);
        const QStringList recus = entrees(natifD("Export/lent"));
        QVERIFY2(recus.size() < 3, qPrintable(recus.join(',')));
        for (const QString& nom : recus)
            QVERIFY2(lireOctets(natifD("Export/lent/") + nom) == lireOctets(site("lent/") + nom), qPrintable(nom));
    }

    // "Retour" while a single file moves at the slow server's pace: the
    // window kept answering (a repaint, a click on the local files) and
    // refusing the site's commands; once closed, the file it would have
    // replaced is whole, nothing half-written took its place, no server
    // worker is left and nothing was logged.
    void fermetureDurantUnTransfertLent_data()
    {
        QTest::addColumn<bool>("envoi");
        QTest::newRow("téléchargement") << false;
        QTest::newRow("envoi") << true;
    }
    void fermetureDurantUnTransfertLent()
    {
        QFETCH(bool, envoi);
        const QByteArray lourd(16 * 1024 * 1024, 'N');
        ecrireOctets(natifD("Export/lourd.bin"), envoi ? lourd : QByteArray("la bonne copie locale"));
        ecrireOctets(site("gros/lourd.bin"), envoi ? QByteArray("la bonne copie du site") : lourd);
        m_serveur = ServeurBoucle::ftpLent(m_site->path(), utilisateur, motDePasse, 256 * 1024);
        QVERIFY(m_serveur);
        const int fils = FilsActifs::echanges();
        ouvrir("/gros/", "D:\\Export");
        JournalMessages messages;
        qint64 vu = 0;
        connect(&f->echanges(), &EchangesExplorateur::progression, this,
                [&vu](qint64 fait, qint64) { vu = std::max(vu, fait); });
        // Dragged and dropped, without waiting for the end (over the server's
        // file after the author's Yes).
        if (envoi)
            dialogues().attendreMessage(questionRemplacement("lourd.bin"), Dialogues::Reponse::Oui);
        QWidget* source = envoi ? filLocal()->viewport() : fichiers()->viewport();
        QWidget* cible = envoi ? fichiers()->viewport() : filLocal()->viewport();
        const QPoint depart = envoi ? centre(filLocal(), "lourd.bin") : centre(fichiers(), fichier("lourd.bin"));
        appuyerEtGlisser(source, depart, cible, cible->rect().center());
        QTest::mouseRelease(cible, Qt::LeftButton, {}, cible->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(vu > 0, 10000);
        QVERIFY(f->occupe());
        QCOMPARE(f->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(nouvellesLignes().last(), h + (envoi ? "Téléchargement vers site de lourd.bin [Ve]"
                                                      : "Début du téléchargement de lourd.bin [Ve]"));

        // The window answers meanwhile.
        int peintures = 0;
        auto* peinture = new RappelEvenement(QEvent::Paint, [&peintures] { ++peintures; }, f);
        f->installEventFilter(peinture);
        f->update();
        QTRY_VERIFY(peintures > 0);
        QTest::mouseClick(filLocal()->viewport(), Qt::LeftButton, {}, centre(filLocal(), "local.bin"));
        const QStringList reponse = nouvellesLignes();
        QCOMPARE(reponse.size(), 1);
        QVERIFY2(reponse[0].startsWith("local.bin (en local): Taille = "), qPrintable(reponse[0]));
        // A site command asks for nothing while the file moves.
        clic("BTs(2)");
        VERIFIER_DIALOGUES();
        QVERIFY(f->occupe());

        clic("Command2");
        QTRY_VERIFY_WITH_TIMEOUT(f.isNull(), 240000);
        QVERIFY(principale->isVisible());
        // The worker ends; one that went on with the file (a minute at the
        // server's pace) would have replaced it, as the files below tell.
        QTRY_COMPARE_WITH_TIMEOUT(FilsActifs::echanges(), fils, 240000);
        if (envoi) {
            QCOMPARE(lireOctets(site("gros/lourd.bin")), QByteArray("la bonne copie du site"));
            // A partial copy stays, at most, under its hidden temporary name.
            QStringList surLeSite = entrees(site("gros"));
            surLeSite.removeAll(".lourd.bin.envoi");
            QCOMPARE(surLeSite, QStringList({"gros.bin", "lourd.bin"}));
            QCOMPARE(lireOctets(natifD("Export/lourd.bin")), lourd);
        } else {
            QCOMPARE(lireOctets(natifD("Export/lourd.bin")), QByteArray("la bonne copie locale"));
            QCOMPARE(entrees(natifD("Export")), QStringList({"Lot", "V0101.bmp", "local.bin", "lourd.bin"}));
        }
        QVERIFY(vu < lourd.size());
        QCOMPARE(JournalMessages::lignes(), QStringList());
    }

    // ---- Site toolbar ------------------------------------------------------------------

    void creerEtRenommer()
    {
        ouvrir("/a/", "D:\\Export");
        dialogues().attendreSaisie("Nom du nouveau répertoire:", QStringLiteral("neuf"));
        clic("BTs(2)");
        QVERIFY(QFileInfo(site("a/neuf")).isDir());
        QVERIFY(noeud("/a/neuf/"));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Création du répertoire neuf [Am]"}));
        QCOMPARE(dialogues().vues.last().titre, "Création");
        QCOMPARE(dialogues().vues.last().defaut, QString());
        // A name the server refuses (it exists): the general error line,
        // with the server's refusal.
        dialogues().attendreSaisie("Nom du nouveau répertoire:", QStringLiteral("b"));
        const int noeuds = dossiers()->topLevelItem(0)->child(0)->childCount();
        clic("BTs(2)");
        const QStringList refus = nouvellesLignes();
        QCOMPARE(refus.size(), 1);
        QVERIFY2(refus.first().startsWith(h + "Une erreur s'est produite : Le ") && refus.first().contains(" ; 550 ")
                     && refus.first().endsWith(" [Ro]"),
                 qPrintable(refus.first()));
        QCOMPARE(dossiers()->topLevelItem(0)->child(0)->childCount(), noeuds);
        // Cancelled: nothing.
        dialogues().attendreSaisie("Nom du nouveau répertoire:", std::nullopt);
        clic("BTs(2)");
        QCOMPARE(nouvellesLignes(), QStringList());

        // Rename the highlighted file, its name proposed.
        listerDossierSite("/a/b/");
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("f1")));
        nouvellesLignes();
        dialogues().attendreSaisie("Nouveau nom du fichier:", QStringLiteral("f2"));
        clic("BTs(3)");
        QCOMPARE(dialogues().vues.last().titre, "Renommer");
        QCOMPARE(dialogues().vues.last().defaut, "f1");
        QCOMPARE(entrees(site("a/b")), QStringList({"f2"}));
        QCOMPARE(lireOctets(site("a/b/f2")), QByteArray("un"));
        QCOMPARE(nomsSurSite(), QStringList({"f2"}));
        QCOMPARE(nouvellesLignes(), QStringList({h + "f1 renommé en f2 [Am]"}));
        // No file highlighted after the listing: nothing is asked.
        clic("BTs(3)");
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("f2")));
        nouvellesLignes();
        dialogues().attendreSaisie("Nouveau nom du fichier:", QString());
        clic("BTs(3)");
        QCOMPARE(entrees(site("a/b")), QStringList({"f2"}));
        QCOMPARE(nouvellesLignes(), QStringList());
        VERIFIER_DIALOGUES();
    }

    // Deletions ask first; No changes nothing; "/" is never deleted.
    void suppressions()
    {
        ouvrir("/", "D:\\Export");
        // The root: no question, no command.
        QCOMPARE(f->dossierSite(), "/");
        clic("BTs(5)");
        QCOMPARE(nouvellesLignes(), QStringList());
        QVERIFY(QFileInfo::exists(site("vues/V0101.bmp")));

        // A folder, answered No then Yes.
        choisirDossierSite("/vide/");
        nouvellesLignes();
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer vide ?", Dialogues::Reponse::Non);
        clic("BTs(5)");
        QVERIFY(QFileInfo(site("vide")).isDir());
        QCOMPARE(nouvellesLignes(), QStringList());
        QCOMPARE(dialogues().vues.last().titre, "Suppression");
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Question);
        QCOMPARE(dialogues().vues.last().boutons, Dialogues::Boutons::OuiNon);
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer vide ?", Dialogues::Reponse::Oui);
        clic("BTs(5)");
        QVERIFY(!QFileInfo::exists(site("vide")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Suppression du répertoire vide [Am]"}));
        QCOMPARE(f->dossierSite(), "/");
        QVERIFY(!noeud("/vide/"));
        // A folder that is not empty: the server refuses.
        choisirDossierSite("/docs/");
        nouvellesLignes();
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer docs ?", Dialogues::Reponse::Oui);
        clic("BTs(5)");
        QVERIFY(QFileInfo::exists(site("docs/lisez.txt")));
        // The log tells why, with the server's own answer.
        const QStringList refus = nouvellesLignes();
        QCOMPARE(refus.size(), 1);
        QVERIFY2(refus.first().startsWith(h + "Une erreur s'est produite : Le "), qPrintable(refus.first()));
        QVERIFY2(refus.first().contains(" ; 550 "), qPrintable(refus.first()));
        QVERIFY2(refus.first().endsWith(" [Ro]"), qPrintable(refus.first()));

        // A file, answered No then Yes.
        listerDossierSite("/docs/");
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("lisez.txt")));
        nouvellesLignes();
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer lisez.txt ?", Dialogues::Reponse::Non);
        clic("BTs(4)");
        QVERIFY(QFileInfo::exists(site("docs/lisez.txt")));
        QCOMPARE(nouvellesLignes(), QStringList());
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer lisez.txt ?", Dialogues::Reponse::Oui);
        clic("BTs(4)");
        QVERIFY(!QFileInfo::exists(site("docs/lisez.txt")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Suppression du fichier lisez.txt [Am]"}));
        QVERIFY(!fichier("lisez.txt"));
        // Nothing highlighted now: nothing asked.
        clic("BTs(4)");
        VERIFIER_DIALOGUES();
    }

    void remonter()
    {
        ouvrir("/a/b/", "D:\\Export");
        clic("BTs(1)");
        QCOMPARE(f->dossierSite(), "/a/");
        QVERIFY(noeud("/a/b/"));
        clic("BTs(1)");
        QCOMPARE(f->dossierSite(), "/");
        // At the root: nothing.
        clic("BTs(1)");
        QCOMPARE(f->dossierSite(), "/");
        QCOMPARE(nouvellesLignes(), QStringList());
        // No folder selected: the general error line.
        dossiers()->clearSelection();
        clic("BTs(1)");
        QCOMPARE(nouvellesLignes(), QStringList({h + "Une erreur s'est produite [Ro]"}));
    }

    // The images' tags show under them, inside the window.
    void bullesDeLaBarreDuSite()
    {
        ouvrir("/", "D:\\Export");
        auto* bulle = c("ttt");
        QVERIFY(bulle->isHidden());
        auto survoler = [](QWidget* w, std::optional<QPoint> p = std::nullopt) {
            const QPoint ici = p.value_or(w->rect().center());
            QMouseEvent mouvement(QEvent::MouseMove, QPointF(ici), QPointF(w->mapToGlobal(ici)), Qt::NoButton,
                                  Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &mouvement);
        };
        auto* voir = c("BTs(6)");
        survoler(voir);
        QVERIFY(bulle->isVisible());
        QCOMPARE(texte("LTTT"), "Télécharger pour voir le fichier");
        const QPoint sousLImage = voir->mapTo(f, QPoint(0, 0)) + QPoint(0, Twips::versPixels(500));
        QCOMPARE(bulle->pos(), sousLImage);
        // Over the frame's own surface: hidden.
        auto* cadre = c("fraSite");
        const QPoint fond(cadre->width() - 3, cadre->height() - 2);
        QVERIFY(!cadre->childAt(fond));
        survoler(cadre, fond);
        QVERIFY(bulle->isHidden());
        // A narrow window: the box ends at its right edge.
        f->resize(Twips::versPixels(QSize(3700, 6165)));
        survoler(c("BTs(5)"));
        QCOMPARE(texte("LTTT"), "Supprimer le dossier");
        QCOMPARE(bulle->x() + bulle->width(), f->width());
        QCOMPARE(bulle->y(), c("BTs(5)")->mapTo(f, QPoint(0, 0)).y() + Twips::versPixels(500));

        // The tag goes with the press on its image: it stays neither over
        // the question that follows nor after it.
        choisirDossierSite("/vide/");
        survoler(c("BTs(5)"));
        QVERIFY(bulle->isVisible());
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer vide ?", Dialogues::Reponse::Non);
        clic("BTs(5)");
        VERIFIER_DIALOGUES();
        QVERIFY(bulle->isHidden());
        // And when the pointer leaves the image.
        survoler(c("BTL(2)"));
        QVERIFY(bulle->isVisible());
        QEvent sortie(QEvent::Leave);
        QApplication::sendEvent(c("BTL(2)"), &sortie);
        QVERIFY(bulle->isHidden());
    }

    // Viewing: a private copy in the viewing folder, opened by the desktop,
    // fetched again each time; a file that would run a program is not opened.
    void voirUnFichier()
    {
        ouvrir("/docs/", "D:\\Export");
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("lisez.txt")));
        nouvellesLignes();
        clic("BTs(6)");
        const QString copie = DossierTemp::natif() + "/lisez.txt";
        QCOMPARE(lanceur().documents, QStringList({copie}));
        QCOMPARE(lireOctets(copie), lireOctets(site("docs/lisez.txt")));
        QCOMPARE(QFile::permissions(DossierTemp::natif()) & 0x0077, QFileDevice::Permissions());
        QCOMPARE(nouvellesLignes(), QStringList({h + "Création d'un répertoire temporaire qui sera effacé ensuite [Ve]",
                                                 h + "Chargement en répertoire temporaire de lisez.txt [Ve]",
                                                 h + "Ouverture du fichier... [Ve]"}));
        // Again: fetched again over the older copy.
        ecrireOctets(site("docs/lisez.txt"), "version 2");
        clic("BTs(6)");
        QCOMPARE(lireOctets(copie), QByteArray("version 2"));
        QCOMPARE(lanceur().documents.size(), 2);
        QCOMPARE(nouvellesLignes(), QStringList({h + "Chargement en répertoire temporaire de lisez.txt [Ve]",
                                                 h + "Ouverture du fichier... [Ve]"}));

        // Launchers and scripts are never opened.
        for (const char* nom : {"lance.desktop", "script.sh"}) {
            cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier(nom)));
            nouvellesLignes();
            clic("BTs(6)");
            const QStringList lignes = nouvellesLignes();
            QCOMPARE(lignes.size(), 2);
            QVERIFY2(lignes[1].startsWith(h + "Ouverture refusée : " + nom) && lignes[1].endsWith("[Ro]"),
                     qPrintable(lignes[1]));
        }
        QCOMPARE(lanceur().documents.size(), 2);

        // Gone from the server: nothing opened, and said so.
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("lisez.txt")));
        QFile::remove(site("docs/lisez.txt"));
        nouvellesLignes();
        clic("BTs(6)");
        QCOMPARE(nouvellesLignes(), QStringList({h + "Chargement en répertoire temporaire de lisez.txt [Ve]",
                                                 h + "Impossible d'ouvrir le fichier" + copie + " [Ro]"}));
        QCOMPARE(lireOctets(copie), QByteArray("version 2"));
        QCOMPARE(lanceur().documents.size(), 2);
        f->close();
        QTRY_VERIFY(f.isNull());
        QVERIFY(!QFileInfo::exists(DossierTemp::natif()));
    }

    // The viewing folder is private like the programs' own folders: a link
    // or another user's folder named "Temp" is refused, said in red, and
    // nothing is written through it; closing the explorer removes the
    // folder without following a link, in its place or inside it, and
    // leaves a link or another user's folder there as it was.
    void dossierTempSansLien_data()
    {
        QTest::addColumn<QString>("temp"); // lien, autrui, liens dedans
        QTest::addColumn<bool>("voir");    // a server file viewed before closing
        QTest::newRow("Temp est un lien, un fichier vu") << "lien" << true;
        QTest::newRow("Temp est un lien, fermeture seule") << "lien" << false;
        QTest::newRow("Temp d'un autre utilisateur") << "autrui" << true;
        QTest::newRow("des liens dans Temp, ouvert à tous") << "liens dedans" << true;
    }
    void dossierTempSansLien()
    {
        QFETCH(QString, temp);
        QFETCH(bool, voir);
        if (temp == "autrui" && !UtilisateurOrdinaire::disponible())
            QSKIP("only the superuser can make a folder of another user");
        const QString d = DossierTemp::natif();
        QVERIFY(!TemporairePrive::dossier("Duzovodoridu").isEmpty());
        // What lies outside the viewing folder, to stay whole.
        const QString ailleurs = natifD("ailleurs");
        ecrireOctets(ailleurs + "/garde.txt", "à garder");
        ecrireOctets(ailleurs + "/lisez.txt", "l'autre copie");
        const QByteArray t = QFile::encodeName(d);
        if (temp == "lien") {
            QVERIFY(QFile::link(ailleurs, d));
        } else {
            // Left by an earlier run, open to all.
            ecrireOctets(d + "/ancien.txt", "vu hier");
            QCOMPARE(::chmod(t.constData(), 0755), 0);
            if (temp == "autrui") {
                QCOMPARE(::chown(t.constData(), UtilisateurOrdinaire::uid, UtilisateurOrdinaire::gid), 0);
            } else {
                QVERIFY(QFile::link(ailleurs, d + "/dehors"));
                ecrireOctets(d + "/sous/a.txt", "a");
                QVERIFY(QFile::link(ailleurs, d + "/sous/lien"));
                QVERIFY(QFile::link(ailleurs + "/garde.txt", d + "/sous/fichier"));
            }
        }

        ouvrir("/docs/", "D:\\Export");
        if (voir) {
            cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("lisez.txt")));
            nouvellesLignes();
            clic("BTs(6)");
            if (temp == "liens dedans") {
                QCOMPARE(lanceur().documents, QStringList({d + "/lisez.txt"}));
                QCOMPARE(lireOctets(d + "/lisez.txt"), lireOctets(site("docs/lisez.txt")));
                struct stat s {};
                QCOMPARE(::lstat(t.constData(), &s), 0);
                QCOMPARE(int(s.st_mode & 07777), 0700);
                QCOMPARE(nouvellesLignes(), QStringList({h + "Chargement en répertoire temporaire de lisez.txt [Ve]",
                                                         h + "Ouverture du fichier... [Ve]"}));
            } else {
                const QString raison = temp == "lien"
                                           ? "le dossier " + d + " est un lien ; il n'est pas suivi"
                                           : "le dossier " + d
                                                 + " appartient à un autre utilisateur ; il n'est pas utilisé";
                QCOMPARE(nouvellesLignes(),
                         QStringList({h + "Impossible de créer le dossier " + d + " : " + raison + " [Ro]"}));
                QCOMPARE(lanceur().documents, QStringList());
            }
        }
        f->close();
        QTRY_VERIFY(f.isNull());

        QCOMPARE(entrees(ailleurs), QStringList({"garde.txt", "lisez.txt"}));
        QCOMPARE(lireOctets(ailleurs + "/garde.txt"), "à garder");
        QCOMPARE(lireOctets(ailleurs + "/lisez.txt"), "l'autre copie");
        if (temp == "lien") {
            QCOMPARE(QFileInfo(d).symLinkTarget(), ailleurs);
        } else if (temp == "autrui") {
            QCOMPARE(entrees(d), QStringList({"ancien.txt"}));
            struct stat s {};
            QCOMPARE(::lstat(t.constData(), &s), 0);
            QCOMPARE(s.st_uid, UtilisateurOrdinaire::uid);
            QCOMPARE(int(s.st_mode & 07777), 0755);
        } else {
            QVERIFY(!QFileInfo::exists(d));
            QVERIFY(!QFileInfo(d).isSymLink());
        }
    }

    // ---- Comparison lists ---------------------------------------------------------------

    // The names missing on one side dragged to the other list, and the
    // selected ones fetched by the site's transfer button.
    void listesDeComparaison()
    {
        ouvrir("/vues/", "D:\\Export");
        auto* list1 = c<QListWidget>("List1");
        auto* list2 = c<QListWidget>("List2");
        auto noms = [](const QListWidget* l) {
            QStringList n;
            for (int i = 0; i < l->count(); ++i)
                n << l->item(i)->text();
            return n;
        };
        auto locaux = [this] {
            QStringList n;
            for (int i = 0; i < filLocal()->count(); ++i)
                n << filLocal()->item(i)->text();
            return n;
        };
        // The server's files missing here.
        clic("RecDelta(1)");
        QCOMPARE(noms(list2), QStringList({"notes.txt", "V0102.jpg"}));
        // Only 4, 6 and 10 act in this view.
        clic("BTs(1)");
        QCOMPARE(f->dossierSite(), "/vues/");
        // A file copied across leaves the list of missing files: the view is built again.
        glisser(list2->viewport(), centre(list2, "notes.txt"), list1->viewport(), list1->viewport()->rect().center());
        QCOMPARE(lireOctets(natifD("Export/notes.txt")), lireOctets(site("vues/notes.txt")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Début du téléchargement de notes.txt [Ve]",
                                                 h + "Téléchargement réussi de notes.txt [Ve]"}));
        QTRY_COMPARE(noms(list2), QStringList({"V0102.jpg"}));
        QVERIFY(!list1->isHidden());
        QVERIFY(locaux().contains("notes.txt"));
        QCOMPARE(noms(list1), locaux());
        QCOMPARE(texte("LabNB(0)"), QString::number(locaux().size()) + " fichiers.");
        QCOMPARE(texte("LabNB(1)"), "1 fichiers.");

        // The local files missing on the server (a click on either image
        // closes a view, the next one opens the other).
        clic("RecDelta(0)");
        QVERIFY(list1->isHidden());
        clic("RecDelta(0)");
        QCOMPARE(noms(list1), QStringList({"local.bin"}));
        glisser(list1->viewport(), centre(list1, "local.bin"), list2->viewport(), list2->viewport()->rect().center());
        QCOMPARE(lireOctets(site("vues/local.bin")), lireOctets(natifD("Export/local.bin")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Téléchargement vers site de local.bin [Ve]",
                                                 h + "''Upload'' réussi de local.bin [Ve]"}));
        QTRY_COMPARE(noms(list1), QStringList());
        QVERIFY(!list1->isHidden());
        QCOMPARE(noms(list2), QStringList({"local.bin", "notes.txt", "V0101.bmp", "V0102.jpg"}));
        QCOMPARE(texte("LabNB(0)"), "0 fichiers.");
        QCOMPARE(texte("LabNB(1)"), "4 fichiers.");

        // The selected missing server files come down; none is missing afterwards.
        clic("RecDelta(1)");
        clic("RecDelta(1)");
        QCOMPARE(noms(list2), QStringList({"V0102.jpg"}));
        list2->clearSelection();
        list2->item(0)->setSelected(true);
        clic("BTs(10)");
        QCOMPARE(lireOctets(natifD("Export/V0102.jpg")), lireOctets(site("vues/V0102.jpg")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Téléchargement réussi de V0102.jpg [Ve]"}));
        QTRY_COMPARE(noms(list2), QStringList());
        QVERIFY(!list1->isHidden());
        QCOMPARE(texte("LabNB(0)"), "4 fichiers.");
        QCOMPARE(texte("LabNB(1)"), "0 fichiers.");

        // Viewing and deleting act on the focused name of the site's list,
        // not on the server file highlighted beneath it.
        clic("RecDelta(1)");
        cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier("V0101.bmp")));
        clic("RecDelta(0)");
        QCOMPARE(noms(list2), QStringList({"local.bin", "notes.txt", "V0101.bmp", "V0102.jpg"}));
        list2->setCurrentRow(1);
        nouvellesLignes();
        clic("BTs(6)");
        const QString copie = DossierTemp::natif() + "/notes.txt";
        QCOMPARE(lanceur().documents, QStringList({copie}));
        QCOMPARE(lireOctets(copie), lireOctets(site("vues/notes.txt")));
        QCOMPARE(nouvellesLignes().mid(1), QStringList({h + "Chargement en répertoire temporaire de notes.txt [Ve]",
                                                        h + "Ouverture du fichier... [Ve]"}));
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer notes.txt ?", Dialogues::Reponse::Non);
        clic("BTs(4)");
        QVERIFY(QFileInfo::exists(site("vues/notes.txt")));
        QVERIFY(!list1->isHidden());
        QCOMPARE(nouvellesLignes(), QStringList());
        dialogues().attendreMessage("Etes-vous sûr de vouloir supprimer notes.txt ?", Dialogues::Reponse::Oui);
        clic("BTs(4)");
        QVERIFY(!QFileInfo::exists(site("vues/notes.txt")));
        QVERIFY(QFileInfo::exists(site("vues/V0101.bmp")));
        QCOMPARE(nouvellesLignes(), QStringList({h + "Suppression du fichier notes.txt [Am]"}));
        // Built again: the local copy is now missing on the server.
        QTRY_COMPARE(noms(list1), QStringList({"notes.txt"}));
        QVERIFY(!list1->isHidden());
        QCOMPARE(noms(list2), QStringList({"local.bin", "V0101.bmp", "V0102.jpg"}));
        QVERIFY(!fichier("notes.txt"));
        // No focused name: nothing asked.
        list2->setCurrentItem(nullptr);
        clic("BTs(4)");
        VERIFIER_DIALOGUES();
    }

    // A name of the sorted view dropped on the server's files: sent whole
    // from the local folder; without a selected server folder, nothing.
    void fichierTrieVersLeSite()
    {
        ouvrir("/depot/", "D:\\Export");
        montrerTri();
        auto* list3 = c<QListWidget>("List3");
        glisser(list3->viewport(), centre(list3, "local.bin"), fichiers()->viewport(),
                fichiers()->viewport()->rect().center());
        QCOMPARE(lireOctets(site("depot/local.bin")), lireOctets(natifD("Export/local.bin")));
        QCOMPARE(nomsSurSite(), QStringList({"local.bin"}));
        // The press that starts the drag tells the file's size and date first.
        const QStringList lignes = nouvellesLignes();
        QVERIFY(!lignes.isEmpty());
        QVERIFY2(lignes.first().startsWith("local.bin : Taille = ") && lignes.first().endsWith(") [Pi]"),
                 qPrintable(lignes.first()));
        QCOMPARE(lignes.mid(1), QStringList({h + "Téléchargement vers site de local.bin [Ve]",
                                             h + "''Upload'' réussi de local.bin [Ve]"}));
        dossiers()->clearSelection();
        glisser(list3->viewport(), centre(list3, "V0101.bmp"), fichiers()->viewport(),
                fichiers()->viewport()->rect().center());
        QCOMPARE(entrees(site("depot")), QStringList({"local.bin"}));
        // Only the press's information line: no transfer.
        const QStringList apres = nouvellesLignes();
        QCOMPARE(apres.size(), 1);
        QVERIFY2(apres.first().startsWith("V0101.bmp : Taille = "), qPrintable(apres.first()));
        VERIFIER_DIALOGUES();
    }

    // ---- Bad input -----------------------------------------------------------------------

    // Names a server lists that would lead out of the local folder never
    // show, and a node that carries one anyway writes nothing anywhere.
    void nomsHostiles()
    {
        ouvrir("/", "D:\\Export");
        dialogues().attendreMessage(questionCopie("hostile", "Export"), Dialogues::Reponse::Oui);
        glisserDossierSiteVersLocal("/hostile/");
        VERIFIER_DIALOGUES();
        QCOMPARE(nomsSurSite(), QStringList({"bon.txt"}));
        QCOMPARE(arborescence(natifD("Export/hostile")), QStringList({"bon.txt"}));
        QCOMPARE(nouvellesLignes().last(), h + "Copie réussie de 1 fichiers dans hostile [Ve]");

        // Slipped into the trees anyway: refused before anything is written.
        dirLocal()->setChemin("D:\\Export\\hostile");
        filLocal()->setChemin("D:\\Export\\hostile");
        for (const QString& nom : {QStringLiteral("..\\evil.txt"), QStringLiteral(".."), QStringLiteral("a/../../x")}) {
            f->arbres().ajouter("/hostile/" + nom, nom);
            glisserFichierSiteVersLocal(nom);
            const QStringList lignes = nouvellesLignes();
            QCOMPARE(lignes.last(), h + "Téléchargement échoué de " + nom + " [Ro]");
            cliquerSur(fichiers()->viewport(), centre(fichiers(), fichier(nom)));
            nouvellesLignes();
            clic("BTs(6)");
            QVERIFY(nouvellesLignes().last().endsWith("[Ro]"));
        }
        f->arbres().ajouter("?/hostile/..\\x/", "..\\x");
        nouvellesLignes();
        glisserDossierSiteVersLocal("/hostile/..\\x/");
        QCOMPARE(nouvellesLignes(), QStringList({h + "Nom de répertoire refusé : ..\\x [Ro]"}));
        VERIFIER_DIALOGUES();
        QCOMPARE(lanceur().documents, QStringList());
        for (const QString& racine : {EnvironnementTest::racine(), DossierTemp::natif()})
            for (const QString& chemin : arborescence(racine))
                QVERIFY2(!chemin.contains("evil") && !chemin.endsWith("/x") && chemin != "x", qPrintable(chemin));
        QCOMPARE(arborescence(natifD("Export/hostile")), QStringList({"bon.txt"}));
    }

    // A transfer cut short half-way leaves the file it would have replaced
    // whole, no part of itself, and a red line.
    void transfertInterrompu()
    {
        ecrireOctets(natifD("Export/gros.bin"), "la bonne copie locale");
        ecrireOctets(natifD("Export/Lot/gros.bin"), QByteArray(3 * 1024 * 1024, 'L'));
        ouvrir("/gros/", "D:\\Export");
        {
            // The disk fills up during the download.
            LimiteTailleFichier limite(1024 * 1024);
            glisserFichierSiteVersLocal("gros.bin");
        }
        QCOMPARE(lireOctets(natifD("Export/gros.bin")), QByteArray("la bonne copie locale"));
        QCOMPARE(entrees(natifD("Export")), QStringList({"Lot", "V0101.bmp", "gros.bin", "local.bin"}));
        QCOMPARE(nouvellesLignes().last(), h + "Téléchargement échoué de gros.bin [Ro]");

        // The upload stops half-way: the server cannot write past 1 Mo (a
        // second server on the same folder, its files bounded), and the
        // explorer connects to it again.
        filLocal()->setChemin("D:\\Export\\Lot");
        std::unique_ptr<ServeurBoucle> borne;
        {
            LimiteTailleFichier limite(1024 * 1024);
            borne = ServeurBoucle::ftp(m_site->path(), utilisateur, motDePasse);
        }
        QVERIFY(borne);
        etat().sServeur = borne->hote();
        clic("Command6");
        QVERIFY(f->echanges().connecte());
        qint64 vu = 0;
        connect(f->echanges().serveur(), &EchangesServeur::progression, this,
                [&vu](int, qint64 fait, qint64) { vu = std::max(vu, fait); });
        dialogues().attendreMessage(questionRemplacement("gros.bin"), Dialogues::Reponse::Oui);
        glisserFichierLocalVersSite("gros.bin");
        QVERIFY(vu >= 1024 * 1024);
        QCOMPARE(lireOctets(site("gros/gros.bin")), QByteArray(4 * 1024 * 1024, 'G'));
        QCOMPARE(entrees(site("gros")), QStringList({"gros.bin"}));
        QCOMPARE(nouvellesLignes().last(), h + "''Upload'' échoué de gros.bin [Ro]");
        // The first server still serves.
        etat().sServeur = m_serveur->hote();
        clic("Command6");
        dialogues().attendreMessage(questionRemplacement("gros.bin"), Dialogues::Reponse::Oui);
        glisserFichierLocalVersSite("gros.bin");
        QCOMPARE(lireOctets(site("gros/gros.bin")), QByteArray(3 * 1024 * 1024, 'L'));
        QCOMPARE(entrees(site("gros")), QStringList({"gros.bin"}));
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstTransfertsSite)
#include "tst_transferts_site.moc"
