/*
 * The teacher's-book window: two lists, the course entries and the views folder's files, only one
 * of them active at a time, plus a preview of the active list's current item and the printing of
 * its selected items. choisirListe switches the active list and previews its first row; apercu
 * shows an item's name, picture and instructor text, the text coming from a database read through
 * chargerTexte. imprime hands the active list to CadreImpression with callbacks that rebuild each
 * page's text from the database and draw the picture and text with LivreDuMaitre::dessinerPages.
 * The database is opened in the constructor and closed in closeEvent, once no run is under way.
 */
#include "LDM.h"
#include "EtiquetteAjustee.h"
#include "BaseTexte.h"
#include "EtiquetteVue.h"
#include "CheminWindows.h"
#include "Deroule.h"
#include "LecteurRtf.h"
#include "ListeFichiers.h"
#include "LivreDuMaitre.h"
#include "NomsEntiers.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

LDM::LDM(const ContexteConcepteur& contexte, QWidget* parent)
    : QWidget(parent)
    , m_contexte(contexte)
    , m_base(std::make_unique<BaseTexte>())
{
    setObjectName(QStringLiteral("LDM"));
    setWindowTitle(QStringLiteral("Livre du maitre"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Read-only: the book writes nothing, not even a stamp.
    if (!m_contexte.db.isEmpty())
        m_base->ouvrir(m_contexte.db, BaseTexte::Acces::LectureSeule);

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setScaledContents(true);
    m_image1->setFixedSize(400, 280);
    m_image1->setAlignment(Qt::AlignCenter);
    m_vue = new EtiquetteVue(m_image1, this);
    m_text1 = new QTextEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    m_label1 = new EtiquetteAjustee(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFrameShape(QFrame::Box);
    m_label1->setAlignment(Qt::AlignCenter);
    // The name of a long entry never widens the window: it is shown whole
    // in smaller type.
    m_label1->setSizePolicy(QSizePolicy::Ignored, m_label1->sizePolicy().verticalPolicy());
    // The base font for the name is 12 points bold; the label shrinks it from there for long
    // names.
    QFont gras = m_label1->font();
    gras.setPointSize(12);
    gras.setBold(true);
    m_label1->setPoliceDeBase(gras);

    m_file1 = new ListeFichiers(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Both lists start disabled, and choisirListe enables exactly one of them.
    m_file1->setEnabled(false);
    m_file1->listerVues();
    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list1->setEnabled(false);
    // Every name whole in both lists, on several lines when it must.
    NomsEntiers::suivre(m_file1);
    NomsEntiers::suivre(m_list1);
    m_option1 = new QPushButton(QStringLiteral("Vues disponibles"), this);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option2 = new QPushButton(QStringLiteral("Vues Séléctionnées"), this);
    m_option2->setObjectName(QStringLiteral("Option2"));
    // A QButtonGroup is exclusive by default, so only one of the two buttons stays checked.
    auto* options = new QButtonGroup(this);
    for (QPushButton* o : {m_option1, m_option2}) {
        o->setCheckable(true);
        options->addButton(o);
    }
    m_command3 = new QPushButton(QStringLiteral("Imprimer"), this);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command3->setToolTip(QStringLiteral("Imprimer les vues + Annotations séléctionnées"));
    m_command2 = new QPushButton(QStringLiteral("&Retour"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_cadre = new CadreImpression(this, {m_command3, m_command2}, CadreImpression::Retrait::Masquer);
    connect(m_cadre, &CadreImpression::terminee, this, &LDM::impressionFinie);

    auto* grille = new QGridLayout(this);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(m_image1);
    gauche->addWidget(m_text1, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(m_label1, 1);
    bas->addWidget(m_command3);
    bas->addWidget(m_command2);
    gauche->addLayout(bas);
    auto* suivi = new QHBoxLayout;
    suivi->addWidget(m_cadre->progression(), 1);
    suivi->addWidget(m_cadre->stop());
    gauche->addLayout(suivi);
    grille->addLayout(gauche, 0, 0, 2, 1);
    grille->addWidget(m_file1, 0, 1);
    grille->addWidget(m_list1, 0, 2);
    grille->addWidget(m_option1, 1, 1);
    grille->addWidget(m_option2, 1, 2);

    connect(m_option1, &QPushButton::clicked, this, [this] { choisirListe(true); });
    connect(m_option2, &QPushButton::clicked, this, [this] { choisirListe(false); });
    connect(m_file1, &QListWidget::itemClicked, this, &LDM::apercu);
    connect(m_list1, &QListWidget::itemClicked, this, &LDM::apercu);
    connect(m_command3, &QPushButton::clicked, this, &LDM::imprime);
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);

    m_file1->setChemin(m_contexte.dossierVues);
    m_list1->addItems(m_contexte.entrees);
    // Starts on the course entries, which also previews the first entry.
    m_option2->setChecked(true);
    choisirListe(false);
}

// Defaulted here, where BaseTexte is a complete type, so the unique_ptr can destroy it; the header
// only declares the class.
LDM::~LDM() = default;

QListWidget* LDM::listeActive() const
{
    // The file list is active exactly when 'Vues disponibles' is checked; the cast gives both
    // branches the one type QListWidget.
    return m_option1->isChecked() ? static_cast<QListWidget*>(m_file1) : m_list1;
}

void LDM::choisirListe(bool disponibles)
{
    // The checks are set here as well, because the constructor calls this without any click.
    m_option1->setChecked(disponibles);
    m_option2->setChecked(!disponibles);
    m_file1->setEnabled(disponibles);
    m_list1->setEnabled(!disponibles);
    QListWidget* liste = listeActive();
    // An empty list leaves the former preview in place.
    if (liste->count() == 0)
        return;
    // ClearAndSelect leaves only the first row selected, so a switch drops the earlier selection,
    // and a print right after prints that one item.
    liste->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    apercu();
}

void LDM::chargerTexte(QTextDocument& document, const QString& nom)
{
    document.clear();
    // The text is keyed by what AtaDuChemin returns for the views folder together with the entry
    // name; an empty value or a closed database leaves the document empty.
    const QString ata = AtaDuChemin(m_contexte.dossierVues);
    if (ata.isEmpty() || !m_base->ouverte())
        return;
    // Only a line that was found and has non-empty text is loaded, as rich text.
    const std::optional<LigneTexte> ligne = m_base->trouveTexte({ata, nom});
    if (ligne && ligne->texte && !ligne->texte->isEmpty())
        LecteurRtf::charger(&document, *ligne->texte);
}

void LDM::apercu()
{
    const QListWidgetItem* item = listeActive()->currentItem();
    if (!item)
        return;
    const QString nom = item->text();
    // The name is shown in capitals, e.g. 'vue1.bmp' as 'VUE1.BMP'.
    m_label1->setTexte(nom.toUpper());
    const QSize place = m_image1->size();
    const auto taille = [place](const QSize& naturelle) {
        return QSize(std::min(naturelle.width(), place.width()), std::min(naturelle.height(), place.height()));
    };
    // An entry that is no picture (a message, a program, a document) shows
    // none, as its page prints none: the former view's picture would pass
    // for its own.
    m_image1->clear();
    // With Vider, a file that cannot be shown also leaves the label empty.
    m_vue->montrer(CheminWindows::joindre(m_contexte.dossierVues, nom), EtiquetteVue::SiIllisible::Vider, taille);
    // The text is loaded at once, while the picture may still be decoding.
    chargerTexte(*m_text1->document(), nom);
}

void LDM::imprime()
{
    if (m_cadre->enCours())
        return;
    // The run keeps the list that was active at the click; switching lists later does not change
    // which list it reads.
    QListWidget* liste = listeActive();
    m_cadre->imprimerChoisis(
        *liste, [this] { apercu(); },
        [this, liste](int ligne) { return CheminWindows::joindre(m_contexte.dossierVues, liste->item(ligne)->text()); },
        [this, liste](int ligne, const ImagesImpression::Image& vue) {
            // The page's own picture and text, never the preview's: an entry
            // that is no picture gets a placeholder, a view refused unread
            // one that names it, and the author may have previewed another
            // entry while this page waited for its picture.
            const QString nom = liste->item(ligne)->text();
            // Each page gets a document of its own, so the preview's text in m_text1 is never
            // touched.
            QTextDocument document;
            chargerTexte(document, nom);
            // Only plain text is printed; the preview's rich formatting is dropped.
            const QString texte = document.toPlainText();
            return SerieImpression::imprimerPage(
                QStringLiteral("Livre du maitre"), QPageLayout::Portrait, [&](QPainter& peintre, QPrinter& imprimante) {
                    // The page rect is moved to the origin, the painter's top left; dessinerPages
                    // calls back newPage when the text needs another page.
                    LivreDuMaitre::dessinerPages(
                        peintre, QRectF(QPointF(0, 0), imprimante.pageRect(QPrinter::DevicePixel).size()), vue.image,
                        texte, nom, vue.refus, [&imprimante] { return imprimante.newPage(); });
                });
        });
}

void LDM::closeEvent(QCloseEvent* evenement)
{
    // A run under way is stopped first; the window closes once it ends.
    if (m_cadre->retenirFermeture()) {
        evenement->ignore();
        return;
    }
    // The database closes only once no run is under way, since a page being printed still reads it
    // through chargerTexte.
    m_base->fermer();
    Q_EMIT ferme();
    QWidget::closeEvent(evenement);
}
