/*
 * Runs the start's version check and the frame that shows its result. VerifieVersions() asks
 * EchangesServeur for the version file and keeps the request's number. Only the result carrying
 * that number reaches versionRecue(), which fills the six LabV labels and shows the frame when a
 * program is older. The install button hands the site and the key set to InstalleurMisesAJour; its
 * echec re-enables the button and its lance calls m_terminer. The name given to VerifieVersions is
 * kept for the third installed date and for the installer's site.
 */
#include "CadreVersions.h"
#include "TravailNonEnregistre.h"
#include "ApplicationConcepteur.h"
#include "Dialogues.h"
#include "EchangesServeur.h"
#include "InstalleurMisesAJour.h"
#include "ReglagesRegistre.h"
#include "ServeurVuzaz.h"
#include "VersionsProgrammes.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
const QString titre = QStringLiteral("Versions des programmes");

QString site(const QString& appNom)
{
    // An empty name gives an empty site without reading the settings.
    return appNom.isEmpty() ? QString()
                            : ReglagesRegistre::courant().LitReglage(appNom, ServeurVuzaz::sectionConfiguration,
                                                                     ServeurVuzaz::cleSite);
}
}

Telechargement::Options& CadreVersions::optionsWeb()
{
    // The options are built once, on the first call; the returned reference lets callers change
    // them for later fetches.
    static Telechargement::Options options = [] {
        Telechargement::Options o;
        o.connexion = 10;
        o.blocage = 15;
        o.totale = 60;
        // Larger than any version file, so that one too large is read (and
        // refused) rather than taken for an absent one; bounded all the same.
        o.tailleMax = 16 * 1024 * 1024;
        return o;
    }();
    return options;
}

