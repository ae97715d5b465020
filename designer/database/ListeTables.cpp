/*
 * Turns the base's counted tables into the rows of the table list: each row is flagged as shown or
 * marked from its name, the shown counts are summed, and each row's name and count get a place in
 * twips on a two-column layout.
 */
#include "ListeTables.h"

namespace ListeTables {

namespace {
constexpr int lignesPremiereColonne = 39;
constexpr int pas = 210;
}

bool reservee(const QString& nom)
{
    // Only "MS" must match in its letter case; "sqlite_" matches in any case. Any name of five
    // characters or more is reserved whatever it begins with, so "ABCDE" is left out while "MAJ"
    // is not.
    return nom.startsWith(QStringLiteral("MS")) || nom.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive)
        || nom.size() > 4;
}

std::optional<QList<LigneListeTables>> lire(BaseTexte& base, bool toutVoir)
{
    const auto tables = base.tablesComptees(true);
    if (!tables)
        return std::nullopt;
    QList<LigneListeTables> lignes;
    for (const TableComptee& t : *tables) {
        LigneListeTables l;
        l.nom = t.nom;
        l.lignes = t.lignes;
        const bool reserve = reservee(t.nom);
        // With toutVoir every row shows and only the reserved ones are marked; without it the
        // reserved rows are hidden and none is marked.
        l.montree = toutVoir || !reserve;
        l.marquee = toutVoir && reserve;
        lignes.append(l);
    }
    return lignes;
}

qint64 total(const QList<LigneListeTables>& lignes)
{
    qint64 somme = 0;
    for (const LigneListeTables& l : lignes)
        if (l.montree)
            somme += l.lignes;
    return somme;
}

QPoint placeNom(int i)
{
    // Row 39 is the last of the first column, at 945 + 38 × 210 = 8925 twips; row 40 starts the
    // second column at 735, where the counts stand 15 twips lower, at 750.
    if (i <= lignesPremiereColonne)
        return {480, 945 + (i - 1) * pas};
    return {4230, 735 + (i - lignesPremiereColonne - 1) * pas};
}

QPoint placeNombre(int i)
{
    if (i <= lignesPremiereColonne)
        return {1725, 945 + (i - 1) * pas};
    return {5475, 750 + (i - lignesPremiereColonne - 1) * pas};
}

}
