#pragma once
#include <QColor>
#include <QPoint>
#include <QString>
#include <optional>

// The console's own settings (application "Instructeur"), read at start-up
// and written back by its commands. Every value is text in the store; a
// value that cannot be read as what it stands for (a margin of "abc", a
// colour of -5, a font step of "grand") gives the default, never a failure.
//
//   Utilisateurs/Utilisateur   current user, 0 when none
//   Utilisateurs/Marge<n>      text margin of user n, twips, at least 100 (default 100)
//   Utilisateurs/PosBD<n>      "res": the network database BDres<n> is in use, else BDloc<n>
//   Police/Taille              font size step of the text (default 6)
//   Couleur/CouleurF, CouleurB background and progress bar colours, blue-green-red
//                              (defaults 4194304, dark blue, and 65280, green)
//   Chemin/CheminVue           root folder of the views (default: the product root)
//   Chemin/Info                "True"/"False": ideal position in the progress bar (default True)
//   Chemin/TeleInst            the player's remote-control file (default empty)
//   Chemin/AppNom              the player's application name (asked when empty)
//   Pos/left, Pos/top          the window's place, twips (default 0)
struct ReglagesInstructeur {
    static inline const QString Application = QStringLiteral("Instructeur");
    static constexpr int MargeMin = 100;
    static constexpr int TailleFontDefaut = 6;
    static constexpr qint64 CouleurFondDefaut = 0x400000;
    static constexpr qint64 CouleurBarreDefaut = 0xFF00;

    int utilisateur = 0;
    int marge = MargeMin;
    QString bd;
    int tailleFont = TailleFontDefaut;
    QColor couleurFond;
    QColor couleurBarre;
    QString cheminVue;
    bool info = true;
    QString teleInst;
    QPoint position; // twips
    bool positionStockee = false; // a place was stored ("&Quitter")
    // Another program held the store: what could not be read has its
    // default, and a missing user is no first start.
    bool reglagesTenus = false;

    // Every start-up value at once. `dossierConsole` is the console's own
    // folder in Windows form (the product root is taken from it).
    static ReglagesInstructeur lire(const QString& dossierConsole);

    // The default views folder: the console's folder up to and including the
    // backslash after "Tavelinx" (found without regard to case), else the
    // root of its drive ("C:\").
    static QString racineProduit(const QString& dossierConsole);

    // Utilisateurs/Utilisateur rounded to a whole number; 0 when absent or
    // not a number.
    static int lireUtilisateur();
    // User n's margin (Utilisateurs/Marge<n>), at least MargeMin.
    static int lireMarge(int utilisateur);
    // The database in use of user n: BDres<n> when PosBD<n> is exactly
    // "res", else BDloc<n>.
    static QString lireBase(int utilisateur);

    // A stored number as the console reads it: the leading number of the
    // text, rounded to a whole number (halves to the even one); no value
    // when the text holds no number or one outside -32768..32767.
    static std::optional<int> entier(const QString& texte);
    // "True", "Vrai", a number other than 0... ; no value for anything else.
    static std::optional<bool> booleen(const QString& texte);

    // The player's application name as the console starts: Chemin/AppNom;
    // while another program holds the store, the name that could not be
    // read is "Tavelinx" (nothing written), never a first start's question.
    // Empty when the name must be asked.
    static QString lireAppNom();

    static QString lit(const QString& section, const QString& cle, const QString& defaut = QString());
    static bool ecrit(const QString& section, const QString& cle, const QString& valeur);

    static void ecrireMarge(int utilisateur, int marge);
    static void ecrireCouleurFond(const QColor& couleur);
    static void ecrireCouleurBarre(const QColor& couleur);
    // What "&Quitter" keeps of the run: the font step, the current user's
    // margin, the ideal-position option and the window's place.
    static void ecrireSortie(int tailleFont, int utilisateur, int marge, bool info, QPoint position);
};
