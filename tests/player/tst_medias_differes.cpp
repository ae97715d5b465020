// Qt Multimedia is opened at the first film or sound, not before: the
// player's window is built on a course and shows its first view with no
// library of Qt Multimedia in the process (read from /proc/self/maps); the
// first film given to the `Film` control opens the media module and its
// player appears inside the control; the first sound goes through the
// module's player. A module that cannot be opened leaves films and sounds
// silent: the course goes on, one line on stderr says why, once, and the
// film area shows that line. The cases
// run in this order, in one process (a module once open stays open).
#include "CoursDEssai.h"
#include "ImagesDEssai.h"
#include "JoueurSons.h"
#include "LecteurFilmDiffere.h"
#include "ModuleMedias.h"

#include <QFile>
#include <QLabel>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

using namespace CoursDEssai;

namespace {
bool multimediaCharge()
{
    QFile cartes(QStringLiteral("/proc/self/maps"));
    return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("libQt6Multimedia");
}

// The player on a view, a film and a view, the real film control in it.
std::unique_ptr<MonLatte> demarrerSurUneVue()
{
    preparer();
    LecteurFilm::installerFabrique({});
    reglage("Configuration", "WEB", "0");
    ImagesDEssai::ecrire(natifC("Tavelinx/21/V0101"), QSize(400, 300), Qt::red, Qt::blue);
    ecrireCoursDe({"V0101", "FILM C:\\Films\\absent.avi", "V0102"});
    auto m = demarrer({coursW});
    attendreImages(m);
    controle<QTimer>(m, "Timer1")->stop();
    return m;
}
}

class TstMediasDifferes : public QObject {
    Q_OBJECT
    JoueurSons* m_enregistreur = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!multimediaCharge());
        m_enregistreur = &JoueurSons::courant();
    }
    void cleanup()
    {
        JoueurSons::installer(m_enregistreur);
        FilmEnregistre::installer();
        VERIFIER_DIALOGUES();
    }

    void moduleAbsentFilmEtSonMuets()
    {
        QTemporaryDir vide;
        QVERIFY(vide.isValid());
        ModuleMedias::definirDossier(vide.path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Films et sons indisponibles")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Films et sons indisponibles")));
        const auto m = demarrerSurUneVue();
        auto* film = controle<LecteurFilmDiffere>(m, "Film");
        QVERIFY(film);
        m->AllerA(1);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "Film");
        QVERIFY(film->isVisible());
        QVERIFY(!film->reel());
        QVERIFY(!film->findChild<QToolButton*>());
        // The film area says why, in plain text, over all of it.
        auto* raison = film->findChild<QLabel*>(QStringLiteral("MediasIndisponibles"));
        QVERIFY(raison);
        QVERIFY(raison->isVisible());
        QCOMPARE(raison->textFormat(), Qt::PlainText);
        QVERIFY2(raison->text().startsWith(QStringLiteral("Films et sons indisponibles : ")),
                 qPrintable(raison->text()));
        QVERIFY2(raison->text().contains(ModuleMedias::nomFichier()), qPrintable(raison->text()));
        QCOMPARE(raison->geometry(), film->rect());
        QCOMPARE(ModuleMedias::erreur(), raison->text());
        JoueurSons::installer(nullptr);
        JoueurSons::courant().jouer(natifC("Tavelinx/bip.wav"));
        m->AllerA(2);
        attendreImages(m);
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0102");
        QVERIFY(film->isHidden());
        QVERIFY(!ModuleMedias::charge());
        QVERIFY(!multimediaCharge());
    }

    void chargeAuPremierFilm()
    {
        ModuleMedias::definirDossier(QStringLiteral(TAVELINX_BIN_DIR));
        const auto m = demarrerSurUneVue();
        QTRY_VERIFY(!controle<QLabel>(m, "Vue")->pixmap().isNull());
        QCOMPARE(controle<QLabel>(m, "Page")->text(), "V0101");
        QVERIFY2(!multimediaCharge(), "Qt Multimedia chargé avant le premier film");
        QVERIFY(!ModuleMedias::charge());
        auto* film = controle<LecteurFilmDiffere>(m, "Film");
        QVERIFY(film);
        QVERIFY(!film->reel());

        m->AllerA(1);
        attendreImages(m);
        QVERIFY(ModuleMedias::charge());
        QVERIFY(multimediaCharge());
        QVERIFY(film->reel());
        QWidget* reel = film->reel()->widget();
        QCOMPARE(reel->parentWidget(), film);
        QVERIFY(reel->isVisible());
        QCOMPARE(reel->geometry(), film->rect());
        QVERIFY(!film->findChild<QLabel*>(QStringLiteral("MediasIndisponibles")));
        // The module's player: its bar and buttons, none taking the keyboard.
        QVERIFY(film->findChild<QSlider*>(QStringLiteral("BarreDefilement")));
        for (const char* nom : {"Lecture", "Arret"}) {
            auto* bouton = film->findChild<QToolButton*>(QLatin1StringView(nom));
            QVERIFY2(bouton, nom);
            QCOMPARE(bouton->focusPolicy(), Qt::NoFocus);
        }
        // It follows the control's geometry.
        film->resize(200, 150);
        QCOMPARE(reel->geometry(), QRect(0, 0, 200, 150));
        m->AllerA(2);
        attendreImages(m);
        QVERIFY(film->isHidden());
    }

    void sonParLeModule()
    {
        ModuleMedias::definirDossier(QStringLiteral(TAVELINX_BIN_DIR));
        JoueurSons::installer(nullptr);
        const QString son = natifC("Tavelinx/bip.wav");
        JoueurSons::courant().jouer(son);
        QVERIFY(ModuleMedias::charge());
        // The module's player made a sound effect of that file.
        const QObjectList enfants = QCoreApplication::instance()->children();
        const auto effet = std::find_if(enfants.begin(), enfants.end(), [&](QObject* o) {
            return qstrcmp(o->metaObject()->className(), "QSoundEffect") == 0
                   && o->property("source").toUrl() == QUrl::fromLocalFile(son);
        });
        QVERIFY(effet != enfants.end());
        // The effect reads its file in a thread of Qt Multimedia's own: the
        // test ends once it is read (here, found missing), since Qt
        // Multimedia 6.4 leaves behind, at the program's exit, what it made
        // for a file it is still reading.
        const QMetaProperty etat = (*effet)->metaObject()->property(
            (*effet)->metaObject()->indexOfProperty("status"));
        QTRY_VERIFY(QByteArrayList({"Ready", "Error"})
                        .contains(etat.enumerator().valueToKey(etat.read(*effet).toInt())));
    }
};

TAVELINX_TEST_MAIN(TstMediasDifferes)
#include "tst_medias_differes.moc"
