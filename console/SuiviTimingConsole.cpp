#include "SuiviTimingConsole.h"
#include "BarreEtapes.h"
#include "CalculTiming.h"
#include "CarteLecteurs.h"
#include "JaugeTiming.h"
#include "PanneauDurees.h"
#include "PanneauSuiviTiming.h"
#include "PositionCours.h"
#include "ReglagesInstructeur.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// The follow-up dialog's width as it loads, twips.
constexpr int LargeurConfig = 6600;
// The file name a network database path ends with: "Text" + code + ".mdb".
constexpr int LongueurNomBase = 11;
// The ideal position's mark: magenta (&HFF00FF), 0.2 of a step each side.
const QColor Magenta(255, 0, 255);
constexpr double DemiMarque = 0.2;

// A number of the followed lines as the console reads them: the leading
// number, rounded, 0 when there is none.
int nombre(const QString& texte)
{
    return ReglagesInstructeur::entier(texte.trimmed()).value_or(0);
}

// The height that holds the controls `panneau` shows, the foot keeping
// below the lowest one the margin of the left side; never less than its
// least height.
int hauteurAjustee(const QWidget* panneau)
{
    QRect controles;
    for (const QWidget* w : panneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(panneau))
            controles |= w->geometry();
    return std::max(panneau->minimumHeight(), controles.bottom() + 1 + std::max(0, controles.left()));
}

void couleurTexte(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    w->setPalette(p);
}

QDialog* dialogue(QWidget* parent, const char* nom, const QString& titre, const QIcon& icone)
{
    auto* d = new QDialog(parent,
                          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    d->setObjectName(QString::fromLatin1(nom));
    d->setWindowTitle(titre);
    d->setWindowIcon(icone);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* mise = new QVBoxLayout(d);
    mise->setContentsMargins(0, 0, 0, 0);
    return d;
}
}

SuiviTimingConsole::SuiviTimingConsole(Fenetre fenetre, QObject* parent)
    : QObject(parent)
    , m_f(std::move(fenetre))
    , m_jauge(new JaugeTiming(m_f.cadre, m_f.decalageJauge))
    , m_icone(m_f.image4->pixmap())
{
    // Esc that no control of the console used reaches its window.
    m_f.fenetre->installEventFilter(this);
}

SuiviTimingConsole::~SuiviTimingConsole()
{
    // The dialogs hold this as their host: they go first.
    delete m_config.data();
    delete m_frmTiming.data();
}

// ---------------------------------------------------------------- the host

QString SuiviTimingConsole::ata() const
{
    return m_f.position->ata;
}

int SuiviTimingConsole::vues() const
{
    return nombre(m_f.position->vues);
}

int SuiviTimingConsole::etape() const
{
    return nombre(m_f.position->etape);
}

QString SuiviTimingConsole::applicationDurees() const
{
    return ReglagesInstructeur::Application;
}

QString SuiviTimingConsole::dossierListesDe(const QString& baseReseau)
{
    if (baseReseau.size() <= LongueurNomBase)
        return QString();
    const QString natif = versNatif(baseReseau.left(baseReseau.size() - LongueurNomBase));
    return natif.isEmpty() ? natif : QDir::cleanPath(natif);
}

QString SuiviTimingConsole::dossierListes() const
{
    return dossierListesDe(UtilisateursConsole::lit(QStringLiteral("BDres"), *m_f.utilisateur));
}

EtatTiming& SuiviTimingConsole::etatTiming()
{
    return m_etat;
}

std::optional<int> SuiviTimingConsole::chapitreEntier(const QString& ata)
{
    bool ok = false;
    const int n = ata.trimmed().toInt(&ok, 10);
    if (!ok || n < -32768 || n > 32767)
        return std::nullopt;
    return n;
}

bool SuiviTimingConsole::demarrerSuivi()
{
    // A chapter that is no whole number cannot be followed: the dialog
    // then ends as "Pas de suivi".
    const std::optional<int> chapitre = chapitreEntier(m_f.position->ata);
    if (!chapitre)
        return false;
    ST = true;
    m_jauge->montrer();
    m_f.image4->clear();
    AtaST = *chapitre;
    return true;
}

void SuiviTimingConsole::arreterSuivi()
{
    ArreterSuivi();
}

void SuiviTimingConsole::ouvrirDurees()
{
    if (!m_frmTiming) {
        m_frmTiming = dialogue(m_f.fenetre, "FrmTiming", QStringLiteral("Timing Instructeur"), QIcon(m_icone));
        m_panneauDurees = new PanneauDurees(*this, m_frmTiming, VarianteTiming::Console);
        m_frmTiming->layout()->addWidget(m_panneauDurees);
        m_frmTiming->setFixedSize(Twips::versPixels(QSize(PanneauDurees::largeur, PanneauDurees::hauteur)));
        m_panneauDurees->RemplirListeDurees();
    }
    montrer(m_frmTiming, true);
}

