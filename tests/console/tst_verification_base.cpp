// The check of the console's text database against the server's copy,
// through the console window against a real loopback FTP server: the
// replacement offered only when the server's stamp is newer, the replaced
// base whole and readable, and a copy absent, cut short or not a text
// database, a refused login, No, or a base held by another program leaving
// the local base as it was.
#include "ConsoleDEssai.h"
#include "BaseTexte.h"
#include "ConnexionFTP.h"
#include "EtatFTP.h"
#include "Secrets.h"
#include "ServeurBoucle.h"
#include "ServeurCoursEssai.h"
#include "TamponMAJ.h"
#include "VerificationBase.h"
#include "VerrouBase.h"

#include <QAction>
#include <QDirIterator>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace ConsoleDEssai;

namespace {
const QString lecteur = QStringLiteral("Tavelinx");
const QString eleve = QStringLiteral("FichierEleve");
const QString identifiant = QStringLiteral("formateur");
const QString motDePasse = QStringLiteral("Base-Secret-42");
const QString tamponLocal = QStringLiteral("14/12/2026 à 08:15:00");
const QString copieServeur = QStringLiteral("Tavelinx/Vuzaz/Programmes/TextSQD.mdb");
const QString aJour = QStringLiteral("Base de donnée à jour !");
const QString recuperation = QStringLiteral("Récupération du fichier sur serveur Impossible");
const QString question = QStringLiteral("Votre base de donnée locale n'est pas à jour");
}

class TstVerificationBase : public QObject {
    Q_OBJECT

    std::unique_ptr<Instructeur> f;
    std::unique_ptr<QTemporaryDir> m_site;
    std::unique_ptr<ServeurBoucle> m_ftp;

    DialoguesScriptes& dialogues() { return DialoguesScriptes::installes(); }
    QString locale() { return natifProgrammes(QStringLiteral("TextSQD.mdb")); }
    QString surLeServeur() { return m_site->filePath(copieServeur); }

    void demarrerFtp(const QString& mdp = motDePasse)
    {
        m_ftp = ServeurBoucle::ftp(m_site->path(), identifiant, motDePasse);
        QVERIFY(m_ftp);
        ServeurCoursEssai::regler(m_ftp->hote(), identifiant, mdp);
    }
    // The server's copy: a text database with that stamp ("" for none).
    void copie(const QString& tampon)
    {
        ServeurCoursEssai::copieBase(surLeServeur(), "V101", "Texte du serveur", tampon);
    }
    void verifier()
    {
        position("21", "V101", 4, "V102", 1);
        f = demarrerSansSuivi();
        tic(*f);
        controles(*f).NVERIFBASE->trigger();
        QVERIFY(!controles(*f).Text4->isHidden());
        QCOMPARE(controles(*f).Frame3->title(), QStringLiteral("Mise à Jour Base de données."));
        QTRY_VERIFY_WITH_TIMEOUT(!f->verification()->occupe(), 20000);
    }
    // The local base as it was: whole, its stamp and text.
    void localIntacte()
    {
        QVERIFY(!BaseTexte::examiner(locale()));
        QCOMPARE(VerificationBase::tampon(locale()), LitTamponMAJ(tamponLocal));
    }

private Q_SLOTS:
    void initTestCase() { ConnexionFTP::delaisParDefaut() = {6000, 6000}; }
    void init()
    {
        classe();
        vueLocale(2);
        m_site = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        f.reset();
        m_ftp.reset();
        EtatFTP::programme().libererFTP();
        QCOMPARE(FichiersTest::temporairesRestants(), QStringList());
        VERIFIER_DIALOGUES();
    }

