#pragma once
#include "TransfertDossier.h"

#include <functional>
#include <memory>

class CadreProgression;
class EchangesExplorateur;
class FenetreOccupee;
class QString;
class QWidget;

// The course of a folder transfer in the explorer: the progress frame
// cleared and centred across the window, shown while the files go and
// hidden after; its "Annuler" asks the transfer to stop and, while one
// runs, stops the file on its way too; the loop that moves the files one by
// one and shows its progress.
class SuiviTransfertDossier {
public:
    SuiviTransfertDossier(CadreProgression* cadre, EchangesExplorateur& echanges);

    // "Voulez vous copier le répertoire ''nom'' dans le répertoire ''dans'' ?"
    // over `fenetre` (Yes or No, No by default): true for Yes.
    static bool confirmer(QWidget* fenetre, const QString& nom, const QString& dans);

    // No stop asked, the frame cleared and placed across a window `largeur` wide.
    void preparer(int largeur);
    void montrer();
    void cacher();
    // "Annuler" was pressed since the last preparation.
    bool annule() const { return m_annule; }
    // The loop over `total` files; it stops once "Annuler" was pressed or
    // `fermeture` says the window closes. `garde` is kept until `termine` ran.
    void executer(int total, std::function<void(int, TransfertDossier::Fin)> transferer,
                  std::function<void(TransfertDossier::Issue)> termine, std::function<bool()> fermeture,
                  std::shared_ptr<void> garde);
    // The same for `fenetre`: the loop stops when it closes, and it stays
    // busy until `termine` ran.
    void executer(int total, std::function<void(int, TransfertDossier::Fin)> transferer,
                  std::function<void(TransfertDossier::Issue)> termine, FenetreOccupee& fenetre);

private:
    CadreProgression* m_cadre;
    EchangesExplorateur& m_echanges;
    bool m_annule = false;
    bool m_enCours = false;
};
