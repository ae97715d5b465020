#include "AffichageImage.h"
#include "AttenteImage.h"
#include "DecodeurVues.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "HoteImage.h"
#include "MiseEnPageVue.h"
#include "ReglagesVuzaz.h"
#include "TelechargementFond.h"
#include "TelechargementVue.h"
#include "Twips.h"

#include <QFile>
#include <QLabel>
#include <QWidget>

namespace {
// The picture of a file at its display size, and the layout it asks for.
void poser(HoteImage& h, const DecodeurVues::Image& image, bool photo, const QSize& ecranTwips)
{
    if (image.image.isNull())
        return;
    h.vue().setPixmap(QPixmap::fromImage(image.image));
    if (!photo)
        return;
    const double dpi = Ecran::dpi();
    const QSize enTwips(Twips::depuisPixels(image.naturelle.width(), dpi),
                        Twips::depuisPixels(image.naturelle.height(), dpi));
    if (const std::optional<QRect> place = MiseEnPageVue::photo(enTwips, ecranTwips))
        h.vue().setGeometry(Twips::versPixels(place->x(), place->y(), place->width(), place->height()));
}
}

namespace {
const QString nomTelechargement = QStringLiteral("telechargementVue");
const QString nomAttente = QStringLiteral("attenteVue");

TelechargementFond* telechargementCourant(HoteImage& h)
{
    return h.fenetre()->findChild<TelechargementFond*>(nomTelechargement, Qt::FindDirectChildrenOnly);
}

AttenteImage* attenteCourante(HoteImage& h)
{
    return h.fenetre()->findChild<AttenteImage*>(nomAttente, Qt::FindDirectChildrenOnly);
}

// Steps 4 to 11, once the picture is on the view.
void finir(HoteImage& h, const QString& e, bool photo)
{
    // 4. The page label.
    h.etiquetterPage(AffichageImage::etiquettePage(e));
    // 5.
    h.pointeurOccupe(false);

    // 6. The layout: a photo on black (placed with its picture), a view on
    // white, stretched over the view area.
    h.fond(photo ? Qt::black : Qt::white);
    h.vue().setScaledContents(true);
    h.vue().show();

    // 7. To the front, the strip redrawn (when the handler returns: nothing
    // here blocks the window), the focus off screen.
    h.amenerDevant();
    h.rendreClavier();

    // 8. The timing indicator on the new background.
    h.rafraichirTiming();

    // 9. The trainee screens (the upload runs on a thread of its own).
    h.envoyerAuxStagiaires(e);

    // 10.
    h.pointeurOccupe(false);
    h.rendreClavier();

    // 11. The counters in white on black, else in black.
    h.couleurCompteurs(h.fenetre()->palette().color(QPalette::Window) == QColor(Qt::black) ? Qt::white : Qt::black);
    h.imageAffichee();
}

// The view came from the site (`recu`, a private file), or did not (empty).
void vueRecue(HoteImage& h, const QString& e, const DecodeurVues::Demande& demande, const QString& recu)
{
    const bool photo = demande.mise == DecodeurVues::Mise::Photo;
    AttenteImage& attente = AffichageImage::attenteVue(h);
    const auto suite = [&h, e, photo, ecran = demande.ecranTwips](bool web) {
        return [&h, e, photo, ecran, web](const DecodeurVues::Image& image) {
            poser(h, image, photo, ecran);
            if (web)
                h.marquerWeb(true);
            finir(h, e, photo);
        };
    };
    if (recu.isEmpty()) {
        h.marquerWeb(false);
        attente.attendre(demande, suite(false));
        return;
    }
    // The copy kept is "TMP"; a view that cannot take its place goes once decoded.
    const QString tmp = TelechargementVue::fichierTMP();
    const QString fichier = !tmp.isEmpty() && QFile::rename(recu, tmp) ? tmp : recu;
    attente.attendreFichier(fichier, demande, fichier != tmp, suite(true));
}
}

namespace AffichageImage {

QString etiquettePage(const QString& e)
{
    if (e.size() > 4 && e[e.size() - 4] == u'.')
        return e.left(e.size() - 4);
    return e;
}

AttenteImage& attenteVue(HoteImage& h)
{
    AttenteImage* a = attenteCourante(h);
    if (!a) {
        a = new AttenteImage(h.decodeurVues(), h.fenetre());
        a->setObjectName(nomAttente);
    }
    return *a;
}

bool enAttente(HoteImage& h)
{
    const TelechargementFond* t = telechargementCourant(h);
    const AttenteImage* a = attenteCourante(h);
    return (t && t->enCours()) || (a && a->enAttente());
}

void abandonner(HoteImage& h)
{
    if (TelechargementFond* t = telechargementCourant(h))
        t->abandonner();
    if (AttenteImage* a = attenteCourante(h))
        a->abandonner();
}

void afficher(HoteImage& h, const QString& e)
{
    abandonner(h);

    // 1. A film still playing is halted and put away.
    h.arreterFilm();

    // 2. Photos switched off: nothing more; the screen stays as it was.
    const bool photo = EntreeDeroule::estPhoto(e);
    if (photo && !h.photosAffichees()) {
        h.pointeurOccupe(false);
        h.imageAffichee();
        return;
    }

    // 3. The picture: the views folder, else the web site.
    const QSize ecran = Ecran::tailleTwips();
    const QString& chemin = h.cheminVues();
    const QString local = chemin + u'\\' + e;
    const DecodeurVues::Demande demande{local, photo ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree, ecran,
                                        Ecran::dpi()};
    if (h.reglages().imageWeb) {
        h.definirAdresseImage(TelechargementVue::adresse(h.reglages().site, chemin, e));
        if (!ExisteFichier(local)) {
            // No copy is kept but the last one fetched: the previous one goes
            // first. The display goes on when the view came, or did not; the
            // window serves keys and timers meanwhile, with the busy pointer.
            const QString tmp = TelechargementVue::fichierTMP();
            if (!tmp.isEmpty())
                QFile::remove(tmp);
            TelechargementFond* t = telechargementCourant(h);
            if (!t) {
                t = new TelechargementFond(QStringLiteral("Vuzaz"), h.fenetre());
                t->setObjectName(nomTelechargement);
            }
            QObject::disconnect(t, &TelechargementFond::termine, h.fenetre(), nullptr);
            QObject::connect(t, &TelechargementFond::termine, h.fenetre(),
                             [&h, e, demande](const QString&, const QString& recu) { vueRecue(h, e, demande, recu); });
            const TelechargementVue::Attentes a = TelechargementVue::attentes();
            Telechargement::Options o;
            o.connexion = a.connexion;
            o.blocage = a.blocage;
            o.totale = a.totale;
            t->demarrer(TelechargementVue::requete(h.reglages().site, chemin, e), o);
            return;
        }
    }
    h.marquerWeb(false);
    attenteVue(h).attendre(demande, [&h, e, photo, ecran](const DecodeurVues::Image& image) {
        poser(h, image, photo, ecran);
        finir(h, e, photo);
    });
}

}
