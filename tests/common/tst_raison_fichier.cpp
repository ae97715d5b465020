// Why a local file could not be written or read, in French, from the error
// that the file operation itself gave: a full disk (a file-size limit
// standing for it), a read-only file, a missing folder, a directory or a
// socket lying at the file's name; an unknown text is kept as it is.
#include "EnvironnementTest.h"
#include "FichierTexte.h"
#include "LimiteTailleFichier.h"
#include "RaisonFichier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>

class TstRaisonFichier : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ecriture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("disque plein") << "plein" << "disque plein";
        QTest::newRow("fichier en lecture seule") << "lecture seule" << "lecture seule";
        QTest::newRow("dossier absent") << "sans dossier" << "dossier ou fichier introuvable";
        QTest::newRow("dossier au nom du fichier") << "dossier" << "un dossier porte ce nom";
    }
    void ecriture()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QTemporaryDir d;
        QString chemin = d.filePath(QStringLiteral("notes.txt"));
        if (cas == "lecture seule") {
            QVERIFY(FichierTexte::ecrireLignes(chemin, {QStringLiteral("a")}));
            QVERIFY(QFile::setPermissions(chemin, QFileDevice::ReadOwner));
        } else if (cas == "sans dossier") {
            chemin = d.filePath(QStringLiteral("absent/notes.txt"));
        } else if (cas == "dossier") {
            QVERIFY(QDir(d.path()).mkpath(QStringLiteral("notes.txt/sous")));
        }
        QString erreur;
        bool fait = false;
        {
            std::optional<LimiteTailleFichier> limite;
            if (cas == "plein")
                limite.emplace(16);
            fait = FichierTexte::ecrireLignes(chemin, {QString(64, u'x')}, &erreur);
        }
        QVERIFY(!fait);
        QCOMPARE(RaisonFichier::enFrancais(erreur), raison);
    }

    // Failures no test folder can bring about, as the file operation words
    // them (the system's message for its error).
    void erreurDuSysteme_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raison");
        QTest::newRow("quota atteint sur le partage de l'école") << int(EDQUOT) << "disque plein";
        QTest::newRow("disque en lecture seule") << int(EROFS) << "lecture seule";
        QTest::newRow("disque qui ne répond plus") << int(EIO) << "erreur de lecture ou d'écriture du disque";
    }
    void erreurDuSysteme()
    {
        QFETCH(int, code);
        QFETCH(QString, raison);
        QCOMPARE(RaisonFichier::enFrancais(qt_error_string(code)), raison);
    }

    void lecture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("fichier absent") << "absent" << "dossier ou fichier introuvable";
        QTest::newRow("prise") << "prise" << "ce n'est pas un fichier ordinaire";
        QTest::newRow("fichier que le système ne lit pas") << "sans lecture"
                                                           << "le système refuse cette lecture ou cette écriture";
    }
    void lecture()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("notes.txt"));
        if (cas == "prise")
            QCOMPARE(::mknod(QFile::encodeName(chemin).constData(), S_IFSOCK | 0600, 0), 0);
        QFile f(cas == "sans lecture" ? QStringLiteral("/proc/self/clear_refs") : chemin);
        // Either the opening or the reading fails.
        if (f.open(QIODevice::ReadOnly)) {
            f.readAll();
            QVERIFY(f.error() != QFileDevice::NoError);
        }
        QCOMPARE(RaisonFichier::enFrancais(f.errorString()), raison);
    }

    // A text that names no known failure is kept, an empty one stays empty.
    void inconnue()
    {
        QCOMPARE(RaisonFichier::enFrancais(QStringLiteral("Tout autre chose")), QStringLiteral("Tout autre chose"));
        QCOMPARE(RaisonFichier::enFrancais(QString()), QString());
    }
};

TAVELINX_TEST_MAIN(TstRaisonFichier)
#include "tst_raison_fichier.moc"
