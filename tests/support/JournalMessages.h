#pragma once
#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// While it lives, every qDebug, qWarning... of the process is kept in
// lignes() instead of being printed, so a test can look for what must never
// be written (a password).
class JournalMessages {
public:
    JournalMessages() { lignes().clear(); }
    ~JournalMessages() { qInstallMessageHandler(m_ancien); }
    JournalMessages(const JournalMessages&) = delete;
    JournalMessages& operator=(const JournalMessages&) = delete;

    static QStringList& lignes()
    {
        static QStringList l;
        return l;
    }
    // True when no line holds `texte`.
    static bool absent(const QString& texte)
    {
        for (const QString& l : std::as_const(lignes())) {
            if (l.contains(texte))
                return false;
        }
        return true;
    }

private:
    // Messages may come from any thread.
    static void noter(QtMsgType, const QMessageLogContext&, const QString& texte)
    {
        static QMutex verrou;
        const QMutexLocker garde(&verrou);
        lignes().append(texte);
    }
    QtMessageHandler m_ancien = qInstallMessageHandler(&JournalMessages::noter);
};
