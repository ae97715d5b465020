/*
 * A modal dialog that lists the text database's tables with their record counts and offers
 * refresh, a new base, compaction, import, deletion of a table by double-click and the protected
 * three-letter code. The constructor places every widget by twips. ShowTableList reads the rows
 * through ListeTables and fills two columns of labels (name, count), rebuilding them only when the
 * number of rows changes; RefreshTables reopens the base first. CompactDB hands the work to
 * CompactageBase and finCompactage undoes its changes when `termine` arrives. While compaction or
 * an import runs, closing and Retour do not close the dialog.
 */
#include "BD.h"
#include "ApplicationConcepteur.h"
#include "BoutonMultiligne.h"
#include "CadreImport.h"
#include "CaseMultiligne.h"
#include "CompactageBase.h"
#include "ControleDonnees.h"
#include "Dialogues.h"
#include "EntretienTables.h"
#include "NouvelleBase.h"
#include "ProtectionBase.h"
#include "ReglagesRegistre.h"
#include "Sablier.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

namespace {
// Row backgrounds: white for an ordinary row, yellow for a marked table's name, red for a count of
// zero.
const QColor blanc(0xFF, 0xFF, 0xFF);
const QColor jaune(0xFF, 0xFF, 0x00);
const QColor rouge(0xFF, 0x00, 0x00);
// Size of each row label, in twips, for both the name and the count columns.
constexpr int largeurLigne = 1095;
constexpr int hauteurLigne = 180;

QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return Twips::versPixels(gauche, haut, largeur, hauteur);
}

// Plain text, so a table name is never taken for markup; the rectangle is given in twips.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& twips)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(enPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

