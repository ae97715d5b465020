/*
 * Builds the ORMO window from two panes, source on the left and destination on the right, each a
 * VoletFichiers with a preview label, plus the letter and page fields and the Copie and Retour
 * buttons. charger() opens each pane on its saved folder and shows the window. A click on a source
 * file records its row in Fic and previews it. copie() hands the chosen file, the destination
 * folder, the letter and the page to CopieOrmo, then re-reads both lists and chooses row Fic
 * again. Each folder change goes to the settings through gardeDossier as it happens.
 */
#include "OrmoWMF.h"
#include "ApplicationConcepteur.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CopieOrmo.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EtiquetteVue.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "ReglagesRegistre.h"
#include "TexteBrut.h"
#include "VoletFichiers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

const QString OrmoWMF::cleSource = QStringLiteral("Chemin1");
const QString OrmoWMF::cleDestination = QStringLiteral("Chemin2");

namespace {
const QString sectionChemin = QStringLiteral("Chemin");

// The preview has a fixed size of 240 by 180, and the picture is stretched to fill it whatever its
// proportions.
QLabel* apercu(const QString& nom)
{
    auto* l = new QLabel;
    l->setObjectName(nom);
    l->setScaledContents(true);
    l->setFixedSize(240, 180);
    l->setFrameShape(QFrame::Box);
    return l;
}

QLabel* titre(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    QFont f = l->font();
    f.setPointSize(18);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    return l;
}

// A pane's folder is kept in the settings at every change.
void gardeDossier(const QString& cle, const QString& dossier)
{
    ReglagesRegistre::courant().EcritReglage(ApplicationConcepteur::nom(), sectionChemin, cle, dossier);
}
}

