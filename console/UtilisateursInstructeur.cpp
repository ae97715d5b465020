/*
 * Drives the console's user menu and each user's database choice. ChargerUtilisateurs fills the
 * user entries from the settings and replays Util_Click for the stored current user. Util_Click
 * ticks the menu, saves the choice, applies that user's margin and opens the user's network or
 * local database through ouvrirBase. ouvrirBase either reopens the stored database of that kind or
 * asks for a file, records the opening in BasesUtilisateur and refreshes the display through
 * ActualiserAffichage. Every method reads or writes the window's shared EtatConsole, where
 * Utilisateur holds the current user and 0 means none.
 */
#include "UtilisateursInstructeur.h"
#include "AffichageSuivi.h"
#include "BasesUtilisateur.h"
#include "CarteLecteurs.h"
#include "ConfigUtil.h"
#include "ControleDonnees.h"
#include "ControlesInstructeur.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EtatConsole.h"
#include "LibelleMenu.h"
#include "ListeFichiers.h"
#include "PanneauTexte.h"
#include "ReglagesInstructeur.h"
#include "SuiviTelecommande.h"
#include "UtilisateursConsole.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>

UtilisateursInstructeur::UtilisateursInstructeur(QWidget* fenetre, ControlesInstructeur& controles, EtatConsole& etat,
                                                 AffichageSuivi& affichage, std::function<void()> appliquerMarge,
                                                 QObject* parent)
    : QObject(parent)
    , m_fenetre(fenetre)
    , m_c(controles)
    , m_etat(etat)
    , m_affichage(affichage)
    , m_appliquerMarge(std::move(appliquerMarge))
{
}

void UtilisateursInstructeur::signalerEchec(const EchecInstructeur& echec)
{
    // The failure builds its own title and text from the program folder's Windows path; the box
    // shows no icon.
    const EchecInstructeur::Boite b = echec.boite(DossierProgramme::windows());
    Dialogues::courant().message(m_fenetre, b.texte, b.titre, Dialogues::Icone::Aucune);
}

void UtilisateursInstructeur::ActualiserAffichage()
{
    // Only an index from 1 to NombreMax has a menu entry; 0 or a stale setting leaves the frame's
    // title as it was.
    if (m_etat.Utilisateur >= 1 && m_etat.Utilisateur <= UtilisateursConsole::NombreMax)
        m_c.Frame1->setTitle(nomUtilisateur(m_etat.Utilisateur));
    m_affichage.chargerTexteVue(false);
    const QString nomBase = m_c.Data1->nomBase().toUpper();
    // The drive is the first character of the uppercased database name. For example,
    // "d:\x\Text1.mdb" gives 'D' and shows Image2. An empty name gives a null character, which
    // matches neither C nor D, so Image1 shows.
    const QChar lecteur = nomBase.isEmpty() ? QChar() : nomBase.front();
    const bool local = lecteur == u'C' || lecteur == u'D';
    m_c.Image2->setVisible(local);
    m_c.Image1->setVisible(!local);
}

QString UtilisateursInstructeur::nomUtilisateur(int n) const
{
    if (n < 1 || n > UtilisateursConsole::NombreMax)
        return QString();
    // Util is indexed from 1, like the user numbers, and the name comes from the menu caption, not
    // from the settings.
    return LibelleMenu::versNom(m_c.Util[n]->text());
}

void UtilisateursInstructeur::ChargerUtilisateurs()
{
    // Every slot is rewritten, so a user whose name was cleared in the settings loses its visible
    // entry.
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        const QString nom = UtilisateursConsole::lit(QStringLiteral("Nom"), n);
        m_c.Util[n]->setText(LibelleMenu::depuisNom(nom));
        m_c.Util[n]->setVisible(!nom.isEmpty());
    }
    // The stored user is replayed through Util_Click so that the ticks, title, margin and database
    // follow it. When it is out of range, Util_Click does nothing, but Utilisateur keeps that
    // value.
    m_etat.Utilisateur = ReglagesInstructeur::lireUtilisateur();
    Util_Click(m_etat.Utilisateur);
}

bool UtilisateursInstructeur::Util_Click(int index)
{
    if (index < 1 || index > UtilisateursConsole::NombreMax)
        return false;
    // Utilisateur must be set before Mutil_Click, which ticks the entry that matches it.
    m_etat.Utilisateur = index;
    Mutil_Click();
    ReglagesInstructeur::ecrit(UtilisateursConsole::Section, QStringLiteral("Utilisateur"), QString::number(index));
    m_fenetre->setWindowTitle(QStringLiteral("Instructeur (") + nomUtilisateur(index) + u')');
    // The margin is read per user into the shared state before the window's callback applies it.
    m_etat.Marge = ReglagesInstructeur::lireMarge(index);
    m_appliquerMarge();
    // PosBD decides which kind opens: the network database when "res" is noted, otherwise the
    // local one, even when nothing is noted.
    if (BasesUtilisateur(index).surReseau())
        OuvrirBaseReseau();
    else
        OuvrirBaseLocale();
    // Once the new database is open, the view text is reloaded and the previous-view mark is
    // cleared, so nothing from the former user's database carries over.
    m_affichage.chargerTexteVue(false);
    m_affichage.suivi()->setVueDavant(QString());
    return true;
}

void UtilisateursInstructeur::Mutil_Click()
{
    // The menu opens with the current user ticked, and no other.
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n)
        m_c.Util[n]->setChecked(n == m_etat.Utilisateur);
}

