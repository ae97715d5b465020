/*
 * Builds the settings editor: a scrolling zone (Frame1) holds one row of boxes per setting, a
 * label shows the listed application, and a button area (Frame2) sits at the bottom of the screen.
 * Each program button first puts the zone back under the label, then Liste rebuilds the rows from
 * ReglagesProgramme::lister. A press on a row's mark reaches eventFilter, which calls Stocke with
 * that row's number. The scroll bar moves the zone by its value in twips, and m_defilement keeps
 * defile still while the code itself sets the bar.
 */
#include "Registre.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "Impression.h"
#include "LitAppNom.h"
#include "ReglagesRegistre.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {
// Row height, label height and the zone's bottom margin, in twips; every geometry here is given in
// twips and converted with Twips::versPixels.
constexpr int hauteurRangee = 240;
constexpr int hautZone = 240;
constexpr int margeZone = 400;
constexpr int hauteurBoutons = 1200;
// A mark turns red when its value is edited and goes back to blue after a listing or a store.
const QColor bleu(0, 0, 0xC0);
const QColor rouge(0xFF, 0, 0);

const QString concepteur = QStringLiteral("Duzovodoridu");
const QString console = QStringLiteral("Instructeur");
const QString plateforme = QStringLiteral("Plateforme");

void couleurMarque(QLabel* marque, const QColor& couleur)
{
    QPalette p = marque->palette();
    p.setColor(QPalette::Window, couleur);
    p.setColor(QPalette::WindowText, Qt::white);
    marque->setPalette(p);
}
}

