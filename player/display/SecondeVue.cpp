/*
 * Runs the second view, a picture chosen by name from the views folder that covers the course view
 * until the trainer leaves it. DeuxiemeVue and Deuze_Click both go through choisir, which reopens
 * the keypad until the name is an existing file or the trainer cancels. Then montrer shows Vue2
 * and, when decoding is asked, waits on AttenteImage before montree shows the icon, its label and
 * the page label. retourEntree and cacher undo this and drop any picture still awaited. The event
 * filter turns mouse gestures on Vue2 and on the icon into these calls.
 */
#include "SecondeVue.h"
#include "EntreeDeroule.h"
#include "AttenteImage.h"
#include "CheminWindows.h"
#include "DecodeurVues.h"
#include "Ecran.h"
#include "ExisteFichier.h"
#include "GotoPage.h"
#include "HotePage.h"
#include "IconesLecteur.h"
#include "MiseEnPageVue.h"
#include "NavigationCours.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {
// Design sizes in twips: the icon is square, and its label sits under it at HautLabDeuze.
constexpr int TailleDeuze = 480;
constexpr int LargeurLabDeuze = 480, HauteurLabDeuze = 255;
constexpr int HautDeuze = 240, HautLabDeuze = 735;
}

SecondeVue::SecondeVue(HotePage& hote, QObject* parent)
    : QObject(parent)
    , m_hote(hote)
{
    QWidget* f = hote.fenetre();
    Vue2 = new QLabel(f);
    Vue2->setObjectName(QStringLiteral("Vue2"));
    Vue2->setScaledContents(true);
    Vue2->setMouseTracking(true);
    // Placed far off to the right until montrer gives it the view area.
    Vue2->setGeometry(Twips::versPixels(100000, 0, 4275, 3945));
    Vue2->hide();
    // Vue2 and Deuze send their mouse events through eventFilter.
    Vue2->installEventFilter(this);

    Deuze = new QLabel(f);
    Deuze->setObjectName(QStringLiteral("Deuze"));
    Deuze->setScaledContents(true);
    Deuze->setPixmap(IconesLecteur::deuxiemeVue(Twips::versPixels(TailleDeuze)));
    Deuze->setCursor(Qt::PointingHandCursor);
    Deuze->hide();
    Deuze->installEventFilter(this);

    // AttenteImage decodes through the host's decoder and calls back only for the latest request,
    // which cacher can abandon.
    m_attente = new AttenteImage(hote.decodeurVues(), this);
    m_attente->setObjectName(QStringLiteral("attenteVue2"));

    LabDeuze = new QLabel(f);
    LabDeuze->setObjectName(QStringLiteral("LabDeuze"));
    LabDeuze->setAlignment(Qt::AlignCenter);
    LabDeuze->setTextFormat(Qt::PlainText);
    QFont police(QStringLiteral("Arial"));
    police.setPointSizeF(9.75);
    LabDeuze->setFont(police);
    LabDeuze->setAttribute(Qt::WA_TranslucentBackground);
    LabDeuze->setStyleSheet(QStringLiteral("color: rgb(128,128,128); background: transparent;"));
    LabDeuze->hide();
}

void SecondeVue::placer(const QSize& ecranTwips)
{
    // A screen 15360 twips wide gives 15360 − 480 − 100 = 14780, a 100-twip margin from the right
    // edge.
    const int gauche = ecranTwips.width() - TailleDeuze - 100;
    Deuze->setGeometry(Twips::versPixels(gauche, HautDeuze, TailleDeuze, TailleDeuze));
    LabDeuze->setGeometry(Twips::versPixels(gauche, HautLabDeuze, LargeurLabDeuze, HauteurLabDeuze));
}

void SecondeVue::fondPour(const QString& nom)
{
    const bool noir = EntreeDeroule::estPhoto(nom) || EntreeDeroule::estProgramme(nom);
    m_hote.fond(noir ? Qt::black : Qt::white);
}

void SecondeVue::choisir(std::function<void(bool)> suite)
{
    auto* pave = new GotoPage(m_hote.fenetres(), m_hote.page(), true, Im2);
    m_hote.retenirPave(pave);
    // The keypad answers later, so each handler checks that the window still exists and the player
    // is not ending.
    const QPointer<QWidget> garde(m_hote.fenetre());
    connect(pave, &GotoPage::validee, this, [this, garde, suite](const QString& texte) {
        if (!garde || m_hote.termine())
            return;
        Im2 = texte;
        const QString& chemin = m_hote.cheminVues();
        // Only a file of the views folder is a second view.
        if (CheminWindows::nomDansLeDossier(Im2) && !chemin.isEmpty()
            && ExisteFichier(CheminWindows::joindre(chemin, Im2)))
            suite(true);
        else
            choisir(suite);
    });
    connect(pave, &GotoPage::annulee, this, [this, garde, suite] {
        if (!garde || m_hote.termine())
            return;
        // Marks the cancel, which DeuxiemeVue and Deuze_Click read or reset.
        Tag = QStringLiteral("Stop");
        suite(false);
    });
}