    // The stamps compared: only a newer server copy is offered, and Yes
    // puts it in the local base's place, whole; No leaves the local base.
    void comparaison_data()
    {
        QTest::addColumn<QString>("tampon");
        QTest::addColumn<bool>("offerte");
        QTest::addColumn<bool>("oui");
        QTest::newRow("une seconde plus tard, oui") << "14/12/2026 à 08:15:01" << true << true;
        QTest::newRow("une seconde plus tard, non") << "14/12/2026 à 08:15:01" << true << false;
        QTest::newRow("égales") << tamponLocal << false << false;
        QTest::newRow("plus ancienne") << "13/12/2026 à 23:00:00" << false << false;
        QTest::newRow("sans tampon") << "" << false << false;
    }
    void comparaison()
    {
        QFETCH(QString, tampon);
        QFETCH(bool, offerte);
        QFETCH(bool, oui);
        demarrerFtp();
        copie(tampon);
        if (offerte)
            dialogues().attendreMessage(question, oui ? DialoguesScriptes::Reponse::Oui : DialoguesScriptes::Reponse::Non);
        verifier();
        if (!offerte) {
            QCOMPARE(controles(*f).Text4->toPlainText(), aJour);
            // The result is drawn dark on the box's white, as typed text.
            QVERIFY(pixelsDeCouleur(controles(*f).Text4->viewport(), Qt::black) > 20);
            localIntacte();
            return;
        }
        if (!oui) {
            QCOMPARE(controles(*f).Text4->toPlainText(), QString());
            localIntacte();
            return;
        }
        QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral(" OK !!!"));
        QVERIFY(!BaseTexte::examiner(locale()));
        QCOMPARE(VerificationBase::tampon(locale()), LitTamponMAJ(tampon));
        QCOMPARE(lireOctets(locale()), lireOctets(surLeServeur()));
        // The console reads its texts from the new base.
        QCOMPARE(controles(*f).Data1->nomBase(), programmes + "\\TextSQD.mdb");
        f->Text1_Click();
        QVERIFY(attendreTexte(*f));
        QCOMPARE(controles(*f).Text1->toPlainText().trimmed(), QStringLiteral("Texte du serveur"));
    }

    // A server copy absent, cut short or not a text database: told, and
    // nothing offered nor replaced.
    void copieMauvaise_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("absente") << "absente";
        QTest::newRow("tronquée") << "tronquée";
        QTest::newRow("pas SQLite") << "texte";
    }
    void copieMauvaise()
    {
        QFETCH(QString, genre);
        demarrerFtp();
        if (genre == "tronquée") {
            copie("15/12/2026 à 09:00:00");
            QByteArray octets = lireOctets(surLeServeur());
            octets.truncate(octets.size() / 2);
            ecrireOctets(surLeServeur(), octets);
        } else if (genre == "texte") {
            QDir().mkpath(QFileInfo(surLeServeur()).absolutePath());
            ecrireOctets(surLeServeur(), QByteArray("pas une base\r\n").repeated(400));
        }
        verifier();
        QCOMPARE(controles(*f).Text4->toPlainText(), recuperation);
        localIntacte();
    }

    // A refused login: told; the local base stays.
    void connexionRefusee()
    {
        demarrerFtp(QStringLiteral("faux"));
        copie("15/12/2026 à 09:00:00");
        verifier();
        QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral("Impossible de se connecter"));
        localIntacte();
    }

    // The wait for the base to be free lets the window go on: a base let go
    // meanwhile (here from the window's own thread) is replaced without
    // asking anyone to close it.
    void baseLacheePendantLAttente()
    {
        demarrerFtp();
        copie("15/12/2026 à 09:00:00");
        VerrouBase autre;
        QCOMPARE(autre.prendre(locale(), VerrouBase::Genre::Partage), VerrouBase::Resultat::Pris);
        dialogues().attendreMessage(question, DialoguesScriptes::Reponse::Oui);
        QTimer lacher;
        lacher.setInterval(5);
        connect(&lacher, &QTimer::timeout, this, [this, &autre] {
            if (!dialogues().vues.isEmpty())
                autre.rendre();
        });
        lacher.start();
        verifier();
        QCOMPARE(controles(*f).Text4->toPlainText(), QStringLiteral(" OK !!!"));
        QCOMPARE(VerificationBase::tampon(locale()), LitTamponMAJ(QStringLiteral("15/12/2026 à 09:00:00")));
    }

    // Another program keeps the base open: asked to close it, then given
    // up; the local base stays.
    void baseTenue()
    {
        demarrerFtp();
        copie("15/12/2026 à 09:00:00");
        VerrouBase autre;
        QCOMPARE(autre.prendre(locale(), VerrouBase::Genre::Partage), VerrouBase::Resultat::Pris);
        dialogues().attendreMessage(question, DialoguesScriptes::Reponse::Oui);
        for (int i = 0; i < 3; ++i)
            dialogues().attendreMessage(QStringLiteral("Veuillez fermer l'application utilisant votre base de données"));
        verifier();
        QVERIFY(controles(*f).Text4->toPlainText().startsWith(QStringLiteral("Base utilisée")));
        autre.rendre();
        localIntacte();
    }
};

TAVELINX_TEST_MAIN(TstVerificationBase)
#include "tst_verification_base.moc"
