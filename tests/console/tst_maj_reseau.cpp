// The copy of the user's network text database over his local one, through
// the console window: the hour rule, the names rule, the configuration
// verdict, the copy made whole (also when the console ends during the copy,
// which it does not wait for), the console's own reading waited for, a base
// held by another program, and the console given back by "Retour".
#include "ConsoleDEssai.h"
#include "AppelsPieges.h"
#include "BaseTexte.h"
#include "FilsActifs.h"
#include "FinAvecEssai.h"
#include "LecteursBase.h"
#include "MAJ.h"
#include "VerrouBase.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <memory>

using namespace ConsoleDEssai;

namespace {
QDateTime le14(int h, int m)
{
    return QDateTime(QDate(2026, 12, 14), QTime(h, m));
}
bool daterFichier(const QString& chemin, const QDateTime& quand)
{
    QFile fichier(BaseTexte::natif(chemin));
    return fichier.open(QIODevice::ReadWrite) && fichier.setFileTime(quand, QFileDevice::FileModificationTime);
}
}

class TstMajReseau : public QObject {
    Q_OBJECT

    std::unique_ptr<Instructeur> f;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }

    MAJ* ouvrir()
    {
        position("21", "V101", 4, "V102", 1);
        f = demarrerSansSuivi();
        tic(*f);
        f->show();
        return ouvrirMaj();
    }
    MAJ* ouvrirMaj()
    {
        f->MMAJ_Click();
        auto* fenetre = f->findChild<MAJ*>();
        return fenetre && !f->isVisible() && fenetre->isVisible() ? fenetre : nullptr;
    }
    // A network base at `source` (Windows form), another text than the local one.
    static void reseau(const QString& source)
    {
        const QString natif = BaseTexte::natif(source);
        QDir().mkpath(QFileInfo(natif).absolutePath());
        QVERIFY(FabriqueBaseTexte::creer(natif, {{"21", {{"V101", FabriqueBaseTexte::rtf("Texte du réseau")}}}},
                                         QStringLiteral("15/12/2026 à 08:00:00")));
        UtilisateursConsole::ecrit(QStringLiteral("BDres"), 1, source);
    }

