/*
 * Builds the panel that edits course durations as rows of code and duration, formatted and split
 * by ListeTiming. Its buttons load a list file, add or replace a row, delete one, store every
 * row's time in the application's durations (DureesCours through the host) and save the rows to a
 * file. Saving goes through ChoixFichierFond to enregistrerSous, then EcrituresFormateur, and ends
 * with listeEnregistree. The player variant (Lecteur) adds a Reset button and a ".lst" filter, and
 * replaces the selected rows on add; the console variant does neither.
 */
#include "PanneauDurees.h"
#include "CarteLecteurs.h"
#include "ChoixFichierFond.h"
#include "Dialogues.h"
#include "DureesCours.h"
#include "EcrituresFormateur.h"
#include "HoteDurees.h"
#include "ListeTiming.h"
#include "Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>

namespace {
// Sets the object name and the geometry, given in twips and converted to pixels, and answers the
// control so each one is made and placed in one line.
template <class Controle>
Controle* place(Controle* c, const char* nom, int gauche, int haut, int larg, int haute)
{
    c->setObjectName(QString::fromUtf8(nom));
    c->setGeometry(Twips::versPixels(gauche, haut, larg, haute));
    return c;
}

// A title as a file name: no folder, no drive, no control character.
QString nomDepuisTitre(const QString& titre)
{
    QString n;
    // Example: the title " Cours A/B: 2 " gives "Cours AB 2". A title made only of refused
    // characters or spaces gives an empty name, which Command5_Click replaces with "Liste".
    for (const QChar c : titre)
        if (c != u'/' && c != u'\\' && c != u':' && c.category() != QChar::Other_Control)
            n += c;
    return n.trimmed();
}
}

// The file chooser is a child of the panel and goes with it; every control is created at once by
// construire.
PanneauDurees::PanneauDurees(HoteDurees& hote, QWidget* parent, VarianteTiming variante)
    : QWidget(parent)
    , m_hote(hote)
    , m_variante(variante)
    , m_choix(new ChoixFichierFond(this))
{
    construire();
}

void PanneauDurees::construire()
{
    setMinimumSize(Twips::versPixels(largeur - 120), Twips::versPixels(hauteur - 420));
    QFont police = font();
    police.setPointSize(8);
    setFont(police);
    List1 = place(new QListWidget(this), "List1", 120, 120, 1700, 4300);
    // Rows are kept sorted by their text, so an added row takes its sorted place, not the last
    // one.
    List1->setSortingEnabled(true);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });

    Command3 = place(new QPushButton(QStringLiteral("&Charger une liste"), this), "Command3", 1940, 120, 3500, 450);
    auto* cadre = place(new QFrame(this), "Shape1", 1940, 660, 3500, 900);
    cadre->setFrameShape(QFrame::StyledPanel);
    auto* titre = new QLabel(QStringLiteral("Timing correspondant aux cours de:"), cadre);
    titre->setGeometry(Twips::versPixels(60, 60, 3380, 240));
    Text2 = place(new QLineEdit(cadre), "Text2", 60, 360, 3380, 330);
    // Titre follows every change of the title box, including the setText calls made when loading a
    // list or naming it from the file.
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& t) { Titre = t; });
    Command5 = place(new QPushButton(QStringLiteral("&Enregistrer la liste"), this), "Command5", 1940, 1650, 3500, 450);
    Command6 = place(new QPushButton(QStringLiteral("Enregistrer ces temps sur cet ordinateur"), this), "Command6",
                     1940, 2190, 3500, 450);
    Command7 = place(new QPushButton(QStringLiteral("Effacer cette ligne"), this), "Command7", 1940, 2730, 3500, 400);
    // The delete button is enabled only by a click on a selected row, and disabled again whenever
    // one of the three edit boxes takes the focus.
    Command7->setEnabled(false);
    // Command1 exists only in the player variant, so only that variant's code uses it.
    if (m_variante == VarianteTiming::Lecteur) {
        Command1 = place(new QPushButton(QStringLiteral("Reset"), this), "Command1", 1940, 3220, 3500, 400);
        Command1->setToolTip(QStringLiteral(
            "Efface toutes les infos afin de charger une nouvelle liste et repartir sur des bases saines."));
        connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    }

    auto* lAta = new QLabel(QStringLiteral("ATA"), this);
    lAta->setGeometry(Twips::versPixels(120, 4500, 700, 240));
    TATA = place(new QLineEdit(this), "TATA", 120, 4740, 700, 330);
    auto* lDuree = new QLabel(QStringLiteral("Durée"), this);
    lDuree->setGeometry(Twips::versPixels(900, 4500, 900, 240));
    TDuree = place(new QLineEdit(this), "TDuree", 900, 4740, 900, 330);
    Command4 = place(new QPushButton(QStringLiteral("Modifier / Ajouter"), this), "Command4", 1880, 4700, 1700, 400);
    Command2 = place(new QPushButton(QStringLiteral("&Retour"), this), "Command2", 3700, 4700, 1700, 400);
    for (QLineEdit* e : {TATA, TDuree, Text2})
        e->installEventFilter(this);

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

