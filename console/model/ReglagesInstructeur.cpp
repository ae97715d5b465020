/*
 * Reads and writes the console's settings in the current store under the "Instructeur"
 * application, through lit and ecrit. entier and booleen turn stored text into values, and each
 * reader falls back on its default instead of failing. lire gathers every start-up value in one
 * pass. Per-user keys go through UtilisateursConsole with the user's number.
 */
#include "ReglagesInstructeur.h"
#include "CouleurBGR.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"
#include "ReglagesRegistre.h"
#include "UtilisateursConsole.h"

namespace {
const QString Utilisateurs = QStringLiteral("Utilisateurs");
const QString Chemin = QStringLiteral("Chemin");
const QString Couleur = QStringLiteral("Couleur");
const QString Police = QStringLiteral("Police");
const QString Pos = QStringLiteral("Pos");

// A place in twips; 0 for what is not a number.
int enTwips(const QString& texte)
{
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(texte, &ok);
    if (!ok)
        return 0;
    // A number that entier16 gives no value for, such as one outside -32768..32767, also gives 0.
    return NombreFichier::entier16(v).value_or(0);
}
}

QString ReglagesInstructeur::lit(const QString& section, const QString& cle, const QString& defaut)
{
    return ReglagesRegistre::courant().LitReglage(Application, section, cle, defaut);
}

QString ReglagesInstructeur::lireAppNom()
{
    const QString nom = lit(Chemin, QStringLiteral("AppNom"));
    // The fallback name is only returned and never written, so a later start with the store free
    // still finds the key empty.
    if (nom.isEmpty() && ReglagesRegistre::courant().occupe())
        return QStringLiteral("Tavelinx");
    return nom;
}

bool ReglagesInstructeur::ecrit(const QString& section, const QString& cle, const QString& valeur)
{
    return ReglagesRegistre::courant().EcritReglage(Application, section, cle, valeur);
}

std::optional<int> ReglagesInstructeur::entier(const QString& texte)
{
    const QString t = texte.trimmed();
    // A text with no digit at all, such as an empty one, "abc" or "-", gives no value before any
    // parsing, so enTete never sees it.
    const bool chiffre = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
    if (!chiffre)
        return std::nullopt;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(t, &ok);
    // A text the locale reader refuses as a whole, such as "150px", falls back on
    // NombreFichier::enTete of the same text; entier16 then rounds and range-checks either result.
    return NombreFichier::entier16(ok ? v : NombreFichier::enTete(t));
}

std::optional<bool> ReglagesInstructeur::booleen(const QString& texte)
{
    const QString t = texte.trimmed();
    // The text is trimmed and compared without regard to case, so " true " and "VRAI" both count.
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("Vrai"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("Faux"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(t, &ok);
    // Any number other than zero is true: "-1" gives true and "0" gives false.
    if (ok)
        return v != 0.0;
    return std::nullopt;
}

QString ReglagesInstructeur::racineProduit(const QString& dossierConsole)
{
    QString dossier = dossierConsole;
    // Trailing backslashes are dropped, but never below three characters, so "C:\" keeps its own.
    while (dossier.size() > 3 && dossier.endsWith(u'\\'))
        dossier.chop(1);
    const qsizetype p = dossier.indexOf(QStringLiteral("Tavelinx"), 0, Qt::CaseInsensitive);
    // 8 is the length of "Tavelinx", and the +1 takes the character after it. For
    // "C:\Prog\Tavelinx\Console", p is 8 and left(17) gives "C:\Prog\Tavelinx\". A folder that
    // ends in "Tavelinx" comes back without a backslash.
    if (p >= 0)
        return dossier.left(p + 1 + 8);
    // No match: the first three characters, the drive root of a path such as "D:\Outils".
    return dossier.left(3);
}

int ReglagesInstructeur::lireUtilisateur()
{
    return entier(lit(Utilisateurs, QStringLiteral("Utilisateur"))).value_or(0);
}

int ReglagesInstructeur::lireMarge(int utilisateur)
{
    // An absent or unreadable margin gives MargeMin. A stored 40 is raised to 100.
    const int m = entier(UtilisateursConsole::lit(QStringLiteral("Marge"), utilisateur)).value_or(MargeMin);
    return std::max(m, MargeMin);
}

QString ReglagesInstructeur::lireBase(int utilisateur)
{
    // The match is exact and case-sensitive: "RES" or " res" select the local database.
    const bool reseau = UtilisateursConsole::lit(QStringLiteral("PosBD"), utilisateur) == u"res";
    return UtilisateursConsole::lit(reseau ? QStringLiteral("BDRES") : QStringLiteral("BDLOC"), utilisateur);
}

ReglagesInstructeur ReglagesInstructeur::lire(const QString& dossierConsole)
{
    ReglagesInstructeur r;
    r.utilisateur = lireUtilisateur();
    r.marge = lireMarge(r.utilisateur);
    r.bd = lireBase(r.utilisateur);
    r.tailleFont = entier(lit(Police, QStringLiteral("Taille"))).value_or(TailleFontDefaut);
    r.couleurFond = CouleurBGR::lire(lit(Couleur, QStringLiteral("CouleurF")), CouleurBGR::versQColor(CouleurFondDefaut));
    r.couleurBarre = CouleurBGR::lire(lit(Couleur, QStringLiteral("CouleurB")), CouleurBGR::versQColor(CouleurBarreDefaut));
    // The product root is only the default: a stored CheminVue, even one that is not a folder,
    // wins.
    r.cheminVue = lit(Chemin, QStringLiteral("CheminVue"), racineProduit(dossierConsole));
    r.info = booleen(lit(Chemin, QStringLiteral("Info"))).value_or(true);
    r.teleInst = lit(Chemin, QStringLiteral("TeleInst"));
    r.position = QPoint(enTwips(lit(Pos, QStringLiteral("left"))), enTwips(lit(Pos, QStringLiteral("top"))));
    // The place counts as stored when either key holds any text, even text that is not a number,
    // for which position gets 0.
    r.positionStockee = !lit(Pos, QStringLiteral("left")).isEmpty() || !lit(Pos, QStringLiteral("top")).isEmpty();
    r.reglagesTenus = ReglagesRegistre::courant().occupe();
    return r;
}

void ReglagesInstructeur::ecrireMarge(int utilisateur, int marge)
{
    // The margin is written as given, with no MargeMin bound; lireMarge raises it at the next
    // read.
    UtilisateursConsole::ecrit(QStringLiteral("Marge"), utilisateur, QString::number(marge));
}

void ReglagesInstructeur::ecrireCouleurFond(const QColor& couleur)
{
    ecrit(Couleur, QStringLiteral("CouleurF"), CouleurBGR::ecrire(couleur));
}

void ReglagesInstructeur::ecrireCouleurBarre(const QColor& couleur)
{
    ecrit(Couleur, QStringLiteral("CouleurB"), CouleurBGR::ecrire(couleur));
}

void ReglagesInstructeur::ecrireSortie(int tailleFont, int utilisateur, int marge, bool info, QPoint position)
{
    ecrit(Police, QStringLiteral("Taille"), QString::number(tailleFont));
    ecrireMarge(utilisateur, marge);
    // "True"/"False" are what booleen reads back.
    ecrit(Chemin, QStringLiteral("Info"), info ? QStringLiteral("True") : QStringLiteral("False"));
    ecrit(Pos, QStringLiteral("left"), QString::number(position.x()));
    ecrit(Pos, QStringLiteral("top"), QString::number(position.y()));
}