void SuiviTimingConsole::ouvrirSuivi()
{
    montrer(m_config ? m_config.data() : chargerConfig(), true);
}

void SuiviTimingConsole::reinitialiserSuivi()
{
    const bool aSuivre = m_etat.aSuivre();
    ArreterSuivi();
    if (!aSuivre)
        return;
    chargerConfig();
    // Loaded anew, the dialog has computed the values for the current
    // position; a chapter without a duration leaves nothing to follow.
    m_etat.TPV = m_etat.TPVT;
    if (!m_etat.aSuivre() || !demarrerSuivi())
        ArreterSuivi();
}

// ---------------------------------------------------------------- the dialogs

QDialog* SuiviTimingConsole::chargerConfig()
{
    if (m_config) {
        // Unloaded: its values are computed afresh at the next loading.
        m_config->removeEventFilter(this);
        m_config->close();
    }
    m_config = dialogue(m_f.fenetre, "Config", QStringLiteral("Configuration de suivi timing"), QIcon(m_icone));
    m_panneauSuivi = new PanneauSuiviTiming(*this, m_config, VarianteTiming::Console);
    m_config->layout()->addWidget(m_panneauSuivi);
    m_config->resize(Twips::versPixels(LargeurConfig), hauteurAjustee(m_panneauSuivi));
    m_config->installEventFilter(this);
    m_panneauSuivi->charger();
    return m_config;
}

void SuiviTimingConsole::activerConfig()
{
    if (!m_panneauSuivi)
        return;
    m_panneauSuivi->rafraichirCompteurs();
    m_panneauSuivi->definirImageOK(QIcon(m_icone));
}

void SuiviTimingConsole::montrer(QDialog* d, bool modal)
{
    if (!d)
        return;
    if (d->isVisible()) {
        if (d == m_config)
            activerConfig();
    } else {
        d->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // Not modal, it stands beside the console rather than for it: a
        // window manager that minimises a dialog with its owner (openbox)
        // then leaves the console on screen.
        d->winId();
        d->windowHandle()->setTransientParent(modal ? m_f.fenetre->window()->windowHandle() : nullptr);
        d->show();
    }
    if (d->isMinimized())
        d->showNormal();
    d->raise();
    d->activateWindow();
}

void SuiviTimingConsole::AfficherConfigTiming()
{
    montrer(m_config ? m_config.data() : chargerConfig(), false);
}

bool SuiviTimingConsole::eventFilter(QObject* objet, QEvent* evenement)
{
    // The event first: the dialog is not asked anything while in its destructor.
    if (evenement->type() == QEvent::Show && objet == m_config)
        activerConfig();
    // Esc in the console closes the follow-up dialog, as its close box does.
    if (objet == m_f.fenetre && evenement->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape && m_config && m_config->isVisible()) {
        m_config->close();
        return true;
    }
    return QObject::eventFilter(objet, evenement);
}

void SuiviTimingConsole::fermer()
{
    for (QDialog* d : {m_config.data(), m_frmTiming.data()})
        if (d)
            d->close();
    m_config = nullptr;
    m_frmTiming = nullptr;
}

QDialog* SuiviTimingConsole::config() const
{
    return m_config;
}

QDialog* SuiviTimingConsole::frmTiming() const
{
    return m_frmTiming;
}

PanneauSuiviTiming* SuiviTimingConsole::panneauSuivi() const
{
    return m_config ? m_panneauSuivi.data() : nullptr;
}

PanneauDurees* SuiviTimingConsole::panneauDurees() const
{
    return m_frmTiming ? m_panneauDurees.data() : nullptr;
}

// ---------------------------------------------------------------- the gauge

void SuiviTimingConsole::ArreterSuivi()
{
    ST = false;
    m_f.image4->setPixmap(m_icone);
    m_jauge->cacher();
    if (m_config) {
        m_config->removeEventFilter(this);
        m_config->close();
        m_config = nullptr;
    }
}

void SuiviTimingConsole::AfficherSuivi()
{
    const PositionCours& p = *m_f.position;
    if (CalculTiming::chapitre(p.ata) != double(AtaST)) {
        ArreterSuivi();
        return;
    }
    m_f.label3->setToolTip(CalculTiming::heureMinute(m_etat.EF));
    const double maintenant = CalculTiming::maintenant();
    const JaugeTiming::Mesure mesure = JaugeTiming::mesurer(m_etat, maintenant, vues(), etape());
    m_jauge->afficher(mesure);
    m_f.dessinerProgression(nombre(p.etape));
    if (*m_f.info) {
        const double ideale = p.pbMax - mesure.vuesTenant;
        m_f.barre->marquer(ideale - DemiMarque, ideale + DemiMarque, Magenta);
    }
    if (CalculTiming::finAtteinte(m_etat, maintenant)) {
        couleurTexte(m_f.label3, QColor(255, 0, 0));
        ArreterSuivi();
    } else {
        couleurTexte(m_f.label3, Qt::white);
    }
}
