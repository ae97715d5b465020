/*
 * Resets the three programs' settings. demander asks the questions, checks for unsaved work and
 * asks for the player's name. reinitialiser then erases the passwords listed by secrets, deletes
 * the three entries and writes the default paths. ListeUtilisateurs rebuilds the console's users.
 * A failed write is reported once at the end, but demander still answers true, so the designer
 * ends either way once the questions are past.
 */
#include "ResetRegistre.h"
#include "TravailNonEnregistre.h"
#include "ApplicationConcepteur.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "ListeFichiers.h"
#include "LitAppNom.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurVuzaz.h"
#include "UtilisateursConsole.h"

namespace ResetRegistre {

namespace {
// This is the section name of every default value below, and also the player's own key for its
// programs folder.
const QString chemin = QStringLiteral("Chemin");
const QString instructeur = QStringLiteral("Instructeur");
}

QList<QStringList> secrets(const QString& appNom)
{
    QList<QStringList> liste;
    liste << QStringList{appNom, ServeurVuzaz::sectionEleve, ServeurVuzaz::cleMotDePasse}
          << QStringList{appNom, ServeurVuzaz::sectionEleve, QStringLiteral("SvrPWDefaut")};
    // The FTP explorer's last typed connection and its six saved ones.
    const QString concepteur = ApplicationConcepteur::nom();
    liste << QStringList{concepteur, QStringLiteral("data"), QStringLiteral("txtMDP")};
    // Sections 0 to 5 hold the six saved connections, each under its own numbered section.
    for (int i = 0; i <= 5; ++i)
        liste << QStringList{concepteur, QString::number(i), QStringLiteral("txtMDP")};
    return liste;
}

bool reinitialiser(const QString& appNom)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    const QString concepteur = ApplicationConcepteur::nom();
    // Forgotten before their entries go, so that a password kept in clear
    // (no keyring) and one kept in the keyring both go.
    for (const QStringList& s : secrets(appNom))
        Secrets::efface(s[0], s[1], s[2]);
    // An entry may be absent: nothing to delete.
    reglages.EffaceReglages(concepteur);
    reglages.EffaceReglages(instructeur);
    reglages.EffaceReglages(appNom);

    // For example, with appNom "Demo", racine is "C:\Demo\" and programmes is
    // "C:\Demo\Vuzaz\Programmes\". CheminVuzaz then becomes "C:\Demo\Vuzaz\Programmes\Demo.exe".
    const QString racine = QStringLiteral("C:\\") + appNom + u'\\';
    const QString programmes = racine + QStringLiteral("Vuzaz\\Programmes\\");
    const QString teleInst = programmes + QStringLiteral("Instructeur.txt");
    const QList<QStringList> valeurs = {
        {concepteur, chemin, QStringLiteral("AppNom"), appNom},
        {concepteur, chemin, QStringLiteral("CheminOrg"), programmes},
        {concepteur, chemin, QStringLiteral("CheminVuzaz"), programmes + appNom + QStringLiteral(".exe")},
        {concepteur, chemin, QStringLiteral("Notes"), programmes + QStringLiteral("*.txt")},
        {instructeur, chemin, QStringLiteral("TeleInst"), teleInst},
        {instructeur, chemin, QStringLiteral("CheminVue"), racine},
        {appNom, chemin, QStringLiteral("TeleInst"), teleInst},
        {appNom, chemin, chemin, programmes},
    };
    bool ecrit = true;
    for (const QStringList& v : valeurs)
        ecrit = reglages.EcritReglage(v[0], v[1], v[2], v[3]) && ecrit;
    return ecrit;
}

int ListeUtilisateurs(QWidget* fenetre)
{
    const QString dossier = DossierProgramme::windows();
    // Every "Text*.mdb" of the program folder, taken in Windows form, is handed to the console
    // configuration.
    const int nombre = UtilisateursConsole::configurer(dossier, ListeFichiers::noms(dossier, QStringLiteral("Text*.mdb")));
    if (nombre == 0)
        Dialogues::courant().message(fenetre, UtilisateursConsole::MessagePasDeBase,
                                     UtilisateursConsole::TitrePasDeBase, Dialogues::Icone::Information);
    return nombre;
}

bool demander(QWidget* fenetre, bool travailNonEnregistre)
{
    Dialogues& dialogues = Dialogues::courant();
    if (dialogues.message(fenetre,
                          QStringLiteral("Voulez vous réinitialiser les données stockées dans la base de registre ?"),
                          QStringLiteral("Duzovodoridu de cours"), Dialogues::Icone::Question,
                          Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
        != Dialogues::Reponse::Oui)
        return false;
    // The designer ends without its own question: unsaved work is asked
    // about before anything changes.
    if (!TravailNonEnregistre::continuer(fenetre, travailNonEnregistre))
        return false;
    QuestionAppNom question;
    question.toujours = true;
    // The name is read back through sAppNom afterwards, not taken from the question object.
    LitAppNom(question, fenetre);
    const QString appNom = sAppNom();
    const bool ecrit = reinitialiser(appNom);
    // The returned count is not used here; an empty folder is already reported inside
    // ListeUtilisateurs.
    ListeUtilisateurs(fenetre);
    // An unusable store is reported even when every single write answered true, and the message
    // shows the store's own error text.
    if (!ecrit || !ReglagesRegistre::courant().utilisable())
        dialogues.message(fenetre,
                          QStringLiteral("Les réglages n'ont pas tous pu être écrits dans la base de registre (")
                              + ReglagesRegistre::courant().erreur() + QStringLiteral(")."),
                          QStringLiteral("Duzovodoridu de cours"), Dialogues::Icone::Critique);
    // Answers true even after the failure message, since the entries were already deleted by then.
    return true;
}

}