Registre::Registre(QWidget* principale)
    : QWidget(principale, Qt::Window)
{
    setObjectName(QStringLiteral("Registre"));
    setWindowTitle(QStringLiteral("Configuration"));
    if (principale)
        setWindowIcon(principale->windowIcon());

    m_frame1 = new QWidget(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->move(0, Twips::versPixels(hautZone));

    m_label1 = new QLabel(QStringLiteral("XXX"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setTextFormat(Qt::PlainText);
    m_label1->setAlignment(Qt::AlignCenter);
    m_label1->setAutoFillBackground(true);

    m_frame2 = new QFrame(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setAutoFillBackground(true);
    m_tApp = new QLineEdit(QStringLiteral(" "), m_frame2);
    m_tApp->setObjectName(QStringLiteral("TApp"));
    m_tApp->setAlignment(Qt::AlignCenter);
    m_tApp->setGeometry(Twips::versPixels(2700, 60, 1800, 330));
    // Index 3 prints; the platform's list (index 4) stands before it.
    const QStringList legendes{concepteur, QStringLiteral("Vuzaz"), console, QStringLiteral("Imprimer"), plateforme};
    // Maps each button's index to its slot: Imprimer (index 3) takes slot 4 and Plateforme (index
    // 4) slot 3. Slot n starts at 600 + 1800n twips, so Retour in slot 5 stands at 9600.
    const QList<int> places{0, 1, 2, 4, 3};
    for (int i = 0; i < legendes.size(); ++i) {
        auto* b = new QPushButton(legendes[i], m_frame2);
        b->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        b->setGeometry(Twips::versPixels(600 + 1800 * places[i], 450, 1650, 495));
        // The button's index goes to Liste unchanged (0 designer, 1 player, 2 console, 4
        // platform); only index 3 prints.
        connect(b, &QPushButton::clicked, this, [this, i] {
            enHaut();
            if (i == 3)
                Imprime();
            else
                Liste(i);
        });
    }
    auto* retour = new QPushButton(QStringLiteral("Retour"), m_frame2);
    retour->setObjectName(QStringLiteral("Command1"));
    retour->setGeometry(Twips::versPixels(600 + 1800 * 5, 450, 1650, 495));
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
    m_vScroll1 = new QScrollBar(Qt::Vertical, m_frame2);
    m_vScroll1->setObjectName(QStringLiteral("VScroll1"));
    // Steps are in twips, because the bar's value is the zone's offset in twips.
    m_vScroll1->setSingleStep(100);
    m_vScroll1->setPageStep(1000);
    m_vScroll1->setGeometry(Twips::versPixels(11400, 60, 255, 1080));
    connect(m_vScroll1, &QScrollBar::valueChanged, this, &Registre::defile);
    placeBoutons();
}

Registre* Registre::ouvrir(QWidget* principale)
{
    auto* editeur = new Registre(principale);
    editeur->setAttribute(Qt::WA_DeleteOnClose);
    // TApp is filled before any listing, so a later press on "Vuzaz" reads the player's settings
    // under that name.
    editeur->m_tApp->setText(sAppNom());
    editeur->showMaximized();
    editeur->Liste(0);
    return editeur;
}

void Registre::placeBoutons()
{
    // The button area at the bottom of the screen, whatever the window's size.
    const int haut = Ecran::tailleTwips().height() - hauteurBoutons - 700;
    // At least 15000 twips wide, so the button area and the zone keep every row's mark, which ends
    // at 14070 + 900 = 14970 twips, even in a narrow window.
    m_frame2->setGeometry(0, Twips::versPixels(haut), qMax(width(), Twips::versPixels(15000)),
                          Twips::versPixels(hauteurBoutons));
    m_label1->setGeometry(0, 0, width(), Twips::versPixels(hautZone));
    m_frame1->resize(qMax(width(), Twips::versPixels(15000)), m_frame1->height());
    // Raised so that the label and the buttons stay above the zone while it scrolls beneath them.
    m_label1->raise();
    m_frame2->raise();
}

void Registre::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    placeBoutons();
}

void Registre::enHaut()
{
    // Puts the zone back just under the label, where the constructor first placed it.
    m_frame1->move(0, Twips::versPixels(hautZone));
}

void Registre::EffaceLignes()
{
    for (const Rangee& r : std::as_const(m_rangees)) {
        for (QWidget* w : std::initializer_list<QWidget*>{r.titre, r.section, r.valeur, r.modif}) {
            // Gone at once for whoever looks them up, deleted once their events end.
            w->hide();
            w->setObjectName(QString());
            w->deleteLater();
        }
    }
    m_rangees.clear();
}

void Registre::Liste(int programme)
{
    EffaceLignes();
    QString application;
    QStringList sections;
    QList<ReglagesProgramme::Connu> connus;
    // The default branch covers 2 and any other value, so anything but 0, 1 and 4 lists the
    // console.
    switch (programme) {
    case 0:
        application = concepteur;
        sections = ReglagesProgramme::sectionsConcepteur();
        connus = ReglagesProgramme::connusConcepteur();
        break;
    case 1:
        // The player's settings are read under whatever TApp holds at the moment of the press.
        application = m_tApp->text();
        sections = ReglagesProgramme::sectionsLecteur();
        connus = ReglagesProgramme::connusLecteur();
        break;
    case 4:
        application = plateforme;
        sections = ReglagesProgramme::sectionsPlateforme();
        connus = ReglagesProgramme::connusPlateforme();
        break;
    default:
        application = console;
        sections = ReglagesProgramme::sectionsConsole();
        connus = ReglagesProgramme::connusConsole();
        break;
    }
    const QList<ReglagesProgramme::Ligne> lignes = ReglagesProgramme::lister(application, sections, connus);
    QFont petite = font();
    petite.setPointSizeF(7.5);
    int k = 0;
    for (const ReglagesProgramme::Ligne& l : lignes) {
        ++k;
        // Row k (from 1) stands at k × 240 twips, so row 3 sits at 720 and the zone's top row
        // height stays empty.
        const int haut = k * hauteurRangee;
        // The lambda reads k and haut by reference and runs at once, so each box gets its own row
        // number in its object name, such as "Titre(3)".
        const auto boite = [&](const QString& nom, int gauche, int largeur, const QString& texte) {
            auto* b = new QLineEdit(m_frame1);
            b->setObjectName(QStringLiteral("%1(%2)").arg(nom).arg(k));
            b->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteurRangee));
            b->setFont(petite);
            b->setFrame(false);
            b->setText(texte);
            b->show();
            return b;
        };
        Rangee r;
        // The box named Titre holds the section and the one named Section holds the key; Stocke
        // and the focus check read them in that sense.
        r.titre = boite(QStringLiteral("Titre"), 120, 1140, l.section);
        r.section = boite(QStringLiteral("Section"), 1290, 1830, l.cle);
        r.valeur = new QLineEdit(m_frame1);
        r.valeur->setObjectName(QStringLiteral("Valeur(%1)").arg(k));
        r.valeur->setGeometry(Twips::versPixels(3150, haut, 10890, hauteurRangee));
        r.valeur->setFont(petite);
        r.valeur->setFrame(false);
        r.secret = l.masque;
        // A password or the access code never shows: the box keeps it masked.
        if (l.masque)
            r.valeur->setEchoMode(QLineEdit::Password);
        // A default row comes from the known keys rather than from the store; its tooltip says so.
        if (l.parDefaut)
            r.valeur->setToolTip(QStringLiteral("Valeur par défaut, non enregistrée"));
        r.modif = new QLabel(QStringLiteral("Modifier"), m_frame1);
        r.modif->setObjectName(QStringLiteral("Modif(%1)").arg(k));
        r.modif->setAlignment(Qt::AlignCenter);
        r.modif->setAutoFillBackground(true);
        r.modif->setFont(petite);
        r.modif->setGeometry(Twips::versPixels(14070, haut, 900, hauteurRangee));
        r.modif->installEventFilter(this);
        QLabel* marque = r.modif;
        // The connection is made before the value is set, so filling a non-empty value already
        // turns the mark red; RafraichitMarques then paints every mark blue again. Because the
        // label is the context, the connection ends when the row is deleted.
        connect(r.valeur, &QLineEdit::textChanged, marque, [marque] { couleurMarque(marque, rouge); });
        r.valeur->setText(l.valeur);
        r.valeur->show();
        m_rangees.append(r);
    }
    m_label1->setText(application);
    // Twelve rows give 12 × 240 + 400 = 3280 twips, used both as the zone's height and as the
    // bar's maximum.
    const int hauteur = k * hauteurRangee + margeZone;
    m_frame1->resize(m_frame1->width(), Twips::versPixels(hauteur));
    // Guards the bar's new maximum, so a clamped value does not move the zone through defile.
    m_defilement = true;
    m_vScroll1->setMaximum(hauteur);
    m_defilement = false;
    RafraichitMarques();
    // The row stored last gets the focus again when the same application, section and key are
    // listed.
    for (const Rangee& r : std::as_const(m_rangees))
        if (m_stockee == QStringList{application, r.titre->text(), r.section->text()})
            r.valeur->setFocus();
}

void Registre::RafraichitMarques()
{
    for (const Rangee& r : std::as_const(m_rangees)) {
        couleurMarque(r.modif, bleu);
        // A row without a section or a key, such as the placeholder of an empty section, shows no
        // mark and so cannot be stored.
        r.modif->setVisible(!r.titre->text().isEmpty() && !r.section->text().isEmpty());
    }
}

bool Registre::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only presses on a mark count, and they are consumed; i + 1 matches Stocke's numbering from
    // 1.
    if (evenement->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < m_rangees.size(); ++i)
            if (m_rangees[i].modif == objet) {
                Stocke(i + 1);
                return true;
            }
    }
    return QWidget::eventFilter(objet, evenement);
}

