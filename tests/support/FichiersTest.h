#pragma once
#include "EnvironnementTest.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

#include <sys/stat.h>

// Files and lists as the tests set them up and read them back.
namespace FichiersTest {
// The native path of a file under the test drive C:.
inline QString natifC(const QString& relatif)
{
    return EnvironnementTest::racineC() + u'/' + relatif;
}
// The native path of a file under the test drive D:.
inline QString natifD(const QString& relatif)
{
    return EnvironnementTest::racineD() + u'/' + relatif;
}
// Writes these bytes, making the folders on the way.
inline void ecrireOctets(const QString& natif, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QFile f(natif);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}
// The bytes of a file, "<absent>" when it cannot be read.
inline QByteArray lireOctets(const QString& natif)
{
    QFile f(natif);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
// A control of a window by its object name; a warning names a missing one.
template <typename T>
T* controle(QWidget* fenetre, const QString& nom)
{
    T* c = fenetre->findChild<T*>(nom);
    if (!c)
        qWarning() << "contrôle absent :" << nom;
    return c;
}
// Clicks the row that shows exactly this text, as the author would; false
// when no row shows it.
inline bool cliquerElement(QListWidget* liste, const QString& texte)
{
    const QList<QListWidgetItem*> trouves = liste->findItems(texte, Qt::MatchExactly);
    if (trouves.isEmpty())
        return false;
    liste->scrollToItem(trouves.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouves.first()).center());
    return true;
}
// Clicks a button of the designer's frame of rarely used buttons (`Plus`),
// the frame shown first by its switch `Command22` as the author shows it.
inline void clicCadrePlus(QWidget* fenetre, const QString& nom)
{
    QWidget* plus = controle<QWidget>(fenetre, QStringLiteral("Plus"));
    QVERIFY(plus);
    if (plus->isHidden())
        QTest::mouseClick(controle<QWidget>(fenetre, QStringLiteral("Command22")), Qt::LeftButton);
    QVERIFY(plus->isVisible());
    QTest::mouseClick(controle<QWidget>(fenetre, nom), Qt::LeftButton);
}
// Sets a file's modification time.
inline void dater(const QString& natif, const QDateTime& quand)
{
    QFile f(natif);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(quand, QFileDevice::FileModificationTime));
}
// Every name in a folder, hidden ones included, sorted.
inline QStringList entrees(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name);
}
// Every entry below a folder (links not followed) with its owner, its mode
// and a plain file's bytes, sorted: what a test compares before and after.
inline QStringList empreinteDossier(const QString& dossier)
{
    QStringList l;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        struct stat s {};
        ::lstat(QFile::encodeName(chemin).constData(), &s);
        l << QStringLiteral("%1 %2 %3 %4")
                 .arg(QDir(dossier).relativeFilePath(chemin))
                 .arg(s.st_uid)
                 .arg(s.st_mode, 0, 8)
                 .arg(S_ISREG(s.st_mode) ? QString::fromUtf8(lireOctets(chemin)) : QString());
    }
    l.sort();
    return l;
}
// The files left in the programs' private temporary folders (those whose
// names match one of `motifs`, when given).
inline QStringList temporairesRestants(const QStringList& motifs = {})
{
    QStringList restants;
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tavelinx", motifs,
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        restants << it.next();
    return restants;
}
// The texts a list shows, in order.
inline QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}
}
