/*
 * Builds, writes, reads, tests and deletes the five-line remote-control file. Each public call on
 * a Windows path first resolves it to a native path, then calls its *Natif twin. The twins work on
 * that path alone and report failures through French reasons or read states.
 */
#include "FichierTelecommande.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"
#include "RaisonFichier.h"
#include "RemplacementFichier.h"

#include <QFileInfo>

#include <cerrno>

namespace {
// Shared by the write and the link test, so both report the same French reasons.
bool ecrireLignesNatif(const QString& natif, const QStringList& lignes, QString* erreur)
{
    QString raison;
    if (!natif.isEmpty() && FichierTexte::ecrireLignes(natif, lignes, &raison))
        return true;
    // An empty native path gets its own reason, because no system error exists for it.
    if (erreur)
        *erreur = natif.isEmpty() ? QStringLiteral("dossier ou fichier introuvable")
                                  : RaisonFichier::enFrancais(raison);
    return false;
}
}

QStringList FichierTelecommande::lignes(const Position& p)
{
    return {p.ata, p.entree, NombreFichier::ecrire(p.vues), p.suivante, NombreFichier::ecrire(p.etape)};
}

QString FichierTelecommande::natif(const QString& chemin)
{
    return natif(chemin, CarteLecteurs::courante(), Passage::appel());
}

QString FichierTelecommande::natif(const QString& chemin, const CarteLecteurs& carte,
                                   const std::function<void(const QString&)>& passage)
{
    if (chemin.trimmed().isEmpty())
        return QString();
    // The test hook runs before the lookup, so a test can hold or count it before any disk access.
    if (passage)
        passage(chemin);
    // The program folder's native form is the base a relative path is resolved against.
    return carte.versNatif(chemin, carte.versNatif(DossierProgramme::windows()));
}

bool FichierTelecommande::ecrire(const QString& chemin, const Position& position)
{
    return ecrireNatif(natif(chemin), position);
}

bool FichierTelecommande::ecrireNatif(const QString& n, const Position& position, QString* erreur)
{
    return ecrireLignesNatif(n, lignes(position), erreur);
}

FichierTelecommande::Lecture FichierTelecommande::lire(const QString& chemin)
{
    return lireNatif(natif(chemin));
}

FichierTelecommande::Lecture FichierTelecommande::lireNatif(const QString& n)
{
    Lecture l;
    // Both a missing file and a path to a folder give Absent, the default state.
    if (n.isEmpty() || !QFileInfo(n).isFile())
        return l;
    const std::optional<QStringList> lu = FichierTexte::lireLignes(n, &l.erreur);
    if (!lu) {
        l.etat = Etat::Illisible;
        return l;
    }
    // Lines after the fifth are dropped, so a longer file still reads as Lu with five lines.
    l.lignes = lu->mid(0, 5);
    // Example: a file holding only "Hello" gives one line and Incomplet.
    l.etat = l.lignes.size() < 5 ? Etat::Incomplet : Etat::Lu;
    return l;
}

std::optional<int> FichierTelecommande::Lecture::vuesEnNombre() const
{
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(vues(), &ok);
    // A line that is not a number gives no value. A number beyond 16 bits also gives no value, as
    // entier16 refuses it.
    return ok ? NombreFichier::entier16(v) : std::nullopt;
}

int FichierTelecommande::Lecture::etapeEnNombre() const
{
    // Takes the leading number, so " 5 " gives 5. No number, or one past 16 bits, gives 0.
    return NombreFichier::entier16(NombreFichier::enTete(etape())).value_or(0);
}

bool FichierTelecommande::testerLien(const QString& chemin)
{
    return testerLienNatif(natif(chemin));
}

bool FichierTelecommande::testerLienNatif(const QString& n, QString* erreur)
{
    if (!ecrireLignesNatif(n, {QStringLiteral("Hello")}, erreur))
        return false;
    QString raison;
    const std::optional<QStringList> lu = FichierTexte::lireLignes(n, &raison);
    // The comparison is exact on the first line: any other text, or an empty file, fails the test.
    if (lu && !lu->isEmpty() && lu->first() == u"Hello")
        return true;
    // The write failed or the file could not be read back. The reason tells a wrong content apart
    // from a system read error.
    if (erreur)
        *erreur = lu ? QStringLiteral("le fichier relu ne dit pas « Hello »") : RaisonFichier::enFrancais(raison);
    return false;
}

int FichierTelecommande::effacer(const QString& chemin, int maxEssais)
{
    return effacerNatif(natif(chemin), maxEssais);
}

int FichierTelecommande::effacerNatif(const QString& n, int maxEssais)
{
    // An empty path makes no attempt, hence 0.
    if (n.isEmpty())
        return 0;
    // Removed by its name in its folder, the folder reached as a save
    // reaches it: a folder on the path swapped for another user's link
    // leads the removal nowhere.
    int essais = 0;
    while (essais < maxEssais) {
        ++essais;
        const int code = RemplacementFichier::effacer(n).code;
        // Only "no such file" or "no such folder" stops the loop. Example: a present file is
        // removed on try 1 (code 0), and try 2 sees ENOENT, so the answer is 2.
        if (code == ENOENT || code == ENOTDIR)
            return essais;
    }
    // Every attempt failed with another error, so the answer equals maxEssais.
    return essais;
}