void Registre::Stocke(int k)
{
    // A number out of range is ignored without a beep.
    if (k < 1 || k > m_rangees.size())
        return;
    const Rangee& r = m_rangees[k - 1];
    // The application comes from the label that Liste set, not from TApp, so editing TApp after a
    // listing does not change where rows are stored.
    const QString application = m_label1->text();
    // An empty value cannot be stored from here: it only beeps.
    if (application.isEmpty() || r.titre->text().isEmpty() || r.section->text().isEmpty()
        || r.valeur->text().isEmpty()) {
        Dialogues::courant().bip();
        return;
    }
    if (!ReglagesProgramme::stocker(application, r.titre->text(), r.section->text(), r.valeur->text())) {
        // Shows the settings store's last error text.
        Dialogues::courant().message(this, ReglagesRegistre::courant().erreur(), QString(), Dialogues::Icone::Critique);
        return;
    }
    // The rows are not rebuilt after a store, so the stored row keeps its place; only the marks
    // are repainted blue.
    m_stockee = {application, r.titre->text(), r.section->text()};
    r.valeur->setFocus();
    RafraichitMarques();
}

void Registre::Imprime()
{
    QList<ReglagesProgramme::Ligne> lignes;
    // The printed lines take the boxes' current texts, edited or not, along with each row's secret
    // flag, and texteImprime hides those.
    for (const Rangee& r : std::as_const(m_rangees))
        lignes.append({r.titre->text(), r.section->text(), r.valeur->text(), r.secret});
    QString erreur;
    switch (Impression::imprimeTexte(ReglagesProgramme::texteImprime(m_label1->text(), lignes),
                                     QStringLiteral("Configuration"), QPageLayout::Landscape, &erreur)) {
    case Impression::Resultat::Imprime:
        break;
    case Impression::Resultat::PasDImprimante:
        Dialogues::courant().message(this, QStringLiteral("Pas d'imprimante disponible"), QString(),
                                     Dialogues::Icone::Exclamation);
        break;
    case Impression::Resultat::Echec:
        Dialogues::courant().message(this, erreur, QString(), Dialogues::Icone::Critique);
        break;
    }
}

void Registre::defile(int valeur)
{
    if (m_defilement)
        return;
    // Moves the zone up by the bar's value. If its bottom then rises above the button area, the
    // zone is pinned with its bottom at the area's top and the bar is set to match. With the area
    // at 600 px and a zone 1000 px high, the zone goes to -400 px and the bar to the twips of 400
    // px. A zone shorter than 600 px gives a negative value, which is refused.
    m_frame1->move(0, -Twips::versPixels(valeur));
    const int bas = m_frame1->y() + m_frame1->height();
    if (bas < m_frame2->y()) {
        const int haut = m_frame2->y() - m_frame1->height();
        m_frame1->move(0, haut);
        const int nouvelle = -Twips::depuisPixels(haut);
        // A value below zero is refused: the bar stays where it is.
        if (nouvelle >= 0) {
            m_defilement = true;
            m_vScroll1->setValue(nouvelle);
            m_defilement = false;
        }
    }
}
