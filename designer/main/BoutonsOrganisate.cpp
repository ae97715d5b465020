/*
 * Fills the BoutonsOrganisate structure with the designer's buttons and returns them laid out in a
 * two-column grid; the caller connects their signals. Each widget passed to ajouteBouton takes the
 * next cell, left column then right, so the order of the calls is the order on screen. The rarely
 * used buttons live in a CadrePlus built over the central widget. Only its switch joins the grid,
 * and its three course launchers are found by object name. A single row of icon buttons closes the
 * grid, and a stretch row below it keeps everything packed at the top.
 */
#include "BoutonsOrganisate.h"
#include "BoutonAide.h"
#include "CadrePlus.h"
#include "ControlesOrganisate.h"
#include "DessinLecteur.h"
#include "Organisate.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

using namespace ControlesOrganisate;

QGridLayout* BoutonsOrganisate::construire(Organisate* principale, QWidget* centre)
{
    // Buttons of the program, in two columns.
    auto* colBoutons = new QGridLayout;
    int rangBouton = 0;
    // The counter is captured by reference so that each call advances it. For example, rangBouton
    // 5 lands in row 2, column 1.
    const auto ajouteBouton = [colBoutons, &rangBouton](QWidget* w) {
        colBoutons->addWidget(w, rangBouton / 2, rangBouton % 2);
        ++rangBouton;
    };
    enr = bouton(QStringLiteral("Enr"), QStringLiteral("Sauve"), QStringLiteral("Enregistrer le fichier SQD."));
    command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Listes"),
                      QStringLiteral("Pour mettre toutes les listes à jour. (idem clic droit sur la vue)."));
    prog = bouton(QStringLiteral("Prog"), QStringLiteral("Vuzaz"),
                  QStringLiteral("Lance le programme de cours pour le déroulé ouvert à la vue séléctionnée."));
    btTest = bouton(QStringLiteral("BTtest"), QStringLiteral("Test"),
                    QStringLiteral("Teste le fonctionement d'un déroulé de cours (présence des fichiers)"));
    command17 = bouton(QStringLiteral("Command17"), QStringLiteral("Base"),
                       QStringLiteral("Emplacement de la base de donnée Texte utilisée. Les trois lettres "
                                      "correspondent à son propriétaire."));
    // The font is copied from the button, made bold and set back, so its family and size are kept.
    QFont gras = command17->font();
    gras.setBold(true);
    command17->setFont(gras);
    command17->setIconSize(QSize(32, 32));
    command20 = bouton(QStringLiteral("Command20"), QStringLiteral("Base de donnée"),
                       QStringLiteral("Entretien et gestion des bases de données."));
    labMAJ = etiquette(QStringLiteral("LabMAJ"), QStringLiteral("Dernière mise à jour inconnue"));
    {
        // The stamp label gets a small Arial font and wraps, so a long stamp takes several lines
        // instead of widening its column.
        QFont petite(QStringLiteral("Arial"));
        petite.setPointSizeF(6.75);
        labMAJ->setFont(petite);
        labMAJ->setWordWrap(true);
    }
    // The pictures of the "Base" button for each kind of drive.
    image4 = etiquette(QStringLiteral("Image4"));
    image4->setPixmap(DessinLecteur(TypeLecteur::Type::Amovible));
    image3 = etiquette(QStringLiteral("Image3"));
    image3->setPixmap(DessinLecteur(TypeLecteur::Type::Fixe));
    image2 = etiquette(QStringLiteral("Image2"));
    image2->setPixmap(DessinLecteur(TypeLecteur::Type::Reseau));
    cTexte = bouton(QStringLiteral("CTexte"), QStringLiteral("Texte"),
                    QStringLiteral("Pour l'aide en salle avec le programme ''Instructeur''"));
    // The rarely used buttons, in a frame of their own.
    plus = new CadrePlus(principale, centre);
    // findChild returns null when no child has that name, which leaves the field null.
    command16 = plus->findChild<QPushButton*>(QStringLiteral("Command16"));
    command13 = plus->findChild<QPushButton*>(QStringLiteral("Command13"));
    cLivreDuMaitre = plus->findChild<QPushButton*>(QStringLiteral("CLivreduMaitre"));
    bCapture = bouton(QStringLiteral("BCapture"), QStringLiteral("Capture"),
                      QStringLiteral("Permet de capturer des vues sur écran et de les enregistrer au format BMP"));
    check1 = new QCheckBox(QStringLiteral("Info bulle"));
    check1->setObjectName(QStringLiteral("Check1"));
    check1->setToolTip(QStringLiteral("Efface les Info bulles d'aide sommaire."));
    q = bouton(QStringLiteral("Q"), QStringLiteral("&Quitter"), QStringLiteral("Bye bye..."));
    // These eleven widgets take cells 0 to 10, so Q ends in row 5, column 0, and "FTP:" follows in
    // row 5, column 1.
    for (QWidget* w : std::initializer_list<QWidget*>{enr, command2, prog, btTest, command17, labMAJ, command20, cTexte,
                                                      bCapture, check1, q})
        ajouteBouton(w);
    // The FTP site explorer.
    command4 = bouton(QStringLiteral("Command4"), QStringLiteral("FTP:"), QStringLiteral("Explorateur du site Ftp:"));
    // The icons come from the main window's style rather than from image files.
    command4->setIcon(principale->style()->standardIcon(QStyle::SP_DriveNetIcon));
    ajouteBouton(command4);
    ajouteBouton(plus->Command22());
    ap = bouton(QStringLiteral("Ap"), QStringLiteral("A propos"),
                QStringLiteral("Informations sur la version et l'auteur du logiciel."));
    ajouteBouton(ap);
    ajouteBouton(BoutonAide(principale));
    // The player's folder and the course server.
    command5 = bouton(QStringLiteral("Command5"), QString(), QStringLiteral("Explorateur de Diapolaris"));
    command5->setIcon(principale->style()->standardIcon(QStyle::SP_DirOpenIcon));
    command21 = bouton(QStringLiteral("Command21"), QString(),
                       QStringLiteral("Envoyer la base de donnée sur le serveur"));
    command21->setIcon(principale->style()->standardIcon(QStyle::SP_ArrowUp));
    command24 = bouton(QStringLiteral("Command24"), QString(), QStringLiteral("Teste et affiche l'image du serveur."));
    command24->setIcon(principale->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The server notes and the reset of the three programs' settings.
    comNotes = bouton(QStringLiteral("ComNotes"), QStringLiteral("Notes"),
                      QStringLiteral("Visualiser vos notes prises en cours."));
    command3 = bouton(QStringLiteral("Command3"), QStringLiteral("Reset"),
                      QStringLiteral("Reset toutes les entrées dans la base de registre."));
    // (rangBouton + 1) / 2 rounds up to the first row after the last one used. After fifteen
    // widgets rangBouton is 15, so the icon row goes to row 8 and spans both columns.
    colBoutons->addLayout(enLigne({command5, command21, command24, comNotes, command3}), (rangBouton + 1) / 2, 0, 1, 2);
    // The pictures stay out of the grid. As children of centre they are deleted with it, and they
    // are kept hidden.
    for (QLabel* image : {image4, image3, image2}) {
        image->setParent(centre);
        image->hide();
    }
    // The row under the icon row, row 9 here, takes all spare height.
    colBoutons->setRowStretch((rangBouton + 1) / 2 + 1, 1);
    return colBoutons;
}
