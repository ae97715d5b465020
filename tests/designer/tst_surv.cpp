// The folder update tool driven as an author would, with drives C: and D:
// mapped to two temporary folders: which files the comparison lists, the
// copy and a second comparison that lists nothing, a full disk, the panes,
// the viewer, single files, leaving, and the launcher of the main window.
#include "BarreProgression.h"
#include "CarteLecteurs.h"
#include "CheminsSurv.h"
#include "ControleDonnees.h"
#include "DecodageRetenu.h"
#include "DialoguesScriptes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "LimiteTailleFichier.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "MiseAJourFond.h"
#include "ModeAffichageSimule.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "RepriseDemarrage.h"
#include "Surv.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

using namespace FichiersTest;

namespace {
const QString app = QStringLiteral("Duzovodoridu");
// A date well in the past, to the second, that the files are set around.
const QDateTime t0 = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 86400 * 10);

// Writes a file dated `ecart` seconds after t0.
void fichier(const QString& natif, const QByteArray& octets, qint64 ecart = 0)
{
    ecrireOctets(natif, octets);
    dater(natif, t0.addSecs(ecart));
}

QDateTime date(const QString& natif)
{
    return QFileInfo(natif).lastModified();
}

QString label3(int n)
{
    return QString::number(n) + QStringLiteral(" Inexistant(s) ou à mettre à jour.");
}

// Whether some descriptor (of any process) holds a lock on the file.
bool verrouille(const QString& natif)
{
    const int fd = ::open(QFile::encodeName(natif).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool pris = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return pris;
}

// Another process that holds a copy's temporary file locked, as a copy
// still running there does, until it is stopped.
struct CopieVivante {
    QProcess p;
    explicit CopieVivante(const QString& natif)
    {
        ecrireOctets(natif, QByteArray(4096, 'v'));
        // "cat" waits on its input: it ends with the test's end of input.
        p.start("flock", {"-o", natif, "cat"});
    }
    ~CopieVivante()
    {
        p.closeWriteChannel();
        if (!p.waitForFinished(10000))
            p.kill();
        p.waitForFinished(10000);
    }
};

bool memeImage(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}
}

class TstSurv : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> principale;
    QPointer<Surv> s;
    ControleDonnees data1;
    int fermetures = 0;
    int ouvertures = 0;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    template <typename T = QWidget>
    T* c(const QString& nom)
    {
        T* w = s ? s->findChild<T*>(nom) : nullptr;
        if (!w)
            qWarning() << "contrôle absent :" << nom;
        return w;
    }
    QListWidget* list1() { return c<QListWidget>("List1"); }
    // The update list once the comparison running, if any, has ended (the
    // busy pointer is back to normal).
    QStringList liste1()
    {
        if (!QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }, 30000))
            qWarning() << "comparaison sans fin";
        return textes(list1());
    }
    ListeFichiers* file1() { return c<ListeFichiers>("File1"); }
    // The destination's list once its read on a worker, if any, is shown.
    ListeFichiers* file2()
    {
        auto* l = c<ListeFichiers>("File2");
        if (l && !QTest::qWaitFor([l] { return !l->enChargement(); }, 30000))
            qWarning() << "lecture de File2 sans fin";
        return l;
    }
    ListeDossiers* dir1() { return c<ListeDossiers>("Dir1"); }
    ListeDossiers* dir2() { return c<ListeDossiers>("Dir2"); }
    QString texte(const QString& etiquette)
    {
        file2();
        return c<QLabel>(etiquette)->text();
    }
    QList<int> cellules() { return c<BarreProgression>("PB")->cellules(); }
    void clic(const QString& bouton) { QTest::mouseClick(c<QPushButton>(bouton), Qt::LeftButton); }
    // "M.A.J", then the wait for its copies to end (they run on a worker).
    void maj()
    {
        clic("MAJ");
        QTRY_VERIFY_WITH_TIMEOUT(!s || !s->occupe(), 60000);
    }

    // The tool opened on the saved folders, over a hidden main window.
    void ouvrir(const QString& source, const QString& destination)
    {
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminSurv1", source);
        r.EcritReglage(app, "Chemin", "CheminSurv2", destination);
        principale = std::make_unique<QWidget>();
        principale->hide();
        Surv::LienBase lien{[this] {
                                ++fermetures;
                                data1.fermer();
                            },
                            [this] {
                                ++ouvertures;
                                data1.setNomBase(data1.nomBase());
                                data1.rafraichir();
                            }};
        s = new Surv(principale.get(), std::move(lien), principale.get());
        s->charger();
        QVERIFY(QTest::qWaitForWindowExposed(s));
        liste1();
    }

    bool cliquerElement(QListWidget* liste, const QString& texte, Qt::MouseButton bouton = Qt::LeftButton,
                        bool double_ = false)
    {
        const QList<QListWidgetItem*> trouves = liste->findItems(texte, Qt::MatchExactly);
        if (trouves.isEmpty())
            return false;
        liste->scrollToItem(trouves.first());
        const QPoint p = liste->visualItemRect(trouves.first()).center();
        QTest::mouseClick(liste->viewport(), bouton, {}, p);
        // Qt's test double click brings the second press alone.
        if (double_)
            QTest::mouseDClick(liste->viewport(), bouton, {}, p);
        return true;
    }
    // Opens a folder of a folder list as a double click does.
    bool ouvrirDossier(ListeDossiers* liste, const QString& chemin)
    {
        for (int i = 0; i < liste->count(); ++i)
            if (liste->cheminDeLigne(i) == chemin) {
                liste->scrollToItem(liste->item(i));
                const QPoint p = liste->visualItemRect(liste->item(i)).center();
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
                return liste->chemin() == chemin;
            }
        return false;
    }
    void choisirLecteur(ListeLecteurs* drive, QChar lettre)
    {
        const int i = drive->findData(lettre);
        QVERIFY(i >= 0);
        drive->setCurrentIndex(i);
        Q_EMIT drive->activated(i);
    }
    void attendreFermeture()
    {
        QTRY_VERIFY(s.isNull());
    }

