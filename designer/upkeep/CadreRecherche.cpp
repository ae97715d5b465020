#include "CadreRecherche.h"
#include "Dialogues.h"
#include "FenetreOccupee.h"
#include "NombreMotif.h"
#include "RechercheFichiers.h"
#include "TexteBrut.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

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
    connect(m_cmdSearch, &QPushButton::clicked, this, &CadreRecherche::rechercher);
    connect(m_command2, &QPushButton::clicked, this, &CadreRecherche::effaceHistorique);
    TexteBrut::etiquettes(this);
    hide();
}

void CadreRecherche::basculer()
{
    setVisible(!isVisible());
}

void CadreRecherche::rechercher()
{
    if (m_enCours)
        return;
    m_enCours = true;
    // The window that holds the panel closes only once the walk has stopped.
    auto* fenetre = qobject_cast<FenetreOccupee*>(window());
    std::optional<FenetreOccupee::Occupation> occupation;
    if (fenetre)
        occupation.emplace(fenetre);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_label5->setText(QStringLiteral("0"));
    m_lblCount->setText(QStringLiteral("0"));
    m_label6->clear();
    RechercheFichiers::Etat etat;
    const QPointer<CadreRecherche> moi(this);
    const RechercheFichiers::Bilan bilan = RechercheFichiers::parcourir(
        m_dossier, m_txtSearchSpec->text(), m_retire, etat,
        [&moi, fenetre] {
            QCoreApplication::processEvents();
            return !moi.isNull() && !(fenetre && fenetre->fermetureDemandee());
        },
        [this](const RechercheFichiers::Etat& e) {
            m_label5->setText(LocaleSysteme::nombreMotif(e.ko, QStringLiteral("## ### #00")) + QStringLiteral("  Ko"));
            if (e.ko > 1000000)
                m_label6->setText(LocaleSysteme::nombreMotif(e.ko / 1024, QStringLiteral("## ### ###"))
                                  + QStringLiteral("  Mo"));
            m_lblCount->setText(u' ' + QString::number(e.trouves.size()));
        });
    QApplication::restoreOverrideCursor();
    if (!moi)
        return;
    m_enCours = false;
    if (bilan.fin == RechercheFichiers::Fin::ListePleine)
        Dialogues::courant().message(this, QStringLiteral(" La zone de liste est pleine. Recherche abandonnée..."),
                                     QString(), Dialogues::Icone::Aucune);
    else if (bilan.fin == RechercheFichiers::Fin::Echec)
        Dialogues::courant().message(this, bilan.erreur, QString(), Dialogues::Icone::Aucune);
}

void CadreRecherche::effaceHistorique()
{
    if (m_enCours)
        return;
    const QString garde = m_txtSearchSpec->text();
    m_txtSearchSpec->setText(RechercheFichiers::nomReprise.toLower());
    if (m_destination)
        m_dossier = m_destination();
    m_retire = true;
    const QPointer<CadreRecherche> moi(this);
    rechercher();
    if (!moi)
        return;
    m_retire = false;
    m_txtSearchSpec->setText(garde);
}
