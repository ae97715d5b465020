/*
 * Builds and prints the text listing of a course. imprime asks whether to print and how many hours
 * were allotted, reads the answer with lisHeures, reads the course file again from disk, and turns
 * its lines after the first into Ligne records with listing. It then hands them to imprimer, which
 * draws them top to bottom as one printer job and starts a new page when the next line would not
 * fit. Each Ligne carries its own font size and boldness, so imprimer needs to know nothing of the
 * listing's layout.
 */
#include "ImpressionDeroule.h"
#include "SerieImpression.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "EntreeDeroule.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"
#include "Sablier.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

namespace ImpressionDeroule {

namespace {
// An eight-space indent that starts most lines; on its own it stands for an empty line, which
// still advances the page by one line height.
const QString blancs8 = QString(8, u' ');
const QString police = QStringLiteral("Arial");

// Hours as the user's locale writes them, never in exponent form for a
// figure a user could type.
QString heuresLocales(double heures)
{
    // Starts from the system locale so the hours come back as the user would type them;
    // OmitGroupSeparator keeps 1234.5 from gaining a thousands separator.
    QLocale locale = LocaleSysteme::locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Below 1e15 the number is written in fixed notation with the fewest exact digits, e.g. 4.5
    // gives 4.5 (4,5 under a comma locale); larger values switch to 'g' form rather than print
    // long runs of digits.
    if (std::fabs(heures) < 1e15)
        return locale.toString(heures, 'f', QLocale::FloatingPointShortest);
    return locale.toString(heures, 'g', QLocale::FloatingPointShortest);
}
}

double lisHeures(const QString& reponse)
{
    QString t = reponse;
    // Blanks are removed first, so ' 4 , 5 ' reads as 4.5 and a space cannot end the number early.
    t.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    // Group 1 is the mantissa, with an optional sign and a point or comma that may lead or trail
    // ('3.', '.5'); group 2 is the exponent after e, E, d or D. The pattern is anchored only at
    // the start, so whatever follows the number is ignored.
    static const QRegularExpression nombre(
        QStringLiteral("^([+-]?(?:[0-9]+[.,]?[0-9]*|[.,][0-9]+))(?:[eEdD]([+-]?[0-9]+))?"));
    const QRegularExpressionMatch m = nombre.match(t);
    if (!m.hasMatch())
        return 0;
    // A comma, as the timing lists write hours, is the decimal point too.
    QString texte = m.captured(1).replace(u',', u'.');
    // The exponent is rebuilt with 'e', so a 'd' or 'D' exponent is understood as well: '2d1'
    // becomes '2e1', which is 20.
    if (m.hasCaptured(2))
        texte += u'e' + m.captured(2);
    bool ok = false;
    // The C locale always takes '.', whatever the user's locale; an overflow such as '1e999' fails
    // or is infinite, and both read as 0.
    const double v = QLocale::c().toDouble(texte, &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    return v;
}

QList<Ligne> listing(const QString& titre, const QString& chemin, const QStringList& lignesCours, int nombreVues,
                     double heures)
{
    QList<Ligne> l;
    // The title loses its last four characters, e.g. 'Cours1.sqd' prints 'Cours1'; a name shorter
    // than four characters prints as nothing instead of giving a negative length.
    l.append({QString(16, u' ') + titre.left(std::max<qsizetype>(0, titre.size() - 4)), 17, true});
    l.append({blancs8, 11, false});
    l.append({blancs8, 11, false});
    l.append({chemin + blancs8 + QStringLiteral("= Chemin des vues..."), 11, false});
    l.append({blancs8, 11, false});
    // Starts at 11 and then follows each course line, so the blank line and the two timing lines
    // take the size of the last course line, and 11 only when there is none.
    int taille = 11;
    for (const QString& ligne : lignesCours) {
        // Lines of five characters or fewer print at 12 points and longer ones at 8; the photo
        // test below changes only the text, never this size.
        taille = ligne.size() <= 5 ? 12 : 8;
        QString texte;
        // Photo lines are tested first, then short lines, indented 32 spaces; every other line
        // gets the 8-space indent.
        if (EntreeDeroule::estPhoto(ligne, Qt::CaseSensitive))
            texte = QString(24, u' ') + QStringLiteral("Photo ") + ligne;
        else if (ligne.size() <= 5)
            texte = QString(32, u' ') + ligne;
        else
            texte = blancs8 + ligne;
        l.append({texte, taille, false});
    }
    l.append({blancs8, taille, false});
    l.append({blancs8 + QString::number(nombreVues) + QStringLiteral(" Vues pour ce cours de ") + heuresLocales(heures)
                  + QStringLiteral(" heures."),
              taille, false});
    // Rounded to a whole number, e.g. 45 views over 4.5 hours gives 10; zero or negative hours, an
    // unreadable answer included, skip the division and show '?'.
    const QString parHeure
        = heures > 0 ? QString::number(std::round(nombreVues / heures), 'f', 0) : QStringLiteral("?");
    l.append({blancs8 + QStringLiteral("Ca fait ") + parHeure + QStringLiteral(" Vues à l'heure."), taille, false});
    return l;
}

Impression::Resultat imprimer(const QList<Ligne>& lignes, const QString& travail, QString* erreur, QString* fichier)
{
    QString chemin;
    // Read before asking for a printer: when a PDF folder is set, a failure is a failed job;
    // otherwise it means no printer was available.
    const bool versPdf = !Impression::dossierPdf().isEmpty();
    std::unique_ptr<QPrinter> imprimante = Impression::imprimante(travail, erreur, &chemin);
    if (!imprimante)
        return versPdf ? Impression::Resultat::Echec : Impression::Resultat::PasDImprimante;
    QPainter peintre;
    // If painting cannot start, retirerPdf is given the printer before the error is set, and the
    // result follows the same rule as above.
    if (!peintre.begin(imprimante.get())) {
        Impression::retirerPdf(*imprimante);
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » n'a pas pu commencer.").arg(travail);
        return versPdf ? Impression::Resultat::Echec : Impression::Resultat::PasDImprimante;
    }
    // Lines too long for the printable area are cut at its edge.
    const QRectF zone = SerieImpression::zoneImprimable(*imprimante);
    peintre.setClipRect(zone);
    const double hauteurPage = zone.height();
    double y = 0;
    for (const Ligne& ligne : lignes) {
        QFont f(police);
        f.setPointSize(ligne.taille);
        f.setBold(ligne.gras);
        // Measured against the printer, so the heights are in the same device pixels as the
        // printable area.
        const QFontMetricsF mesure(f, imprimante.get());
        // A page break happens only once something is on the current page, so a line taller than
        // the page still prints, alone, instead of forcing endless breaks. E.g. with a 1000-pixel
        // page, y at 980 and a 30-pixel line, the line goes to the top of the next page.
        if (y > 0 && y + mesure.height() > hauteurPage) {
            imprimante->newPage();
            // The clip is set again for the new page.
            peintre.setClipRect(zone);
            y = 0;
        }
        peintre.setFont(f);
        // Text is placed by its baseline, so the ascent is added to the line's top.
        peintre.drawText(QPointF(0, y + mesure.ascent()), ligne.texte);
        y += mesure.lineSpacing();
    }
    peintre.end();
    // Checked after end(), once all pages have been sent, so an error while writing is reported
    // instead of being counted as printed.
    if (imprimante->printerState() == QPrinter::Error) {
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » a échoué.").arg(travail);
        return Impression::Resultat::Echec;
    }
    // The output path is passed back only on success.
    if (fichier)
        *fichier = chemin;
    return Impression::Resultat::Imprime;
}

void imprime(QWidget* parent, const Demande& demande)
{
    // An empty course list prints nothing and asks nothing.
    if (demande.nombreVues <= 0)
        return;
    Dialogues& dialogues = Dialogues::courant();
    if (dialogues.message(parent, QStringLiteral("Voulez vous imprimer ce déroulé de cours ???"),
                          QStringLiteral("Impression"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
        != Dialogues::Reponse::Oui)
        return;
    const std::optional<QString> reponse
        = dialogues.saisie(parent, QStringLiteral("Temp alloué pour ce cours? EX: 4.5 pour 04 h 30 min."),
                           QStringLiteral("Organisation"));
    // A cancelled question gives an empty answer, so 0 hours and '?' for the views per hour.
    const double heures = lisHeures(reponse.value_or(QString()));

    Sablier sablier;
    // A course opened from the command line has no name selected in the
    // list: the title is the open file's own name.
    const QString titre
        = demande.fichierCours.isEmpty() ? CheminWindows::nom(demande.fichierSQD) : demande.fichierCours;
    std::optional<QStringList> lignes;
    // With no course file path there is nothing to read, and this is reported in the same way as a
    // file that cannot be read.
    if (!demande.fichierSQD.isEmpty())
        lignes = FichierTexte::lireLignes(versNatif(demande.fichierSQD));
    if (!lignes) {
        // The file went away or cannot be read since it was opened: say so
        // rather than blame the printer.
        sablier.liberer();
        dialogues.message(parent,
                          QStringLiteral("Le fichier « %1 » ne peut pas être lu : le déroulé n'est pas imprimé.")
                              .arg(demande.fichierSQD),
                          QStringLiteral("Impression"), Dialogues::Icone::Critique);
        return;
    }
    // The file's first line is skipped with mid(1); the rest are the course lines.
    const Impression::Resultat resultat
        = imprimer(listing(titre, demande.chemin, lignes->mid(1), demande.nombreVues, heures),
                   QStringLiteral("Déroulé %1").arg(titre));
    // Released before the message below, as it is before the read-error message.
    sablier.liberer();
    // Every result other than Imprime, a failed job included, is shown with this one message.
    if (resultat != Impression::Resultat::Imprime)
        dialogues.message(parent, QStringLiteral("Pas d'imprimante disponible"), QString(), Dialogues::Icone::Aucune);
}
}
