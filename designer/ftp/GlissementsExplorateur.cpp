/*
 * Connects the generic `GlisserDeposer` to the explorer. It tells which of the seven lists and
 * trees a widget belongs to and picks the pointer pictures through `ReglesGlisser` from the image
 * holders. It also keeps the folder-drag state of the site tree with its pointers. A drop is
 * handed to `depot`, or held until the last pending size answer has come.
 */
#include "GlissementsExplorateur.h"
#include "GlisserDeposer.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

GlissementsExplorateur::GlissementsExplorateur(QWidget* fenetre, const Controles& controles, QWidget* const* images,
                                               Depot depot)
    : m_fenetre(fenetre)
    , m_controles(controles)
    , m_images(images)
    , m_depot(std::move(depot))
    , m_glisser(new GlisserDeposer(fenetre))
{
    m_glisser->controleDe = [this](QWidget* w) { return controleDe(w); };
    m_glisser->imageSurvol = [this](QWidget* source, QWidget* cible) {
        // `ReglesGlisser::imageSurvol` takes the target first, then the source.
        return image(ReglesGlisser::imageSurvol(controle(cible), controle(source)));
    };
    m_glisser->depot = [this](QWidget* source, QWidget* cible, const QPoint& global) {
        deposer(source, cible, global);
    };
}

GlissementsExplorateur::~GlissementsExplorateur() = default;

ReglesGlisser::Controle GlissementsExplorateur::controle(const QWidget* w) const
{
    using C = ReglesGlisser::Controle;
    const Controles& c = m_controles;
    const std::pair<const QWidget*, C> controles[] = {
        {c.dirLocal, C::dirLocal}, {c.filLocal, C::filLocal},     {c.List1, C::List1},          {c.List2, C::List2},
        {c.List3, C::List3},       {c.trvSiteDir, C::trvSiteDir}, {c.trvSiteFil, C::trvSiteFil}};
    for (const auto& [controle, nom] : controles)
        if (w && w == controle)
            return nom;
    return C::Aucun;
}

QWidget* GlissementsExplorateur::controleDe(QWidget* w) const
{
    // Climbs from a child, such as a list's viewport, to the control that owns it. It stops at the
    // window, so a widget outside the seven gives nullptr.
    for (; w && w != m_fenetre; w = w->parentWidget())
        if (controle(w) != ReglesGlisser::Controle::Aucun)
            return w;
    return nullptr;
}

QPixmap GlissementsExplorateur::image(int index) const
{
    // Indices outside the 11 holders, or a holder that is not a QLabel, give a null picture.
    if (index < 0 || index > 10)
        return QPixmap();
    auto* porte = qobject_cast<QLabel*>(m_images[index]);
    return porte ? porte->pixmap() : QPixmap();
}

bool GlissementsExplorateur::appui(const QMouseEvent& souris)
{
    // A right press clears `m_appuiGauche` but keeps the previous press position.
    m_appuiGauche = souris.button() == Qt::LeftButton;
    if (m_appuiGauche)
        m_appui = souris.globalPosition().toPoint();
    return m_appuiGauche;
}

void GlissementsExplorateur::commencer(QWidget* source)
{
    const ReglesGlisser::Controle c = controle(source);
    // A drag from any other control ends a folder drag left over from an earlier press.
    if (c != ReglesGlisser::Controle::trvSiteDir)
        m_dossierGlisse = false;
    // `GlisserDeposer::commencer` drops any drag armed before without a drop.
    m_glisser->commencer(source, image(ReglesGlisser::imageDepart(c)), m_appui);
}

void GlissementsExplorateur::survolDossierLocal()
{
    if (m_dossierGlisse) {
        m_controles.dirLocal->viewport()->setCursor(QCursor(image(ReglesGlisser::DossierAccepte)));
    } else {
        m_controles.dirLocal->viewport()->unsetCursor();
        m_controles.trvSiteDir->viewport()->unsetCursor();
    }
}

void GlissementsExplorateur::appuiDossierSite(bool gauche)
{
    // The pointer changes on every press, the right button included, though only a left press arms
    // a drag.
    m_controles.trvSiteDir->viewport()->setCursor(QCursor(image(ReglesGlisser::DossierGlisse)));
    m_dossierGlisse = true;
    if (gauche)
        commencer(m_controles.trvSiteDir);
}

void GlissementsExplorateur::finDossierSite()
{
    m_controles.trvSiteDir->viewport()->unsetCursor();
    m_dossierGlisse = false;
}

void GlissementsExplorateur::tailleDemandee()
{
    ++m_taillesEnCours;
}

void GlissementsExplorateur::tailleRecue()
{
    // The waiting drop is taken out before it runs, so it runs once. For example, two sizes are
    // asked and the drop comes before either answer: the first answer leaves 1 and nothing runs,
    // the second reaches 0 and the drop runs.
    if (--m_taillesEnCours == 0)
        if (const std::function<void()> depot = std::exchange(m_depotEnAttente, nullptr))
            depot();
}

void GlissementsExplorateur::abandonner()
{
    m_glisser->abandonner();
}

void GlissementsExplorateur::deposer(QWidget* source, QWidget* cible, const QPoint& global)
{
    // Read before the flag is cleared just below, so the drop still knows a site folder was
    // dragged.
    const bool dossierGlisse = m_dossierGlisse;
    // The drag is over: the folder drag too, and its pointers.
    m_dossierGlisse = false;
    m_controles.trvSiteDir->viewport()->unsetCursor();
    m_controles.dirLocal->viewport()->unsetCursor();
    // The size of the pressed server file is on its way: the drop comes
    // after it, as its lines do.
    if (m_taillesEnCours > 0) {
        // Only the last drop waits: a second one made before the answers replaces the first.
        m_depotEnAttente = [this, source, cible, dossierGlisse, global] {
            m_depot(source, cible, dossierGlisse, global);
        };
        return;
    }
    m_depot(source, cible, dossierGlisse, global);
}
