/*
 * Builds the user-configuration dialog as one framed row per user, placed in twips, and fills the
 * rows from the user settings at construction. On Retour every row is written back before the
 * dialog accepts. The three arrays of boxes are indexed from 1; slot 0 stays null.
 */
#include "ConfigUtil.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {
// Twips: one row is 7110 wide and 825 high; the column for the help text and button to its right
// is 3375 wide.
constexpr int LargeurLigne = 7110, HauteurLigne = 825;
constexpr int LargeurTexte = 3375;

void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
}
// A caption's width, twips: its design width, or what its text takes.
int largeurLibelle(const QLabel* l, int dessin)
{
    // The text's pixel width plus two, in twips; a caption whose text takes less than its design
    // width keeps the design width.
    return std::max(dessin, Twips::depuisPixels(l->sizeHint().width() + 2));
}
}

ConfigUtil::ConfigUtil(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ConfigUtil"));
    setWindowTitle(QStringLiteral("Configuration des utilisateurs"));
    setModal(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        auto* cadre = new QFrame(this);
        cadre->setObjectName(QStringLiteral("Frame1(%1)").arg(n));
        cadre->setFrameShape(QFrame::StyledPanel);
        placer(cadre, 0, (n - 1) * HauteurLigne, LargeurLigne, HauteurLigne);
        // Each caption at least as wide as its text in the desktop's font;
        // the box after it moves right (the network box keeps its right
        // edge, the local one narrows).
        auto* lnom = new QLabel(QStringLiteral("Nom de l'instructeur:"), cadre);
        lnom->setObjectName(QStringLiteral("Lnom(%1)").arg(n));
        const int largeurNom = largeurLibelle(lnom, 1800);
        placer(lnom, 120, 60, largeurNom, 300);
        Nom[n] = new QLineEdit(cadre);
        Nom[n]->setObjectName(QStringLiteral("Nom(%1)").arg(n));
        Nom[n]->setAlignment(Qt::AlignCenter);
        // At the 1800 design width the box starts at 1950 (120 + 1800 + 30); a caption 2100 twips
        // wide moves it to 2250.
        placer(Nom[n], std::max(1950, 120 + largeurNom + 30), 30, 1800, 330);
        auto* l1 = new QLabel(QStringLiteral("Locale"), cadre);
        l1->setObjectName(QStringLiteral("Label1(%1)").arg(n));
        const int largeurLocale = largeurLibelle(l1, 600);
        placer(l1, 120, 450, largeurLocale, 300);
        auto* l2 = new QLabel(QStringLiteral("Réseau"), cadre);
        l2->setObjectName(QStringLiteral("Label2(%1)").arg(n));
        const int largeurReseau = largeurLibelle(l2, 600);
        // The network caption ends on 4000, where its box starts: at 600 wide it begins at 3400.
        const int gaucheReseau = 4000 - largeurReseau;
        placer(l2, gaucheReseau, 450, largeurReseau, 300);
        BDLOC[n] = new QLineEdit(cadre);
        BDLOC[n]->setObjectName(QStringLiteral("BDLOC(%1)").arg(n));
        const int gaucheLocale = 120 + largeurLocale;
        // At design widths the local box starts at 720 and gets min(2600, 3400 − 80 − 720) = 2600;
        // wider captions take from its width.
        placer(BDLOC[n], gaucheLocale, 420, std::min(2600, gaucheReseau - 80 - gaucheLocale), 330);
        BDRES[n] = new QLineEdit(cadre);
        BDRES[n]->setObjectName(QStringLiteral("BDRES(%1)").arg(n));
        placer(BDRES[n], 4000, 420, 3000, 330);
        for (QLineEdit* e : {BDLOC[n], BDRES[n]}) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Both database boxes show their text on a grey base.
            e->setPalette(gris);
        }
    }
    auto* aide = new QLabel(QStringLiteral("Entrez ici juste votre nom d'utilisateur, que vous irez ensuite sélectionner. "
                                           "Le programme vous demandera alors de choisir votre base de données."),
                            this);
    aide->setObjectName(QStringLiteral("Label3"));
    aide->setWordWrap(true);
    placer(aide, LargeurLigne + 120, 120, LargeurTexte, 2400);
    auto* retour = new QPushButton(QStringLiteral("&Retour"), this);
    retour->setObjectName(QStringLiteral("Command1"));
    // The button's top is 600 above the bottom of the ten rows (8250), so it ends 100 twips above
    // it.
    placer(retour, LargeurLigne + 120, 10 * HauteurLigne - 600, LargeurTexte, 500);
    connect(retour, &QPushButton::clicked, this, &ConfigUtil::Command1_Click);
    // 10725 by 8250 twips: the rows, the column, and 120 of margin either side of the column.
    setFixedSize(Twips::versPixels(QSize(LargeurLigne + LargeurTexte + 240, 10 * HauteurLigne)));
    Form_Load();
}

void ConfigUtil::Form_Load()
{
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        // Each row reads the keys Nom, bdres and bdloc for its number.
        Nom[n]->setText(UtilisateursConsole::lit(QStringLiteral("Nom"), n));
        BDRES[n]->setText(UtilisateursConsole::lit(QStringLiteral("bdres"), n));
        BDLOC[n]->setText(UtilisateursConsole::lit(QStringLiteral("bdloc"), n));
    }
}

void ConfigUtil::Command1_Click()
{
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        // Every row is written, empty boxes too, before the dialog is accepted; the title-bar
        // close skips this.
        UtilisateursConsole::ecrit(QStringLiteral("Nom"), n, Nom[n]->text());
        UtilisateursConsole::ecrit(QStringLiteral("BDres"), n, BDRES[n]->text());
        UtilisateursConsole::ecrit(QStringLiteral("BDloc"), n, BDLOC[n]->text());
    }
    accept();
}
