#pragma once
#include <QChar>
#include <QString>

class FenetreOccupee;

// The FTP explorer's window as the pieces beside it see it (the toolbars'
// commands, the drops, the connections, the views of the files): the window
// itself for its busy state, its closing and as the parent of questions,
// its log, and the local pane's changes. Implemented by ftp1; the pieces
// take its controls (ControlesExplorateur) and their peers
// (ModelesExplorateur) beside it, never the window's class.
class HoteExplorateur {
public:
    virtual ~HoteExplorateur() = default;

    virtual FenetreOccupee& fenetre() = 0;
    // One line of the log in a colour code ("BF", "Ve", "Ro", "Am", "Pi");
    // journal() puts the time of day and " > " before the event.
    virtual void EcritJournal(const QString& texte, const QString& code) = 0;
    virtual void journal(const QString& evenement, const QString& code) = 0;
    // The local pane after its drive list, then its folder list, took a new
    // value: the lists below, the count and the views follow.
    virtual void changeLecteur(QChar lettre) = 0;
    virtual void changeDossier() = 0;
    // The local file list read again, and its count; the count alone.
    virtual void rafraichirLocal() = 0;
    virtual void montreNombreLocal() = 0;
    // The highlighted entry of the local folder list, its folder when none.
    virtual QString dossierLocalSurligne() const = 0;

protected:
    HoteExplorateur() = default;
    HoteExplorateur(const HoteExplorateur&) = default;
    HoteExplorateur& operator=(const HoteExplorateur&) = default;
};