// Only watches focus; the event is passed on, so the box still gets the focus.
bool PanneauDurees::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::FocusIn && (objet == TATA || objet == TDuree || objet == Text2))
        Command7->setEnabled(false);
    return QWidget::eventFilter(objet, evenement);
}

void PanneauDurees::ajouterLigne(const QString& ligne)
{
    List1->addItem(ligne);
}

void PanneauDurees::refuser(const QString& raison)
{
    Dialogues::courant().message(this, raison, QString(), Dialogues::Icone::Exclamation);
}

void PanneauDurees::aucuneSelection()
{
    // Both the current row and the selection are cleared, since List1_Click acts only on a current
    // item that is also selected.
    List1->setCurrentRow(-1);
    List1->clearSelection();
}

void PanneauDurees::RemplirListeDurees()
{
    List1->clear();
    for (const auto& [cle, valeur] : DureesCours(m_hote.applicationDurees()).liste())
        ajouterLigne(ListeTiming::ligne(cle, valeur));
    aucuneSelection();
}

void PanneauDurees::List1_Click()
{
    QListWidgetItem* l = List1->currentItem();
    // A click that leaves the row unselected, such as a ctrl-click that deselects it, changes
    // nothing.
    if (!l || !l->isSelected())
        return;
    Command7->setEnabled(true);
    // A row without the separator is a code without duration.
    const std::optional<ListeTiming::Ligne> d = ListeTiming::decouper(l->text());
    TATA->setText(d ? d->code : l->text());
    TDuree->setText(d ? d->duree : QString());
}

QString PanneauDurees::filtre() const
{
    // The player's dialog filters on "*.lst"; the console's gets no filter.
    return m_variante == VarianteTiming::Lecteur ? QStringLiteral("*.lst|*.lst") : QString();
}

void PanneauDurees::Command4_Click()
{
    const bool lecteur = m_variante == VarianteTiming::Lecteur;
    if (lecteur && TATA->text().isEmpty())
        return;
    // A row that no list could hold is refused before anything changes, so
    // that a list saved always loads back with the same rows.
    QStringList apres;
    // Builds the rows as they would stand after the change, without the selected rows in the
    // player variant, since those are replaced. ListeTiming then judges that result together with
    // the title.
    for (int i = 0; i < List1->count(); ++i)
        if (!lecteur || !List1->item(i)->isSelected())
            apres << List1->item(i)->text();
    apres << ListeTiming::ligne(TATA->text(), TDuree->text());
    if (const std::optional<QString> refus = ListeTiming::refus(Titre, apres)) {
        refuser(*refus);
        return;
    }
    if (lecteur) {
        const QList<QListWidgetItem*> choisies = List1->selectedItems();
        // The selected items are gathered first, then each is taken out and freed, so the removal
        // never walks a selection it is changing.
        for (QListWidgetItem* l : choisies)
            delete List1->takeItem(List1->row(l));
    }
    // The console adds the row whatever the boxes hold, the row selected
    // staying; an empty code stores nothing.
    ajouterLigne(ListeTiming::ligne(TATA->text(), TDuree->text()));
    // The stored duration is written as well as the row shown.
    DureesCours(m_hote.applicationDurees()).ecrire(TATA->text(), TDuree->text());
    TATA->clear();
    TDuree->clear();
    // The player clears the selection so the next add does not replace a row; the console keeps
    // its row selected.
    if (lecteur)
        aucuneSelection();
}

void PanneauDurees::Command7_Click()
{
    // Only a row still selected is deleted, with its own duration: a stale
    // code left in the ATA box after the list changed deletes nothing.
    const QList<QListWidgetItem*> choisies = List1->selectedItems();
    if (choisies.isEmpty())
        return;
    QListWidgetItem* l = choisies.first();
    const std::optional<ListeTiming::Ligne> d = ListeTiming::decouper(l->text());
    // The code is read before the item is freed.
    const QString code = d ? d->code : l->text();
    delete List1->takeItem(List1->row(l));
    DureesCours(m_hote.applicationDurees()).effacer(code);
    aucuneSelection();
    List1->update();
}

void PanneauDurees::Command1_Click()
{
    List1->clear();
    // Reset empties both the rows and every stored duration; the title and the edit boxes stay as
    // they are.
    DureesCours(m_hote.applicationDurees()).effacerTout();
}

void PanneauDurees::Command6_Click()
{
    DureesCours durees(m_hote.applicationDurees());
    // Only rows that split into code and duration are stored. The list is then rebuilt from the
    // store, so it shows what was actually kept.
    for (int i = 0; i < List1->count(); ++i)
        if (const std::optional<ListeTiming::Ligne> d = ListeTiming::decouper(List1->item(i)->text()))
            durees.ecrire(d->code, d->duree);
    RemplirListeDurees();
    if (m_variante == VarianteTiming::Lecteur)
        Command2->setFocus();
}

