#pragma once
#include "VarianteTiming.h"

#include <QWidget>

class ChoixFichierFond;
class HoteDurees;
class QLineEdit;
class QListWidget;
class QPushButton;

// The controls and rules of the course durations window ("Timing Programme
// Vuzaz", the window Timing): the durations of the host's application as
// a sorted list of rows "code ... duration", edited row by row, stored,
// deleted, and loaded from and saved to timing lists (ListeTiming). A row
// that a list cannot hold (ListeTiming::refus) is refused with a message when
// it is typed, and a list that could not load back is not saved; a file
// that cannot be loaded leaves the rows shown as they were. "Enregistrer
// la liste" opens its dialog once the drives it offers were looked at off
// the window's thread (ChoixFichierFond), the busy pointer meanwhile. A list is
// written off the window's thread, by the writer of the trainer's own files
// (EcrituresFormateur); a failure shows its message when the writer
// answers, the window closed meanwhile or not. The program's window shell holds it and calls
// RemplirListeDurees() when it loads. The console's copy differs as
// VarianteTiming tells.
class PanneauDurees : public QWidget {
    Q_OBJECT
public:
    explicit PanneauDurees(HoteDurees& hote, QWidget* parent = nullptr,
                           VarianteTiming variante = VarianteTiming::Lecteur);

    // The size of the window, twips.
    static constexpr int largeur = 5595;
    static constexpr int hauteur = 5385;

    // The list refilled from the store.
    void RemplirListeDurees();

    // The title of the list and the file of the last load.
    QString Titre;
    QString Fichier;

    QListWidget* List1 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    // "Reset", in the player's copy only (else nullptr).
    QPushButton* Command1 = nullptr;
    QLineEdit* TATA = nullptr;
    QLineEdit* TDuree = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;

    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();

Q_SIGNALS:
    // A list was written (true) or could not be (false, after its message).
    void listeEnregistree(bool ok);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void ajouterLigne(const QString& ligne);
    // The list written to the file chosen in "Enregistrer la liste" (empty:
    // the dialog was cancelled).
    void enregistrerSous(QString chemin);
    void aucuneSelection();
    // Tells why a row or a list cannot be kept in a timing list.
    void refuser(const QString& raison);
    // "Fichier indisponible" and the reason, when there is one, over `parent`.
    static void direEchec(QWidget* parent, const QString& raison);

    // The file dialogs' filter: timing lists, or every file.
    QString filtre() const;

    HoteDurees& m_hote;
    VarianteTiming m_variante;
    ChoixFichierFond* m_choix;
};
