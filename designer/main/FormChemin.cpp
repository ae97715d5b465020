/*
 * Builds the "Chemin" browser: drives and folders on the left, the file list filtered by the
 * pattern box on the right, and the extension options that write that pattern. A click on a file
 * puts its full path in Text2. Copier puts that path on the clipboard, and Lancer starts it when
 * the pattern is exactly "*.exe". The dialog has no parent, deletes itself on leaving and shows
 * the main window again. charger must be called once after construction to fill the lists, fix the
 * sizes and show it.
 */
#include "FormChemin.h"
#include "CheminWindows.h"
#include "ClicLigne.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "LigneCommande.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "LocaleSysteme.h"
#include "VoletFichiers.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const QList<std::pair<QString, QString>>& FormChemin::extensions()
{
    // Each pair is an option's caption and the pattern it writes into Text1; the first, " *.*", is
    // the one checked at start.
    static const QList<std::pair<QString, QString>> table{
        {QStringLiteral(" *.*"), QStringLiteral("*.*")}, {QStringLiteral("Exe"), QStringLiteral("*.exe")},
        {QStringLiteral("Wmf"), QStringLiteral("*.wmf")}, {QStringLiteral("Jpg"), QStringLiteral("*.jpg")},
        {QStringLiteral("Gif"), QStringLiteral("*.gif")}, {QStringLiteral("Bmp"), QStringLiteral("*.bmp")},
        {QStringLiteral("App"), QStringLiteral("*.App")}, {QStringLiteral("Ppt"), QStringLiteral("*.ppt")},
        {QStringLiteral("AVI"), QStringLiteral("*.AVI")}, {QStringLiteral("MPG"), QStringLiteral("*.MPG")},
        {QStringLiteral("Pdf"), QStringLiteral("*.pdf")},
    };
    return table;
}

