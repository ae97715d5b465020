/*
 * Builds the view area of the main window and keeps each widget it creates in ZoneVue's members.
 * The path row and a fixed-height spacer go into the main vertical layout. The picture frame, the
 * Picture1 bar and the right-hand column are children of `centre`, placed by twip geometry that
 * Twips::versPixels converts. The Iweb mark and a CadreProgramme overlay the Vue label in one grid
 * cell. montrePhoto later decides which of the two Photo buttons shows.
 */
#include "ZoneVue.h"
#include "CadreProgramme.h"
#include "ControlesOrganisate.h"
#include "Twips.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ControlesOrganisate;

void ZoneVue::construire(QVBoxLayout* principal, QWidget* centre)
{
    // The views folder, the picture and the frames.
    label7 = new QWidget;
    label7->setObjectName(QStringLiteral("Label7"));
    label7->setToolTip(QStringLiteral("Cliquer ici pour modifier le chemin du repertoire des Vues"));
    label7->setCursor(Qt::PointingHandCursor);
    // Label5 and LabChem sit inside Label7, so its tooltip and hand cursor cover the whole row;
    // LabChem takes the spare width (stretch 1).
    auto* ligneChemin = new QHBoxLayout(label7);
    ligneChemin->setContentsMargins(0, 0, 0, 0);
    label5 = etiquette(QStringLiteral("Label5"), QStringLiteral("Chemin source des vues"));
    labChem = etiquette(QStringLiteral("LabChem"));
    ligneChemin->addWidget(label5);
    ligneChemin->addWidget(labChem, 1);
    principal->addWidget(label7);
    // The picture and the editor take the rest, placed by the layouts.
    auto* reserve = new QWidget;
    // 5250 is where the right-hand column starts and 11145 where Picture1 ends (10575 + 570): the
    // spacer keeps that 5895-twip band free in the main layout.
    reserve->setFixedHeight(Twips::versPixels(11145 - 5250));
    principal->addWidget(reserve);
    fvue = new QFrame(centre);
    fvue->setObjectName(QStringLiteral("Fvue"));
    vue = etiquette(QStringLiteral("Vue"));
    // Vue is reparented into Fvue, so the frame carries the picture with it.
    vue->setParent(fvue);
    vue->setScaledContents(true);
    // A grid on the label itself lets other widgets lie over the picture.
    auto* surVue = new QGridLayout(vue);
    surVue->setContentsMargins(0, 0, 0, 0);
    iweb = etiquette(QStringLiteral("Iweb"), QStringLiteral("web"));
    iweb->hide();
    // Iweb shares the cell with the programme frame, pinned to the bottom right, hidden until a
    // server copy shows.
    surVue->addWidget(iweb, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    programme = new CadreProgramme;
    surVue->addWidget(programme, 0, 0);
    picture1 = new QWidget(centre);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(Twips::versPixels(0, 10575, 16000, 570));
    fond(picture1, centre->palette().color(QPalette::Button));
    picture1->hide();

    auto* droite = new QWidget(centre);
    droite->setGeometry(Twips::versPixels(8640, 5250, 3500, 5800));
    auto* colDroite = new QVBoxLayout(droite);
    colDroite->setContentsMargins(0, 0, 0, 0);
    command8 = bouton(QStringLiteral("Command8"), QStringLiteral("Photo"),
                      QStringLiteral("Affiche cette photo dans ses dimensions optimales"));
    command9 = bouton(QStringLiteral("Command9"), QStringLiteral("Photo"),
                      QStringLiteral("Affiche cette photo dans ses dimensions optimales."));
    // Both Photo buttons start hidden; montrePhoto shows one of them.
    command8->hide();
    command9->hide();
    colDroite->addLayout(enLigne({command8, command9}));

    // Each confirmation frame is described by its object names, title and hint; the last three
    // arguments are the members for its field and two buttons (Chem, Conf, Abandon here).
    frame2 = cadreConfirmation({QStringLiteral("Frame2"), QStringLiteral("Enregistrement"), QStringLiteral("Chem"),
                                QStringLiteral("Conf"), QStringLiteral("Abandon"), QStringLiteral("Label9"),
                                QStringLiteral("Modifier le nom et le chemin du fichier si besoin...")},
                               chem, conf, abandon);
    colDroite->addWidget(frame2);
    frame4 = cadreConfirmation({QStringLiteral("Frame4"), QStringLiteral("Source des vues du cours"),
                                QStringLiteral("Text5"), QStringLiteral("Command7"), QStringLiteral("Command6"),
                                QStringLiteral("Label12"),
                                QStringLiteral("Modifier le nom et le chemin du repertoire si besoin...")},
                               text5, command7, command6);
    colDroite->addWidget(frame4);

    // The stretch keeps both frames and the buttons at the top of the column.
    colDroite->addStretch();
}

void ZoneVue::montrePhoto(bool estPhoto, bool depuisListe)
{
    // depuisListe picks Command8, otherwise Command9; only that one is shown and focused, and the
    // other keeps its state.
    QPushButton* b = depuisListe ? command8 : command9;
    if (estPhoto) {
        b->show();
        b->raise();
        b->setFocus();
    } else {
        // When it is not a photo, both buttons are hidden, whichever one was shown before.
        command8->hide();
        command9->hide();
    }
}
