// The reason a system call gave, as the short French phrase put in the
// programs' messages: each row makes the call fail for real and reads the
// phrase for the errno it left.
#include "RaisonSysteme.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks RaisonSysteme::depuisErrno against the errno left by real failing calls rather than
// written-in constants. Each row names a case. echec builds a file and a sub-folder in a fresh
// temporary folder, makes the one call the case names and returns its errno. The slot then
// compares the phrase given for that errno with the expected one.
class TstRaisonSysteme : public QObject {
    Q_OBJECT

    // The errno left by the call of case `cas`, made in the folder
    // `dossier` beside a file and a folder; 0 when it succeeded.
    static int echec(const QByteArray& dossier, const QString& cas)
    {
        const QByteArray fichier = dossier + "/fichier";
        const QByteArray sousDossier = dossier + "/dossier";
        QFile f(QString::fromLocal8Bit(fichier));
        // A setup failure gives -1, which the slot rejects through code > 0 just as it rejects a
        // success.
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
            return -1;
        f.close();
        // The folder must be fresh, since mkdir of an existing sub-folder would fail here and end
        // the row with -1. Each row's own QTemporaryDir provides that.
        if (::mkdir(sousDossier.constData(), 0755) != 0)
            return -1;
        int r = 0;
        // On Linux, link fails with EPERM when given a directory, which is why this row expects
        // "permission refusée".
        if (cas == u"lien vers un dossier")
            r = ::link(sousDossier.constData(), (dossier + "/lien").constData());
        else if (cas == u"fichier absent")
            r = ::open((dossier + "/absent").constData(), O_RDONLY | O_CLOEXEC);
        else if (cas == u"dossier ouvert en écriture")
            r = ::open(sousDossier.constData(), O_WRONLY | O_CLOEXEC);
        else if (cas == u"fichier pris pour un dossier")
            r = ::open((fichier + "/dedans").constData(), O_RDONLY | O_CLOEXEC);
        else if (cas == u"dossier déjà là")
            r = ::mkdir(sousDossier.constData(), 0755);
        else if (cas == u"nom trop long")
            r = ::open((dossier + '/' + QByteArray(300, 'n')).constData(), O_RDONLY | O_CLOEXEC);
        else if (cas == u"verrou sans opération") {
            const int fd = ::open(fichier.constData(), O_RDONLY | O_CLOEXEC);
            r = ::flock(fd, 0);
            // errno is saved before close, which may overwrite it.
            const int code = errno;
            ::close(fd);
            return r == 0 ? 0 : code;
        } else if (cas == u"trou sans garder la taille") {
            const int fd = ::open(fichier.constData(), O_RDWR | O_CLOEXEC);
            // A hole punched without FALLOC_FL_KEEP_SIZE is refused, and that refusal is the
            // failure this row needs.
            r = ::fallocate(fd, FALLOC_FL_PUNCH_HOLE, 0, 1);
            const int code = errno;
            ::close(fd);
            return r == 0 ? 0 : code;
        }
        // A descriptor returned by a successful open is closed; values up to 2 are left open,
        // since mkdir and link return 0 on success. Any success gives 0, which fails the row.
        return r >= 0 ? (r > 2 ? (::close(r), 0) : 0) : errno;
    }

private Q_SLOTS:
    void depuisErrno_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("lien vers un dossier") << "lien vers un dossier"
                                              << "permission refusée";
        QTest::newRow("fichier absent") << "fichier absent"
                                        << "fichier ou dossier introuvable";
        QTest::newRow("dossier ouvert en écriture") << "dossier ouvert en écriture"
                                                    << "c'est un dossier";
        QTest::newRow("fichier pris pour un dossier") << "fichier pris pour un dossier"
                                                      << "un élément du chemin n'est pas un dossier";
        QTest::newRow("dossier déjà là") << "dossier déjà là"
                                         << "le fichier existe déjà";
        QTest::newRow("nom trop long") << "nom trop long"
                                       << "nom trop long";
        QTest::newRow("verrou sans opération") << "verrou sans opération"
                                               << "opération non valable pour ce fichier";
        QTest::newRow("trou sans garder la taille") << "trou sans garder la taille"
                                                    << "opération non prise en charge par le disque";
    }
    void depuisErrno()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QTemporaryDir d;
        QVERIFY(d.isValid());
        const int code = echec(QFile::encodeName(d.path()), cas);
        QVERIFY2(code > 0, qPrintable(QString::number(code)));
        QCOMPARE(RaisonSysteme::depuisErrno(code), raison);
    }
};

QTEST_GUILESS_MAIN(TstRaisonSysteme)
#include "tst_raison_systeme.moc"