private Q_SLOTS:
    void init()
    {
        classe();
        vueLocale(2);
    }
    void cleanup()
    {
        f.reset();
        RechercheTexte::PassageLecture::fixer({});
        VERIFIER_DIALOGUES();
    }

    void verdict_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QDateTime>("dateSource");
        QTest::addColumn<QDateTime>("dateLocale");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("copie");
        const QString d = QStringLiteral("D:\\Commun\\TextSQD.mdb");
        QTest::newRow("même heure") << d << le14(10, 59) << le14(10, 30) << "Base source identique ou antérieure" << false;
        QTest::newRow("heure suivante") << d << le14(11, 0) << le14(10, 59) << "Configuration Normalle" << true;
        QTest::newRow("plus ancienne") << d << le14(9, 0) << le14(10, 59) << "Base source identique ou antérieure" << false;
        QTest::newRow("autre nom") << QStringLiteral("D:\\Commun\\TextXYZ.mdb") << le14(12, 0) << le14(10, 0)
                                   << "Problème de noms de fichiers" << false;
        QTest::newRow("C majuscule") << QStringLiteral("C:\\Reseau\\TextSQD.mdb") << le14(12, 0) << le14(10, 0)
                                     << "Configuration Bizarre" << true;
        QTest::newRow("c minuscule") << QStringLiteral("c:\\Reseau\\TextSQD.mdb") << le14(12, 0) << le14(10, 0)
                                     << "Configuration Normalle" << true;
    }
    void verdict()
    {
        QFETCH(QString, source);
        QFETCH(QDateTime, dateSource);
        QFETCH(QDateTime, dateLocale);
        QFETCH(QString, verdict);
        QFETCH(bool, copie);
        reseau(source);
        QVERIFY(daterFichier(source, dateSource));
        QVERIFY(daterFichier(programmes + "\\TextSQD.mdb", dateLocale));
        MAJ* fenetre = ouvrir();
        QVERIFY(fenetre);
        QCOMPARE(nomme<QLabel>(*fenetre, "Label17")->text(), verdict);
        QCOMPARE(nomme<QPushButton>(*fenetre, "Command3")->isEnabled(), copie);
        QCOMPARE(nomme<QLabel>(*fenetre, "Label9")->text(), programmes + "\\TextSQD.mdb");
        QCOMPARE(nomme<QLabel>(*fenetre, "Label6")->text(), source);
        if (copie) {
            QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command3"), Qt::LeftButton);
            QTRY_COMPARE(nomme<QLabel>(*fenetre, "Label17")->text(), QStringLiteral("Mise à jour effectuée !"));
            QVERIFY(!nomme<QPushButton>(*fenetre, "Command3")->isEnabled());
            QCOMPARE(lireOctets(natifProgrammes("TextSQD.mdb")), lireOctets(BaseTexte::natif(source)));
        }
        // "Retour": the console back on its base, reading the new text.
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(!f->findChild<MAJ*>());
        QVERIFY(f->isVisible());
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextSQD.mdb");
        f->Text1_Click();
        QVERIFY(attendreTexte(*f));
        QCOMPARE(controles(*f).Text1->toPlainText().trimmed(), copie ? QStringLiteral("Texte du réseau") : texteVue(1));
    }

    // The console's own text still on its way (its read held inside, the
    // base open on the reading thread) when the trainer asks for the update
    // and copies at once: the update window shows without waiting for the
    // reading, and the copy waits for the reading to leave the base before
    // it takes a base still in use for another user's. Held by another
    // program, or by a reading that outlasts the copy's wait, the base is
    // refused and left whole.
    void lectureEnCours_data()
    {
        QTest::addColumn<bool>("autreProgramme");
        // The reading ends while the copy waits for it (else once refused).
        QTest::addColumn<bool>("lectureFinie");
        QTest::addColumn<bool>("copie");
        QTest::newRow("lecture de la console") << false << true << true;
        QTest::newRow("autre programme") << true << true << false;
        QTest::newRow("lecture sans fin") << false << false << false;
        QTest::newRow("autre programme, lecture sans fin") << true << false << false;
    }
    void lectureEnCours()
    {
        QFETCH(bool, autreProgramme);
        QFETCH(bool, lectureFinie);
        QFETCH(bool, copie);
        const QString source = QStringLiteral("D:\\Commun\\TextSQD.mdb");
        reseau(source);
        QVERIFY(daterFichier(source, le14(12, 0)));
        QVERIFY(daterFichier(programmes + "\\TextSQD.mdb", le14(10, 0)));
        const QString local = natifProgrammes("TextSQD.mdb");
        const QByteArray avant = lireOctets(local);
        position("21", "V101", 4, "V102", 1);
        f = demarrerSansSuivi();
        tic(*f);
        f->show();
        QVERIFY(VerrouBase::baseEnUsage(local));
        QProcess autre;
        if (autreProgramme) {
            FinAvecEssai::lier(autre);
            autre.start(TAVELINX_BIN_DIR "/lecteur_base", {local});
            QVERIFY(autre.waitForStarted(30000));
            QTRY_VERIFY_WITH_TIMEOUT(autre.canReadLine() || autre.state() == QProcess::NotRunning, 30000);
            QCOMPARE(autre.readLine().trimmed(), QByteArray("ouverte"));
        }
        const auto loquet = FilsActifs::Loquet::nouveau();
        // A failed check lets the reading go too.
        const auto lacher = qScopeGuard([loquet] { loquet->ouvrir(); });
        RechercheTexte::PassageLecture::fixer([loquet](const RequeteTexte&) { loquet->tenir(); });
        f->Text1_Click();
        f->suivi()->minuterie()->stop();
        QTRY_COMPARE(loquet->tenus(), 1);
        QVERIFY(!LecteursBase::attendreDepart(local, 0));
        MAJ* fenetre = ouvrirMaj();
        QVERIFY(fenetre);
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command3"), Qt::LeftButton);
        if (lectureFinie) {
            QTRY_VERIFY(LecteursBase::attentes() > 0 || !fenetre->copieEnCours());
            loquet->ouvrir();
        }
        QTRY_COMPARE_WITH_TIMEOUT(nomme<QLabel>(*fenetre, "Label17")->text(),
                                  copie ? QStringLiteral("Mise à jour effectuée !")
                                        : QStringLiteral("Base utilisée par un autre utilisateur"),
                                  30000);
        loquet->ouvrir();
        QCOMPARE(dialogues().bips, copie ? 0 : 1);
        QCOMPARE(lireOctets(local), copie ? lireOctets(BaseTexte::natif(source)) : avant);
        if (autreProgramme) {
            autre.closeWriteChannel();
            QVERIFY(autre.waitForFinished(30000));
            QCOMPARE(autre.exitCode(), 0);
        }
        RechercheTexte::PassageLecture::fixer(nullptr);
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(!f->findChild<MAJ*>());
        f->Text1_Click();
        f->suivi()->minuterie()->stop();
        QVERIFY(attendreTexte(*f));
        QCOMPARE(controles(*f).Text1->toPlainText().trimmed(), copie ? QStringLiteral("Texte du réseau") : texteVue(1));
    }

    // While the copy runs, the pointer is the hourglass and the window
    // stays (neither "Retour" nor its close button leaves it); then the
    // normal pointer comes back.
    void sablierPendantLaCopie()
    {
        const QString source = QStringLiteral("D:\\Commun\\TextSQD.mdb");
        reseau(source);
        QVERIFY(daterFichier(source, le14(12, 0)));
        QVERIFY(daterFichier(programmes + "\\TextSQD.mdb", le14(10, 0)));
        MAJ* fenetre = ouvrir();
        QVERIFY(fenetre);
        QVERIFY(!QGuiApplication::overrideCursor());
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command3"), Qt::LeftButton);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QVERIFY(!nomme<QPushButton>(*fenetre, "Command2")->isEnabled());
        fenetre->close();
        QVERIFY(f->findChild<MAJ*>() && fenetre->isVisible());
        QTRY_COMPARE(nomme<QLabel>(*fenetre, "Label17")->text(), QStringLiteral("Mise à jour effectuée !"));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(nomme<QPushButton>(*fenetre, "Command2")->isEnabled());
        QCOMPARE(lireOctets(natifProgrammes("TextSQD.mdb")), lireOctets(BaseTexte::natif(source)));
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command2"), Qt::LeftButton);
        QTRY_VERIFY(!f->findChild<MAJ*>());
    }

    // The console ended while the copy is held at its flush: the end does
    // not wait for it; let go, the copy ends on its own and the local base
    // is the network one, whole.
    void finPendantLaCopie()
    {
        const QString source = QStringLiteral("D:\\Commun\\TextSQD.mdb");
        reseau(source);
        QVERIFY(daterFichier(source, le14(12, 0)));
        QVERIFY(daterFichier(programmes + "\\TextSQD.mdb", le14(10, 0)));
        MAJ* fenetre = ouvrir();
        QVERIFY(fenetre);
        auto loquet = FilsActifs::Loquet::nouveau();
        AppelsPieges appels;
        appels.synchro = [loquet, local = natifProgrammes("TextSQD.mdb")](const QString& natif) {
            if (natif.startsWith(local))
                loquet->tenir();
            return 0;
        };
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command3"), Qt::LeftButton);
        QTRY_COMPARE(loquet->arrives(), 1);
        QVERIFY(FilsActifs::detruitSansAttendre(*loquet, [&] { f.reset(); }));
        QTRY_COMPARE(FilsActifs::orphelins(), 0);
        QCOMPARE(lireOctets(natifProgrammes("TextSQD.mdb")), lireOctets(BaseTexte::natif(source)));
    }

    // The local base held by another program: told, a beep, the base whole.
    void baseTenue()
    {
        const QString source = QStringLiteral("D:\\Commun\\TextSQD.mdb");
        reseau(source);
        QVERIFY(daterFichier(source, le14(12, 0)));
        QVERIFY(daterFichier(programmes + "\\TextSQD.mdb", le14(10, 0)));
        const QByteArray avant = lireOctets(natifProgrammes("TextSQD.mdb"));
        MAJ* fenetre = ouvrir();
        QVERIFY(fenetre);
        VerrouBase autre;
        QCOMPARE(autre.prendre(natifProgrammes("TextSQD.mdb"), VerrouBase::Genre::Partage), VerrouBase::Resultat::Pris);
        QTest::mouseClick(nomme<QPushButton>(*fenetre, "Command3"), Qt::LeftButton);
        QTRY_COMPARE(nomme<QLabel>(*fenetre, "Label17")->text(), QStringLiteral("Base utilisée par un autre utilisateur"));
        QCOMPARE(dialogues().bips, 1);
        QVERIFY(!nomme<QPushButton>(*fenetre, "Command3")->isEnabled());
        autre.rendre();
        QCOMPARE(lireOctets(natifProgrammes("TextSQD.mdb")), avant);
        // The title-bar button gives the console back too.
        fenetre->close();
        QTRY_VERIFY(!f->findChild<MAJ*>());
        QVERIFY(f->isVisible());
    }
};

TAVELINX_TEST_MAIN(TstMajReseau)
#include "tst_maj_reseau.moc"
