#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>
#include <type_traits>

class Apercu;
class Config;
class FormHeure;
class NavigationCours;
class Pause;
class Pauses;
class Quitter;
class ReglagesVuzaz;
class Timing;
class frmSplash;
class HoteFenetres;
class HoteQuitter;
class HoteSortie;
class HoteStagiaires;
class HoteTiming;

// The player's windows beside its main window, each loaded on demand:
// `charger` creates one when none of its kind is loaded (never loaded, or
// unloaded since), `fenetre` gives the one created last (null once it is
// destroyed), `toutDecharger` closes those still open. The page keypad is
// created by the page search and only kept here (`retenirPave`). What each
// window is given (hosts and models) comes at construction and outlives
// this object. Interface thread only.
class FenetresLecteur {
public:
    struct Hotes {
        HoteFenetres& principale;
        HoteTiming& timing;
        HoteQuitter& quitter;
        HoteStagiaires& stagiaires;
        HoteSortie& sortie;
        Pauses& pauses;
        const NavigationCours& cours;
        const ReglagesVuzaz& reglages;
        // How the player ends (the leaving screen's last tick).
        std::function<void()> terminer;
    };
    explicit FenetresLecteur(Hotes hotes);

    template <class Fenetre> QPointer<Fenetre> fenetre() const
    {
        return const_cast<FenetresLecteur*>(this)->pointeur<Fenetre>();
    }
    template <class Fenetre> Fenetre* charger()
    {
        QPointer<Fenetre>& f = pointeur<Fenetre>();
        if (!f || !f->chargee())
            creer(f);
        return f;
    }
    void retenirPave(QWidget* pave) { m_pave = pave; }
    QWidget* pave() const { return m_pave; }
    // Closes every window still loaded, the keypad included.
    void toutDecharger();
    // Unloads a window when it is open; changes nothing otherwise.
    static void Decharge(QWidget* fenetre)
    {
        if (fenetre)
            fenetre->close();
    }

private:
    template <class Fenetre> QPointer<Fenetre>& pointeur()
    {
        if constexpr (std::is_same_v<Fenetre, Apercu>)
            return m_apercu;
        else if constexpr (std::is_same_v<Fenetre, Config>)
            return m_config;
        else if constexpr (std::is_same_v<Fenetre, FormHeure>)
            return m_formHeure;
        else if constexpr (std::is_same_v<Fenetre, Pause>)
            return m_pause;
        else if constexpr (std::is_same_v<Fenetre, Quitter>)
            return m_quitter;
        else if constexpr (std::is_same_v<Fenetre, Timing>)
            return m_timing;
        else
            return m_splash;
    }
    void creer(QPointer<Apercu>& f);
    void creer(QPointer<Config>& f);
    void creer(QPointer<FormHeure>& f);
    void creer(QPointer<Pause>& f);
    void creer(QPointer<Quitter>& f);
    void creer(QPointer<Timing>& f);
    void creer(QPointer<frmSplash>& f);

    Hotes m_hotes;
    QPointer<Apercu> m_apercu;
    QPointer<Config> m_config;
    QPointer<FormHeure> m_formHeure;
    QPointer<QWidget> m_pave;
    QPointer<Pause> m_pause;
    QPointer<Quitter> m_quitter;
    QPointer<Timing> m_timing;
    QPointer<frmSplash> m_splash;
};