void UtilisateursInstructeur::UtilConfig_Click()
{
    // The dialog sits in the QPointer only while exec runs. Deleting it nulls m_fenConfigUtil, and
    // the users are reloaded after every close.
    auto* dialogue = new ConfigUtil(m_fenetre);
    m_fenConfigUtil = dialogue;
    dialogue->exec();
    delete dialogue;
    ChargerUtilisateurs();
}

std::optional<EchecInstructeur> UtilisateursInstructeur::ConfigurerUtilisateurs()
{
    // A folder the file list cannot take yields failure 53 for the caller to show, with nothing
    // else changed.
    if (!m_c.File1->setChemin(DossierProgramme::windows()))
        return EchecInstructeur{53, QStringLiteral("Fichier introuvable")};
    m_c.File1->rafraichir();
    QStringList fichiers;
    // The entries are copied after the refresh, so the configuration sees the folder's current
    // files.
    for (int i = 0; i < m_c.File1->count(); ++i)
        fichiers << m_c.File1->item(i)->text();
    // A result of 0 is reported here with a box, and the users are then not reloaded.
    if (UtilisateursConsole::configurer(m_c.File1->chemin(), fichiers) == 0) {
        Dialogues::courant().message(m_fenetre, UtilisateursConsole::MessagePasDeBase,
                                     UtilisateursConsole::TitrePasDeBase, Dialogues::Icone::Information);
        return std::nullopt;
    }
    ChargerUtilisateurs();
    return std::nullopt;
}

void UtilisateursInstructeur::Mconfigauto_Click()
{
    if (const auto echec = ConfigurerUtilisateurs())
        signalerEchec(*echec);
}

void UtilisateursInstructeur::OublierBase()
{
    const int n = m_etat.Utilisateur;
    // With no current user (0) there is nothing to forget and no box.
    if (n == 0)
        return;
    // Because BD, PosBD, BDloc and BDres are wiped, the next opening of either kind asks for a
    // file.
    BasesUtilisateur(n).oublier();
    m_c.MbdLoc->setChecked(false);
    m_c.MbdRes->setChecked(false);
    Dialogues::courant().message(m_fenetre, QStringLiteral("Allez sélectionner une nouvelle base de donnée"),
                                 QStringLiteral("Il n'y a plus d'information Base de donnée"),
                                 Dialogues::Icone::Information);
}

void UtilisateursInstructeur::ouvrirBase(bool reseau)
{
    const int n = m_etat.Utilisateur;
    const BasesUtilisateur bases(n);
    // Every opening ends the same way. Data1 takes the path and is refreshed, the opening is
    // recorded under the name Data1 reports, which may differ from the path given, and the display
    // follows.
    auto ouvrir = [&](const QString& chemin, const std::optional<QString>& choisi) {
        m_affichage.ouvrirData1(chemin);
        m_c.Data1->rafraichir();
        bases.noterOuverture(reseau, m_c.Data1->nomBase(), choisi);
        ActualiserAffichage();
    };

    // A stored database that still names an existing MDB file opens without a dialog, and its
    // stored path is not rewritten.
    if (const std::optional<QString> retenue = bases.baseRetenue(reseau)) {
        ouvrir(*retenue, std::nullopt);
        return;
    }

    const QString titre = reseau ? QStringLiteral("Séléctionner la base de données Réseau pour ")
                                 : QStringLiteral("Séléctionner la base de données (Disque Local) pour ");
    // The dialog starts in the folder of the database last opened when one is noted; otherwise
    // dossierCD keeps its earlier value.
    if (const std::optional<QString> dossier = bases.dossierDerniere())
        m_etat.dossierCD = *dossier;
    const QString choisi = Dialogues::courant().ouvrirFichier(m_fenetre, titre + nomUtilisateur(n), m_etat.dossierCD,
                                                              QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    // Cancelling leaves the current database open and records nothing.
    if (choisi.isEmpty())
        return;
    // The folder is remembered for the next dialog. The path is stored in Windows form when
    // versWindows gives one, else as chosen.
    m_etat.dossierCD = QFileInfo(choisi).absolutePath();
    const QString windows = versWindows(choisi);
    const QString chemin = windows.isEmpty() ? choisi : windows;
    ouvrir(chemin, chemin);
}

void UtilisateursInstructeur::OuvrirBaseLocale()
{
    ouvrirBase(false);
}

void UtilisateursInstructeur::OuvrirBaseReseau()
{
    ouvrirBase(true);
}

void UtilisateursInstructeur::Mfich_Click()
{
    // The marks are per user, so with no current user the menu is left unchanged.
    if (m_etat.Utilisateur == 0) {
        Dialogues::courant().message(m_fenetre, QStringLiteral("Pas d'utilisateur sélectionné"),
                                     QStringLiteral("Configuration"), Dialogues::Icone::Information);
        return;
    }
    const BasesUtilisateur::Marques marques = BasesUtilisateur(m_etat.Utilisateur).marques();
    m_c.MbdLoc->setChecked(marques.locale);
    m_c.MbdRes->setChecked(marques.reseau);
    // MMAJActif mirrors the update entry: off only while the network database is noted as in use.
    m_etat.MMAJActif = marques.miseAJour;
    m_c.MMAJ->setEnabled(m_etat.MMAJActif);
}
