/*
 * Builds the main window's four top columns from left to right and adds each to `haut` with a
 * stretch factor (3, 3, 2, 3) that sets its share of the width. Each control gets the object name
 * the rest of the window finds it by, and ControlesOrganisate supplies the buttons, labels and
 * backgrounds. construire only creates and lays out the controls. montrePosition rewrites labels
 * that construire made, so it must come after it.
 */
#include "ColonnesCours.h"
#include "ControlesOrganisate.h"
#include "EtiquetteAjustee.h"
#include "LargeursFixes.h"
#include "ListeFichiers.h"
#include "OutilsLigne.h"
#include "Twips.h"
#include "VoletFichiers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ControlesOrganisate;

namespace {
const QColor vertClair = QColor(0xC0, 0xFF, 0xC0);  // &HC0FFC0
const QColor jauneClair = QColor(0xFF, 0xFF, 0xC0); // &HC0FFFF
}

// Widgets are created without parents and get their owner from the layouts, which end up under
// frame1, the column widgets or `haut`.
void ColonnesCours::construire(QHBoxLayout* haut, QWidget* principale, std::function<ContexteLigne()> contexte)
{
    // Course-file lists.
    frame1 = new QGroupBox(QStringLiteral("Fichier Vuzaz"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* colFichier = new QVBoxLayout(frame1);
    // The file pane for course files, filtered on the SQD pattern. Its drive list, folder list and
    // file list are stacked in this frame below.
    volet1 = new VoletFichiers(QStringLiteral("1"), QStringLiteral("*.SQD"), principale);
    file1 = volet1->fichiers();
    cre = bouton(QStringLiteral("Cré"), QStringLiteral("Nouveau"),
                 QStringLiteral("Va créer un fichier SQD dans la liste à gauche, qu'il faudra modifier. Ira créer un "
                                "répertoire ATA et une table dans la base de données."));
    label11 = new EtiquetteAjustee;
    label11->setObjectName(QStringLiteral("Label11"));
    label10 = etiquette(QStringLiteral("Label10"));
    deblok = bouton(QStringLiteral("Deblok"), QStringLiteral("Déverrouille"),
                    QStringLiteral("Débloque cette liste, mais les modifications seront perdues... (Bouton ''Sauve'' "
                                   "pour enregistrer vos modifications dans un fichier SQD...)"));
    // With stretch factors 2 and 3, the folder list and the file list share the frame's spare
    // height, while the drive list keeps its own height.
    colFichier->addWidget(volet1->lecteurs());
    colFichier->addWidget(volet1->dossiers(), 2);
    colFichier->addWidget(file1, 3);
    // The course's name and date never widen the column when a course opens.
    for (QLabel* l : std::initializer_list<QLabel*>{label11, label10}) {
        LargeursFixes::sansElargir(l);
        LargeursFixes::hauteurDeLigne(l);
    }
    colFichier->addWidget(label11);
    colFichier->addLayout(enLigne({label10, cre, deblok}));
    command1 = bouton(QStringLiteral("Command1"), QStringLiteral("< Supprimer"),
                      QStringLiteral("Envoi du fichier SQD à la corbeille."));
    colFichier->addWidget(command1);
    haut->addWidget(frame1, 3);

    // Available views.
    colonneVues = new QWidget;
    auto* colVues = new QVBoxLayout(colonneVues);
    // Zero margins line this column up with its neighbours instead of indenting it by the layout's
    // default margins.
    colVues->setContentsMargins(0, 0, 0, 0);
    colVues->addWidget(etiquette(QStringLiteral("Label3"), QStringLiteral("Vues Disponibles  ")));
    file2 = new ListeFichiers;
    file2->setObjectName(QStringLiteral("File2"));
    fond(file2, vertClair);
    file2->setMotif(QStringLiteral("SQD"));
    file2->listerVues();
    colVues->addWidget(file2, 1);
    colVues->addWidget(etiquette(QStringLiteral("Label4"), QStringLiteral("Fichier (vue)")));
    text2 = new QLineEdit;
    text2->setObjectName(QStringLiteral("Text2"));
    text2->setToolTip(QStringLiteral("Vue disponible séléctée"));
    fond(text2, vertClair);
    colVues->addWidget(text2);
    text4 = new QLineEdit;
    text4->setObjectName(QStringLiteral("Text4"));
    text4->setToolTip(QStringLiteral("Pour renommer le nom de la vue sur le disque dur."));
    fond(text4, vertClair);
    renImage = bouton(QStringLiteral("RenImage"), QStringLiteral("RENOMMER"),
                      QStringLiteral("Renomme le nom du fichier ou de la vue, du nom specifié dessous."));
    supressionImage = bouton(QStringLiteral("Supressionimage"), QStringLiteral("Supprimer >"),
                             QStringLiteral("Envoi dans la corbeille l'image selectionnée (dans la liste verte) ."));
    colVues->addWidget(text4);
    colVues->addLayout(enLigne({renImage, supressionImage}));
    haut->addWidget(colonneVues, 3);

    // Insertion and the preview of the sequence.
    colonneInser = new QWidget;
    auto* colInser = new QVBoxLayout(colonneInser);
    colInser->setContentsMargins(0, 0, 0, 0);
    inser = bouton(QStringLiteral("Inser"), QStringLiteral("&Insere ici  --->"),
                   QStringLiteral("Insère cette vue entre les deux autres, à droite. (touche Insert)"));
    colInser->addStretch();
    colInser->addWidget(inser);
    // One colour per preview label: yellow above and below a green middle, which is Prev(1).
    const QColor couleursPrev[3] = {QColor(Qt::yellow), QColor(Qt::green), QColor(Qt::yellow)};
    for (int i = 0; i < 3; ++i) {
        prev[i] = etiquette(QStringLiteral("Prev(%1)").arg(i));
        prev[i]->setToolTip(QStringLiteral("Apercu du déroulé après insertion"));
        fond(prev[i], couleursPrev[i]);
        // At least 255 twips high whatever the text, converted to pixels for this screen.
        prev[i]->setMinimumHeight(Twips::versPixels(255));
        LargeursFixes::sansElargir(prev[i]);
        colInser->addWidget(prev[i]);
    }
    label14 = etiquette(QStringLiteral("Label14"), QStringLiteral("Position"));
    label1 = etiquette(QStringLiteral("Label1"), QStringLiteral("X"));
    line2 = etiquette(QStringLiteral("Line2"), QStringLiteral("/"));
    label2 = etiquette(QStringLiteral("Label2"), QStringLiteral("0"));
    // Room for four digits in each position number, so the line does not shift as the numbers
    // grow.
    LargeursFixes::chiffres(label1, 4);
    LargeursFixes::chiffres(label2, 4);
    QHBoxLayout* position = enLigne({label14, label1, line2, label2});
    // The stretch keeps the position line against the left of the column.
    position->addStretch();
    colInser->addLayout(position);
    // With one stretch before the button and one here, the column's content sits centred
    // vertically.
    colInser->addStretch();
    haut->addWidget(colonneInser, 2);

    // The course list.
    auto* colListe = new QVBoxLayout;
    colListe->addWidget(etiquette(QStringLiteral("Label6"), QStringLiteral("  Vues Séléctionnées dans le cours")));
    list1 = new QListWidget;
    list1->setObjectName(QStringLiteral("List1"));
    list1->setToolTip(QStringLiteral("Déroulé du cours."));
    fond(list1, jauneClair);
    colListe->addWidget(list1, 1);
    colListe->addWidget(etiquette(QStringLiteral("Label8"), QStringLiteral("Vue séléctionnée")));
    text1 = new QLineEdit;
    text1->setObjectName(QStringLiteral("Text1"));
    fond(text1, jauneClair);
    colListe->addWidget(text1);
    // The line's tools work on `text1`. The context provider is moved in, since construire holds
    // its own copy by value.
    colListe->addWidget(new OutilsLigne(text1, std::move(contexte), principale));
    renom = bouton(QStringLiteral("Renom"), QStringLiteral("Renomme"),
                   QStringLiteral("Renomme le nom du fichier ou de la vue à appeler."));
    supp = bouton(QStringLiteral("Supp"), QStringLiteral("&Retire"),
                  QStringLiteral("Retire cette vue du cours, ne retire pas la vue du disque dur. (Touche Suppr)"));
    colListe->addLayout(enLigne({renom, supp}));
    // The course list's layout was made without a parent and is owned by `haut` from here on.
    haut->addLayout(colListe, 3);
}

// Positions count from 1 on screen: selection 0 of 5 shows "1 / 5", and any negative selection
// shows "X / 5".
void ColonnesCours::montrePosition(int selection, int total)
{
    label1->setText(selection >= 0 ? QString::number(selection + 1) : QStringLiteral("X"));
    label2->setText(QString::number(total));
    // Each call also shows the slash and the Position caption, not only the numbers.
    line2->show();
    label14->show();
}
