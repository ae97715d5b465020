/*
 * Searches a folder for files matching a pattern on a TacheFond background task, showing the
 * running count and the size in Ko, and in Mo too once past a million Ko. rechercher starts the
 * walk, montrerCompte updates the labels from its progress, and finRecherche reports how it ended
 * and sends rechercheTerminee. effaceHistorique reuses the same search on the folder given by the
 * destination callback, with the pattern switched to RechercheFichiers::nomReprise and m_retire
 * set, then puts the user's pattern back when the search ends. While a search runs, it holds a
 * task of the enclosing FenetreOccupee, so that window waits for the walk to stop.
 */
#include "CadreRecherche.h"
#include "Dialogues.h"
#include "FenetreOccupee.h"
#include "NombreMotif.h"
#include "RechercheFichiers.h"
#include "TacheFond.h"
#include "TexteBrut.h"
#include "CarteLecteurs.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
class SelectionAuFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::FocusIn)
            if (auto* boite = qobject_cast<QLineEdit*>(objet))
                QTimer::singleShot(0, boite, &QLineEdit::selectAll);
        return false;
    }
};
}

CadreRecherche::CadreRecherche(std::function<QString()> destination, QWidget* parent)
    : QGroupBox(QStringLiteral("Recherche"), parent)
    , m_destination(std::move(destination))
{
    setObjectName(QStringLiteral("Frame1"));
    auto* formulaire = new QFormLayout(this);
    m_txtSearchSpec = new QLineEdit(QStringLiteral("*.*"));
    m_txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
    m_txtSearchSpec->installEventFilter(new SelectionAuFocus(m_txtSearchSpec));
    m_lblCount = new QLabel(QStringLiteral("0"));
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    m_label5 = new QLabel(QStringLiteral("0"));
    m_label5->setObjectName(QStringLiteral("Label5"));
    m_label6 = new QLabel;
    m_label6->setObjectName(QStringLiteral("Label6"));
    auto* critere = new QLabel(QStringLiteral("&Critère de recherche:"));
    critere->setBuddy(m_txtSearchSpec);
    formulaire->addRow(critere, m_txtSearchSpec);
    auto* trouves = new QLabel(QStringLiteral("&Fichiers trouvés:"));
    formulaire->addRow(trouves, m_lblCount);
    auto* tailles = new QHBoxLayout;
    tailles->addWidget(m_label5);
    tailles->addWidget(m_label6);
    formulaire->addRow(new QLabel(QStringLiteral("Taille")), tailles);
    m_cmdSearch = new QPushButton(QStringLiteral("&Rechercher"));
    m_cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    m_command2 = new QPushButton(QStringLiteral("Efface l'Historique"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setToolTip(
        QStringLiteral("efface les fichiers ''LAST'' dans les répertoires dépendants de la liste de droite."));
    formulaire->addRow(m_cmdSearch, m_command2);
    // A label shows its mnemonic only with a control to give the focus to.
    trouves->setBuddy(m_cmdSearch);
    m_tache = new TacheFond(this);
    connect(m_tache, &TacheFond::progression, this, &CadreRecherche::montrerCompte);
    connect(m_tache, &TacheFond::terminee, this, &CadreRecherche::finRecherche);
    connect(m_cmdSearch, &QPushButton::clicked, this, &CadreRecherche::rechercher);
    connect(m_command2, &QPushButton::clicked, this, &CadreRecherche::effaceHistorique);
    TexteBrut::etiquettes(this);
    hide();
}

CadreRecherche::~CadreRecherche()
{
    // With no walk running there is nothing to stop.
    if (!m_tache->enCours())
        return;
    // The walk stops at its next folder, on its own: its runner hands it
    // over as it goes with this panel.
    m_tache->annuler();
    if (m_occupation)
        m_occupation->abandonner();
}

void CadreRecherche::basculer()
{
    // Shows or hides the panel each time it is called.
    setVisible(!isVisible());
}

void CadreRecherche::rechercher()
{
    // A second click while a walk runs is ignored.
    if (m_tache->enCours())
        return;
    // The window that holds the panel closes only once the walk has stopped.
    auto* fenetre = qobject_cast<FenetreOccupee*>(window());
    if (fenetre) {
        m_occupation = fenetre->tache();
        // A stop request from the window cancels the walk; UniqueConnection keeps repeated
        // searches from adding more connections.
        connect(fenetre, &FenetreOccupee::arretDemande, m_tache, &TacheFond::annuler, Qt::UniqueConnection);
    }
    m_sablier.emplace(Qt::BusyCursor);
    m_label5->setText(QStringLiteral("0"));
    m_lblCount->setText(QStringLiteral("0"));
    m_label6->clear();
    // The values are copied here because the walk runs off the window's thread and must not read
    // the widgets.
    const QString dossier = m_dossier;
    const QString natif = versNatif(dossier);
    const QString motif = m_txtSearchSpec->text();
    const bool retire = m_retire;
    // The result lives in a shared object that the task also holds, so it outlives the task and is
    // read back in finRecherche.
    m_resultat = std::make_shared<RechercheFichiers::Bilan>();
    if (natif.isEmpty())
        m_resultat->fin = RechercheFichiers::Fin::Echec;
    m_resultat->erreur = QStringLiteral("Chemin d'accès introuvable : %1").arg(dossier);
    m_tache->demarrer([resultat = m_resultat, dossier, natif, motif, retire](TacheFond::Controle& controle) {
        if (natif.isEmpty())
            return;
        RechercheFichiers::Etat etat;
        *resultat = RechercheFichiers::parcourir(
            dossier, motif, retire, etat, [&controle] { return !controle.annulee(); },
            [&controle](const RechercheFichiers::Etat& e) { controle.progression(e.trouves.size(), 0, e.ko); }, 1000000,
            natif);
    });
}

void CadreRecherche::montrerCompte(qint64 trouves, qint64, const QVariant& ko)
{
    const double k = ko.toDouble();
    m_label5->setText(LocaleSysteme::nombreMotif(k, QStringLiteral("## ### #00")) + QStringLiteral("  Ko"));
    // Past a million Ko the size is also shown in Mo: 2 048 000 Ko gives 2 000 Mo. Below that, the
    // Mo label keeps the text it was given earlier in the same search.
    if (k > 1000000)
        m_label6->setText(LocaleSysteme::nombreMotif(k / 1024, QStringLiteral("## ### ###")) + QStringLiteral("  Mo"));
    m_lblCount->setText(u' ' + QString::number(trouves));
}

void CadreRecherche::finRecherche(bool annulee)
{
    m_sablier.reset();
    // The result is copied out before the shared object is released.
    const RechercheFichiers::Bilan bilan = *m_resultat;
    m_resultat.reset();
    // After effaceHistorique, the user's own pattern comes back.
    if (m_retire) {
        m_retire = false;
        m_txtSearchSpec->setText(m_critereGarde);
    }
    // Last: the window may close as its last work ends.
    const FenetreOccupee::Tache occupation = std::exchange(m_occupation, nullptr);
    // A cancelled walk ends without any message.
    if (!annulee) {
        if (bilan.fin == RechercheFichiers::Fin::ListePleine)
            Dialogues::courant().message(this, QStringLiteral(" La zone de liste est pleine. Recherche abandonnée..."),
                                         QString(), Dialogues::Icone::Aucune);
        else if (bilan.fin == RechercheFichiers::Fin::Echec)
            Dialogues::courant().message(this, bilan.erreur, QString(), Dialogues::Icone::Aucune);
    }
    Q_EMIT rechercheTerminee();
}

void CadreRecherche::effaceHistorique()
{
    if (m_tache->enCours())
        return;
    m_critereGarde = m_txtSearchSpec->text();
    // The pattern typed by the user is kept and restored by finRecherche.
    m_txtSearchSpec->setText(RechercheFichiers::nomReprise.toLower());
    if (m_destination)
        m_dossier = m_destination();
    m_retire = true;
    rechercher();
}

bool CadreRecherche::enCours() const
{
    return m_tache->enCours();
}
