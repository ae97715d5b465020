#pragma once
#include "FinAvecEssai.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QtTest>
#include <sys/mount.h>
#include <sys/stat.h>

// A share that notes every call made to it: the folder `source` mounted at
// `point` through FUSE (TAVELINX_BIN_DIR/partage_compte), with no kernel
// cache, so that each look of a program at a file there is one or more
// calls to the share, noted one a line ("getattr /Instructeur.txt") in a
// journal. The test reads the calls made between two marks. Unmounted when
// the object goes (the server ends on SIGTERM, the mount detached if it is
// still there), and with the test's process however that ends.
class PartageCompte {
public:
    PartageCompte(const QString& source, const QString& point)
        : m_point(point)
        , m_journal(QDir(QFileInfo(source).absolutePath()).filePath(QStringLiteral("partage_compte.journal")))
    {
        QDir().mkpath(source);
        QDir().mkpath(point);
        QFile::remove(m_journal);
        FinAvecEssai::lier(m_serveur);
        m_serveur.setProcessChannelMode(QProcess::ForwardedChannels);
        m_serveur.start(programme(), {source, m_journal, point});
    }
    ~PartageCompte()
    {
        if (m_serveur.state() != QProcess::NotRunning) {
            m_serveur.terminate();
            if (!m_serveur.waitForFinished(10000)) {
                m_serveur.kill();
                m_serveur.waitForFinished(5000);
            }
        }
        if (monte())
            ::umount2(QFile::encodeName(m_point).constData(), MNT_DETACH);
    }
    PartageCompte(const PartageCompte&) = delete;
    PartageCompte& operator=(const PartageCompte&) = delete;

    static QString programme()
    {
        return QDir(QStringLiteral(TAVELINX_BIN_DIR)).filePath(QStringLiteral("partage_compte"));
    }
    // Whether this machine can have such a share at all: the program built
    // (libfuse3 found) and the kernel's FUSE device there.
    static bool possible() { return QFileInfo::exists(programme()) && QFileInfo::exists(QStringLiteral("/dev/fuse")); }

    // Waits until the share is mounted; false when it is not within 10 s
    // (the server then said why on the test's error output).
    bool pret()
    {
        return QTest::qWaitFor([this] { return monte() || m_serveur.state() == QProcess::NotRunning; }, 10000)
               && monte();
    }
    bool monte() const
    {
        struct stat point {
        }, parent{};
        return ::stat(QFile::encodeName(m_point).constData(), &point) == 0
               && ::stat(QFile::encodeName(QFileInfo(m_point).absolutePath()).constData(), &parent) == 0
               && point.st_dev != parent.st_dev;
    }
    QString point() const { return m_point; }

    // Where the journal stands now: calls made from here on come after it.
    qint64 marque() const { return QFileInfo(m_journal).size(); }
    // The calls noted since `depuis` ("getattr /Instructeur.txt"), in order.
    QStringList appels(qint64 depuis) const
    {
        QFile f(m_journal);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(depuis))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // How many of `appels` are the call `nom` ("readdir", "open"...), on
    // `chemin` when it is given.
    static int compter(const QStringList& appels, const QString& nom, const QString& chemin = QString())
    {
        int n = 0;
        for (const QString& a : appels) {
            const QStringList mots = a.split(u' ');
            if (mots.value(0) == nom && (chemin.isEmpty() || mots.value(1) == chemin))
                ++n;
        }
        return n;
    }

    // `appels` counted call by call ("getattr /Instructeur.txt × 34; ..."),
    // in the order each first came: what a failing test shows.
    static QString resume(const QStringList& appels)
    {
        QStringList ordre;
        QHash<QString, int> nombres;
        for (const QString& a : appels)
            if (nombres[a]++ == 0)
                ordre << a;
        QStringList lignes;
        for (const QString& a : ordre)
            lignes << a + QStringLiteral(" × ") + QString::number(nombres[a]);
        return lignes.join(QStringLiteral("; "));
    }

private:
    QString m_point;
    QString m_journal;
    QProcess m_serveur;
};
