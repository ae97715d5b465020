/*
 * Creates the player window's controls and stores them in its m_c, then sizes and places them once
 * the screen and the settings are known. construire has to run before placerSurEcran, which works
 * only on controls it made. Geometry is given in twips and converted to pixels by placer. Mouse
 * gestures from the strip and from the tracked controls all end in the window's Souris and
 * SourisBouge.
 */
#include "ConstructionLecteur.h"
#include "AideClavier.h"
#include "BandeauLecteur.h"
#include "DecodeurVues.h"
#include "DispositionLecteur.h"
#include "Ecran.h"
#include "GestesSouris.h"
#include "AppuiActivant.h"
#include "IconesLecteur.h"
#include "IndicateurTiming.h"
#include "LecteurFilm.h"
#include "MarquesLecteur.h"
#include "MonLatte.h"
#include "OptionsFilm.h"
#include "RecherchePage.h"
#include "SecondeVue.h"
#include "TexteInstructeur.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void ConstructionLecteur::placer(QWidget* controle, const QRect& twips)
{
    // Every layout rectangle in this code is in twips, so it is converted before it is applied.
    controle->setGeometry(Twips::versPixels(twips));
}

void ConstructionLecteur::construire(MonLatte& f)
{
    // Each label gets an object name equal to the name the player uses for it.
    auto etiquette = [](QWidget* parent, const char* nom) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };

    f.m_c.Vue = etiquette(&f, "Vue");
    // The view picture stretches to fill the label, whatever size the picture has.
    f.m_c.Vue->setScaledContents(true);
    placer(f.m_c.Vue, DispositionLecteur::Vue);

    f.m_c.deuxieme = new SecondeVue(f.m_affichage, &f);
    f.m_c.recherche = new RecherchePage(f.m_affichage, &f);

    // The control strip F and its tooltip.
    f.m_c.bandeau = new BandeauLecteur(&f);
    // Gestures on the strip go to the same handler as the gestures the GestesSouris tracker
    // reports.
    QObject::connect(f.m_c.bandeau, &BandeauLecteur::geste, &f, &MonLatte::Souris);
    // Every announcement picture and the Command1 picture share one side of 480 twips, converted
    // to pixels once here.
    const int coteIco = Twips::versPixels(480);
    for (int i = 0; i < IconesLecteur::nombreIco; ++i)
        f.m_c.Ico[size_t(i)] = IconesLecteur::ico(i, coteIco);
    f.m_c.ImageCommand1 = IconesLecteur::baseDeDonnees(coteIco);
    f.m_c.SENSE = etiquette(&f, "SENSE");
    f.m_c.SENSE->setAttribute(Qt::WA_TranslucentBackground);

    f.m_c.PTiming = new IndicateurTiming(&f);

    f.m_c.Label3 = etiquette(&f, "Label3");
    placer(f.m_c.Label3, DispositionLecteur::Label3);

    f.m_c.Istag = MarquesLecteur::Istag(&f);
    f.m_c.Iweb = MarquesLecteur::Iweb(&f);
    f.m_c.Ldeplace = MarquesLecteur::Ldeplace(&f);

    // Built after ImageCommand1, because the instruction text takes that picture.
    f.m_c.texteInst = new TexteInstructeur(f.m_affichage, f.m_c.ImageCommand1, &f);

    f.m_c.aide = new AideClavier(f.m_affichage, &f);

    f.m_c.Film = LecteurFilm::creer(&f);
    f.m_c.Film->setObjectName(QStringLiteral("Film"));
    placer(f.m_c.Film, DispositionLecteur::Film);
    f.m_c.Film->hide();

    // Over the film, so that the film options can be seen while it plays.
    f.m_c.Frame2 = new QGroupBox(QStringLiteral("Films"), &f);
    f.m_c.Frame2->setObjectName(QStringLiteral("Frame2"));
    f.m_c.Frame2->hide();

    f.m_c.Text2 = new QLineEdit(&f);
    f.m_c.Text2->setObjectName(QStringLiteral("Text2"));
    placer(f.m_c.Text2, DispositionLecteur::Text2);
    // Frame2, Film, Text2 and Ico[6] must all exist before this line, because OptionsFilm receives
    // them.
    f.m_c.optionsFilm = new OptionsFilm(*f.m_c.Frame2, *f.m_c.Film, f.m_c.Ico[6], *f.m_c.Text2, &f);

    f.m_c.IconE = IconesLecteur::pointeurCache();
    f.m_c.ICOFlec = QCursor(Qt::ArrowCursor);

    // The places that answer the mouse.
    MonLatte* fenetre = &f;
    // The lambdas capture the window pointer and pass each gesture or move to the window, along
    // with the control it came from.
    f.m_c.gestes = new GestesSouris(
        &f, [fenetre](CibleSouris c, GesteSouris g, Qt::MouseButton b) { fenetre->Souris(c, g, b); },
        [fenetre](CibleSouris c, QPoint xy) { fenetre->SourisBouge(c, xy); });
    f.m_c.gestes->suivre(&f, CibleSouris::Fond);
    f.m_c.gestes->suivre(f.m_c.Vue, CibleSouris::Vue);
    f.m_c.gestes->suivre(f.m_c.SENSE, CibleSouris::SENSE);
    f.m_c.gestes->suivre(f.m_c.Label3, CibleSouris::Label3);
    // The press that only brings the player back moves nothing.
    new AppuiActivant(&f);
}

void ConstructionLecteur::placerSurEcran(MonLatte& f, const QSize& ecran)
{
    // The window over the whole screen, the corner pictures, the bottom
    // band, the texts and the strip's two places.
    const DispositionLecteur::Places places = DispositionLecteur::places(ecran);
    // The window takes the screen's pixel size from Ecran, not the twips size passed in, and the
    // decoder sizes its store from the same value.
    f.setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    f.m_affichage.decodeurVues().definirEcran(Ecran::taillePixels());
    placer(f.m_c.PTiming, places.PTiming);
    placer(f.m_c.Iweb, places.Iweb);
    // The strip's two positions come straight from the settings, so the settings must be read
    // before this call.
    f.m_c.bandeau->definirPlaces({f.m_reglages.fLeftAgr, f.m_reglages.fTopAgr},
                                 {f.m_reglages.fLeftRed, f.m_reglages.fTopRed});
    placer(f.m_c.SENSE, places.SENSE);
    f.m_c.deuxieme->placer(ecran);
    placer(f.m_c.Ldeplace, places.Ldeplace);
    f.m_c.texteInst->placer(ecran);
    // PTiming takes over whatever pointer Label3 has.
    f.m_c.PTiming->setCursor(f.m_c.Label3->cursor());
    placer(f.m_c.Frame2, places.Frame2);
    // Restored last, once Frame2 has its place.
    f.m_c.optionsFilm->restaurer();
}