// The background shows only on labels with auto-fill on, as creerLignes sets; the text colour is
// reset to the application's so it stays readable on yellow or red.
void fond(QLabel* l, const QColor& couleur)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, couleur);
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    l->setPalette(p);
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, const QRect& twips)
{
    auto* b = new BoutonMultiligne(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(enPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    return b;
}
}

// m_marqueProtegee is called by proteger whenever the protection ends up set or removed.
BD::BD(QWidget* principale, ControleDonnees& data1, std::function<void()> marqueProtegee)
    : QDialog(principale)
    , m_principale(principale)
    , m_data1(data1)
    , m_marqueProtegee(std::move(marqueProtegee))
{
    setObjectName(QStringLiteral("BD"));
    setWindowTitle(QStringLiteral("Base de donnée texte"));
    setModal(true);
    setFixedSize(Twips::versPixels(QSize(9090, 9465)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The main window's Command20 button lends its icon to the dialog, the import button and
    // Command5; without that button the icon is empty.
    const auto* base = principale->findChild<QAbstractButton*>(QStringLiteral("Command20"));
    const QIcon icone = base ? base->icon() : QIcon();
    setWindowIcon(icone);
    const QIcon iconeRetour = style()->standardIcon(QStyle::SP_ArrowBack);
    const QString nomBase = m_data1.nomBase();

    m_label1 = etiquette(this, QStringLiteral("Label1"), nomBase, {120, 180, 8850, 300});
    m_label1->setAlignment(Qt::AlignCenter);
    {
        QPalette p = m_label1->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
        m_label1->setPalette(p);
    }
    etiquette(this, QStringLiteral("Label3"), QStringLiteral("Nom de la table"), {480, 705 - 240, 1200, 240});
    etiquette(this, QStringLiteral("Label4"), QStringLiteral("Nombre d'enregistrements"), {1755, 705 - 240, 2200, 240});
    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setLineWidth(3);
    // Starting 45 twips left of 3660 with a width of 90 centres the line on x = 3660.
    line1->setGeometry(enPixels(3660 - 45, 705, 90, 8640));
    m_label2 = etiquette(this, QStringLiteral("Label2"), QStringLiteral("Total = "), {4215, 945, 2200, 240});
    {
        QFont gras = m_label2->font();
        gras.setBold(true);
        m_label2->setFont(gras);
        QPalette p = m_label2->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
        m_label2->setPalette(p);
    }

    // The button column and the protection group, each in its frame.
    auto* shape0 = new QFrame(this);
    shape0->setObjectName(QStringLiteral("Shape1(0)"));
    shape0->setFrameShape(QFrame::StyledPanel);
    shape0->setGeometry(enPixels(6630, 885, 2400, 3390));
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1(1)"));
    shape1->setFrameShape(QFrame::StyledPanel);
    shape1->setGeometry(enPixels(6630, 4425, 2400, 1890));
    m_command2 = bouton(this, QStringLiteral("Command2"), QStringLiteral("Rafraichir l'affichage"), {6720, 975, 2220, 585});
    m_command3 = bouton(this, QStringLiteral("Command3"), QStringLiteral("Création d'une nouvelle base"),
                        {6720, 1635, 2220, 585});
    // Only the name's last 11 characters are shown, here and as the import's destination.
    m_command4 = bouton(this, QStringLiteral("Command4"), QStringLiteral("Compacter la base ") + nomBase.right(11),
                        {6720, 2295, 2220, 585});
    m_command4->setToolTip(QStringLiteral("à faire de temps en temps, après une sauvegarde"));
    m_command6 = bouton(this, QStringLiteral("Command6"), QStringLiteral("Importation de données"), {6720, 2955, 2220, 1230});
    m_command6->setIcon(icone);
    m_check1 = new CaseMultiligne(
        QStringLiteral("M'avertir si le code 3 lettres de la base de donnée est différent de:"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(enPixels(6720, 4515, 2220, 1035));
    m_tPro = new QLineEdit(this);
    m_tPro->setObjectName(QStringLiteral("TPro"));
    m_tPro->setAlignment(Qt::AlignCenter);
    {
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(11.25);
        arial.setBold(true);
        m_tPro->setFont(arial);
    }
    m_tPro->setGeometry(enPixels(7260, 5655, 1140, 495));
    auto* label9 = etiquette(this, QStringLiteral("Label9"),
                             QStringLiteral("Double cliquez dans une table pour la supprimer."), {6720, 6600, 2220, 600});
    label9->setWordWrap(true);
    m_command1 = bouton(this, QStringLiteral("Command1"), QStringLiteral("&Retour"), {6720, 8400, 2220, 855});
    m_command1->setIcon(iconeRetour);

    // The import frame covers nearly the whole dialog and starts hidden.
    m_import = new CadreImport(m_data1, this);
    m_import->setGeometry(enPixels(30, 45, 9015, 9360));
    m_import->setNomDestination(nomBase.right(11));
    m_import->findChild<QPushButton*>(QStringLiteral("Command5"))->setIcon(icone);
    m_import->findChild<QPushButton*>(QStringLiteral("Command7"))->setIcon(iconeRetour);
    montreImport(false);

    m_compactage = new CompactageBase(m_data1, this);

    // The protected code; without one, the active base's code is offered.
    const QString code = ProtectionBase(ApplicationConcepteur::nom()).code();
    if (!code.isEmpty()) {
        m_tPro->setText(code);
        m_check1->setChecked(true);
    }
    // Otherwise the field offers the active base's code, empty when the main window has no
    // Command17 button.
    if (m_tPro->text().isEmpty())
        m_tPro->setText(codeActif());

    // m_toutVoir is set after the refresh, so it only affects the listings that follow.
    connect(m_command2, &QPushButton::clicked, this, [this] {
        RefreshTables();
        m_toutVoir = true;
    });
    connect(m_command3, &QPushButton::clicked, this, &BD::NewMDB);
    connect(m_command4, &QPushButton::clicked, this, &BD::CompactDB);
    connect(m_command6, &QPushButton::clicked, this, [this] {
        montreImport(true);
        m_import->OuvreSource();
    });
    connect(m_command1, &QPushButton::clicked, this, &BD::reject);
    connect(m_check1, &CaseMultiligne::relache, this, &BD::proteger);
    // Back from the import, the list is read again, since the import may have changed the tables.
    connect(m_import, &CadreImport::retour, this, [this] {
        montreImport(false);
        RefreshTables();
    });
    connect(m_compactage, &CompactageBase::termine, this,
            [this](const ErreurBase& erreur, bool rouverte) { finCompactage(erreur, rouverte); });
}

BD::~BD() = default;

// The active base's code is the text of the main window's Command17 button; empty when that button
// is missing.
QString BD::codeActif() const
{
    const auto* base = m_principale->findChild<QAbstractButton*>(QStringLiteral("Command17"));
    return base ? base->text() : QString();
}

// Raised because labels created later would otherwise be stacked above the frame.
void BD::montreImport(bool montre)
{
    m_import->setVisible(montre);
    if (montre)
        m_import->raise();
}

// The list is read on the first show only; later shows keep what is displayed. The loading
// hourglass is released before the read.
void BD::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (m_charge)
        return;
    m_charge = true;
    m_sablierChargement.reset();
    RefreshTables();
}

bool BD::compactageEnCours() const
{
    return m_compactage->enCours();
}

// The close is ignored in both cases, even after the import is stopped, so the user has to close
// again.
void BD::closeEvent(QCloseEvent* evenement)
{
    // The base is being rewritten: the window stays until it is whole. An
    // import is stopped (undone) first.
    if (compactageEnCours() || m_import->importEnCours()) {
        m_import->arreter();
        evenement->ignore();
        return;
    }
    QDialog::closeEvent(evenement);
}

// Escape and Retour come here: during an import they stop it, during compaction they do nothing.
void BD::reject()
{
    if (m_import->importEnCours())
        m_import->arreter();
    else if (!compactageEnCours())
        QDialog::reject();
}

// ---- The table list ---------------------------------------------------------

void BD::effacerLignes()
{
    // deleteLater rather than delete: a double-click on one of these labels reaches DeleteTable
    // and then here from inside eventFilter for that very label.
    for (QLabel* l : std::as_const(m_lTab))
        l->deleteLater();
    for (QLabel* l : std::as_const(m_lNomb))
        l->deleteLater();
    // Gone at once for whoever looks them up, deleted once their events end.
    for (QList<QLabel*>* lignes : {&m_lTab, &m_lNomb})
        for (QLabel* l : std::as_const(*lignes)) {
            // Hidden and unnamed so that a lookup by "LTab(i)" or "LNomb(i)" no longer finds them
            // before they are deleted.
            l->hide();
            l->setObjectName(QString());
        }
    m_lTab.clear();
    m_lNomb.clear();
}

// Names run from 1: n = 3 gives LTab(1)…LTab(3) and LNomb(1)…LNomb(3). Each label starts hidden
// and is watched by eventFilter for double-clicks.
void BD::creerLignes(int n)
{
    effacerLignes();
    QFont petite = font();
    petite.setPointSizeF(7);
    for (int i = 1; i <= n; ++i) {
        for (int colonne = 0; colonne < 2; ++colonne) {
            auto* l = new QLabel(this);
            l->setObjectName((colonne == 0 ? QStringLiteral("LTab(%1)") : QStringLiteral("LNomb(%1)")).arg(i));
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            l->setFont(petite);
            fond(l, blanc);
            l->hide();
            l->installEventFilter(this);
            (colonne == 0 ? m_lTab : m_lNomb).append(l);
        }
    }
    // Keeps the import frame above the new labels.
    m_import->raise();
}

void BD::ShowTableList()
{
    ControleDonnees& data1 = m_data1;
    // The import frame's list is refilled with the shown tables only.
    m_import->list2()->clear();
    m_label1->setText(data1.nomBase());
    // When the base is unusable or the read gives nothing, the list is empty and no labels remain.
    std::optional<QList<LigneListeTables>> lues;
    if (data1.baseUtilisable())
        lues = ListeTables::lire(data1.base(), m_toutVoir);
    m_lignes = lues.value_or(QList<LigneListeTables>());
    // Existing labels are reused when the row count is unchanged; RefreshTables empties them
    // beforehand, which forces a rebuild.
    if (m_lignes.size() != m_lTab.size())
        creerLignes(int(m_lignes.size()));
    for (int i = 1; i <= m_lignes.size(); ++i) {
        const LigneListeTables& ligne = m_lignes[i - 1];
        QLabel* nom = m_lTab[i - 1];
        QLabel* nombre = m_lNomb[i - 1];
        // Row positions come from ListeTables by 1-based index.
        const QPoint placeNom = ListeTables::placeNom(i);
        const QPoint placeNombre = ListeTables::placeNombre(i);
        nom->setGeometry(enPixels(placeNom.x(), placeNom.y(), largeurLigne, hauteurLigne));
        nombre->setGeometry(enPixels(placeNombre.x(), placeNombre.y(), largeurLigne, hauteurLigne));
        fond(nom, ligne.marquee ? jaune : blanc);
        nom->setText(ligne.nom);
        nom->setVisible(ligne.montree);
        nombre->setVisible(ligne.montree);
        // A hidden row keeps its labels, but it is not listed in the import frame and its count is
        // not written.
        if (!ligne.montree)
            continue;
        m_import->list2()->addItem(ligne.nom);
        nombre->setText(QString::number(ligne.lignes));
        fond(nombre, ligne.lignes == 0 ? rouge : blanc);
        // The total follows the last shown row, 300 twips below it: a count at y 1200 twips puts
        // the total at 1500. With no shown row it stays where it was.
        m_label2->move(m_label2->x(), Twips::versPixels(placeNombre.y() + 300));
    }
    m_label2->setText(QStringLiteral("Total = ") + QString::number(ListeTables::total(m_lignes)));
}

void BD::RefreshTables()
{
    // The hourglass lasts until the method returns.
    Sablier sablier;
    ControleDonnees& data1 = m_data1;
    EntretienTables::rouvrir(data1);
    effacerLignes();
    ShowTableList();
}

bool BD::eventFilter(QObject* objet, QEvent* evenement)
{
    // A double-click on either column deletes that row's table, named by the name column; the
    // index is 0-based, DeleteTable's row is 1-based.
    if (evenement->type() == QEvent::MouseButtonDblClick) {
        qsizetype i = m_lTab.indexOf(objet);
        if (i < 0)
            i = m_lNomb.indexOf(objet);
        if (i >= 0) {
            DeleteTable(m_lTab[i]->text(), int(i) + 1);
            // The double-click is consumed here.
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void BD::DeleteTable(const QString& nom, int ligne)
{
    Dialogues& dialogues = Dialogues::courant();
    // A row outside the current listing is ignored.
    if (ligne < 1 || ligne > m_lignes.size())
        return;
    // Marked tables cannot be deleted: a beep and nothing else.
    if (m_lignes[ligne - 1].marquee) {
        dialogues.bip();
        return;
    }
    if (dialogues.message(this, QStringLiteral("Voulez-vous SUPPRIMER la table ") + nom,
                          QStringLiteral("Attention irrémédiable"), Dialogues::Icone::Exclamation,
                          Dialogues::Boutons::OuiNon)
        != Dialogues::Reponse::Oui)
        return;
    ControleDonnees& data1 = m_data1;
    // The listed count is replaced by the base's own count when the base can give one.
    qint64 lignes = m_lignes[ligne - 1].lignes;
    if (data1.baseUtilisable())
        lignes = data1.base().nombreDeLignes(nom).value_or(lignes);
    // A second confirmation is asked only when the table holds records.
    if (lignes > 0
        && dialogues.message(this,
                             QStringLiteral("Cette base contient ") + QString::number(lignes)
                                 + QStringLiteral(" enregistrements... Voulez vous toujours effacer les informations du "
                                                  "chapitre ''")
                                 + nom + QStringLiteral("'' ???"),
                             QStringLiteral("Attention foutu..."), Dialogues::Icone::Exclamation,
                             Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui)
        return;
    Sablier sablier;
    const ErreurBase erreur = EntretienTables::supprimer(data1, nom);
    if (erreur) {
        // The hourglass is released before any message. Only a busy table or base gets a message;
        // other errors return silently.
        sablier.liberer();
        // A table that another program keeps busy, after the last try.
        if (erreur.code == CodeBase::TableOccupee || erreur.code == CodeBase::BaseOccupee)
            dialogues.message(this, erreur.message, QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return;
    }
    // The list is rebuilt, since one table is gone.
    effacerLignes();
    ShowTableList();
}

// ---- The protected code -----------------------------------------------------

void BD::proteger()
{
    // appliquer decides the code, the box and which message to show from the box, the field and
    // the active code.
    const QString actif = codeActif();
    const ProtectionBase::Issue issue =
        ProtectionBase(ApplicationConcepteur::nom()).appliquer(m_check1->isChecked(), m_tPro->text(), actif);
    m_tPro->setText(issue.code);
    m_check1->setChecked(issue.coche);
    Dialogues& dialogues = Dialogues::courant();
    switch (issue.message) {
    case ProtectionBase::Message::Securisee:
        m_marqueProtegee();
        dialogues.message(this, QStringLiteral("Ok, votre base de donnée est ''sécurisée''"), QString(),
                          Dialogues::Icone::Information);
        break;
    case ProtectionBase::Message::AutreBase:
        dialogues.message(this,
                          QStringLiteral("Vous ne pouvez sécuriser que la base de donnée active (Dont le code trois "
                                         "lettre est ")
                              + actif + QStringLiteral(")"),
                          QString(), Dialogues::Icone::Exclamation);
        break;
    case ProtectionBase::Message::PlusSecurisee:
        dialogues.message(this, QStringLiteral("Votre base de donnée n'est plus ''sécurisée''"), QString(),
                          Dialogues::Icone::Critique);
        m_marqueProtegee();
        break;
    case ProtectionBase::Message::Echec:
        dialogues.message(this, ReglagesRegistre::courant().erreur(), QString(), Dialogues::Icone::Critique);
        break;
    // With no message, the main window is still told when the box ends up checked.
    case ProtectionBase::Message::Aucun:
        if (issue.coche)
            m_marqueProtegee();
        break;
    }
}

// ---- New base and compaction ------------------------------------------------

void BD::NewMDB()
{
    Dialogues& dialogues = Dialogues::courant();
    // The question is asked again after a wrong length, an invalid code or an existing base; it
    // stops on creation, cancel or failure.
    for (;;) {
        const std::optional<QString> code =
            dialogues.saisie(this, QStringLiteral("Entrez votre code trois lettres"), QString(), QString());
        // Cancel leaves the question.
        if (!code)
            return;
        const NouvelleBase::Resultat r = NouvelleBase::creer(*code);
        switch (r.verdict) {
        case NouvelleBase::Verdict::Creee:
            return;
        case NouvelleBase::Verdict::Longueur:
        case NouvelleBase::Verdict::Invalide:
            dialogues.message(this, QStringLiteral("Un code trois lettres comporte trois lettres"),
                              QStringLiteral("Faut tout vous dire !"), Dialogues::Icone::Information);
            break;
        case NouvelleBase::Verdict::Existante:
            dialogues.message(this,
                              QStringLiteral("Cette base existe, je ne veux pas la supprimer, recommencez avec un "
                                             "autre nom"),
                              QStringLiteral("Impossible ici"), Dialogues::Icone::Exclamation);
            break;
        case NouvelleBase::Verdict::Echec:
            dialogues.message(this, r.erreur.message, QString(), Dialogues::Icone::Critique);
            return;
        }
    }
}

void BD::CompactDB()
{
    // A second compaction is refused while one runs.
    if (compactageEnCours())
        return;
    // Label1 holds the base name (ShowTableList sets it); it is kept in the "source" property
    // because Label1 shows progress meanwhile.
    const QString source = m_label1->text();
    // The buttons stay disabled until finCompactage.
    for (QWidget* w : std::initializer_list<QWidget*>{m_command1, m_command2, m_command3, m_command4, m_command6})
        w->setEnabled(false);
    m_sablierCompactage.emplace();
    m_label1->setText(QStringLiteral("Compactage en cours..."));
    m_label1->setProperty("source", source);
    m_compactage->demarrer(source);
}

// Two messages can follow each other: one for the compaction's error, then one when the base was
// not reopened, with ControleDonnees' own error.
void BD::finCompactage(const ErreurBase& erreur, bool rouverte)
{
    m_label1->setText(m_label1->property("source").toString());
    m_sablierCompactage.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{m_command1, m_command2, m_command3, m_command4, m_command6})
        w->setEnabled(true);
    // The reason, when it is known, follows the message.
    const auto message = [this](const QString& raison) {
        QString texte = QStringLiteral("Compactage non complètement terminé, veuillez recommencer");
        if (!raison.isEmpty())
            texte += QStringLiteral("\r\n\r\n") + raison;
        Dialogues::courant().message(this, texte, QStringLiteral("Première trame"), Dialogues::Icone::Information);
    };
    if (erreur)
        message(erreur.message);
    if (!rouverte)
        message(m_data1.erreur().message);
}