void PanneauDurees::Command3_Click()
{
    const QString dossier = m_hote.dossierListes();
    Fichier = Dialogues::courant().ouvrirFichier(this, QStringLiteral("Ouvrir une liste"), dossier, filtre());
    // An empty path means the dialog was cancelled: nothing changes.
    if (Fichier.isEmpty())
        return;
    // A file refused leaves the rows shown as they were.
    const std::optional<ListeTiming::Contenu> c = ListeTiming::lire(Fichier);
    if (!c) {
        Dialogues::courant().message(this, QStringLiteral("Il y a un défaut dans la liste!"), QString(),
                                     Dialogues::Icone::Aucune);
        return;
    }
    // The rows are replaced only once the file has been read without fault.
    List1->clear();
    Text2->setText(c->titre);
    Titre = c->titre;
    for (const QString& l : c->lignes)
        ajouterLigne(l);
    aucuneSelection();
    if (m_variante == VarianteTiming::Lecteur)
        Command6->setFocus();
}

void PanneauDurees::Command5_Click()
{
    const QString dossier = m_hote.dossierListes();
    const QString nom = nomDepuisTitre(Titre);
    // Example: folder "C:/Listes" and title "Cours A/B" give "C:/Listes/Cours AB.LST"; an empty
    // title gives "C:/Listes/Liste.LST".
    const QString propose = (dossier.isEmpty() ? QString() : dossier + u'/')
        + (nom.isEmpty() ? QStringLiteral("Liste") : nom) + QStringLiteral(".LST");
    // The dialog looks at the drives off the window's thread first: a share
    // that does not answer never freezes the window.
    if (!m_choix->enregistrer(QStringLiteral("Enregistrer la liste"), propose, filtre(),
                              [this](const QString& chemin) { enregistrerSous(chemin); }))
        Dialogues::courant().bip();
}

void PanneauDurees::enregistrerSous(QString chemin)
{
    // A cancelled dialog or an empty list writes nothing and emits no signal.
    if (chemin.isEmpty() || List1->count() == 0)
        return;
    // The player's dialog adds its default extension; the console's has none.
    if (m_variante == VarianteTiming::Lecteur && QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".lst");

    // The reason, when there is one: which file or folder refused the list.
    const auto echec = [this](const QString& raison = QString()) {
        direEchec(this, raison);
        Q_EMIT listeEnregistree(false);
    };
    // Without a title, one is made from the file name. The console drops any extension:
    // "cours.lst" gives "cours" and "cours" stays "cours". The player always drops the last four
    // characters: "Cours.lst" gives "Cours", and a name shorter than four characters fails with
    // "Fichier indisponible".
    if (Titre.isEmpty()) {
        const QFileInfo info(chemin);
        const QString fichier = info.fileName();
        if (m_variante == VarianteTiming::Console) {
            // A name kept as typed may have no extension to take off.
            const QString extension = info.suffix();
            Text2->setText(extension.isEmpty() ? fichier : fichier.left(fichier.size() - extension.size() - 1));
        } else {
            if (fichier.size() < 4) {
                echec();
                return;
            }
            Text2->setText(fichier.left(fichier.size() - 4));
        }
        Titre = Text2->text();
    }
    QStringList lignes;
    for (int i = 0; i < List1->count(); ++i)
        lignes << List1->item(i)->text();
    // The rows are judged again because they may have been loaded or edited since the last check.
    if (const std::optional<QString> refus = ListeTiming::refus(Titre, lignes)) {
        // Written anyway, the list would not load back as it is.
        refuser(*refus);
        Q_EMIT listeEnregistree(false);
        return;
    }
    // The write answers later, possibly after the panel is destroyed, so the callback keeps a
    // guarded pointer rather than this.
    QPointer<PanneauDurees> moi(this);
    const QString windows = versWindows(chemin);
    // The Windows form of the path names the file in messages when there is one; otherwise the
    // path is used as given.
    const QString montre = windows.isEmpty() ? chemin : windows;
    // The trainer's own file: never behind the remote-control file's writer.
    EcrituresFormateur::ecrire(chemin, montre, ListeTiming::lignesFichier(Titre, lignes),
                               [moi](bool ok, const QString& raison) {
                                   // A failure is told even when the window
                                   // was closed meanwhile.
                                   if (!ok)
                                       direEchec(moi ? moi.data() : QApplication::activeWindow(), raison);
                                   // The signal goes out only while the panel still exists; a
                                   // failure was already told above.
                                   if (moi)
                                       Q_EMIT moi->listeEnregistree(ok);
                               });
}

// Shows "Fichier indisponible", with the reason on a line of its own when one is known, in a
// critical box titled "Opération non effectuée". It needs no panel, so the callback can call it
// after the panel is gone.
void PanneauDurees::direEchec(QWidget* parent, const QString& raison)
{
    Dialogues::courant().message(parent,
                                 raison.isEmpty() ? QStringLiteral("Fichier indisponible")
                                                  : QStringLiteral("Fichier indisponible\n") + raison,
                                 QStringLiteral("Opération non effectuée"), Dialogues::Icone::Critique);
}

void PanneauDurees::Command2_Click()
{
    // Retour hides the whole top-level window, then leaves the next step to the host.
    window()->hide();
    m_hote.ouvrirSuivi();
}
