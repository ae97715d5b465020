// What the author types into the designer's main window is never lost: view
// names typed quickly and inserted one after the other with the button's
// mnemonic, while the views take long to decode; the view-text editor once
// another course is opened.
#include "EssaiEditeur.h"

#include <QBuffer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QLineEdit>

using namespace FichiersTest;

class TstSaisieConcepteur : public EssaiEditeur {
    Q_OBJECT

    // A view that takes a while to decode: a large picture of noise.
    static QByteArray vueLente()
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        quint32 graine = 12345;
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                graine = graine * 1664525u + 1013904223u;
                ligne[x] = graine | 0xFF000000u;
            }
        }
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG", 0);
        return octets;
    }

    QStringList entrees()
    {
        QStringList liste;
        for (int i = 0; i < list1()->count(); ++i)
            liste.append(list1()->item(i)->text());
        return liste;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
        installerAffichage();
    }
    void cleanupTestCase() { retirerAffichage(); }
    void init() { preparer(); }
    void cleanup()
    {
        VERIFIER_DIALOGUES();
        nettoyer();
    }

    // "3201" Alt+I "3202" Alt+I ... at 100 ms a key, into the box where the
    // keyboard is, each view taking long to decode: the keys come at their
    // own pace, as from a keyboard, and wait in the window's queue while a
    // view decodes. Every name becomes its own line of the course, in the
    // order typed.
    void nomsTapesVite()
    {
        QStringList noms;
        const QByteArray lente = vueLente();
        for (int i = 1; i <= 10; ++i) {
            noms.append(QStringLiteral("32%1").arg(i, 2, 10, QChar(u'0')));
            ecrireOctets(natifC("Tavelinx/21/" + noms.last()), lente);
        }
        demarrer();
        if (QTest::currentTestFailed())
            return;
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        auto* text2 = c<QLineEdit>("Text2");
        text2->setFocus();
        QCOMPARE(QApplication::focusWidget(), text2);

        struct Touche {
            Qt::Key cle;
            Qt::KeyboardModifiers modificateurs;
        };
        QList<Touche> touches;
        for (const QString& nom : noms) {
            for (const QChar chiffre : nom)
                touches.append({Qt::Key(Qt::Key_0 + chiffre.digitValue()), Qt::NoModifier});
            touches.append({Qt::Key_I, Qt::AltModifier});
        }
        // The typist strikes a key every 100 ms; each key is sent to the
        // widget that has the keyboard when the window's thread gets to it.
        std::unique_ptr<QThread> typiste(QThread::create([&touches] {
            QTimer cadence;
            QEventLoop boucle;
            qsizetype suivante = 0;
            QObject::connect(&cadence, &QTimer::timeout, &boucle, [&] {
                if (suivante == touches.size() || QThread::currentThread()->isInterruptionRequested()) {
                    boucle.quit();
                    return;
                }
                const Touche t = touches.at(suivante++);
                QMetaObject::invokeMethod(
                    qApp, [t] { QTest::keyClick(QApplication::focusWidget(), t.cle, t.modificateurs); },
                    Qt::QueuedConnection);
            });
            cadence.start(100);
            boucle.exec();
        }));
        typiste->start();
        // A test that ends early stops the typist first.
        const auto arret = qScopeGuard([&typiste] {
            typiste->requestInterruption();
            typiste->wait();
        });
        QTRY_VERIFY_WITH_TIMEOUT(typiste->isFinished(), 90000);
        QTRY_COMPARE_WITH_TIMEOUT(entrees().size(), noms.size() + 3, 30000);
        QCOMPARE(entrees().mid(0, noms.size()), noms);
        QCOMPARE(entrees().mid(noms.size()), (QStringList{"V0101", "V0102", "V0103"}));
        QCOMPARE(text2->text(), QString());
    }

    // Another course opened: the editor shows nothing of the former course's
    // view and offers no save until a view is chosen; a toolbar image then
    // neither saves nor complains.
    void autreCoursOuvert()
    {
        ecrireOctets(natifC("Tavelinx/22 Train.SQD"), "C:\\Tavelinx\\21\r\nV0102\r\nV0103\r\n");
        demarrerSur("V0101");
        if (QTest::currentTestFailed())
            return;
        const QString stocke = texteStocke("V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QVERIFY(c<QPushButton>("Command18")->isVisible());
        const QStringList avant = tampons();
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), "22 Train.SQD"));
        QCOMPARE(list1()->count(), 2);
        QCOMPARE(textA()->toPlainText(), QString());
        QVERIFY(!c<QPushButton>("Command18")->isVisible());
        QVERIFY(!c<QPushButton>("Command19")->isVisible());
        selectionne(0, 0);
        if (c<QLabel>("RTB(0)")->isVisible())
            appuie(0);
        VERIFIER_DIALOGUES();
        QCOMPARE(tampons(), avant);
        QCOMPARE(texteStocke("V0101"), stocke);
        // A view chosen: its own text and its save again.
        choisir("V0103");
        QVERIFY(c<QPushButton>("Command19")->isVisible());
        QVERIFY(!c<QPushButton>("Command18")->isVisible());
    }
};

TAVELINX_TEST_MAIN(TstSaisieConcepteur)
#include "tst_saisie_concepteur.moc"
