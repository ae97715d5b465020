// The shared helpers: text replacement, file-exists test, web download and
// the trash.
#include "DialoguesScriptes.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "EnvoieCorbeille.h"
#include "ExisteFichier.h"
#include "RemplaceTexte.h"
#include "ServeurBoucle.h"
#include "ServeurMuet.h"
#include "Telecharger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <stdexcept>
#include <thread>

using namespace FichiersTest;

class TstAidesPartagees : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from a new environment with the scripted dialogs reset, so a file or an
    // expected answer left by one test cannot decide the next.
    void init()
    {
        EnvironnementTest::nouveau();
        DialoguesScriptes::installes().reinitialiser();
    }

    // The start is 1-based and the text before it is dropped from the result, a count of -1
    // replaces every occurrence, and mode 1 ignores letter case where 0 does not. For example
    // "abcabc" from 3 keeps "cabc", whose one b becomes XX: "caXXc".
    void remplaceTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("cherche");
        QTest::addColumn<QString>("remplace");
        QTest::addColumn<int>("debut");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("séparateurs") << "\\21\\V0102" << "\\" << "/" << 1 << -1 << 0 << "/21/V0102";
        QTest::newRow("début au-delà d'une occurrence") << "abcabc" << "b" << "XX" << 3 << -1 << 0 << "caXXc";
        // The search resumes after each inserted text, so each of the three a becomes aa once,
        // giving six letters and no endless loop.
        QTest::newRow("texte inséré jamais relu") << "aaa" << "a" << "aa" << 1 << -1 << 0 << "aaaaaa";
        // Only the first two of three are replaced: aa, aa, then the last a as it was.
        QTest::newRow("deux remplacements") << "aaa" << "a" << "aa" << 1 << 2 << 0 << "aaaaa";
        QTest::newRow("cherché plus long que le texte") << "ab" << "abc" << "X" << 1 << -1 << 0 << "ab";
        // Here a count of zero replaces every occurrence, as -1 does.
        QTest::newRow("compte zéro remplace tout") << "a-a-a" << "-" << "+" << 1 << 0 << 0 << "a+a+a";
        QTest::newRow("début négatif vaut 1") << "xyx" << "x" << "z" << -4 << -1 << 0 << "zyz";
        QTest::newRow("casse exacte") << "Vue vue" << "VUE" << "P" << 1 << -1 << 0 << "Vue vue";
        QTest::newRow("sans égard à la casse") << "Vue vue" << "VUE" << "P" << 1 << -1 << 1 << "P P";
        // A start past the end leaves nothing of the text, so the answer is empty rather than the
        // text unchanged.
        QTest::newRow("début après la fin") << "abc" << "a" << "z" << 10 << -1 << 0 << "";
        QTest::newRow("remplacement vide") << "a.b.c" << "." << "" << 1 << -1 << 0 << "abc";
    }
    void remplaceTexte()
    {
        QFETCH(QString, texte);
        QFETCH(QString, cherche);
        QFETCH(QString, remplace);
        QFETCH(int, debut);
        QFETCH(int, nombre);
        QFETCH(int, mode);
        QFETCH(QString, attendu);
        QCOMPARE(RemplaceTexte(texte, cherche, remplace, debut, nombre, mode), attendu);
    }

    void remplaceTexteSansCherche()
    {
        // An empty search string is refused with std::invalid_argument instead of giving an
        // answer.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RemplaceTexte("abc", "", "x"));
    }

    // Only a visible regular file counts. Folders and names starting with a dot answer false even
    // when a joker matches them, and paths match without regard to letter case, in either
    // separator form.
    void existeFichier_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("existe");
        QTest::newRow("fichier") << "C:\\Tavelinx\\21\\V0101" << true;
        QTest::newRow("autre casse") << "c:\\TAVELINX\\21\\v0101" << true;
        QTest::newRow("chemin natif") << "<C>/Tavelinx/21/V0101" << true;
        QTest::newRow("joker étoile") << "C:\\Tavelinx\\21\\*.sys" << true;
        QTest::newRow("joker sans égard à la casse") << "C:\\Tavelinx\\21\\*.SYS" << true;
        QTest::newRow("joker point d'interrogation") << "C:\\Tavelinx\\21\\V010?" << true;
        QTest::newRow("joker sans fichier") << "C:\\Tavelinx\\21\\*.doc" << false;
        QTest::newRow("dossier") << "C:\\Tavelinx\\21" << false;
        QTest::newRow("dossier par joker") << "C:\\Tavelinx\\2*" << false;
        QTest::newRow("fichier caché") << "C:\\Tavelinx\\21\\.cache" << false;
        QTest::newRow("fichier caché par joker") << "C:\\Tavelinx\\21\\.c*" << false;
        QTest::newRow("absent") << "C:\\Tavelinx\\21\\V9999" << false;
        QTest::newRow("dossier absent") << "C:\\Absent\\*" << false;
        QTest::newRow("lecteur inconnu") << "Q:\\x" << false;
        QTest::newRow("vide") << "" << false;
    }
    void existeFichier()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, existe);
        // The three files every row is checked against: a plain one, one matched by *.sys and a
        // hidden one.
        ecrireOctets(natifC("Tavelinx/21/V0101"), "x");
        ecrireOctets(natifC("Tavelinx/21/config.sys"), "x");
        ecrireOctets(natifC("Tavelinx/21/.cache"), "x");
        // The <C> mark becomes the native folder that plays drive C, so that row checks a path
        // already in native form.
        chemin.replace("<C>", EnvironnementTest::racineC());
        QCOMPARE(ExisteFichier(chemin), existe);
    }

    void telecharger()
    {
        QTemporaryDir site;
        // A 200000-byte file is served from a temporary folder by a loopback web server. The
        // destination is a Windows path under C.
        ecrireOctets(site.filePath("Tavelinx/21/V0102"), QByteArray(200000, 'v'));
        const auto serveur = ServeurBoucle::web(site.path());
        QVERIFY(serveur);
        const QString local = "C:\\Temp\\V0102";
        QDir().mkpath(natifC("Temp"));

        // A good address gives the file.
        QVERIFY(Telecharger(serveur->url() + "Tavelinx/21/V0102", local));
        QCOMPARE(lireOctets(natifC("Temp/V0102")), QByteArray(200000, 'v'));

        // A bad one answers false and leaves no file, not even the old one.
        QVERIFY(!Telecharger(serveur->url() + "Tavelinx/21/ABSENT", local));
        QVERIFY(!QFile::exists(natifC("Temp/V0102")));
        // The old content is written again, so the refused connection that follows is also seen
        // removing a file it did not write.
        ecrireOctets(natifC("Temp/V0102"), "ancien");
        QVERIFY(!Telecharger("http://127.0.0.1:1/rien", local));
        QVERIFY(!QFile::exists(natifC("Temp/V0102")));
        // Nothing else is left in the folder.
        QCOMPARE(QDir(natifC("Temp")).entryList(QDir::Files | QDir::Hidden), QStringList{});
        // Only web and FTP addresses are fetched.
        ecrireOctets(natifC("secret"), "s");
        QVERIFY(!Telecharger("file://" + natifC("secret"), local));
        // A destination on an unknown drive is refused too, even with a good address.
        QVERIFY(!Telecharger(serveur->url() + "x", "Q:\\V0102"));
    }

    void telechargerSansReponse()
    {
        // A server that takes connections and counts them but never answers.
        ServeurMuet muet;
        QVERIFY(muet.port() > 0);
        QDir().mkpath(natifC("Temp"));
        ecrireOctets(natifC("Temp/V0102"), "ancien");
        // A server that never answers: given up after the stall time-out.
        Telechargement::Options o;
        // Short connection and stall limits make the give-up come quickly. Exactly one connection
        // shows the helper did not try again.
        o.connexion = 2;
        o.blocage = 1;
        QVERIFY(!Telecharger(muet.url() + "Tavelinx/21/V0102", "C:\\Temp\\V0102", o));
        QCOMPARE(muet.connexions(), 1);
        // Abandoned from another thread, well before its time-outs.
        std::atomic<bool> abandon{false};
        // The stall limit is raised so that only the abandon flag can end this second attempt
        // early.
        o.blocage = 600;
        o.abandon = &abandon;
        std::thread t([&] {
            // Once the download waits on the server.
            muet.attendreConnexions(2);
            abandon = true;
        });
        QVERIFY(!Telecharger(muet.url() + "Tavelinx/21/V0102", "C:\\Temp\\V0102", o));
        t.join();
        // The second connection is this attempt's own, so it ended on the flag and not by
        // reconnecting.
        QCOMPARE(muet.connexions(), 2);
        // Neither the old file nor any partial download is left.
        QCOMPARE(QDir(natifC("Temp")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    void envoieCorbeille()
    {
        ecrireOctets(natifC("Tavelinx/21/V0101"), "vue");
        DialoguesScriptes& d = DialoguesScriptes::installes();
        // An empty path answers false. The scripted answers are set only after it.
        QVERIFY(!EnvoieCorbeille(""));
        // The scripted No to the question naming V0101 makes the helper answer false and keep the
        // file.
        d.attendreMessage("V0101", Dialogues::Reponse::Non);
        QVERIFY(!EnvoieCorbeille("C:\\Tavelinx\\21\\V0101"));
        QVERIFY(QFile::exists(natifC("Tavelinx/21/V0101")));
        d.attendreMessage("dans la Corbeille", Dialogues::Reponse::Oui);
        // The path matches without regard to letter case, and the scripted Yes lets the file be
        // moved.
        QVERIFY(EnvoieCorbeille("c:\\tavelinx\\21\\v0101"));
        VERIFIER_DIALOGUES();
        QCOMPARE(d.vues.last().icone, Dialogues::Icone::Question);
        QVERIFY(!QFile::exists(natifC("Tavelinx/21/V0101")));
        // The trash follows the freedesktop layout under the generic data folder: the file under
        // files/ and its record under info/ with a .trashinfo suffix.
        const QString corbeille = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
        QCOMPARE(lireOctets(corbeille + "/files/V0101"), QByteArray("vue"));
        QVERIFY(QFile::exists(corbeille + "/info/V0101.trashinfo"));
        // A missing file: nothing asked, nothing done.
        QVERIFY(!EnvoieCorbeille("C:\\Tavelinx\\21\\V0101"));
        VERIFIER_DIALOGUES();
    }
};

TAVELINX_TEST_MAIN(TstAidesPartagees)
#include "tst_aides_partagees.moc"