OrmoWMF::OrmoWMF(QWidget* principale, std::function<void()> rafraichirVues, QWidget* parent)
    : FenetreOccupee(parent, Qt::Window)
    , m_principale(principale)
    , m_rafraichirVues(std::move(rafraichirVues))
{
    setObjectName(QStringLiteral("OrmoWMF"));
    setWindowTitle(QStringLiteral("ORMO Récuperator !!!"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The customize hint shows only the listed title bar buttons, so there is no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    construire();
    TexteBrut::etiquettes(this);
}

void OrmoWMF::construire()
{
    // Each pane captures its own key by value, so the two panes never write over each other's
    // setting.
    auto volet = [this](const QString& suffixe, const QString& cle) {
        auto* v = new VoletFichiers(suffixe, QStringLiteral("*"), this);
        v->fichiers()->setSelectionMode(QAbstractItemView::SingleSelection);
        // The folder list and the drive box as wide as the file list: a
        // folder's name reads whole, without a scroll bar.
        for (QWidget* w : {static_cast<QWidget*>(v->fichiers()), static_cast<QWidget*>(v->dossiers()),
                           static_cast<QWidget*>(v->lecteurs())})
            w->setMinimumWidth(180);
        connect(v, &VoletFichiers::dossierChange, this, [cle](const QString& dossier) { gardeDossier(cle, dossier); });
        return v;
    };
    m_volet1 = volet(QStringLiteral("1"), cleSource);
    m_volet2 = volet(QStringLiteral("2"), cleDestination);
    m_file1 = m_volet1->fichiers();
    m_file2 = m_volet2->fichiers();
    m_image1 = apercu(QStringLiteral("Image1"));
    m_image2 = apercu(QStringLiteral("Image2"));
    m_vue1 = new EtiquetteVue(m_image1, this);
    m_vue2 = new EtiquetteVue(m_image2, this);
    m_text2 = new QLineEdit;
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text1 = new QLineEdit;
    m_text1->setObjectName(QStringLiteral("Text1"));
    // Only the page field is filtered, and a double click on it skips a page (see eventFilter).
    m_text1->installEventFilter(this);
    for (QLineEdit* t : {m_text1, m_text2}) {
        QFont f = t->font();
        f.setPointSize(18);
        f.setBold(true);
        t->setFont(f);
    }
    m_command2 = new QPushButton(QStringLiteral("Copie"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    m_command2->setIconSize(QSize(48, 48));
    m_command2->setMinimumHeight(80);
    m_command1 = new QPushButton(QStringLiteral("Retour"));
    m_command1->setObjectName(QStringLiteral("Command1"));

    auto* principal = new QGridLayout(this);
    auto* source = new QGridLayout;
    source->addWidget(m_volet1->lecteurs(), 0, 0);
    source->addWidget(m_volet1->dossiers(), 1, 0);
    // In the source grid, the drive box and folder list are stacked in column 0, the file list
    // spans both rows in column 1, and the preview sits under them across both columns.
    source->addWidget(m_file1, 0, 1, 2, 1);
    source->addWidget(m_image1, 2, 0, 1, 2, Qt::AlignCenter);
    auto* destination = new QGridLayout;
    destination->addWidget(m_volet2->lecteurs(), 0, 0);
    destination->addWidget(m_volet2->dossiers(), 1, 0);
    auto* nom = new QHBoxLayout;
    auto* lettre = new QVBoxLayout;
    lettre->addWidget(titre(QStringLiteral("Label1"), QStringLiteral("Lettre")));
    lettre->addWidget(m_text2);
    auto* page = new QVBoxLayout;
    page->addWidget(titre(QStringLiteral("Label2"), QStringLiteral("Page")));
    page->addWidget(m_text1);
    nom->addLayout(lettre);
    nom->addLayout(page);
    // The letter and page fields sit under the destination's folder list, so its file list spans
    // three rows.
    destination->addLayout(nom, 2, 0);
    destination->addWidget(m_file2, 0, 1, 3, 1);
    destination->addWidget(m_image2, 3, 0, 1, 2, Qt::AlignCenter);
    principal->addLayout(source, 0, 0);
    principal->addWidget(m_command2, 0, 1, Qt::AlignCenter);
    principal->addLayout(destination, 0, 2);
    principal->addWidget(m_command1, 1, 2, Qt::AlignRight);

    connect(m_file1, &QListWidget::itemClicked, this, &OrmoWMF::apercuSource);
    connect(m_file2, &QListWidget::itemClicked, this, &OrmoWMF::apercuDestination);
    connect(m_command2, &QPushButton::clicked, this, &OrmoWMF::copie);
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Lifecycle --------------------------------------------------------------

void OrmoWMF::charger()
{
    // A folder that is not saved, or is gone, leaves the list on the
    // programs' own folder (else the root of C:).
    auto ouvrir = [](VoletFichiers* volet, const QString& cle) {
        const QString enregistre = ReglagesRegistre::courant().LitReglage(ApplicationConcepteur::nom(), sectionChemin,
                                                                          cle);
        // The fallback order is the saved folder, then DossierProgramme::windows(), then C:\; an
        // empty saved value goes straight to the second.
        if ((enregistre.isEmpty() || !volet->ouvrir(enregistre)) && !volet->ouvrir(DossierProgramme::windows()))
            volet->ouvrir(QStringLiteral("C:\\"));
        // The folder actually opened is written back, so a saved folder that no longer opens is
        // replaced by the fallback.
        gardeDossier(cle, volet->dossier());
    };
    ouvrir(m_volet1, cleSource);
    ouvrir(m_volet2, cleDestination);
    // The window takes the size its layout asks for, then keeps it and cannot be resized.
    adjustSize();
    setFixedSize(size());
    if (m_principale)
        move(m_principale->frameGeometry().center() - rect().center());
    show();
}

void OrmoWMF::partir()
{
    // The owner is shown before the refresh runs; a deleted owner is skipped through the guarded
    // pointer.
    if (m_principale)
        m_principale->show();
    if (m_rafraichirVues)
        m_rafraichirVues();
}

// ---- The panes ----------------------------------------------------------------

void OrmoWMF::apercuSource()
{
    m_image1->clear();
    // The row is stored even when it is -1, and relire then chooses nothing.
    Fic = m_file1->currentRow();
    const QString chemin = m_file1->cheminFichier();
    if (chemin.isEmpty()) {
        // An empty path calls abandonner on the source preview instead of showing anything; the
        // label was already cleared.
        m_vue1->abandonner();
        return;
    }
    m_vue1->montrer(chemin, EtiquetteVue::SiIllisible::Vider);
}

void OrmoWMF::apercuDestination()
{
    const QString chemin = m_file2->cheminFichier();
    // Unlike the source pane, this label is not cleared first, and an empty path does nothing.
    if (!chemin.isEmpty())
        m_vue2->montrer(chemin, EtiquetteVue::SiIllisible::Garder);
}

// Re-reads both lists, then chooses again the source file at index Fic.
void OrmoWMF::relire(bool sourceDabord)
{
    if (sourceDabord)
        m_file1->rafraichir();
    m_file2->rafraichir();
    if (!sourceDabord)
        m_file1->rafraichir();
    // Choosing row Fic re-runs apercuSource, which stores Fic again. With Fic 3 and 5 files, row 3
    // is chosen and previewed; with 2 files, nothing is chosen.
    if (Fic >= 0 && Fic < m_file1->count()) {
        m_file1->setCurrentRow(Fic);
        apercuSource();
    }
}

// ---- Copies -------------------------------------------------------------------

void OrmoWMF::copie()
{
    // Both folders go through versNatif; the letter comes from Text2 and the page from Text1.
    const CopieOrmo::Bilan bilan = CopieOrmo::copier(versNatif(m_file1->chemin()), m_file1->fichier(),
                                                     versNatif(m_volet2->dossier()), m_text2->text(), m_text1->text());
    if (bilan.resultat != CopieOrmo::Resultat::Copie) {
        Dialogues::courant().message(this, CopieOrmo::message(bilan), QStringLiteral("Copie"),
                                     Dialogues::Icone::Exclamation);
        return;
    }
    // The new file is previewed by the path CopieOrmo reports, and the page moves on only after
    // the lists are re-read.
    m_vue2->montrer(bilan.cheminNatif, EtiquetteVue::SiIllisible::Garder);
    relire(false);
    m_text1->setText(CopieOrmo::pageSuivante(m_text1->text()));
}

void OrmoWMF::sautePage()
{
    // Unlike copie, the page moves on first and the source list is re-read first; the focus then
    // ends on the Copie button.
    m_text1->setText(CopieOrmo::pageSuivante(m_text1->text()));
    relire(true);
    m_command2->setFocus();
}

void OrmoWMF::mousePressEvent(QMouseEvent* evenement)
{
    FenetreOccupee::mousePressEvent(evenement);
    // The base class handles the press first; any press that reaches the window re-reads both
    // lists.
    relire(true);
}

bool OrmoWMF::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_text1 && evenement->type() == QEvent::MouseButtonDblClick) {
        sautePage();
        // The double click is consumed, so the field does not also act on it.
        return true;
    }
    return FenetreOccupee::eventFilter(objet, evenement);
}
