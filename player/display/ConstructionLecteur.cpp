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
    controle->setGeometry(Twips::versPixels(twips));
}

void ConstructionLecteur::construire(MonLatte& f)
{
    auto etiquette = [](QWidget* parent, const char* nom) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };

    f.Vue = etiquette(&f, "Vue");
    f.Vue->setScaledContents(true);
    placer(f.Vue, DispositionLecteur::Vue);

    f.m_deuxieme = new SecondeVue(f, &f);
    f.m_recherche = new RecherchePage(f, &f);

    // The control strip F and its tooltip.
    f.m_bandeau = new BandeauLecteur(&f);
    QObject::connect(f.m_bandeau, &BandeauLecteur::geste, &f, &MonLatte::Souris);
    const int coteIco = Twips::versPixels(480);
    for (int i = 0; i < IconesLecteur::nombreIco; ++i)
        f.Ico[size_t(i)] = IconesLecteur::ico(i, coteIco);
    f.ImageCommand1 = IconesLecteur::baseDeDonnees(coteIco);
    f.SENSE = etiquette(&f, "SENSE");
    f.SENSE->setAttribute(Qt::WA_TranslucentBackground);

    f.PTiming = new IndicateurTiming(&f);

    f.Label3 = etiquette(&f, "Label3");
    placer(f.Label3, DispositionLecteur::Label3);

    f.Istag = MarquesLecteur::Istag(&f);
    f.Iweb = MarquesLecteur::Iweb(&f);
    f.Ldeplace = MarquesLecteur::Ldeplace(&f);

    f.m_texteInst = new TexteInstructeur(f, f.ImageCommand1, &f);

    f.m_aide = new AideClavier(f, &f);

    f.Film = LecteurFilm::creer(&f);
    f.Film->setObjectName(QStringLiteral("Film"));
    placer(f.Film, DispositionLecteur::Film);
    f.Film->hide();

    // Over the film, so that the film options can be seen while it plays.
    f.Frame2 = new QGroupBox(QStringLiteral("Films"), &f);
    f.Frame2->setObjectName(QStringLiteral("Frame2"));
    f.Frame2->hide();

    f.Text2 = new QLineEdit(&f);
    f.Text2->setObjectName(QStringLiteral("Text2"));
    placer(f.Text2, DispositionLecteur::Text2);
    f.m_optionsFilm = new OptionsFilm(*f.Frame2, *f.Film, f.Ico[6], *f.Text2, &f);

    f.IconE = IconesLecteur::pointeurCache();
    f.ICOFlec = QCursor(Qt::ArrowCursor);

    // The places that answer the mouse.
    MonLatte* fenetre = &f;
    f.m_gestes = new GestesSouris(
        &f, [fenetre](CibleSouris c, GesteSouris g, Qt::MouseButton b) { fenetre->Souris(c, g, b); },
        [fenetre](CibleSouris c, QPoint xy) { fenetre->SourisBouge(c, xy); });
    f.m_gestes->suivre(&f, CibleSouris::Fond);
    f.m_gestes->suivre(f.Vue, CibleSouris::Vue);
    f.m_gestes->suivre(f.SENSE, CibleSouris::SENSE);
    f.m_gestes->suivre(f.Label3, CibleSouris::Label3);
    // The press that only brings the player back moves nothing.
    new AppuiActivant(&f);
}

void ConstructionLecteur::placerSurEcran(MonLatte& f, const QSize& ecran)
{
    // The window over the whole screen, the corner pictures, the bottom
    // band, the texts and the strip's two places.
    const DispositionLecteur::Places places = DispositionLecteur::places(ecran);
    f.setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    f.m_decodeur->definirEcran(Ecran::taillePixels());
    placer(f.PTiming, places.PTiming);
    placer(f.Iweb, places.Iweb);
    f.m_bandeau->definirPlaces({f.m_reglages.fLeftAgr, f.m_reglages.fTopAgr},
                               {f.m_reglages.fLeftRed, f.m_reglages.fTopRed});
    placer(f.SENSE, places.SENSE);
    f.m_deuxieme->placer(ecran);
    placer(f.Ldeplace, places.Ldeplace);
    f.m_texteInst->placer(ecran);
    f.PTiming->setCursor(f.Label3->cursor());
    placer(f.Frame2, places.Frame2);
    f.m_optionsFilm->restaurer();
}
