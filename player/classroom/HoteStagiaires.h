#pragma once
#include <QString>

class QWidget;
struct ReglagesVuzaz;

// The player's window as the commands to the trainee screens see it
// (TelecStagiaire): the ATA code of the course, its views folder, the command
// file, the course server's settings and the mark Istag. Implemented by
// StagiairesLecteur, and by test hosts.
class HoteStagiaires {
public:
    virtual ~HoteStagiaires() = default;
    // When it is destroyed, the host is gone with it: late results are dropped.
    virtual QWidget* fenetre() = 0;
    // The ATA code of the course shown (Ata), and its change.
    virtual QString ataAffiche() const = 0;
    virtual void definirAta(const QString& ata) = 0;
    // The views folder of the open course (Windows form).
    virtual const QString& cheminVues() const = 0;
    // The command file (TeleCom, Windows form).
    virtual QString fichierCommandes() const = 0;
    virtual const ReglagesVuzaz& reglages() const = 0;
    // The mark Istag: the last command reached the server, or not.
    virtual void marquerStagiaires(bool envoye) = 0;

protected:
    HoteStagiaires() = default;
    HoteStagiaires(const HoteStagiaires&) = default;
    HoteStagiaires& operator=(const HoteStagiaires&) = default;
};
