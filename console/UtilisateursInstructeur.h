#pragma once
#include "EchecInstructeur.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class AffichageSuivi;
class QWidget;
struct ControlesInstructeur;
struct EtatConsole;

// The console's users and their text databases, as the "&Utilisateurs"
// menu and the database entries of "&Fichiers" show them: the user entries
// (captions shown as typed, "&" included), the current user, the choice of
// the local or network database of a user, the automatic and manual
// configuration. It works on the window's controls and run state (which
// the window owns and keeps alive longer than this object); its boxes are
// the window's. The margin is applied by the window (`appliquerMarge`).
class UtilisateursInstructeur : public QObject {
    Q_OBJECT
public:
    UtilisateursInstructeur(QWidget* fenetre, ControlesInstructeur& controles, EtatConsole& etat,
                            AffichageSuivi& affichage, std::function<void()> appliquerMarge, QObject* parent);

    void ChargerUtilisateurs();
    // Makes user `index` (1 to 10) current; false, with nothing done, when
    // the index names no user entry.
    bool Util_Click(int index);
    void Mutil_Click();
    void UtilConfig_Click();
    // One user per "Text*.mdb" of the console's folder. A failure that it
    // does not tell itself comes back (the console's folder missing).
    std::optional<EchecInstructeur> ConfigurerUtilisateurs();
    void Mconfigauto_Click();
    void OublierBase();
    void OuvrirBaseLocale();
    void OuvrirBaseReseau();
    void Mfich_Click();
    // The user's name over the current view, the current text fitted and
    // placed, the local or network database icon.
    void ActualiserAffichage();
    // The caption of user entry n; empty when n names no entry.
    QString nomUtilisateur(int n) const;
    // The box of a failure, by its number.
    void signalerEchec(const EchecInstructeur& echec);
    // The manual configuration dialog, while it is open.
    QWidget* fenetreConfiguration() const { return m_fenConfigUtil; }

private:
    // Opens the user's local or network database (the two commands differ
    // only by these).
    void ouvrirBase(bool reseau);

    QWidget* m_fenetre;
    ControlesInstructeur& m_c;
    EtatConsole& m_etat;
    AffichageSuivi& m_affichage;
    std::function<void()> m_appliquerMarge;
    QPointer<QWidget> m_fenConfigUtil;
};
