#include "RenommeLecteurs.h"
#include "ApplicationConcepteur.h"
#include "BoutonElide.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "ListeFichiers.h"
#include "ReecritureChemin.h"
#include "ReglagesRegistre.h"
#include "TacheFond.h"
#include "TexteBrut.h"
#include "VoletFichiers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Settings section and keys under which retour saves both texts and the constructor reads them
// back.
const QString sectionChemin = QStringLiteral("Chemin");
const QString cleText1 = QStringLiteral("Text1");
const QString cleText2 = QStringLiteral("Text2");
const QString racineC = QStringLiteral("C:\\");

// Caption of the run button, with each text inside doubled quotes; for "C:\" and "D:\" it reads
// Retire ''C:\'' Remplace par D:\.
QString legendeExecution(const QString& retire, const QString& remplace)
{
    return QStringLiteral("Retire ''") + retire + QStringLiteral("'' Remplace par ") + remplace;
}
}

RenommeLecteurs::RenommeLecteurs(QWidget* principale, const QString& dossier, QWidget* parent)
    : FenetreOccupee(parent,
                     Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_principale(principale)
{
    setObjectName(QStringLiteral("RenommeLecteurs"));
    setWindowTitle(QStringLiteral("Change le chemin des vues des fichiers SQD"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The background task is owned by the window; its end triggers finExecution, and a stop asked
    // for through FenetreOccupee cancels it.
    m_tache = new TacheFond(this);
    connect(m_tache, &TacheFond::terminee, this, &RenommeLecteurs::finExecution);
    connect(this, &FenetreOccupee::arretDemande, m_tache, &TacheFond::annuler);
    auto* grille = new QGridLayout(this);
    m_volet1 = new VoletFichiers(QStringLiteral("1"), QStringLiteral("*.SQD"), this);
    m_file1 = m_volet1->fichiers();
    // Both fields start at "C:\" until the saved values replace them a few lines below.
    m_text1 = new QLineEdit(racineC);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text2 = new QLineEdit(racineC);
    m_text2->setObjectName(QStringLiteral("Text2"));
    // The button keeps the room of the default caption: a long path typed
    // never narrows the lists beside it.
    m_command1 = new BoutonElide(legendeExecution(racineC, racineC));
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setEnabled(false);
    m_label1 = new QLabel(QStringLiteral("0"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Modifications effectuée(s)"));
    label2->setObjectName(QStringLiteral("Label2"));
    m_command2 = new QPushButton(QStringLiteral("&Retour"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    grille->addWidget(m_volet1->lecteurs(), 0, 0);
    grille->addWidget(m_volet1->dossiers(), 1, 0);
    grille->addWidget(m_file1, 2, 0);
    grille->addWidget(m_text1, 0, 1);
    grille->addWidget(m_text2, 1, 1, Qt::AlignTop);
    grille->addWidget(m_command1, 2, 1, Qt::AlignTop);
    auto* compte = new QHBoxLayout;
    compte->addWidget(m_label1);
    compte->addWidget(label2, 1);
    grille->addLayout(compte, 3, 0);
    grille->addWidget(m_command2, 3, 1);

    ReglagesRegistre& r = ReglagesRegistre::courant();
    // The saved texts, with "C:\" passed as the default.
    m_text1->setText(r.LitReglage(ApplicationConcepteur::nom(), sectionChemin, cleText1, racineC));
    m_text2->setText(r.LitReglage(ApplicationConcepteur::nom(), sectionChemin, cleText2, racineC));
    // Called by hand because textChanged is connected to legende only further down, so these two
    // setText calls do not update the caption.
    legende();
    // Only when the starting folder opens is the first file picked; changeDossier is connected
    // afterwards for later folder changes.
    if (m_volet1->ouvrir(dossier))
        changeDossier();
    connect(m_volet1, &VoletFichiers::dossierChange, this, &RenommeLecteurs::changeDossier);
    // Clicking any file enables the run, which then starts from that file.
    connect(m_file1, &QListWidget::itemClicked, this, [this] {
        m_command1->setEnabled(true);
        m_command1->setFocus();
    });
    connect(m_text1, &QLineEdit::textChanged, this, &RenommeLecteurs::legende);
    connect(m_text2, &QLineEdit::textChanged, this, &RenommeLecteurs::legende);
    connect(m_command1, &QPushButton::clicked, this, &RenommeLecteurs::executer);
    connect(m_command2, &QPushButton::clicked, this, &RenommeLecteurs::retour);
    TexteBrut::etiquettes(this);
    // Centred on the main window.
    adjustSize();
    // Moves the window so that its centre lies on the centre of the main window.
    if (principale)
        move(principale->geometry().center() - rect().center());
}

void RenommeLecteurs::legende()
{
    // Button text and tooltip are the same string, so the full caption stays readable in the
    // tooltip when the button cuts it short.
    const QString legende = legendeExecution(m_text1->text(), m_text2->text());
    m_command1->setText(legende);
    m_command1->setToolTip(legende);
}

void RenommeLecteurs::changeDossier()
{
    // With at least two files, the first one is selected and the run is enabled; otherwise the
    // button stays as it was.
    if (m_file1->count() >= 2) {
        m_file1->setCurrentRow(0);
        m_command1->setEnabled(true);
        m_command1->setFocus();
    }
}

void RenommeLecteurs::executer()
{
    // A second click while a run is going does nothing.
    if (m_tache->enCours())
        return;
    // Holds the window busy until finExecution resets it, or until the destructor abandons it.
    m_occupation = tache();
    m_label1->setText(QStringLiteral("0"));
    m_changes = 0;
    // Starts at the current row only when that row is also selected, otherwise at the first file;
    // with 5 files and row 2 selected, the run makes 3 steps, for rows 2, 3 and 4.
    const int depart = m_file1->currentRow() >= 0 && m_file1->currentItem()->isSelected() ? m_file1->currentRow() : 0;
    const QString retire = m_text1->text();
    const QString remplace = m_text2->text();
    // The texts are copied when the run starts, so edits made during the run do not affect it.
    m_tache->demarrerParEtapes(int(m_file1->count()) - depart, [this, depart, retire, remplace](int n) {
        const int i = depart + n;
        // Returns false without touching any file when a close has been asked for, or when the
        // list has become shorter than this index.
        if (fermetureDemandee() || i >= m_file1->count())
            return false;
        // Moves the selection along so the file being rewritten is shown.
        m_file1->setCurrentRow(i);
        const QString fichier = CheminWindows::joindre(m_file1->chemin(), m_file1->item(i)->text());
        if (ReecritureChemin::reecrire(fichier, retire, remplace) == ReecritureChemin::Resultat::Reecrit)
            m_label1->setText(QString::number(++m_changes));
        return true;
    });
}

RenommeLecteurs::~RenommeLecteurs()
{
    // Destroyed during a run (with its owner): the window is going anyway.
    if (m_occupation)
        m_occupation->abandonner();
}

void RenommeLecteurs::finExecution()
{
    // A beep marks the end of the run.
    Dialogues::courant().bip();
    // Last: a close asked for during the run happens now.
    m_occupation.reset();
}

void RenommeLecteurs::retour()
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    // Both texts are saved only on this way out.
    r.EcritReglage(ApplicationConcepteur::nom(), sectionChemin, cleText1, m_text1->text());
    r.EcritReglage(ApplicationConcepteur::nom(), sectionChemin, cleText2, m_text2->text());
    close();
}

void RenommeLecteurs::partir()
{
    // m_principale is a QPointer, so if the main window has been destroyed nothing is shown.
    if (m_principale)
        m_principale->show();
}