CadreVersions::CadreVersions(std::function<bool()> travailNonEnregistre, std::function<void()> terminer,
                             QWidget* parent)
    : QFrame(parent)
    , m_travailNonEnregistre(std::move(travailNonEnregistre))
    , m_terminer(std::move(terminer))
    , m_installeur(new InstalleurMisesAJour(this))
{
    setObjectName(QStringLiteral("Frame5"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grille = new QGridLayout(this);
    auto* legende = new QLabel(titre);
    legende->setObjectName(QStringLiteral("Legende5"));
    grille->addWidget(legende, 0, 0, 1, 3);
    const auto etiquette = [](int index, const QString& texte) {
        auto* l = new QLabel(texte);
        l->setObjectName(QStringLiteral("Label17(%1)").arg(index));
        return l;
    };
    grille->addWidget(etiquette(0, QStringLiteral("Installé")), 1, 1);
    grille->addWidget(etiquette(1, QStringLiteral("Disponible")), 1, 2);
    grille->addWidget(etiquette(2, QStringLiteral("Duzovodoridu")), 2, 0);
    grille->addWidget(etiquette(4, QStringLiteral("Instructeur")), 3, 0);
    grille->addWidget(etiquette(3, QStringLiteral("Vuzaz")), 4, 0);
    // LabV(2k) holds program k's installed date and LabV(2k+1) its available one, in row 2 + k:
    // for i = 4, row 2 + 2 = 4 and column 1 + 0 = 1.
    for (int i = 0; i < 6; ++i) {
        m_labV[i] = new QLabel;
        m_labV[i]->setObjectName(QStringLiteral("LabV(%1)").arg(i));
        m_labV[i]->setTextFormat(Qt::PlainText);
        grille->addWidget(m_labV[i], 2 + i / 2, 1 + i % 2);
    }
    m_command26[0] = new QPushButton(QStringLiteral("Fermer et installer les mises à jours"));
    m_command26[1] = new QPushButton(QStringLiteral("Pas le temps on verra ca un autre jour"));
    for (int i = 0; i < 2; ++i) {
        m_command26[i]->setObjectName(QStringLiteral("Command26(%1)").arg(i));
        grille->addWidget(m_command26[i], 5 + i, 0, 1, 3);
        connect(m_command26[i], &QPushButton::clicked, this, [this, i] { InstalleMisesAJour(i); });
    }
    hide();

    // A failed install restores the pointer and the button, so the author can try again.
    connect(m_installeur, &InstalleurMisesAJour::echec, this, [this](const QString& message) {
        unsetCursor();
        m_command26[0]->setEnabled(true);
        Dialogues::courant().message(window(), message, titre, Dialogues::Icone::Critique);
    });
    connect(m_installeur, &InstalleurMisesAJour::lance, this, [this] {
        unsetCursor();
        m_terminer();
    });
}

CadreVersions::~CadreVersions() = default;

bool CadreVersions::occupe() const
{
    return (m_echanges && m_echanges->occupe()) || m_installeur->enCours();
}

void CadreVersions::VerifieVersions(const QString& appNom)
{
    // The name is stored before the site is checked, so a later install uses it even when no check
    // starts.
    m_appNom = appNom;
    const QString adresse = site(appNom);
    // No site means no check, and a check still under way is not doubled.
    if (adresse.isEmpty() || (m_echanges && m_echanges->occupe()))
        return;
    if (!m_echanges) {
        m_echanges = std::make_unique<EchangesServeur>(ApplicationConcepteur::nom());
        connect(m_echanges.get(), &EchangesServeur::termine, this, [this](const EchangesServeur::Resultat& r) {
            // Only the latest request's result is used; a stale one just has its downloaded file
            // removed.
            if (r.numero == m_numero)
                versionRecue(r.reussi, r.fichier);
            else if (!r.fichier.isEmpty())
                QFile::remove(r.fichier);
        });
    }
    m_numero = m_echanges->telecharger(ServeurVuzaz::adresseVersion(adresse), optionsWeb());
}

void CadreVersions::versionRecue(bool reussi, const QString& fichier)
{
    // Clearing the number makes any result that arrives later count as stale.
    m_numero = 0;
    // Not reachable: nothing to compare, nothing said.
    if (!reussi || fichier.isEmpty())
        return;
    QFile copie(fichier);
    // One byte beyond VersionsProgrammes::tailleMax is read, so a longer file cannot pass as one
    // within the limit. A file that will not open gives empty content.
    const QByteArray contenu = copie.open(QIODevice::ReadOnly) ? copie.read(VersionsProgrammes::tailleMax + 1)
                                                               : QByteArray();
    copie.close();
    // The downloaded copy is removed whether or not it could be read.
    QFile::remove(fichier);
    // A file without its three dates compares nothing and says nothing: the
    // check runs at every start, and the author cannot mend the server's file
    // from here.
    const auto disponibles = VersionsProgrammes::lire(contenu);
    if (!disponibles)
        return;
    const std::array<QDate, 3> installees = {VersionsProgrammes::dateInstallee(QStringLiteral("Duzovodoridu")),
                                             VersionsProgrammes::dateInstallee(QStringLiteral("Instructeur")),
                                             VersionsProgrammes::dateInstallee(m_appNom)};
    for (size_t i = 0; i < 3; ++i) {
        // The labels are filled before the comparison, so they hold the dates even when the frame
        // stays hidden.
        m_labV[2 * i]->setText(VersionsProgrammes::libelle(installees[i]));
        m_labV[2 * i + 1]->setText(VersionsProgrammes::libelle((*disponibles)[i]));
    }
    const std::array<bool, 3> anciennes = VersionsProgrammes::anciennes(installees, *disponibles);
    if (std::none_of(anciennes.cbegin(), anciennes.cend(), [](bool b) { return b; }))
        return;
    // Only the installed dates of older programs turn red.
    for (size_t i = 0; i < 3; ++i)
        if (anciennes[i]) {
            QPalette p = m_labV[2 * i]->palette();
            p.setColor(QPalette::WindowText, Qt::red);
            m_labV[2 * i]->setPalette(p);
        }
    Dialogues::courant().bip();
    show();
    raise();
    // The focus goes to the postponing button, so a key press alone does not start the install.
    m_command26[1]->setFocus();
}

void CadreVersions::InstalleMisesAJour(int index)
{
    if (index == 1) {
        hide();
        return;
    }
    // Any other index does nothing.
    if (index != 0)
        return;
    if (m_installeur->enCours()) {
        Dialogues::courant().bip();
        return;
    }
    // The designer ends once the installer runs: unsaved work first.
    if (!TravailNonEnregistre::continuer(window(), m_travailNonEnregistre && m_travailNonEnregistre()))
        return;
    // This point is reached only with continuer's consent, a missing callback counting as no
    // unsaved work. The button stays disabled and the pointer busy until the installer signals
    // echec or lance.
    m_command26[0]->setEnabled(false);
    setCursor(Qt::BusyCursor);
    // The site is read again from the name stored at the check.
    m_installeur->demarrer(site(m_appNom), InstalleurMisesAJour::trousseau());
}
