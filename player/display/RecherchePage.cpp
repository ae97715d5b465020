/*
 * Runs a page search from the keypad to the display. ChercherPage opens the keypad, and its answer
 * sets NumPage and calls suite; suite runs TrouvePage and shows the course entry found. TrouvePage
 * can hand an off-course name to AffichePage, which empties the view and asks the host's view wait
 * for the decoded picture. montrerPage finishes the display when the picture arrives, or shows the
 * current entry again when there is none. Each step that can show a box or redraw is followed by a
 * check that the window still exists and the host has not ended.
 */
#include "RecherchePage.h"
#include "AffichageImage.h"
#include "AttenteImage.h"
#include "CheminWindows.h"
#include "DecodeurVues.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "GotoPage.h"
#include "HotePage.h"
#include "MiseEnPageVue.h"
#include "NavigationCours.h"
#include "Twips.h"

#include <QLabel>
#include <QPointer>

RecherchePage::RecherchePage(HotePage& hote, QObject* parent)
    : QObject(parent)
    , m_hote(hote)
{
}

void RecherchePage::ChercherPage()
{
    // The keypad starts in page mode on the host's current page; the host keeps it.
    auto* pave = new GotoPage(m_hote.fenetres(), m_hote.page(), false, QString());
    m_hote.retenirPave(pave);
    // QPointer becomes null if the window is destroyed before the keypad answers, so the handlers
    // then do nothing.
    const QPointer<QWidget> garde(m_hote.fenetre());
    connect(pave, &GotoPage::validee, this, [this, garde](const QString& texte) {
        if (!garde || m_hote.termine())
            return;
        NumPage = texte;
        suite();
    });
    // PageDeb is read when connecting, so cancelling looks up the page the keypad started from.
    connect(pave, &GotoPage::annulee, this, [this, garde, debut = pave->PageDeb] {
        if (!garde || m_hote.termine())
            return;
        NumPage = debut;
        suite();
    });
}

void RecherchePage::suite()
{
    // An empty name ends the search with nothing shown.
    if (NumPage.isEmpty()) {
        Q_EMIT finie();
        return;
    }
    const QPointer<QWidget> garde(m_hote.fenetre());
    TrouvePage();
    // TrouvePage may show a question box, during which the window can close or the course end.
    if (!garde || m_hote.termine())
        return;
    // Only an entry found in the course is shown here. An off-course page is displayed by
    // AffichePage on its own, so finie can come before its picture does.
    if (BidouillE) {
        m_hote.afficher();
        if (!garde || m_hote.termine())
            return;
    }
    m_hote.afficherMenu(false);
    Q_EMIT finie();
}

void RecherchePage::TrouvePage()
{
    BidouillE = false;
    NavigationCours& n = m_hote.navigation();
    // indexOf is exact and case-sensitive, and takes the first match when names repeat.
    const int i = int(n.entrees().indexOf(NumPage));
    if (i >= 0) {
        n.definirEtap(i);
        BidouillE = true;
        return;
    }
    const Dialogues::Reponse r = Dialogues::courant().message(
        m_hote.fenetre(),
        QStringLiteral("Cette page n'existe pas dans ce niveau de cours, Désirez vous la voir quand même ? si OUI "
                       "vous n'aurez qu'à avancer d'une vue pour repartir de la vue ")
            + n.entree(n.etap()) + QStringLiteral("..."),
        QStringLiteral("Recherche de page"), Dialogues::Icone::Information, Dialogues::Boutons::OuiNon);
    if (r == Dialogues::Reponse::Oui && !m_hote.termine())
        AffichePage(QString(NumPage));
}

void RecherchePage::AffichePage(const QString& page)
{
    HotePage& h = m_hote;

    // 1, 2. The view emptied over the view area; the busy pointer.
    const QSize ecran = Ecran::tailleTwips();
    QLabel& vue = h.vue();
    vue.clear();
    const QRect zone = MiseEnPageVue::zoneVue(ecran);
    // The view spans the whole view area until the picture arrives; a photo is resized later.
    vue.setGeometry(Twips::versPixels(zone.x(), zone.y(), zone.width(), zone.height()));
    h.pointeurOccupe(true);

    // 3. The local file only, named as typed, inside the views folder; the
    // rest once it is decoded.
    const bool photo = EntreeDeroule::estPhoto(page);
    AttenteImage& attente = AffichageImage::attenteVue(h);
    const auto suite = [this, page, photo, ecran](const DecodeurVues::Image& image) {
        montrerPage(page, photo, ecran, image);
    };
    // Only a bare name inside the views folder is decoded, and only when the folder is known; a
    // photo name gets the Photo fit, any other the stretched one.
    if (CheminWindows::nomDansLeDossier(page) && !h.cheminVues().isEmpty()) {
        const DecodeurVues::Demande demande{CheminWindows::joindre(h.cheminVues(), page),
                                            photo ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree, ecran,
                                            Ecran::dpi()};
        attente.attendre(demande, suite);
    } else {
        // Any pending decode is dropped and the null image goes straight to montrerPage, which
        // shows the current entry and the "Désolé" box.
        attente.abandonner();
        suite(DecodeurVues::Image());
    }
}

void RecherchePage::montrerPage(const QString& page, bool photo, const QSize& ecran, const DecodeurVues::Image& image)
{
    HotePage& h = m_hote;
    if (image.image.isNull()) {
        const QPointer<QWidget> garde(h.fenetre());
        // The current entry comes back under the box; afficher may tear down the window, hence the
        // check.
        h.afficher();
        if (!garde || h.termine())
            return;
        Dialogues::courant().message(h.fenetre(), QStringLiteral("Désolé, mais cette page n'existe définitivement pas !!!"),
                                     QStringLiteral("Essayez en cliquant dans la zone numéro de page"),
                                     Dialogues::Icone::Critique);
        // The pointer is given back only when the window outlived the box.
        if (garde)
            h.pointeurOccupe(false);
        return;
    }
    QLabel& vue = h.vue();
    vue.setPixmap(QPixmap::fromImage(image.image));

    // 4, 5. The page label; white screen.
    h.etiquetterPage(page);
    h.pointeurOccupe(false);
    h.fond(Qt::white);

    // 6. A photo in its own proportions, centred, on black, whatever the
    // photos option says.
    if (photo) {
        const double dpi = Ecran::dpi();
        // The natural size in pixels becomes twips at the screen's dpi for MiseEnPageVue; when it
        // returns no place, the view keeps the view area.
        const QSize enTwips(Twips::depuisPixels(image.naturelle.width(), dpi),
                            Twips::depuisPixels(image.naturelle.height(), dpi));
        if (const std::optional<QRect> p = MiseEnPageVue::photo(enTwips, ecran))
            vue.setGeometry(Twips::versPixels(p->x(), p->y(), p->width(), p->height()));
        h.fond(Qt::black);
        vue.show();
    }

    // 7 to 9.
    h.compteurs(QStringLiteral("???"), QStringLiteral("???"));
    vue.setScaledContents(true);
    h.rafraichirTiming();
    // The keyboard goes back to the player once the page is up.
    h.rendreClavier();
}
