/*
 * Builds the view-root dialog in twips and keeps its path box in step with the drive and folder
 * lists: a drive change sends the folder list to that drive's root, a folder change writes the
 * folder with a trailing backslash, and OK keeps the box's text. Form_Load runs only after the
 * signals are connected, so its changes go through the same handlers.
 */
#include "ChemVues.h"
#include "CheminWindows.h"
#include "ListeDossiers.h"
#include "ListeLecteurs.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Rectangles are given in twips and converted to pixels.
void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
}
}

ChemVues::ChemVues(const QString& cheminVue, const QIcon& icone, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_cheminVue(cheminVue)
{
    setObjectName(QStringLiteral("ChemVues"));
    setWindowTitle(QStringLiteral("Chemin des vues."));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Indiquer le chemin d'accès aux vues, (disponible pour le poste instructeur, ce "
                                       "chemin correspond au répertoire parent des chapitres). Exemple: c:\\Tavelinx\\"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    placer(Label1, 120, 120, 4200, 900);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(icone.pixmap(Twips::versPixels(QSize(480, 480))));
    placer(Image1, 4440, 120, 480, 480);
    Drive1 = new ListeLecteurs(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    placer(Drive1, 120, 1080, 4800, 315);
    Dir1 = new ListeDossiers(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    placer(Dir1, 120, 1440, 4800, 2400);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placer(Text1, 120, 3900, 4800, 315);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    placer(Command1, 1800, 4320, 1440, 420);
    setFixedSize(Twips::versPixels(QSize(5040, 4860)));

    connect(Dir1, &ListeDossiers::cheminChange, this, &ChemVues::Dir1_Change);
    connect(Drive1, &ListeLecteurs::lecteurChange, this, &ChemVues::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &ChemVues::Command1_Click);
    Form_Load(cheminVue);
}

void ChemVues::Form_Load(const QString& cheminVue)
{
    Text1->setText(cheminVue);
    const QChar lettre = CheminWindows::lecteur(cheminVue);
    // The drive list moves only for a letter it does not show yet and accepts; Drive1_Change then
    // writes the drive into the box.
    if (!lettre.isNull() && lettre != Drive1->lecteur() && Drive1->setLecteur(lettre))
        Drive1_Change();
    // A folder the list accepts replaces the box's text again, ending with a backslash; otherwise
    // the box keeps the drive's text, or the path given when the drive did not change.
    if (Dir1->setChemin(cheminVue))
        Dir1_Change();
}

void ChemVues::Dir1_Change()
{
    Text1->clear();
    QString chemin = Dir1->chemin();
    if (!chemin.endsWith(u'\\'))
        chemin += u'\\';
    Text1->setText(chemin);
}

void ChemVues::Drive1_Change()
{
    Text1->clear();
    const QChar lettre = Drive1->lecteur();
    if (!lettre.isNull())
        Dir1->setChemin(QString(lettre) + QStringLiteral(":\\"));
    // The box then shows the drive list's own entry text, not the root path given to the folder
    // list.
    Text1->setText(Drive1->currentText());
}

void ChemVues::Command1_Click()
{
    m_cheminVue = Text1->text();
    accept();
}
