// Printing into a shared print folder (one that another user, in the
// folder's group, may write) while that user renames each new PDF file
// away and puts a link to a file of the superuser's in its place, as fast
// as it can: the superuser's file never changes, and each job is either
// reported failed or lands, whole, in the file made for it.
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "Impression.h"
#include "ImpressionDeroule.h"
#include "MotsPdf.h"
#include "SerieImpression.h"
#include "UtilisateurOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace FichiersTest;

namespace {
constexpr int kTravaux = 30;
// One job printing a word.
using Travail = std::function<Impression::Resultat(const QString& mot)>;

// The words of every PDF that landed in `dossier`, whatever its name: an
// ordinary file (not a link) that poppler reads.
QStringList motsImprimes(const QString& dossier)
{
    QStringList mots;
    for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (f.isSymLink())
            continue;
        for (const MotsPdf::Page& page : MotsPdf::lire(f.filePath()))
            for (const MotsPdf::Mot& m : page.mots)
                mots << m.texte;
    }
    return mots;
}
}

class TstImpressionPartagee : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }
    void cleanup()
    {
        qunsetenv("TAVELINX_PRINT_DIR");
        EnvironnementTest::nouveau();
    }

    // Each of the designer's ways to print one job, the job printing `mot`.
    void lienPlante_data()
    {
        QTest::addColumn<Travail>("travail");
        QTest::newRow("texte") << Travail([](const QString& mot) {
            return Impression::imprimeTexte(mot, QStringLiteral("Essai"), QPageLayout::Portrait);
        });
        QTest::newRow("page dessinée") << Travail([](const QString& mot) {
            return SerieImpression::imprimerPage(QStringLiteral("Essai"), QPageLayout::Landscape,
                                                 [mot](QPainter& peintre, QPrinter&) {
                                                     peintre.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
                                                     peintre.drawText(QPointF(100, 200), mot);
                                                 });
        });
        QTest::newRow("déroulé") << Travail([](const QString& mot) {
            return ImpressionDeroule::imprimer({ImpressionDeroule::Ligne{mot, 12, false}}, QStringLiteral("Essai"));
        });
    }
    void lienPlante()
    {
        if (!UtilisateurOrdinaire::disponible())
            QSKIP("another user needs the superuser: only it can run the renaming program as an ordinary user");
        if (!MotsPdf::disponible())
            QSKIP("poppler's pdftotext is needed to read the PDF files back");
        QFETCH(Travail, travail);

        // A print folder of the superuser's that the other user's group
        // may write, as a shared one is, and a file of the superuser's.
        const UtilisateurOrdinaire::Dossier autre;
        QVERIFY(autre.pret());
        const QString dossier = autre.chemin("impressions");
        QVERIFY(QDir().mkpath(dossier));
        const QByteArray d = QFile::encodeName(dossier);
        QVERIFY(::chown(d.constData(), 0, UtilisateurOrdinaire::gid) == 0);
        QVERIFY(::chmod(d.constData(), 0770) == 0);
        const QString aRoot = EnvironnementTest::racine() + "/a-root.txt";
        ecrireOctets(aRoot, "à garder");
        qputenv("TAVELINX_PRINT_DIR", d);

        QProcess pieges;
        UtilisateurOrdinaire::demarrer(pieges, "pieges_pdf", {dossier, aRoot, "300"}, autre);
        QVERIFY2(pieges.waitForReadyRead(30000), qPrintable(pieges.errorString()));
        QCOMPARE(pieges.readLine(), "pret\n");

        QStringList imprimes;
        int echecs = 0;
        for (int i = 0; i < kTravaux; ++i) {
            const QString mot = QStringLiteral("Travail%1").arg(i, 2, 10, QChar(u'0'));
            const Impression::Resultat r = travail(mot);
            QVERIFY(r == Impression::Resultat::Imprime || r == Impression::Resultat::Echec);
            if (r == Impression::Resultat::Imprime)
                imprimes << mot;
            else
                ++echecs;
        }
        pieges.closeWriteChannel();
        QVERIFY(pieges.waitForFinished(60000));
        const QByteArray liens = pieges.readAll().trimmed();

        QCOMPARE(lireOctets(aRoot), QByteArray("à garder"));
        // Every job met the link: each name made took one.
        QCOMPARE(liens, QByteArray::number(kTravaux));
        // What was reported printed is on paper, once.
        const QStringList mots = motsImprimes(dossier);
        for (const QString& mot : imprimes)
            QVERIFY2(mots.count(mot) == 1, qPrintable(mot + " : " + mots.join(u' ')));
        QCOMPARE(imprimes.size() + echecs, kTravaux);
    }
};

TAVELINX_TEST_MAIN(TstImpressionPartagee)
#include "tst_impression_partagee.moc"
