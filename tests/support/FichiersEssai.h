#pragma once
// Files of a test's private tree, byte for byte.
#include "EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace FichiersEssai {
// The native path of a path relative to this test's drive C:.
inline QString natifC(const QString& relatif)
{
    return EnvironnementTest::racineC() + u'/' + relatif;
}
// Writes the bytes, creating the folders; fails the running test when it cannot.
inline void ecrireOctets(const QString& natif, const QByteArray& octets)
{
    QDir().mkpath(QFileInfo(natif).absolutePath());
    QFile f(natif);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(natif));
    f.write(octets);
}
// The bytes of a file, or "<absent>" when it cannot be read.
inline QByteArray lireOctets(const QString& natif)
{
    QFile f(natif);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
}
