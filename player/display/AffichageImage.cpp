#include "AffichageImage.h"
#include "DecodeurVues.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "MajTiming.h"
#include "MiseEnPageVue.h"
#include "MonLatte.h"
#include "PremierPlan.h"
#include "TelecStagiaire.h"
#include "TelechargementFond.h"
#include "TelechargementVue.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace {
// The picture of a file at its display size, and the layout it asks for.
void poser(MonLatte& m, const DecodeurVues::Image& image, bool photo, const QSize& ecranTwips)
{
    if (image.image.isNull())
        return;
    m.Vue->setPixmap(QPixmap::fromImage(image.image));
    if (!photo)
        return;
    const double dpi = Ecran::dpi();
    const QSize enTwips(Twips::depuisPixels(image.naturelle.width(), dpi),
                        Twips::depuisPixels(image.naturelle.height(), dpi));
    if (const std::optional<QRect> place = MiseEnPageVue::photo(enTwips, ecranTwips))
        m.Vue->setGeometry(Twips::versPixels(place->x(), place->y(), place->width(), place->height()));
}
}

namespace {
const QString nomTelechargement = QStringLiteral("telechargementVue");

TelechargementFond* telechargementCourant(const MonLatte& m)
{
    return m.findChild<TelechargementFond*>(nomTelechargement, Qt::FindDirectChildrenOnly);
}

// Steps 4 to 11, once the picture is on the view.
// The display of `numero` has been overtaken: a later display, the player
// ending, or the window gone.
std::function<bool()> depassement(MonLatte& m, int numero)
{
    QPointer<MonLatte> garde(&m);
    return [garde, numero] { return !garde || garde->termine() || garde->numeroAffichage() != numero; };
}

void finir(MonLatte& m, const QString& e, bool photo, int numero)
{
    const std::function<bool()> depasse = depassement(m, numero);

    // 4. The page label.
    m.Page->setText(AffichageImage::etiquettePage(e));
    // 5.
    m.pointeurOccupe(false);

    // 6. The layout: a photo on black (placed with its picture), a view on
    // white, stretched over the view area.
    m.Fond(photo ? Qt::black : Qt::white);
    m.Vue->setScaledContents(true);
    m.Vue->show();

    // 7. To the front, the strip redrawn, one yield, the focus off screen.
    PremierPlan::amener(&m);
    m.F->update();
    QCoreApplication::processEvents();
    if (depasse())
        return;
    m.Text2->setFocus();

    // 8. The timing indicator on the new background.
    if (m.PTiming->isVisible()) {
        m.PTiming->setAutoFillBackground(true);
        m.PTiming->setPalette(m.palette());
        MajTiming(m);
    }

    // 9. The trainee screens.
    m.Istag->hide();
    if (m.StagiaireON) {
        QString chose = e;
        TelecStagiaire(m, chose);
        if (depasse())
            return;
    }

    // 10.
    m.pointeurOccupe(false);
    m.Text2->setFocus();

    // 11. The counters in white on black, else in black.
    m.CouleurCompteurs(m.palette().color(QPalette::Window) == QColor(Qt::black) ? Qt::white : Qt::black);
}

// The view came from the site (`recu`, a private file), or did not (empty).
void vueRecue(MonLatte& m, const QString& e, const DecodeurVues::Demande& demande, int numero, const QString& recu)
{
    const bool photo = demande.mise == DecodeurVues::Mise::Photo;
    const std::function<bool()> depasse = depassement(m, numero);
    if (depasse()) {
        if (!recu.isEmpty())
            QFile::remove(recu);
        return;
    }
    const QString tmp = TelechargementVue::fichierTMP();
    if (!recu.isEmpty()) {
        const QString fichier = !tmp.isEmpty() && QFile::rename(recu, tmp) ? tmp : recu;
        const DecodeurVues::Image image = m.decodeurVues().attendreFichier(fichier, demande, depasse);
        if (fichier != tmp)
            QFile::remove(fichier);
        if (depasse())
            return;
        poser(m, image, photo, demande.ecranTwips);
        m.Iweb->show();
    } else {
        m.Iweb->hide();
        const DecodeurVues::Image image = m.decodeurVues().attendre(demande, depasse);
        if (depasse())
            return;
        poser(m, image, photo, demande.ecranTwips);
    }
    finir(m, e, photo, numero);
}
}

namespace AffichageImage {

QString etiquettePage(const QString& e)
{
    if (e.size() > 4 && e[e.size() - 4] == u'.')
        return e.left(e.size() - 4);
    return e;
}

bool enAttente(const MonLatte& m)
{
    const TelechargementFond* t = telechargementCourant(m);
    return t && t->enCours();
}

void abandonner(MonLatte& m)
{
    if (TelechargementFond* t = telechargementCourant(m))
        t->abandonner();
}

void afficher(MonLatte& m, const QString& e)
{
    const int numero = m.numeroAffichage();
    abandonner(m);

    // 1. A film still playing is halted and put away.
    m.ArreteFilm();

    // 2. Photos switched off: nothing more; the screen stays as it was.
    const bool photo = EntreeDeroule::estPhoto(e);
    if (photo && !m.AfPhoto) {
        m.pointeurOccupe(false);
        return;
    }

    // 3. The picture: the views folder, else the web site.
    const QSize ecran = Ecran::tailleTwips();
    const QString& chemin = m.navigation().chemin();
    const QString local = chemin + u'\\' + e;
    const DecodeurVues::Demande demande{local, photo ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree, ecran,
                                        Ecran::dpi()};
    if (m.reglages().imageWeb) {
        m.AdresseImage = TelechargementVue::adresse(m.reglages().site, chemin, e);
        if (!ExisteFichier(local)) {
            // No copy is kept but the last one fetched: the previous one goes
            // first. The display goes on when the view came, or did not; the
            // window serves keys and timers meanwhile, with the busy pointer.
            const QString tmp = TelechargementVue::fichierTMP();
            if (!tmp.isEmpty())
                QFile::remove(tmp);
            TelechargementFond* t = telechargementCourant(m);
            if (!t) {
                t = new TelechargementFond(QStringLiteral("Vuzaz"), &m);
                t->setObjectName(nomTelechargement);
            }
            QObject::disconnect(t, &TelechargementFond::termine, &m, nullptr);
            QObject::connect(t, &TelechargementFond::termine, &m, [&m, e, demande, numero](const QString&, const QString& recu) {
                vueRecue(m, e, demande, numero, recu);
            });
            const TelechargementVue::Attentes a = TelechargementVue::attentes();
            Telechargement::Options o;
            o.connexion = a.connexion;
            o.blocage = a.blocage;
            o.totale = a.totale;
            t->demarrer(TelechargementVue::requete(m.reglages().site, chemin, e), o);
            return;
        }
    }
    m.Iweb->hide();
    const std::function<bool()> depasse = depassement(m, numero);
    const DecodeurVues::Image image = m.decodeurVues().attendre(demande, depasse);
    if (depasse())
        return;
    poser(m, image, photo, ecran);
    finir(m, e, photo, numero);
}

}
