#pragma once
#include "ConnexionsMemorisees.h"

#include <QDialog>

class ftp1;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The connection dialog of the FTP explorer ("Connexion"): host, login and
// masked password, anonymous connection, the six saved connections (each
// also bringing back the folders of the explorer's local pane) and the
// explorer's automatic-connection option. It connects to nothing itself:
// when it closes, the shared credentials (EtatFTP) hold the connection the
// explorer then tries, or are empty when the author left with "Annuler".
//
// A saved connection's button shows its number while the slot has no host,
// its login once it has one. Clicking it recalls the slot and accepts at
// once; on an empty slot (or with "Modifier") it stores the typed
// connection and the local folders instead; with "Effacer" it empties the
// slot. Slots reach the settings only through "OK", all six together (see
// ConnexionsMemorisees for where their passwords go); a recalled slot whose
// password was not kept waits for it to be typed instead of accepting. No
// password is ever shown: the password box is masked.
class ftp2 : public QDialog {
    Q_OBJECT
public:
    explicit ftp2(ftp1& explorateur);

    // Shows the dialog modal over the explorer until it closes.
    static void afficher(ftp1& explorateur);

    // "OK": the dialog hides, the credentials and all six slots are
    // written, and the dialog closes accepted.
    void valider();
    // Saved connection `i` (0 to 5), as its button does.
    void connexionMemorisee(int i);

    void done(int resultat) override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void charger();
    void anonymeChange(bool coche);
    void legende(int i);

    ftp1& f;
    bool ConnexionValidee = false;
    ConnexionsMemorisees::Table m_connexions;
    // The automatic-connection box was clicked with the mouse.
    bool m_relacheSouris = false;

    QLabel *m_Label1 = nullptr, *m_Label2 = nullptr, *m_Label3 = nullptr;
    QLineEdit *m_TxtSite = nullptr, *m_txtUtilisateur = nullptr, *m_txtMDP = nullptr;
    QCheckBox *m_chkAnonyme = nullptr, *m_Check1 = nullptr, *m_Check2 = nullptr, *m_Check3 = nullptr;
    QPushButton* m_Command1[ConnexionsMemorisees::nombre] = {};
    QPushButton *m_Command2 = nullptr, *m_btnOK = nullptr;
};
