/*
 * Builds the grey diagnostics frame: eight caption and value label pairs placed in twips, then an
 * OK button under them. montrerLignes and montrerEchec fill the values and then call elargir,
 * which also runs when the panel is shown, since it does nothing while the panel is hidden.
 */
#include "PanneauDiagnostic.h"
#include "PositionCours.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

PanneauDiagnostic::PanneauDiagnostic(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame2"));
    setFrameShape(QFrame::NoFrame);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(p);
    setAutoFillBackground(true);

    // Three arrays run in parallel: caption, the member slot each value label is stored in, and
    // its object name. Entries 3 to 7 go to LabInf[1] to LabInf[5]; LabInf[0] stays null.
    const char* intitules[] = {"Erreur actuelle", "Dernière erreur (à:)", "Vue D'avant / Vue actuelle",
                               "ATA", "VUE", "VUES", "PROCHAINE", "ETAPE"};
    QLabel** valeurs[] = {&LabEA, &LabDE, &Label8, &LabInf[1], &LabInf[2], &LabInf[3], &LabInf[4], &LabInf[5]};
    const char* noms[] = {"LabEA", "LabDE", "Label8", "LabInf(1)", "LabInf(2)", "LabInf(3)", "LabInf(4)", "LabInf(5)"};
    auto placer = [](QWidget* w, int gauche, int haut, int largeur, int hauteur) {
        w->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
    };
    // The three error lines with their value below, then the five lines
    // of the remote-control file beside their names.
    QFont petite(QStringLiteral("Arial"));
    petite.setPointSizeF(8);
    // Traced: the three error pairs take 480 twips each (caption, then value indented below), from
    // 30 to 1470; the five file lines take 240 each side by side, to 2670; the button sits at
    // 2730.
    int haut = 30;
    for (int i = 0; i < 8; ++i) {
        auto* intitule = new QLabel(QString::fromUtf8(intitules[i]), this);
        intitule->setFont(petite);
        *valeurs[i] = new QLabel(this);
        (*valeurs[i])->setObjectName(QString::fromLatin1(noms[i]));
        (*valeurs[i])->setFont(petite);
        if (i < 3) {
            placer(intitule, 60, haut, 3180, 240);
            placer(*valeurs[i], 180, haut + 240, 3060, 240);
            haut += 480;
        } else {
            placer(intitule, 60, haut, 1200, 240);
            placer(*valeurs[i], 1320, haut, 1920, 240);
            haut += 240;
        }
    }
    Command3 = new QPushButton(QStringLiteral("&OK"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    placer(Command3, 1020, haut + 60, 1260, 360);
    hide();
}

// The fields go in the order ata, vue, vues, prochaine, etape to LabInf[1] to LabInf[5].
void PanneauDiagnostic::montrerLignes(const PositionCours& position, const QString& vueDavant)
{
    const QString* lignes[] = {&position.ata, &position.vue, &position.vues, &position.prochaine, &position.etape};
    for (int i = 0; i < 5; ++i)
        LabInf[i + 1]->setText(*lignes[i]);
    Label8->setText(vueDavant + QStringLiteral(" / ") + position.vue);
    elargir();
}

void PanneauDiagnostic::montrerEchec(int numero, const QString& description, const QString& heure,
                                     const QString& vueDavant, const QString& vue)
{
    // Number 5 gives "description( 5 )"; a negative number gives the description alone.
    const QString d = numero < 0 ? description
                                 : description + QStringLiteral("( ") + QString::number(numero) + QStringLiteral(" )");
    LabEA->setText(d);
    LabDE->setText(d + QStringLiteral(" à :") + heure);
    Label8->setText(vueDavant + QStringLiteral(" / ") + vue);
    elargir();
}

void PanneauDiagnostic::showEvent(QShowEvent* evenement)
{
    QFrame::showEvent(evenement);
    elargir();
}

// Each label grows to its size hint, never shrinks. The panel takes the farthest right edge plus
// 60 twips of margin, never less than its width, but no more than its parent's width; if it then
// overhangs the parent's right edge it moves left, never past 0.
void PanneauDiagnostic::elargir()
{
    if (!isVisible())
        return;
    const int air = Twips::versPixels(60);
    int droite = width();
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const int voulue = l->sizeHint().width();
        if (voulue > l->width())
            l->resize(voulue, l->height());
        droite = std::max(droite, l->geometry().right() + 1 + air);
    }
    const QWidget* parent = parentWidget();
    const int largeur = parent ? std::min(droite, parent->width()) : droite;
    if (largeur != width())
        resize(largeur, height());
    if (parent && x() + width() > parent->width())
        move(std::max(0, parent->width() - width()), y());
}
