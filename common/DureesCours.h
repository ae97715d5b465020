#pragma once
#include "ReglagesRegistre.h"

#include <QString>
#include <optional>

// The planned course duration of each ATA chapter, in hours, kept in the
// settings store under a program's own application (the player's and the
// console's are separate), section "Config", one key per chapter code.
// Values are written as the locale writes a single-precision number ("7,5",
// "12"). A duration that is not a number, or is negative or not finite, is
// never stored. Works on the interface thread.
class DureesCours {
public:
    explicit DureesCours(const QString& application, ReglagesRegistre& reglages = ReglagesRegistre::courant());

    static QString section() { return QStringLiteral("Config"); }

    // The stored text of a chapter; no value when none is stored.
    std::optional<QString> lire(const QString& ata) const;
    // Stores the duration given as typed, converted; false (nothing stored)
    // when the code is empty, the duration is not a duration or the store
    // refuses it.
    bool ecrire(const QString& ata, const QString& duree);
    // Deletes one chapter's duration; false when there was none.
    bool effacer(const QString& ata);
    // Deletes every duration of the application.
    bool effacerTout();
    // Every (code, duration) pair in store order; empty when none.
    ReglagesRegistre::Paires liste() const;

    // The text a duration is stored as: "7.5" and "7,5" give "7,5", "12"
    // gives "12"; no value for "abc", "-1", "inf".
    static std::optional<QString> convertir(const QString& duree);

private:
    QString m_application;
    ReglagesRegistre& m_reglages;
};
