// Files from outside that are no ordinary file (a named pipe, a link to
// /dev/zero, a folder) or are far too big, where a course file, a list,
// notes or a view is expected: every reader refuses them at once, unread,
// and says why; an ordinary file of the same name still reads.
#include "ChargeurImage.h"
#include "Deroule.h"
#include "EnvironnementTest.h"
#include "FichierOrdinaire.h"
#include "FichierTexte.h"
#include "FichiersHostiles.h"
#include "FichiersTest.h"
#include "NotesServeur.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <future>

using namespace FichiersHostiles;

namespace {
QByteArray png(QColor couleur)
{
    QImage i(16, 12, QImage::Format_RGB32);
    i.fill(couleur);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "PNG");
    return octets;
}

// What one reader made of the file: read or not, and the reason given.
struct Issue {
    bool lu = false;
    QString erreur;
};

Issue lire(const QString& lecteur, const QString& natif)
{
    Issue r;
    if (lecteur == u"texte") {
        r.lu = FichierTexte::lireLignes(natif, &r.erreur).has_value();
    } else if (lecteur == u"cours") {
        const Deroule::Lecture l = Deroule::lire(natif);
        r.lu = !l.illisible;
        r.erreur = l.erreur;
    } else if (lecteur == u"notes") {
        r.lu = NotesServeur::lireFichier(natif).has_value();
        r.erreur = QStringLiteral("-");
    } else if (lecteur == u"image") {
        r.lu = !ChargeurImage::charger(natif, &r.erreur).isNull();
    } else if (lecteur == u"image à la taille") {
        r.lu = !ChargeurImage::chargerALaTaille(
                    natif, [](const QSize&) { return QSize(8, 6); }, &r.erreur)
                    .image.isNull();
    } else if (lecteur == u"taille") {
        r.lu = ChargeurImage::tailleNaturelle(natif).isValid();
        r.erreur = QStringLiteral("-");
    }
    return r;
}
}

