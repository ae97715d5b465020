#pragma once
#include "EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStringList>
#include <QtTest>

// Files and lists as the tests set them up and read them back.
namespace FichiersTest {
// The native path of a file under the test drive C:.
inline QString natifC(const QString& relatif)
{
    return EnvironnementTest::racineC() + u'/' + relatif;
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
// The texts a list shows, in order.
inline QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}
}