FormChemin::FormChemin(QWidget* principale)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_principale(principale)
{
    setObjectName(QStringLiteral("FormChemin"));
    setWindowTitle(QStringLiteral("Chemin"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_volet1 = new VoletFichiers(QStringLiteral("1"), QStringLiteral("*"), this);
    m_file1 = m_volet1->fichiers();
    m_text1 = new QLineEdit(QStringLiteral("*.*"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text2 = new QLineEdit;
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_copier = new QPushButton(QStringLiteral("&Copier"));
    m_copier->setObjectName(QStringLiteral("Command1"));
    m_lancer = new QPushButton(QStringLiteral("&Lancer"));
    m_lancer->setObjectName(QStringLiteral("Command3"));
    m_lancer->setEnabled(false);
    m_retour = new QPushButton(QStringLiteral("&Retour"));
    m_retour->setObjectName(QStringLiteral("Command4"));
    m_retour->setDefault(true);

    auto* cadre = new QGroupBox(QStringLiteral("Extension"));
    cadre->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QGridLayout(cadre);
    for (int i = 0; i < extensions().size(); ++i) {
        auto* option = new QRadioButton(extensions()[i].first);
        option->setObjectName(QStringLiteral("Exten(%1)").arg(i));
        option->setChecked(i == 0);
        // Two options per row: index 5 (Bmp) lands on row 2, column 1, and the eleven options fill
        // six rows.
        options->addWidget(option, i / 2, i % 2);
        const QString motif = extensions()[i].second;
        // The click writes the pattern into the box, and textChanged then filters the list through
        // changeMotif.
        connect(option, &QRadioButton::clicked, this, [this, motif] { m_text1->setText(motif); });
    }

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(m_volet1->lecteurs());
    gauche->addWidget(m_volet1->dossiers(), 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(m_file1, 1);
    droite->addWidget(m_text1);
    auto* listes = new QHBoxLayout;
    listes->addLayout(gauche, 1);
    listes->addLayout(droite, 1);
    listes->addWidget(cadre);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_copier);
    boutons->addWidget(m_lancer);
    boutons->addStretch();
    boutons->addWidget(m_retour);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(listes, 1);
    colonne->addWidget(m_text2);
    colonne->addLayout(boutons);
    m_volet1->dossiers()->setMinimumHeight(200);
    m_file1->setMinimumHeight(170);

    connect(m_volet1, &VoletFichiers::lecteurIndisponible, this, [this] {
        Dialogues::courant().message(this, QStringLiteral("Zorbec dirait ''Périphérique non disponible''"),
                                     QStringLiteral("J'ai faim d'une biscotte"), Dialogues::Icone::Aucune,
                                     Dialogues::Boutons::Ok);
    });
    connect(m_text1, &QLineEdit::textChanged, this, &FormChemin::changeMotif);
    connect(m_text1, &QLineEdit::editingFinished, this, [this] { m_file1->setMotif(m_text1->text()); });
    connect(new ClicLigne(m_file1), &ClicLigne::clic, this, &FormChemin::cliqueFichier);
    connect(m_copier, &QPushButton::clicked, this, &FormChemin::copie);
    connect(m_lancer, &QPushButton::clicked, this, &FormChemin::lance);
    connect(m_retour, &QPushButton::clicked, this, &QDialog::accept);
    // Enter, Esc or the window manager's close: every way out goes back.
    connect(this, &QDialog::finished, this, &FormChemin::retour);
    if (m_principale)
        connect(m_principale, &QObject::destroyed, this, &QObject::deleteLater);
}

void FormChemin::charger()
{
    // Starts in the program's folder, falling back to the root of drive C: when that folder cannot
    // be opened.
    if (!m_volet1->ouvrir(DossierProgramme::windows()))
        m_volet1->ouvrir(QStringLiteral("C:\\"));
    m_file1->setMotif(m_text1->text());
    // The size is fixed to what the layout asks for with the initial contents.
    setFixedSize(sizeHint());
    // The lists, the boxes and the options keep the widths they open with,
    // whatever the author types or the lists hold.
    layout()->activate();
    for (QWidget* w : std::initializer_list<QWidget*>{m_volet1->lecteurs(), m_volet1->dossiers(), m_file1, m_text1,
                                                      findChild<QGroupBox*>(QStringLiteral("Frame1"))})
        w->setFixedWidth(w->width());
    if (m_principale)
        move(m_principale->geometry().center() - rect().center());
    show();
}

void FormChemin::changeMotif(const QString& motif)
{
    m_file1->setMotif(motif);
    m_text2->clear();
    // Only the pattern the "Exe" option writes, in small letters.
    m_lancer->setEnabled(motif == QStringLiteral("*.exe"));
}

void FormChemin::cliqueFichier(int ligne)
{
    // A negative row or an empty choice leaves the path box as it was.
    if (ligne < 0 || m_file1->fichier().isEmpty())
        return;
    // At a drive's root the folder ends with its "\" already.
    m_text2->setText(LocaleSysteme::majuscules(CheminWindows::joindre(m_file1->chemin(), m_file1->fichier())));
    // Focus on Copier makes Enter copy, since the focused push button takes Enter in a dialog;
    // copie then moves the focus to Retour, so the next Enter goes back.
    m_copier->setFocus();
}

void FormChemin::copie()
{
    QClipboard* pressePapier = QGuiApplication::clipboard();
    pressePapier->clear();
    pressePapier->setText(m_text2->text());
    m_retour->setFocus();
}

void FormChemin::lance()
{
    const QString chemin = m_text2->text().trimmed();
    // A full path taken whole, blanks included.
    if (chemin.isEmpty() || chemin.contains(u'"')
        || !LigneCommande::lancerSurLecteurs(u'"' + chemin + u'"'))
        Dialogues::courant().bip();
}

void FormChemin::retour()
{
    if (m_principale)
        m_principale->show();
    // The main window comes back first; deletion is deferred so the dialog is not destroyed inside
    // its own finished signal.
    deleteLater();
}