class TstFichiersExterieurs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { plafonnerMemoire(); }
    void init() { EnvironnementTest::nouveau(); }

    void refusesSansAttendre_data()
    {
        QTest::addColumn<QString>("lecteur");
        QTest::addColumn<int>("genre");
        for (const QString lecteur : {"texte", "cours", "notes", "image", "image à la taille", "taille"})
            for (const Genre g : {Genre::Tube, Genre::Zero, Genre::Dossier, Genre::TropGrand})
                QTest::addRow("%s, %s", qPrintable(lecteur), qPrintable(nom(g))) << lecteur << int(g);
    }
    void refusesSansAttendre()
    {
        QFETCH(QString, lecteur);
        QFETCH(int, genre);
        const bool image = lecteur.startsWith(u"image") || lecteur == u"taille";
        // Past the bound by one byte, a real picture or text at its head.
        const qint64 borne = image ? ChargeurImage::octetsMax() : FichierTexte::octetsMax;
        const QString natif = FichiersTest::natifC("Tavelinx/21/HOSTILE");
        QVERIFY(fabriquer(Genre(genre), natif, borne + 1,
                          image ? png(Qt::red) : QByteArray("C:\\Tavelinx\\21\r\nV0101\r\n")));
        // Read off the test's thread: the test goes on while the reader
        // works, and a reader stuck on the pipe is released, not waited for.
        Debloqueur garde(natif, std::chrono::seconds(20));
        std::future<Issue> issue = std::async(std::launch::async, [lecteur, natif] { return lire(lecteur, natif); });
        QTRY_VERIFY_WITH_TIMEOUT(issue.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 30000);
        QVERIFY2(!garde.arreter(), "le lecteur attendait un écrivain sur le tube");
        const Issue r = issue.get();
        QVERIFY(!r.lu);
        QVERIFY(!r.erreur.isEmpty());
    }

    // Why a file was refused, in French, naming it.
    void raisons_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<int>("refus");
        QTest::addColumn<QString>("texte");
        QTest::newRow("tube") << int(Genre::Tube) << int(FichierOrdinaire::Refus::PasUnFichier)
                              << "« %1 » n'est pas un fichier ordinaire.";
        QTest::newRow("périphérique") << int(Genre::Zero) << int(FichierOrdinaire::Refus::PasUnFichier)
                                      << "« %1 » n'est pas un fichier ordinaire.";
        QTest::newRow("trop grand") << int(Genre::TropGrand) << int(FichierOrdinaire::Refus::TropGrand)
                                    << "« %1 » est trop grand (plus de 1 Mo).";
        QTest::newRow("prise") << int(Genre::Prise) << int(FichierOrdinaire::Refus::PasUnFichier)
                               << "« %1 » n'est pas un fichier ordinaire.";
        QTest::newRow("taille annoncée nulle") << int(Genre::TailleNulle) << int(FichierOrdinaire::Refus::TropGrand)
                                               << "« %1 » est trop grand (plus de 1 Mo).";
    }
    void raisons()
    {
        QFETCH(int, genre);
        QFETCH(int, refus);
        QFETCH(QString, texte);
        const QString natif = FichiersTest::natifC("HOSTILE");
        QVERIFY(fabriquer(Genre(genre), natif, 1024 * 1024 + 1, "x"));
        FichierOrdinaire::Refus r = FichierOrdinaire::Refus::Aucun;
        QString erreur;
        QVERIFY(!FichierOrdinaire::lire(natif, 1024 * 1024, &r, &erreur));
        QCOMPARE(int(r), refus);
        QCOMPARE(erreur, texte.arg(natif));
    }

    // Ordinary files up to the bound read whole, through a link too.
    void fichiersOrdinairesLus()
    {
        const QString natif = FichiersTest::natifC("ORDINAIRE");
        QVERIFY(fabriquer(Genre::TropGrand, natif, 1024 * 1024, "C:\\Tavelinx\\21\r\nV0101\r\n"));
        const auto octets = FichierOrdinaire::lire(natif, 1024 * 1024);
        QVERIFY(octets);
        QCOMPARE(octets->size(), 1024 * 1024);
        QVERIFY(octets->startsWith("C:\\Tavelinx\\21\r\n"));
        const QString lien = FichiersTest::natifC("LIEN");
        QVERIFY(QFile::link(natif, lien));
        QVERIFY(FichierOrdinaire::lire(lien, 1024 * 1024));
        FichiersTest::ecrireOctets(FichiersTest::natifC("Tavelinx/21/V0101"), png(Qt::green));
        QCOMPARE(ChargeurImage::charger(FichiersTest::natifC("Tavelinx/21/V0101")).pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(ChargeurImage::tailleNaturelle("C:\\Tavelinx\\21\\V0101"), QSize(16, 12));
    }

    // Only the lines asked for are cut out of a long course, and the
    // reading says that there were more.
    void coursTropLong()
    {
        QByteArray octets = "C:\\Tavelinx\\21\r\n";
        for (int i = 0; i < 5000; ++i)
            octets += "V" + QByteArray::number(i) + "\r\n";
        FichiersTest::ecrireOctets(FichiersTest::natifC("Long.SQD"), octets);
        Deroule::Lecture l = Deroule::lire(FichiersTest::natifC("Long.SQD"), 600);
        QCOMPARE(l.deroule.entrees.size(), 600);
        QVERIFY(l.entreesEnTrop);
        l = Deroule::lire(FichiersTest::natifC("Long.SQD"), 5000);
        QCOMPARE(l.deroule.entrees.size(), 5000);
        QVERIFY(!l.entreesEnTrop);
        QCOMPARE(l.deroule.entrees.last(), "V4999");
    }
};

TAVELINX_TEST_MAIN(TstFichiersExterieurs)
#include "tst_fichiers_exterieurs.moc"