private Q_SLOTS:
    void init()
    {
        EnvironnementTest::nouveau();
        dialogues().reinitialiser();
        fermetures = ouvertures = 0;
        data1.setNomBase(QString());
        QDir().mkpath(natifC("Tavelinx/21"));
        QDir().mkpath(natifD("Tavelinx/21"));
    }
    void cleanup()
    {
        delete s.data();
        principale.reset();
        data1.fermer();
    }

    // ---- Comparison ---------------------------------------------------------

    void comparaison_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<qint64>("ecart");      // source date minus destination date, seconds
        QTest::addColumn<bool>("aDestination"); // the destination has a copy
        QTest::addColumn<bool>("liste");
        QTest::newRow("source plus récente de 100 s") << "V0101" << qint64(100) << true << false;
        QTest::newRow("source plus récente de 172 s") << "V0101" << qint64(172) << true << false;
        QTest::newRow("source plus récente de 173 s") << "V0101" << qint64(173) << true << true;
        QTest::newRow("source plus récente de 200 s") << "V0101" << qint64(200) << true << true;
        QTest::newRow("mêmes dates") << "V0101" << qint64(0) << true << false;
        QTest::newRow("destination plus récente") << "V0101" << qint64(-3600) << true << false;
        QTest::newRow("absente de la destination") << "V0101" << qint64(0) << false << true;
        QTest::newRow("Last.txt absent") << "Last.txt" << qint64(0) << false << false;
        QTest::newRow("Last.txt plus récent") << "Last.txt" << qint64(3600) << true << false;
        QTest::newRow("LAST.TXT absent") << "LAST.TXT" << qint64(0) << false << true;
        QTest::newRow("last.txt plus récent") << "last.txt" << qint64(3600) << true << true;
        QTest::newRow("fichier caché absent") << ".cache" << qint64(0) << false << false;
    }
    void comparaison()
    {
        QFETCH(QString, nom);
        QFETCH(qint64, ecart);
        QFETCH(bool, aDestination);
        QFETCH(bool, liste);
        fichier(natifC("Tavelinx/21/") + nom, "source", ecart);
        fichier(natifC("Tavelinx/21/V0000"), "pareil");
        fichier(natifD("Tavelinx/21/V0000"), "pareil");
        if (aDestination)
            fichier(natifD("Tavelinx/21/") + nom, "destination");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(dir1()->chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(dir2()->chemin(), "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), liste ? QStringList{nom} : QStringList{});
        QCOMPARE(texte("Label3"), label3(liste ? 1 : 0));
        QCOMPARE(dialogues().bips, liste && !aDestination ? 1 : 0);
        QCOMPARE(s->PBmax, liste ? 1.0 : 0.0);
        VERIFIER_DIALOGUES();
    }

    // The folders are read off the window's thread: the window comes back
    // at once under the busy pointer, the list follows, with one beep for
    // all the files missing.
    void comparaisonEnArrierePlan()
    {
        for (int i = 0; i < 400; ++i)
            fichier(natifC("Tavelinx/21/V%1").arg(i, 4, 10, QLatin1Char('0')), "vue", i % 2 ? 0 : 3600);
        for (int i = 0; i < 400; ++i)
            if (i % 4 < 2)
                fichier(natifD("Tavelinx/21/v%1").arg(i, 4, 10, QLatin1Char('0')), "vue");
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "CheminSurv1", "C:\\Tavelinx\\21");
        r.EcritReglage(app, "Chemin", "CheminSurv2", "D:\\Tavelinx\\21");
        principale = std::make_unique<QWidget>();
        s = new Surv(principale.get(), Surv::LienBase{}, principale.get());
        s->charger();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(list1()->count() == 0);
        QCOMPARE(liste1().size(), 300); // 200 missing, 100 newer at the source
        QCOMPARE(liste1().first(), "V0000");
        QCOMPARE(texte("Label3"), label3(300));
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(s->PBmax, 300.0);
    }

    void destinationEnAutreCasse()
    {
        fichier(natifC("Tavelinx/21/V0101"), "nouveau", 3600);
        fichier(natifD("Tavelinx/21/v0101"), "ancien");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), QStringList{"V0101"});
        QCOMPARE(dialogues().bips, 0);
        maj();
        // The destination's file is replaced; no second one appears.
        QCOMPARE(entrees(natifD("Tavelinx/21")), QStringList{"v0101"});
        QCOMPARE(lireOctets(natifD("Tavelinx/21/v0101")), QByteArray("nouveau"));
    }

    void dossiersNonCompares_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("cheminsDifferents");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("même lecteur") << "C:\\A\\21" << "C:\\B\\21" << true << QStringList{};
        QTest::newRow("racine de la source") << "C:\\" << "D:\\" << false << QStringList{};
        QTest::newRow("chemins différents, bouton levé") << "C:\\A\\21" << "D:\\B\\21" << false << QStringList{};
        QTest::newRow("chemins différents, bouton enfoncé") << "C:\\A\\21" << "D:\\B\\21" << true << QStringList{"V1"};
        QTest::newRow("même chemin") << "C:\\A\\21" << "D:\\A\\21" << false << QStringList{"V1"};
        QTest::newRow("même chemin en autre casse") << "C:\\A\\21" << "D:\\a\\21" << false << QStringList{"V1"};
    }
    void dossiersNonCompares()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(bool, cheminsDifferents);
        QFETCH(QStringList, liste);
        for (const QString& d : {source, destination}) {
            const QString natif = versNatif(d);
            QDir().mkpath(natif);
            fichier(natif + "/V1", d.toUtf8(), d.startsWith('C') ? 3600 : 0);
        }
        ouvrir(source, destination);
        QCOMPARE(dir1()->chemin(), source);
        QCOMPARE(dir2()->chemin().toUpper(), destination.toUpper());
        if (cheminsDifferents)
            clic("Check1");
        QCOMPARE(c<QPushButton>("Check1")->isChecked(), cheminsDifferents);
        QCOMPARE(liste1(), liste);
    }

    // ---- Update -------------------------------------------------------------

    void miseAJourPuisSecondeComparaison()
    {
        const QString base = natifC("Tavelinx/21/TextABC.mdb");
        QVERIFY(FabriqueBaseTexte::creer(base, {{"21", {{"V0101", FabriqueBaseTexte::rtf("Texte de la vue")}}}},
                                         QStringLiteral("01/02/2024 à 10:00:00")));
        dater(base, t0.addSecs(60));
        data1.setNomBase(base);
        QVERIFY(data1.rafraichir());
        QVERIFY(data1.ouverte());
        fichier(natifC("Tavelinx/21/V0101"), "vue neuve", 7200);
        fichier(natifC("Tavelinx/21/V0102"), "vue changée", 3600);
        fichier(natifD("Tavelinx/21/V0102"), "vue ancienne");
        fichier(natifC("Tavelinx/21/V0103"), "vue pareille");
        fichier(natifD("Tavelinx/21/V0103"), "vue pareille");
        fichier(natifD("Tavelinx/21/V0199"), "seulement à la destination");
        fichier(natifC("Tavelinx/21/Sous/V0201"), "sous-dossier");

        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        // The main window's base is closed while the tool is open.
        QCOMPARE(fermetures, 1);
        QVERIFY(!data1.ouverte());
        QCOMPARE(textes(file1()), (QStringList{"TextABC.mdb", "V0101", "V0102", "V0103"}));
        QCOMPARE(texte("Nbfich1"), "4");
        QCOMPARE(texte("Nbfich2"), "3");
        QCOMPARE(liste1(), (QStringList{"TextABC.mdb", "V0101", "V0102"}));
        QCOMPARE(texte("Label3"), label3(3));
        // Two files missing, one beep.
        QCOMPARE(dialogues().bips, 1);

        maj();
        VERIFIER_DIALOGUES();
        for (const QString n : {"TextABC.mdb", "V0101", "V0102"}) {
            QCOMPARE(lireOctets(natifD("Tavelinx/21/") + n), lireOctets(natifC("Tavelinx/21/") + n));
            QCOMPARE(date(natifD("Tavelinx/21/") + n), date(natifC("Tavelinx/21/") + n));
        }
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V0199")), QByteArray("seulement à la destination"));
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/21/Sous")));
        QCOMPARE(entrees(natifD("Tavelinx/21")), (QStringList{"TextABC.mdb", "V0101", "V0102", "V0103", "V0199"}));
        QCOMPARE(FabriqueBaseTexte::requete(natifD("Tavelinx/21/TextABC.mdb"), "select Rpage from \"21\""),
                 QStringList{"V0101"});
        QCOMPARE(cellules(), (QList<int>{0, 1, 2}));
        QVERIFY(liste1().isEmpty());
        QVERIFY(texte("Label3").isEmpty());
        QCOMPARE(texte("Nbfich2"), "5");
        {
            // The cells are drawn across the bar, in the highlight colour.
            auto* pb = c<BarreProgression>("PB");
            const QImage vue = pb->grab().toImage();
            const QColor surligne = pb->palette().color(QPalette::Active, QPalette::Highlight);
            QCOMPARE(vue.pixelColor(vue.width() / 6, vue.height() / 2), surligne);
            QCOMPARE(vue.pixelColor(vue.width() - 2, vue.height() / 2), surligne);
        }

        // Comparing again, either way, lists nothing.
        clic("Check1");
        clic("Check1");
        QCOMPARE(liste1(), QStringList{});
        QCOMPARE(texte("Label3"), label3(0));
        clic("Command7");
        QCOMPARE(dir1()->chemin(), "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), QStringList{"V0199"});

        // "&Retour" saves the folders as the panes show them, opens the base
        // again and shows the main window.
        clic("Command1");
        attendreFermeture();
        QCOMPARE(ouvertures, 1);
        QVERIFY(data1.ouverte());
        QVERIFY(principale->isVisible());
        auto& r = ReglagesRegistre::courant();
        QCOMPARE(r.LitReglage(app, "Chemin", "CheminSurv1"), "D:\\Tavelinx\\21");
        QCOMPARE(r.LitReglage(app, "Chemin", "CheminSurv2"), "C:\\Tavelinx\\21");
        VERIFIER_DIALOGUES();
    }

    void miseAJourDuDisqueDur_data()
    {
        QTest::addColumn<Dialogues::Reponse>("reponse");
        QTest::newRow("Non") << Dialogues::Reponse::Non;
        QTest::newRow("Oui") << Dialogues::Reponse::Oui;
    }
    void miseAJourDuDisqueDur()
    {
        QFETCH(Dialogues::Reponse, reponse);
        fichier(natifD("Tavelinx/21/V0101"), "de la disquette", 3600);
        ouvrir("D:\\Tavelinx\\21", "C:\\Tavelinx\\21");
        QCOMPARE(liste1(), QStringList{"V0101"});
        dialogues().attendreMessage("Vous aller mettre à jour le disque dur... CONTINUER ???", reponse);
        maj();
        VERIFIER_DIALOGUES();
        const auto& boite = dialogues().vues.last();
        QCOMPARE(boite.titre, "Attention aux risques !!!");
        QCOMPARE(boite.icone, Dialogues::Icone::Aucune);
        QCOMPARE(boite.boutons, Dialogues::Boutons::OuiNon);
        const bool copie = reponse == Dialogues::Reponse::Oui;
        QCOMPARE(QFileInfo::exists(natifC("Tavelinx/21/V0101")), copie);
        QCOMPARE(liste1(), copie ? QStringList{} : QStringList{"V0101"});
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void miseAJourRefuseeSiLesFinsDifferent()
    {
        for (const QString& d : {QStringLiteral("A/21"), QStringLiteral("B/21")})
            QDir().mkpath(natifC(d)), QDir().mkpath(natifD(d));
        QDir().mkpath(natifD("A/22"));
        fichier(natifC("A/21/V1"), "un");
        ouvrir("C:\\A\\21", "D:\\A\\22");
        clic("Check1");
        QCOMPARE(liste1(), QStringList{"V1"});
        maj();
        QVERIFY(!QFileInfo::exists(natifD("A/22/V1")));
        QCOMPARE(liste1(), QStringList{"V1"});
        // Both ending in \21, the update runs though the paths differ.
        QVERIFY(ouvrirDossier(dir2(), "D:\\"));
        QVERIFY(ouvrirDossier(dir2(), "D:\\B"));
        QVERIFY(ouvrirDossier(dir2(), "D:\\B\\21"));
        QVERIFY(!c<QPushButton>("Check1")->isChecked());
        clic("Check1");
        QCOMPARE(liste1(), QStringList{"V1"});
        maj();
        QCOMPARE(lireOctets(natifD("B/21/V1")), QByteArray("un"));
        VERIFIER_DIALOGUES();
    }

    void disquePlein()
    {
        const QStringList noms{"V1", "V2", "V3", "V4", "V5"};
        for (const QString& n : noms)
            fichier(natifC("Tavelinx/21/") + n, n == "V3" ? QByteArray(300000, '3') : n.toUtf8(), 3600);
        fichier(natifD("Tavelinx/21/V3"), "ancienne V3");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), noms);
        dialogues().attendreMessage("Le disque ou la disquette me semble plein... modification non effectuée.");
        ReglagesRegistre::courant(); // opened before the disk is "full"
        {
            LimiteTailleFichier limite(100000);
            maj();
        }
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Erreur insolvable ici");
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Aucune);
        // The files before stay copied, the destination's V3 is whole and no
        // partial copy is left; the list and the progress stay as they were.
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V1")), QByteArray("V1"));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V2")), QByteArray("V2"));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V3")), QByteArray("ancienne V3"));
        QCOMPARE(entrees(natifD("Tavelinx/21")), (QStringList{"V1", "V2", "V3"}));
        QCOMPARE(liste1(), noms);
        QCOMPARE(cellules(), (QList<int>{0, 1}));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // With room again, the run goes to its end.
        maj();
        QCOMPARE(entrees(natifD("Tavelinx/21")), noms);
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V3")), QByteArray(300000, '3'));
        VERIFIER_DIALOGUES();
    }

    // A copy that fails (the source gone since the comparison, a read-only
    // destination) does not stop the run: the next files follow, and the
    // report at its end names each file not copied.
    void autresEchecsNommes()
    {
        fichier(natifC("Tavelinx/21/V1"), "un", 3600);
        fichier(natifC("Tavelinx/21/V2"), "deux", 3600);
        fichier(natifD("Tavelinx/21/V2"), "deux protégé");
        QFile::setPermissions(natifD("Tavelinx/21/V2"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        fichier(natifC("Tavelinx/21/V3"), "trois", 3600);
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), (QStringList{"V1", "V2", "V3"}));
        QVERIFY(QFile::remove(natifC("Tavelinx/21/V1"))); // gone since the comparison
        dialogues().attendreMessage("Ces fichiers n'ont pas été copiés :\nV1\nV2");
        maj();
        QTRY_COMPARE(dialogues().vues.size(), 1);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().texte, "Ces fichiers n'ont pas été copiés :\nV1\nV2");
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/21/V1")));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V2")), QByteArray("deux protégé"));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/V3")), QByteArray("trois"));
        QCOMPARE(cellules(), (QList<int>{0, 1, 2}));
        QVERIFY(liste1().isEmpty());
    }

    // Names the update cannot take: two that are not UTF-8 (a Windows disk's
    // "café" in its own code page, two bytes that no text holds) and one
    // holding a backslash. The other files are copied; the report names
    // these three, each with why, even when nothing else is to copy.
    void nomsQueLaMiseAJourNePeutPrendre_data()
    {
        QTest::addColumn<bool>("autreFichier");
        QTest::newRow("avec un fichier à copier") << true;
        QTest::newRow("seuls") << false;
    }
    void nomsQueLaMiseAJourNePeutPrendre()
    {
        QFETCH(bool, autreFichier);
        const QByteArray dossier = QFile::encodeName(natifC("Tavelinx/21/"));
        for (const QByteArray& nom : {QByteArray("caf\xe9.bmp"), QByteArray("\xff\xfe.txt"), QByteArray("a\\b.txt")}) {
            const int fd = ::open((dossier + nom).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "x", 1), ssize_t(1));
            ::close(fd);
        }
        if (autreFichier)
            fichier(natifC("Tavelinx/21/V1"), "un", 3600);
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), autreFichier ? QStringList{"V1"} : QStringList{});
        const QString rapport = QStringLiteral("Ces fichiers n'ont pas été copiés :\n"
                                               "a\\b.txt (nom invalide : « \\ »)\n"
                                               "caf\uFFFD.bmp (nom illisible)\n"
                                               "\uFFFD\uFFFD.txt (nom illisible)");
        dialogues().attendreMessage("Ces fichiers n'ont pas été copiés");
        maj();
        QTRY_COMPARE(dialogues().vues.size(), 1);
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().texte, rapport);
        QCOMPARE(dialogues().vues.last().titre, "Mise à Jour");
        QCOMPARE(entrees(natifD("Tavelinx/21")), autreFichier ? QStringList{"V1"} : QStringList{});
    }

    // Events run between the copies; the run keeps to the folders it
    // started with and refuses to start again inside itself.
    void evenementsPendantLaMiseAJour()
    {
        for (const QString n : {"V1", "V2", "V3"})
            fichier(natifD("Tavelinx/21/") + n, n.toUtf8(), 3600);
        ouvrir("D:\\Tavelinx\\21", "C:\\Tavelinx\\21");
        dialogues().attendreMessage("Vous aller mettre à jour le disque dur", Dialogues::Reponse::Oui);
        int swaps = 0;
        QTimer::singleShot(0, s, [this, &swaps] {
            clic("MAJ");      // refused: no second question
            clic("Command7"); // the panes swap, the copies go on as started
            ++swaps;
        });
        maj();
        VERIFIER_DIALOGUES();
        QCOMPARE(swaps, 1);
        QCOMPARE(entrees(natifC("Tavelinx/21")), (QStringList{"V1", "V2", "V3"}));
        QCOMPARE(entrees(natifD("Tavelinx/21")), (QStringList{"V1", "V2", "V3"}));
        QCOMPARE(dir1()->chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(cellules(), (QList<int>{0, 1, 2}));
    }

    void fermetureEtRetourPendantLaMiseAJour_data()
    {
        QTest::addColumn<bool>("retour");
        QTest::newRow("case de fermeture") << false;
        QTest::newRow("&Retour") << true;
    }
    void fermetureEtRetourPendantLaMiseAJour()
    {
        QFETCH(bool, retour);
        for (const QString n : {"V1", "V2", "V3", "V4"})
            fichier(natifC("Tavelinx/21/") + n, n.toUtf8(), 3600);
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminSurv1", "rien");
        QTimer::singleShot(0, s, [this, retour] {
            if (retour)
                clic("Command1");
            else
                s->close();
        });
        maj();
        attendreFermeture();
        // The run stopped; what it copied is whole, and nothing half-made.
        const QStringList copies = entrees(natifD("Tavelinx/21"));
        QVERIFY(copies.size() < 4);
        for (const QString& n : copies)
            QCOMPARE(lireOctets(natifD("Tavelinx/21/") + n), n.toUtf8());
        QVERIFY(principale->isVisible());
        QCOMPARE(ouvertures, 1);
        // "&Retour" saves the folders once the run has stopped; the close box does not.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "CheminSurv1"),
                 retour ? "C:\\Tavelinx\\21" : "rien");
        VERIFIER_DIALOGUES();
    }

    // A stop in the middle of the copies ("&Retour", the close box, or the
    // window destroyed): the worker ends with the window, and every file at
    // the destination is whole or absent, no temporary copy left.
    void arretAuMilieuDesCopies_data()
    {
        QTest::addColumn<QString>("arret");
        QTest::newRow("&Retour") << "retour";
        QTest::newRow("case de fermeture") << "fermeture";
        QTest::newRow("fenêtre détruite") << "destruction";
    }
    void arretAuMilieuDesCopies()
    {
        QFETCH(QString, arret);
        constexpr int n = 200;
        QStringList noms;
        for (int i = 0; i < n; ++i) {
            const QString nom = QStringLiteral("V%1").arg(i, 4, 10, QLatin1Char('0'));
            noms << nom;
            fichier(natifC("Tavelinx/21/") + nom, QByteArray(256 * 1024, char('a' + i % 26)), 3600);
        }
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1().size(), n);
        auto* copies = s->findChild<MiseAJourFond*>();
        QVERIFY(copies);
        const QPointer<MiseAJourFond> suivi(copies);
        bool arrete = false;
        connect(copies, &MiseAJourFond::avancee, this, [&] {
            if (std::exchange(arrete, true))
                return;
            if (arret == "retour")
                clic("Command1");
            else if (arret == "fermeture")
                s->close();
            else
                QTimer::singleShot(0, this, [this] { delete s.data(); });
        });
        clic("MAJ");
        // The window answers while the worker copies.
        QTRY_VERIFY_WITH_TIMEOUT(arrete, 60000);
        attendreFermeture();
        QVERIFY(suivi.isNull());
        const QStringList faites = entrees(natifD("Tavelinx/21"));
        QVERIFY2(!faites.isEmpty() && faites.size() < n, qPrintable(QString::number(faites.size())));
        for (const QString& nom : faites) {
            QVERIFY2(noms.contains(nom), qPrintable(nom));
            QCOMPARE(lireOctets(natifD("Tavelinx/21/") + nom), lireOctets(natifC("Tavelinx/21/") + nom));
        }
        // The files copied are the first ones, in order.
        QCOMPARE(faites, noms.mid(0, faites.size()));
        QCOMPARE(principale->isVisible(), arret != "destruction");
    }

    // The copies' results, case by case: the names resolved for the whole
    // run at once give what a lookup name by name gave.
    void resultatsDesCopies_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QStringList>("destination");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("absents") << QStringList{"V1", "V2"} << QStringList{} << QStringList{"V1=V1", "V2=V2"};
        QTest::newRow("autre casse à la destination")
            << QStringList{"V1", "Vue.JPG"} << QStringList{"v1", "VUE.jpg"} << QStringList{"VUE.jpg=Vue.JPG", "v1=V1"};
        // Two names of one case fold: the first copied makes the file, the
        // second goes over it (%1 and %2: the first and second in the list).
        QTest::newRow("deux casses à la source, aucune à la destination")
            << QStringList{"Vue.JPG", "vue.jpg"} << QStringList{} << QStringList{"%1=%2"};
        QTest::newRow("deux casses à la source, une à la destination")
            << QStringList{"Vue.JPG", "vue.jpg"} << QStringList{"VUE.JPG"} << QStringList{"VUE.JPG=%2"};
        QTest::newRow("mêlés") << QStringList{"A", "b", "C"} << QStringList{"a", "X"}
                               << QStringList{"C=C", "X=X", "a=A", "b=b"};
    }
    void resultatsDesCopies()
    {
        QFETCH(QStringList, source);
        QFETCH(QStringList, destination);
        QFETCH(QStringList, attendus);
        for (const QString& nom : source)
            fichier(natifC("Tavelinx/21/") + nom, nom.toUtf8(), 3600);
        for (const QString& nom : destination)
            fichier(natifD("Tavelinx/21/") + nom, nom.toUtf8());
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        const QStringList liste = liste1();
        QCOMPARE(QSet<QString>(liste.cbegin(), liste.cend()), QSet<QString>(source.cbegin(), source.cend()));
        for (QString& a : attendus)
            a = a.replace("%1", liste.value(0)).replace("%2", liste.value(1));
        maj();
        QStringList vus;
        for (const QString& nom : entrees(natifD("Tavelinx/21")))
            vus << nom + u'=' + QString::fromUtf8(lireOctets(natifD("Tavelinx/21/") + nom));
        QCOMPARE(vus, attendus);
        VERIFIER_DIALOGUES();
    }

    // A destination of 50,000 files: its list is read off the window's
    // thread, a click on another control is served while it fills, and the
    // list, its count and the comparison end as reading it on the spot gives.
    void destinationDe50000Fichiers()
    {
        constexpr int n = 50000;
        for (int i = 0; i < n; ++i)
            ecrireOctets(natifD("Tavelinx/21/") + QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0')), {});
        fichier(natifC("Tavelinx/21/Nouveau"), "n", 3600);
        fichier(natifC("Tavelinx/21/V000007"), {});
        fichier(natifD("Tavelinx/21/V000007"), {});
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx");
        QCOMPARE(textes(file2()), QStringList{});
        auto* liste = c<ListeFichiers>("File2");
        bool servi = false, servePendant = false;
        connect(liste, &ListeFichiers::chargementChange, this, [&](bool enCours) {
            if (enCours)
                QTimer::singleShot(0, s, [&] {
                    clic("Check1");
                    servi = true;
                    servePendant = liste->enChargement() && liste->count() == 0;
                });
        });
        QVERIFY(ouvrirDossier(dir2(), "D:\\Tavelinx\\21"));
        QTRY_VERIFY_WITH_TIMEOUT(servi, 60000);
        QVERIFY(servePendant);
        QVERIFY(c<QPushButton>("Check1")->isChecked());
        QCOMPARE(liste1(), QStringList{"Nouveau"});
        QCOMPARE(textes(file2()), ListeFichiers::noms("D:\\Tavelinx\\21", "*"));
        QCOMPARE(file2()->count(), n);
        QCOMPARE(texte("Nbfich2"), QString::number(n));
        QCOMPARE(texte("Label3"), label3(1));
    }

    // ---- Panes ----------------------------------------------------------------

    void changementDeSource()
    {
        QDir().mkpath(natifC("Tavelinx/22"));
        QDir().mkpath(natifD("Tavelinx/22"));
        QDir().mkpath(natifC("Tavelinx/Seulement sur C"));
        QDir().mkpath(natifC("Tavelinx/UnNomDeDossierTropLong"));
        fichier(natifC("Tavelinx/21/V1"), "un", 3600);
        fichier(natifC("Tavelinx/22/V2"), "deux");
        fichier(natifC("Tavelinx/Seulement sur C/V3"), "trois");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), QStringList{"V1"});
        QCOMPARE(c<QLineEdit>("Text1")->text(), "21");
        QCOMPARE(dir1()->toolTip(), "C:\\Tavelinx\\21");

        // The destination follows to the same folder when it has one.
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx"));
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx\\22"));
        QCOMPARE(dir2()->chemin(), "D:\\Tavelinx\\22");
        QCOMPARE(textes(file1()), QStringList{"V2"});
        QCOMPARE(texte("Nbfich1"), "1");
        QCOMPARE(liste1(), QStringList{"V2"});
        QCOMPARE(c<QLineEdit>("Text1")->text(), "22");

        // A folder the destination lacks: the destination stays, the list
        // no longer holds and the folder's name waits in Text1.
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx"));
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx\\Seulement sur C"));
        QCOMPARE(dir2()->chemin(), "D:\\Tavelinx");
        QCOMPARE(liste1(), QStringList{});
        QCOMPARE(c<QLineEdit>("Text1")->text(), "Seulement sur C");
        maj();
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/V3")));

        // "Création de" makes it at the destination, without entering it.
        clic("Command6");
        QVERIFY(QFileInfo(natifD("Tavelinx/Seulement sur C")).isDir());
        QCOMPARE(dir2()->chemin(), "D:\\Tavelinx");
        QVERIFY(!dir2()->findItems("Seulement sur C", Qt::MatchEndsWith).isEmpty());
        clic("Command6"); // exists: nothing
        QVERIFY(ouvrirDossier(dir2(), "D:\\Tavelinx\\Seulement sur C"));
        QCOMPARE(liste1(), QStringList{"V3"});
        clic("Command6"); // the destination ends with the name: nothing
        QCOMPARE(entrees(natifD("Tavelinx/Seulement sur C")), QStringList{});

        // A name of 16 characters or more leaves Text1 as it was.
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx"));
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx\\UnNomDeDossierTropLong"));
        QCOMPARE(c<QLineEdit>("Text1")->text(), "Tavelinx");
        VERIFIER_DIALOGUES();
    }

    void nomACreer_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QString>("nom");
        QTest::newRow("dossier d'un cours") << "C:\\Tavelinx\\21" << "21";
        QTest::newRow("nom d'une lettre") << "C:\\AB\\C" << "AB\\C";
        QTest::newRow("racine") << "C:\\" << "C:\\";
        QTest::newRow("nom de 15") << "C:\\X\\Quinze_signes__" << "Quinze_signes__";
        QTest::newRow("nom de 16, chemin long") << "C:\\Seize_signes_ici" << "avant";
        QTest::newRow("nom de 16 sous un court") << "C:\\AB\\Seize_signes_ici" << "avant";
    }
    void nomACreer()
    {
        QFETCH(QString, chemin);
        QFETCH(QString, nom);
        QCOMPARE(CheminsSurv::nomACreer(chemin, "avant"), nom);
    }

    void nomsDeDossierRefuses()
    {
        fichier(natifC("Tavelinx/21/V1"), "un");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QVERIFY(ouvrirDossier(dir2(), "D:\\Tavelinx"));
        for (const QString nom : {"a:b", "..", "x\\..\\..\\y", "nom?", "", "Absent\\Sous"}) {
            c<QLineEdit>("Text1")->setText(nom);
            clic("Command6");
        }
        QCOMPARE(entrees(natifD("Tavelinx")), QStringList{"21"});
        QCOMPARE(entrees(EnvironnementTest::racineD()), QStringList{"Tavelinx"});
        VERIFIER_DIALOGUES();
    }

    void inversionEtLecteurs()
    {
        const QString e = EnvironnementTest::racine() + "/E-surv";
        QDir().mkpath(e + "/Tavelinx/21");
        CarteLecteurs::courante().definir('E', e);
        CarteLecteurs::courante().definir('F', EnvironnementTest::racine() + "/F-absent");
        fichier(natifC("Tavelinx/21/V1"), "un", 3600);
        fichier(e + "/Tavelinx/21/V1", "un");
        fichier(e + "/Tavelinx/21/V2", "deux", 7200);
        ouvrir("C:\\Tavelinx\\21", "E:\\Tavelinx\\21");
        QVERIFY(memeImage(c<QLabel>("Image1")->pixmap(), c<QLabel>("Disc")->pixmap()));
        QVERIFY(memeImage(c<QLabel>("Image2")->pixmap(), c<QLabel>("ZIP")->pixmap()));
        QCOMPARE(liste1(), QStringList{"V1"});

        clic("Command7");
        QCOMPARE(dir1()->chemin(), "E:\\Tavelinx\\21");
        QCOMPARE(dir2()->chemin(), "C:\\Tavelinx\\21");
        QCOMPARE(file1()->chemin(), "E:\\Tavelinx\\21");
        QCOMPARE(c<ListeLecteurs>("Drive1")->lecteur(), QChar('E'));
        QCOMPARE(c<ListeLecteurs>("Drive2")->lecteur(), QChar('C'));
        QVERIFY(memeImage(c<QLabel>("Image1")->pixmap(), c<QLabel>("ZIP")->pixmap()));
        QVERIFY(memeImage(c<QLabel>("Image2")->pixmap(), c<QLabel>("Disc")->pixmap()));
        QCOMPARE(liste1(), QStringList{"V2"});
        QCOMPARE(dialogues().bips, 1);

        // A drive that is not ready: the list goes back to the folder's drive.
        choisirLecteur(c<ListeLecteurs>("Drive2"), 'F');
        QCOMPARE(c<ListeLecteurs>("Drive2")->lecteur(), QChar('C'));
        QCOMPARE(dir2()->chemin(), "C:\\Tavelinx\\21");
        // Another drive: its root.
        choisirLecteur(c<ListeLecteurs>("Drive2"), 'D');
        QCOMPARE(dir2()->chemin(), "D:\\");
        QVERIFY(liste1().isEmpty());
        QVERIFY(memeImage(c<QLabel>("Image2")->pixmap(), c<QLabel>("Disc")->pixmap()));
        VERIFIER_DIALOGUES();
    }

    // ---- Viewer, deletion and single copies ------------------------------------

    // The viewer's picture is decoded off the window's thread; a view
    // refused unread (listed, then replaced by a named pipe, a link to
    // /dev/zero or a file far too big) is named in the empty picture, which
    // covers the update list until clicked.
    void visionneuseHorsDeLaFenetre_data() { lignesVuesRefusees("HOSTILE"); }
    void visionneuseHorsDeLaFenetre()
    {
        QFETCH(int, genre);
        QFETCH(QString, refus);
        QImage rouge(40, 30, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QVERIFY(QDir().mkpath(natifC("Tavelinx/21")) && QDir().mkpath(natifD("Tavelinx/21")));
        QVERIFY(rouge.save(natifC("Tavelinx/21/V0101"), "BMP"));
        QVERIFY(rouge.save(natifC("Tavelinx/21/HOSTILE"), "BMP"));
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QVERIFY(FichiersHostiles::fabriquer(FichiersHostiles::Genre(genre), natifC("Tavelinx/21/HOSTILE"),
                                            ChargeurImage::octetsMax() + 1, lireOctets(natifC("Tavelinx/21/V0101"))));
        FichiersHostiles::Debloqueur garde(natifC("Tavelinx/21/HOSTILE"), std::chrono::seconds(20));
        auto* image3 = c<QLabel>("Image3");
        verifierVueHorsDeLaFenetre(
            s, image3, [this](const QString& nom) { cliquerElement(file1(), nom, Qt::LeftButton, true); }, "HOSTILE",
            "V0101", refus);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!garde.arreter(), "la visionneuse attendait un écrivain sur le tube");
        QVERIFY(image3->isVisible());
        QVERIFY(!list1()->isVisible());
        QTest::mouseClick(image3, Qt::LeftButton);
        QVERIFY(list1()->isVisible());
        QVERIFY(image3->text().isEmpty());
    }

    void visionneuseEtSuppression()
    {
        ecrireOctets(natifC("Tavelinx/21/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nMESSAGE CAF\xC9\r\n");
        QImage rouge(40, 30, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QVERIFY(rouge.save(natifC("Tavelinx/21/V0101"), "BMP"));
        ecrireOctets(natifC("Tavelinx/21/notes.txt"), "pas une image");
        fichier(natifD("Tavelinx/21/V0101"), "ancienne");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        auto* list2 = c<QListWidget>("List2");
        auto* image3 = c<QLabel>("Image3");
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        QVERIFY(!c<QPushButton>("Command8")->isEnabled());

        // A course file shows its lines.
        QVERIFY(cliquerElement(file1(), "21 Moteur.SQD", Qt::LeftButton, true));
        QVERIFY(list2->isVisible());
        QCOMPARE(textes(list2), (QStringList{"C:\\Tavelinx\\21", "V0101", "MESSAGE CAFÉ"}));
        QCOMPARE(list2->toolTip(), "3 lignes.");
        QVERIFY(c<QPushButton>("Command5")->isEnabled());
        QTest::mouseClick(list2->viewport(), Qt::LeftButton);
        QVERIFY(!list2->isVisible());
        QVERIFY(list1()->isVisible());

        // A picture covers the update list until clicked.
        QVERIFY(cliquerElement(file1(), "V0101", Qt::LeftButton, true));
        attendreVues(s);
        QVERIFY(image3->isVisible());
        QVERIFY(!list1()->isVisible());
        QCOMPARE(image3->pixmap().toImage().pixel(5, 5), QColor(Qt::red).rgb());
        QTest::mouseClick(image3, Qt::LeftButton);
        QVERIFY(list1()->isVisible());
        QVERIFY(image3->pixmap().isNull());

        // A file that is no picture shows nothing and leaves the list.
        QVERIFY(cliquerElement(file1(), "notes.txt", Qt::LeftButton, true));
        QVERIFY(list1()->isVisible());
        QVERIFY(c<QPushButton>("Command5")->isEnabled());

        // "&Supprime" deletes the file viewed, at once.
        clic("Command5");
        QVERIFY(!QFileInfo::exists(natifC("Tavelinx/21/notes.txt")));
        QVERIFY(!c<QPushButton>("Command5")->isEnabled());
        QCOMPARE(texte("Nbfich1"), "2");
        QVERIFY(cliquerElement(file2(), "V0101"));
        QVERIFY(c<QPushButton>("Command4")->isEnabled());
        clic("Command4");
        QVERIFY(!QFileInfo::exists(natifD("Tavelinx/21/V0101")));
        QVERIFY(!c<QPushButton>("Command4")->isEnabled());
        QCOMPARE(texte("Nbfich2"), "0");
        VERIFIER_DIALOGUES();
    }

    void vueRemonteLeBoutonChemins()
    {
        QDir().mkpath(natifD("B/21"));
        QDir().mkpath(natifC("A/21"));
        fichier(natifC("A/21/V1"), "un");
        ouvrir("C:\\A\\21", "D:\\B\\21");
        clic("Check1");
        QCOMPARE(liste1(), QStringList{"V1"});
        QVERIFY(cliquerElement(file1(), "V1", Qt::LeftButton, true));
        QVERIFY(!c<QPushButton>("Check1")->isChecked());
        QCOMPARE(liste1(), QStringList{});
    }

    // A copy killed in the middle leaves its hidden temporary file at the
    // destination: the next update of that folder removes it once old, and
    // so does the designer's next start for the last destination; a
    // temporary file that a live copy (another process) holds is kept.
    void restesDeCopiesInterrompues_data()
    {
        QTest::addColumn<bool>("auDemarrage");
        QTest::newRow("à la mise à jour suivante") << false;
        QTest::newRow("au démarrage du concepteur") << true;
    }
    void restesDeCopiesInterrompues()
    {
        QFETCH(bool, auDemarrage);
        const QString reste = natifD("Tavelinx/21/.~tavelinx-0000000a1b2c3.tmp");
        const QString vivant = natifD("Tavelinx/21/.~tavelinx-0000000d4e5f6.tmp");
        fichier(reste, QByteArray(300000, 'r'));
        fichier(natifC("Tavelinx/21/V0101"), "vue neuve", 3600);
        CopieVivante copie(vivant);
        QVERIFY(copie.p.waitForStarted(10000));
        QTRY_VERIFY(verrouille(vivant));
        // As old as the leftover: only the lock tells the live one.
        dater(vivant, t0);
        if (auDemarrage) {
            ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminSurv2", "D:\\Tavelinx\\21");
            principale = std::make_unique<QWidget>();
            RepriseDemarrage::executer(principale.get(), QString());
        } else {
            ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
            QCOMPARE(liste1(), QStringList{"V0101"});
            maj();
            QCOMPARE(lireOctets(natifD("Tavelinx/21/V0101")), QByteArray("vue neuve"));
        }
        VERIFIER_DIALOGUES();
        QVERIFY(!QFileInfo::exists(reste));
        QCOMPARE(lireOctets(vivant), QByteArray(4096, 'v'));
    }

    void copieUnique()
    {
        ecrireOctets(natifC("Tavelinx/21/notes.txt"), "notes");
        ecrireOctets(natifC("Tavelinx/21/plan.txt"), "plan");
        ecrireOctets(natifC("Tavelinx/21/zz.txt"), "zz");
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QCOMPARE(liste1(), (QStringList{"notes.txt", "plan.txt", "zz.txt"}));

        // A double click copies the file and compares again; the lists are
        // not read again.
        QVERIFY(cliquerElement(list1(), "notes.txt", Qt::LeftButton, true));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/notes.txt")), QByteArray("notes"));
        QCOMPARE(liste1(), (QStringList{"plan.txt", "zz.txt"}));
        QCOMPARE(texte("Nbfich2"), "0");

        // Another button copies too, and reads both lists again.
        QVERIFY(cliquerElement(list1(), "zz.txt", Qt::RightButton));
        QCOMPARE(lireOctets(natifD("Tavelinx/21/zz.txt")), QByteArray("zz"));
        QCOMPARE(liste1(), QStringList{"plan.txt"});
        QCOMPARE(texte("Nbfich2"), "2");
        QCOMPARE(textes(file2()), (QStringList{"notes.txt", "zz.txt"}));
        QCOMPARE(date(natifD("Tavelinx/21/zz.txt")), date(natifC("Tavelinx/21/zz.txt")));
        VERIFIER_DIALOGUES();
    }

    // ---- Leaving ----------------------------------------------------------------

    void caseDeFermeture()
    {
        ouvrir("C:\\Tavelinx\\21", "D:\\Tavelinx\\21");
        QVERIFY(ouvrirDossier(dir1(), "C:\\Tavelinx"));
        s->close();
        attendreFermeture();
        QVERIFY(principale->isVisible());
        QCOMPARE(fermetures, 1);
        QCOMPARE(ouvertures, 1);
        // The folders are not saved.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "CheminSurv1"), "C:\\Tavelinx\\21");
    }

    void dossierEnregistreDisparu()
    {
        ouvrir("C:\\Disparu", "D:\\Tavelinx\\21");
        // The lists stay where they started; the base is closed all the same.
        QVERIFY(dir1()->chemin() != "C:\\Disparu");
        QCOMPARE(dir1()->chemin(), dir2()->chemin());
        QCOMPARE(fermetures, 1);
        QVERIFY(liste1().isEmpty());
        VERIFIER_DIALOGUES();
    }

    // ---- The main window's launcher ----------------------------------------------

    void lanceurDeLaFenetrePrincipale()
    {
        ModeAffichageSimule affichage;
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "TextVisible", "Non");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminSurv1", "C:\\Tavelinx\\21");
        ReglagesRegistre::courant().EcritReglage(app, "Chemin", "CheminSurv2", "D:\\Tavelinx\\21");
        fichier(natifC("Tavelinx/21/V1"), "un");
        {
            Organisate f;
            QVERIFY(f.demarrer());
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* maj = f.findChild<QPushButton*>("Maj");
            QVERIFY(maj);
            QCOMPARE(maj->text(), "Mise à jour");
            QCOMPARE(maj->toolTip(), "Pour les mises à jour entre disque dur, disquette Zip ou réseau.");
            clicCadrePlus(&f, "Maj");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<Surv*>(w))
                    s = outil;
            QVERIFY(s);
            QVERIFY(!f.findChild<Surv*>());
            QVERIFY(!f.isVisible());
            QVERIFY(s->isVisible());
            QVERIFY(s->isWindow());
            QCOMPARE(s->windowTitle(), "Mise à Jour");
            QVERIFY(s->windowState() & Qt::WindowMaximized);
            QCOMPARE(s->windowIcon().cacheKey(), maj->icon().cacheKey());
            QCOMPARE(liste1(), QStringList{"V1"});
            clic("Command1");
            attendreFermeture();
            QVERIFY(f.isVisible());
            // Opened again, the tool goes with the main window.
            clicCadrePlus(&f, "Maj");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<Surv*>(w); outil && outil->isVisible())
                    s = outil;
            QVERIFY(s);
        }
        QVERIFY(s.isNull());
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
        VERIFIER_DIALOGUES();
    }

    // With a course open in the main window, "Mise à jour" compares from
    // that course's views folder, whatever folder was kept from its last use.
    void ouvertSurLeCoursOuvert()
    {
        ModeAffichageSimule affichage;
        ModeAffichage::installer(&affichage);
        Ecran::fixer(QSize(1280, 1024));
        auto& r = ReglagesRegistre::courant();
        r.EcritReglage(app, "Chemin", "TextVisible", "Non");
        r.EcritReglage(app, "Chemin", "CheminOrg", "C:\\Cours");
        r.EcritReglage(app, "Chemin", "CheminSurv1", "C:\\Ailleurs");
        r.EcritReglage(app, "Chemin", "CheminSurv2", "D:\\Tavelinx\\21");
        fichier(natifC("Ailleurs/AUTRE"), "autre");
        fichier(natifC("Tavelinx/21/V1"), "un");
        fichier(natifC("Cours/22 Freins.SQD"), "C:\\Tavelinx\\21\r\nV1\r\n");
        {
            Organisate f;
            QVERIFY(f.demarrer());
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(cliquerElement(f.centralWidget()->findChild<ListeFichiers*>("File1"), "22 Freins.SQD"));
            clicCadrePlus(&f, "Maj");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* outil = qobject_cast<Surv*>(w); outil && outil->isVisible())
                    s = outil;
            QVERIFY(s);
            QCOMPARE(liste1(), QStringList{"V1"});
            QCOMPARE(c<ListeDossiers>("Dir1")->chemin(), "C:\\Tavelinx\\21");
            clic("Command1");
            attendreFermeture();
        }
        ModeAffichage::installer(nullptr);
        Ecran::liberer();
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstSurv)
#include "tst_surv.moc"
