/*
 * Sorts a course-sequence line into its kind and cuts out its parts. Every keyword test goes
 * through commencePar, which compares the line's opening characters with an uppercase keyword,
 * uppercasing them first when case does not matter. genre applies the tests in the player's order
 * and asks the given existence callback about files; genreEcrit uses the designer's order, exact
 * case and no file at all. The extractors cut at fixed offsets just past each keyword.
 */
#include "EntreeDeroule.h"
#include "CheminWindows.h"

namespace {
bool commencePar(const QString& entree, QLatin1StringView motCle, Qt::CaseSensitivity casse)
{
    // left() gives the whole string when it is shorter, so a short line never matches: "ouv"
    // uppercased is "OUV", not "OUVRIR".
    const QString debut = entree.left(motCle.size());
    return (casse == Qt::CaseInsensitive ? debut.toUpper() : debut) == motCle;
}
}

namespace EntreeDeroule {

bool estPhoto(const QString& e, Qt::CaseSensitivity casse)
{
    return commencePar(e, QLatin1StringView("P"), casse);
}
// A second character ':' alone decides, as in "C:prog"; a line under two characters is never a
// program.
bool estProgramme(const QString& e) { return e.size() >= 2 && e[1] == u':'; }
bool estRenvoi(const QString& e, Qt::CaseSensitivity casse)
{
    return commencePar(e, QLatin1StringView("OUVRIR"), casse);
}
bool estExercice(const QString& e, Qt::CaseSensitivity casse)
{
    return commencePar(e, QLatin1StringView("SPCBT"), casse);
}
bool estMessage(const QString& e, Qt::CaseSensitivity casse)
{
    return commencePar(e, QLatin1StringView("MESSAGE"), casse);
}
bool estFilm(const QString& e, Qt::CaseSensitivity casse)
{
    return commencePar(e, QLatin1StringView("FILM"), casse);
}

GenreEntree genre(const QString& e, const QString& dossierVues, const Existe& existe)
{
    // A picture named with its extension skips every test up to the film's.
    const QString extension = e.right(3).toUpper();
    const bool image = extension == u"JPG" || extension == u"BMP" || extension == u"WMF";
    if (!image) {
        // A '.' is required before any file is asked about; then the entry as written is tried,
        // then joined to the views folder, so the callback may be called twice.
        if (e.contains(u'.') && (existe(e) || existe(CheminWindows::joindre(dossierVues, e))))
            return GenreEntree::EntreeDocument;
        if (estProgramme(e))
            return GenreEntree::EntreeProgramme;
        if (estRenvoi(e))
            return GenreEntree::EntreeRenvoi;
        if (estExercice(e))
            return GenreEntree::EntreeExercice;
        if (estMessage(e))
            return GenreEntree::EntreeMessage;
    }
    // Picture names reach only these two tests: "Pic.JPG" is not a film and starts with P, so it
    // is a photo.
    if (estFilm(e))
        return GenreEntree::EntreeFilm;
    return estPhoto(e) ? GenreEntree::EntreePhoto : GenreEntree::EntreeVue;
}

GenreEntree genreEcrit(const QString& e)
{
    constexpr Qt::CaseSensitivity exacte = Qt::CaseSensitive;
    if (estExercice(e, exacte))
        return GenreEntree::EntreeExercice;
    if (estMessage(e, exacte))
        return GenreEntree::EntreeMessage;
    if (estRenvoi(e, exacte))
        return GenreEntree::EntreeRenvoi;
    // A dotted line is settled here before the program test, so "C:x.txt" reads as a document, not
    // a program.
    if (e.contains(u'.'))
        return estFilm(e, exacte) ? GenreEntree::EntreeFilm : GenreEntree::EntreeDocument;
    if (estProgramme(e))
        return GenreEntree::EntreeProgramme;
    return estPhoto(e, exacte) ? GenreEntree::EntreePhoto : GenreEntree::EntreeVue;
}

QString cheminDocument(const QString& e, const QString& dossierVues, const Existe& existe)
{
    return existe(e) ? e : CheminWindows::joindre(dossierVues, e);
}

QString coursSuivant(const QString& e, int longueurMax)
{
    // Skips the six letters of OUVRIR and one more character: "OUVRIR COURS2" gives "COURS2".
    const QString suite = e.mid(7);
    return longueurMax < 0 ? suite : suite.left(longueurMax);
}

// Past the five letters of SPCBT, at most 50 characters; a message skips MESSAGE's seven and keeps
// at most 200; a film skips FILM's four.
QString texteExercice(const QString& e) { return e.mid(5, 50); }
QString texteMessage(const QString& e) { return e.mid(7, 200); }
QString fichierFilm(const QString& e) { return e.mid(4).trimmed(); }

QString legende(GenreEntree genre, const QString& entree)
{
    QString nom;
    switch (genre) {
    case GenreEntree::EntreeMessage: nom = QStringLiteral("Message"); break;
    case GenreEntree::EntreeExercice: nom = QStringLiteral("Exercice"); break;
    case GenreEntree::EntreeDocument: nom = QStringLiteral("Document"); break;
    // Every other kind has no caption.
    default: return QString();
    }
    return nom + u'\n' + entree;
}

}
