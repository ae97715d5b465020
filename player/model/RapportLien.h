#pragma once
#include <QObject>
#include <QString>
#include <optional>

// The outcome of the link's work on the remote-control file, carried from
// the background writer's thread to the thread this object lives on (the
// interface thread), where the reason a test or a write failed is kept in
// the player's settings for the console (EchecTelecommande): set when one
// fails, cleared when one succeeds. Nothing is shown to the class.
//
// signaler() may be called from any thread while the object lives; the
// outcomes are taken in the order they were signalled, and the setting is
// written only on the object's own thread and only when the reason changes.
class RapportLien : public QObject {
    Q_OBJECT
public:
    RapportLien();

    // Any thread: the outcome of a test or a write; an empty reason is a
    // success.
    void signaler(const QString& raison) { Q_EMIT issue(raison); }

Q_SIGNALS:
    // Carries an outcome to the object's thread (queued to itself).
    void issue(const QString& raison);

private:
    void prendre(const QString& raison);

    // Unknown until the first outcome, which is compared with the setting.
    std::optional<QString> m_raison;
};