void SecondeVue::montrer(bool charger)
{
    HotePage& h = m_hote;
    const QSize ecran = Ecran::tailleTwips();
    const QRect zone = MiseEnPageVue::zoneVue(ecran);
    Vue2->setGeometry(Twips::versPixels(zone.x(), zone.y(), zone.width(), zone.height()));
    Vue2->show();
    // The course view is hidden so Vue2 is the only picture in the view area.
    h.vue().hide();
    // Without loading, Vue2 keeps the picture it last decoded, which is the icon's case.
    if (!charger) {
        montree();
        return;
    }
    // Stretched over the area whatever its proportions, photos included.
    const DecodeurVues::Demande demande{CheminWindows::joindre(h.cheminVues(), Im2), DecodeurVues::Mise::Etiree,
                                        ecran, Ecran::dpi()};
    // montree runs only once the decoder answers, so the icon and label appear after the picture.
    m_attente->attendre(demande, [this](const DecodeurVues::Image& image) {
        // A picture that cannot be read leaves the one shown before.
        if (!image.image.isNull())
            Vue2->setPixmap(QPixmap::fromImage(image.image));
        montree();
    });
}

void SecondeVue::montree()
{
    HotePage& h = m_hote;
    h.etiquetterPage(Im2);
    LabDeuze->setText(Im2);
    Deuze->show();
    LabDeuze->show();
    Deuze->raise();
    LabDeuze->raise();
    h.effacerAnnonce();
    h.afficherMenu(false);
    fondPour(Im2);
}

void SecondeVue::cacher()
{
    // Abandoned first, so a late decode cannot fill Vue2 or show the icon again.
    m_attente->abandonner();
    Vue2->hide();
}

void SecondeVue::retourEntree()
{
    const NavigationCours& n = m_hote.navigation();
    cacher();
    m_hote.vue().show();
    // The label and background follow the entry at the current step, not Im2.
    const QString courante = n.entree(n.etap());
    m_hote.etiquetterPage(courante);
    fondPour(courante);
    m_hote.annoncerSuivante();
    m_hote.rendreClavier();
}

void SecondeVue::DeuxiemeVue()
{
    // Key 2 toggles: leave an open view, reopen a chosen one without decoding, or ask for a first
    // name.
    if (Vue2->isVisible()) {
        retourEntree();
        Q_EMIT finie();
    } else if (Deuze->isVisible()) {
        montrer(false);
        Q_EMIT finie();
    } else {
        Tag = QStringLiteral("Rien");
        choisir([this](bool choisi) {
            if (choisi)
                montrer(true);
            // finie is emitted before the decode ends.
            Q_EMIT finie();
        });
    }
}

void SecondeVue::Deuze_Click()
{
    choisir([this](bool choisi) {
        if (choisi) {
            montrer(true);
        } else {
            // Read before hiding, since the return to the entry is needed only when Vue2 covered
            // it.
            const bool surEcran = Vue2->isVisible();
            Vue2->hide();
            Deuze->hide();
            LabDeuze->hide();
            // The cancel's "Stop" is replaced: with the icon gone, nothing is chosen.
            Tag = QStringLiteral("Rien");
            if (surEcran)
                retourEntree();
        }
        Q_EMIT finie();
    });
}

bool SecondeVue::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // Only mouse events are handled, and none once the player ends.
    const bool souris = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    // Only the mouse reaches the window (not what its end sends its controls).
    if (!souris || m_hote.termine())
        return QObject::eventFilter(objet, evenement);
    if (objet == Vue2) {
        if (type == QEvent::MouseButtonPress) {
            // A press on the picture leaves the second view and is consumed.
            retourEntree();
            return true;
        }
        if (type == QEvent::MouseMove)
            m_hote.retablirIcones();
    } else if (objet == Deuze) {
        // Only a left-button release on the icon acts, so a press dragged off it still triggers on
        // release over it.
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
            Deuze_Click();
        // Presses, releases and double clicks on the icon stop here, while moves go on to the
        // window.
        return type != QEvent::MouseMove;
    }
    return QObject::eventFilter(objet, evenement);
}
