/*
 * Builds the import frame at fixed places given in twips and drives one import at a time.
 * OuvreSource has ImportTables copy and open a source base and lists its tables. A double click
 * goes through Importe, which asks for confirmation before a merge, and lancer hands the prepared
 * work to the TacheFond job. The job writes its Bilan or its error into a shared Resultat, and
 * finImport, called on terminee, takes it and reports in LabInfo or a message box.
 */
#include "CadreImport.h"
#include "BoutonMultiligne.h"
#include "ControleDonnees.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Sablier.h"
#include "TacheFond.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace {
// Keeps the path's last 11 characters for the narrow label, e.g. "C:/base/Textes.mdb" shows as
// "/Textes.mdb"; a shorter path stays whole.
QString fin11(const QString& chemin)
{
    return chemin.right(11);
}

// A plain-text label placed by a rectangle in twips, which Twips::versPixels turns into pixels.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, const QRect& twips)
{
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(Twips::versPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

// "1 enregistrement", "2 enregistrements".
QString nombre(qint64 n, const QString& singulier, const QString& pluriel)
{
    // The plural is used only above 1, so 0 gives "0 enregistrement", like 1.
    return QString::number(n) + u' ' + (n > 1 ? pluriel : singulier);
}

QFont comic(double taille)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(taille);
    f.setBold(true);
    return f;
}
}

CadreImport::CadreImport(ControleDonnees& destination, QWidget* parent)
    : QFrame(parent)
    , m_destination(destination)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* titre = etiquette(this, QStringLiteral("Titre"), QStringLiteral("Ajout / mise à jour de table"),
                            {120, 0, 4000, 240});
    titre->setStyleSheet(QStringLiteral("font-weight: bold"));
    etiquette(this, QStringLiteral("Label7"), QStringLiteral("Base Source"), {240, 300, 3900, 240});
    m_label5 = etiquette(this, QStringLiteral("Label5"), QString(), {240, 540, 3900, 390});
    m_label5->setFont(comic(12));
    etiquette(this, QStringLiteral("Label8"), QStringLiteral("Base destination (Active)"), {4800, 300, 3900, 240});
    m_label6 = etiquette(this, QStringLiteral("Label6"), QString(), {4800, 540, 3900, 390});
    m_label6->setFont(comic(12));
    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(Twips::versPixels(240, 1000, 3900, 5200));
    m_list2 = new QListWidget(this);
    m_list2->setObjectName(QStringLiteral("List2"));
    m_list2->setGeometry(Twips::versPixels(4800, 1000, 3900, 5200));
    auto* consigne = etiquette(
        this, QStringLiteral("Label10"),
        QStringLiteral("Double cliquez sur la table (ata) que vous voulez transférer. Attention, les données déjà "
                       "présentes ne seront pas remplacées, pour s'assurer de récupérer l'ensemble des données il "
                       "vaut mieux l'avoir supprimée préalablement (écran précédent)."),
        {240, 6300, 8460, 900});
    consigne->setWordWrap(true);
    m_labInfo = etiquette(this, QStringLiteral("LabInfo"), QString(), {240, 7260, 8460, 420});
    m_labInfo->setFont(comic(9.75));
    QPalette bleu = m_labInfo->palette();
    bleu.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    m_labInfo->setPalette(bleu);

    m_command5 = new BoutonMultiligne(QStringLiteral("Ouvrir base source"), this);
    m_command5->setObjectName(QStringLiteral("Command5"));
    m_command5->setToolTip(QStringLiteral("Ouvre la base où l'on veut ajouter des données."));
    m_command5->setGeometry(Twips::versPixels(240, 7860, 2400, 900));
    m_command7 = new BoutonMultiligne(QStringLiteral("Retour"), this);
    m_command7->setObjectName(QStringLiteral("Command7"));
    m_command7->setGeometry(Twips::versPixels(6300, 7860, 2400, 900));

    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("ProgressionImport"));
    m_progression->setGeometry(Twips::versPixels(2760, 7860, 3420, 300));
    m_progression->hide();
    m_arreter = new BoutonMultiligne(QStringLiteral("Arrêter l'importation"), this);
    m_arreter->setObjectName(QStringLiteral("ArreterImport"));
    m_arreter->setGeometry(Twips::versPixels(2760, 8220, 3420, 540));
    m_arreter->hide();
    m_tache = new TacheFond(this);

    connect(m_command5, &QPushButton::clicked, this, &CadreImport::OuvreSource);
    connect(m_arreter, &QPushButton::clicked, this, &CadreImport::arreter);
    // Both values are clamped to INT_MAX because the bar takes int; a total above zero also ends
    // the busy display that lancer set with setRange(0, 0).
    connect(m_tache, &TacheFond::progression, this, [this](qint64 faites, qint64 total) {
        m_progression->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        m_progression->setValue(int(qMin<qint64>(faites, INT_MAX)));
    });
    connect(m_tache, &TacheFond::terminee, this, &CadreImport::finImport);
    connect(m_command7, &QPushButton::clicked, this, &CadreImport::retour);
    // A single click shows the table's row count in the source, or "?" when it cannot be read.
    connect(m_list1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        info(item->text(), m_import.compteSource(item->text()));
    });
    connect(m_list2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        std::optional<qint64> compte;
        // The destination is asked for a count only while its base is usable; otherwise info shows
        // "?".
        if (m_destination.baseUtilisable())
            compte = m_destination.base().nombreDeLignes(item->text());
        info(item->text(), compte);
    });
    connect(m_list1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Importe(item->text()); });
}

CadreImport::~CadreImport()
{
    // Before the source's copy goes with m_import.
    delete m_tache;
}

void CadreImport::setNomDestination(const QString& nom)
{
    m_label6->setText(nom);
}

void CadreImport::info(const QString& nom, std::optional<qint64> compte)
{
    // E.g. table Chap1 with 12 rows reads "Table Chap1 = 12 enregistrements."; an unknown count
    // puts "?" in place of the number.
    m_labInfo->setText(QStringLiteral("Table ") + nom + QStringLiteral(" = ")
                       + (compte ? QString::number(*compte) : QStringLiteral("?"))
                       + QStringLiteral(" enregistrements."));
}

void CadreImport::OuvreSource()
{
    // The list is emptied before the dialog, so it stays empty when the choice is cancelled or the
    // base fails to open.
    m_list1->clear();
    Dialogues& dialogues = Dialogues::courant();
    const QString chemin = dialogues.ouvrirFichier(this, QStringLiteral("Base de données SOURCE"),
                                                   DossierProgramme::natif(), QStringLiteral("*.mdb|*.mdb"));
    if (chemin.isEmpty())
        return;
    // The hourglass covers the copy and the check done by ouvrirSource, and it is released before
    // any message box.
    Sablier sablier;
    const ErreurBase e = m_import.ouvrirSource(chemin);
    if (e) {
        sablier.liberer();
        // A file that is no base gets a plain message with no icon; any other error shows its own
        // text with the critical icon through echec.
        if (e.code == CodeBase::PasUneBase)
            dialogues.message(this, QStringLiteral("Ce fichier n'est pas une base de donnée valide"), QString(),
                              Dialogues::Icone::Aucune);
        else
            echec(e);
        return;
    }
    // Label5 holds only the path's last 11 characters, and the merge question reuses it as the
    // source's name.
    m_label5->setText(fin11(chemin));
    m_list1->addItems(m_import.tablesSource());
}

bool CadreImport::confirmeFusion(const QString& nom)
{
    Dialogues& dialogues = Dialogues::courant();
    if (dialogues.message(this,
                          QStringLiteral("Voulez vous ajouter dans la base ") + m_label6->text()
                              + QStringLiteral(" les entrées de la base ") + m_label5->text()
                              + QStringLiteral(" pour la table ") + nom + QStringLiteral(" ?"),
                          QStringLiteral(" attention"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
        != Dialogues::Reponse::Oui)
        return false;
    // The second question gives the row count of the destination table as the active base spells
    // it, matched in any letter case; a count that cannot be read shows as "?".
    const QString cible = ImportTables::nomDansDestination(m_destination, nom);
    const auto dansDestination = m_destination.base().nombreDeLignes(cible);
    const auto dansSource = m_import.compteSource(nom);
    const auto nombre = [](const std::optional<qint64>& n) { return n ? QString::number(*n) : QStringLiteral("?"); };
    // The merge starts only after a Yes to both questions.
    return dialogues.message(this,
                             QStringLiteral("Il y a ") + nombre(dansSource) + QStringLiteral(" entrées dans la table ")
                                 + nom + QStringLiteral(" de la base ''Source'' et ") + nombre(dansDestination)
                                 + QStringLiteral(" entrées dans cette table de la base ''Destination''... Les données "
                                                  "existantes resteront, les autres seront ajoutées... Voulez vous "
                                                  "continuer ? "),
                             QString(), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
        == Dialogues::Reponse::Oui;
}

void CadreImport::echec(const ErreurBase& erreur)
{
    Dialogues::courant().message(this, erreur.message, QString(), Dialogues::Icone::Critique);
}

// What the job left for the window's thread.
struct CadreImport::Resultat {
    ImportTables::Travail travail;
    std::optional<ImportTables::Bilan> bilan;
    ErreurBase erreur;
};

bool CadreImport::importEnCours() const
{
    return m_tache->enCours();
}

void CadreImport::arreter()
{
    // The button is disabled so that a second click does nothing; the job still ends through
    // terminee, and finImport then hides the button.
    m_tache->annuler();
    m_arreter->setEnabled(false);
}

void CadreImport::occupe(bool oui)
{
    // The open and return buttons and the source list are locked so that no second import or
    // change of source starts during the job; the destination list stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{m_command5, m_command7, m_list1})
        w->setEnabled(!oui);
    m_progression->setVisible(oui);
    m_arreter->setVisible(oui);
    m_arreter->setEnabled(oui);
}

void CadreImport::lancer(const QString& nom)
{
    ErreurBase erreur;
    // preparer refuses any table that is neither a copy nor a merge, such as one no longer in the
    // source, and its error is shown.
    const std::optional<ImportTables::Travail> travail = m_import.preparer(m_destination, nom, &erreur);
    if (!travail) {
        echec(erreur);
        return;
    }
    // The result is shared between the job's lambda and m_resultat, so the worker writes into an
    // object that lives until finImport takes it.
    auto resultat = std::make_shared<Resultat>();
    resultat->travail = *travail;
    m_resultat = resultat;
    // A range of 0 to 0 shows a busy bar until the first progress report gives a total.
    m_progression->setRange(0, 0);
    m_labInfo->setText(QStringLiteral("Importation de la table ") + nom + QStringLiteral("..."));
    occupe(true);
    // The lambda runs on the job's thread and touches nothing but the shared Resultat and the
    // controle.
    m_tache->demarrer([resultat](TacheFond::Controle& controle) {
        resultat->bilan = ImportTables::executer(
            resultat->travail,
            [&controle](qint64 faites, qint64 total) {
                controle.progression(faites, total);
                // Returns false once the job has been cancelled; executer passes this callback on
                // to the import as its suite.
                return !controle.annulee();
            },
            &resultat->erreur);
    });
}

void CadreImport::finImport(bool annulee)
{
    // Moving the pointer out leaves m_resultat empty, so a terminee that finds no result only
    // unlocks the widgets.
    const std::shared_ptr<Resultat> resultat = std::move(m_resultat);
    occupe(false);
    if (!resultat)
        return;
    const QString& nom = resultat->travail.nom;
    // No bilan means a stop or a failure: a stop is told in LabInfo, while a failure clears it and
    // shows the error.
    if (!resultat->bilan) {
        if (annulee) {
            m_labInfo->setText(QStringLiteral("Importation arrêtée : la table ") + nom
                               + QStringLiteral(" de la base active est restée telle qu'elle était."));
            return;
        }
        m_labInfo->clear();
        echec(resultat->erreur);
        return;
    }
    const ImportTables::Bilan& bilan = *resultat->bilan;
    // A copy reports only the rows added, under the source's name; a merge uses the destination's
    // spelling and also counts the texts completed, e.g. "3 enregistrements ajoutés, 1 texte
    // complété".
    if (resultat->travail.genre == ImportTables::Genre::Copie)
        m_labInfo->setText(QStringLiteral("La Table ") + nom + QStringLiteral(" a été créée : ")
                           + nombre(bilan.fait.ajoutees, QStringLiteral("enregistrement importé"),
                                    QStringLiteral("enregistrements importés")));
    else
        m_labInfo->setText(
            QStringLiteral("La Table ") + bilan.cible + QStringLiteral(" a été mise à jour : ")
            + nombre(bilan.fait.ajoutees, QStringLiteral("enregistrement ajouté"),
                     QStringLiteral("enregistrements ajoutés"))
            + QStringLiteral(", ")
            + nombre(bilan.fait.completees, QStringLiteral("texte complété"), QStringLiteral("textes complétés")));
    // A table another program made after the list was filled is listed now.
    if (!bilan.cible.isEmpty() && m_list2->findItems(bilan.cible, Qt::MatchExactly).isEmpty())
        m_list2->addItem(bilan.cible);
    // Rows whose text was longer than BaseTexte::tailleMaxTexte were left out by executer, and
    // their rpage values are listed together in one warning.
    if (!bilan.tropLongs.isEmpty())
        Dialogues::courant().message(
            this,
            QStringLiteral("Les textes de ces vues de la table %1 sont trop longs (plus de %2 caractères) et ne sont "
                           "pas importés :\r\n%3")
                .arg(nom)
                .arg(BaseTexte::tailleMaxTexte)
                .arg(bilan.tropLongs.join(QStringLiteral(", "))),
            QString(), Dialogues::Icone::Exclamation);
}

void CadreImport::Importe(const QString& nom)
{
    // A double click during a job is ignored and leaves LabInfo's progress text as it is.
    if (importEnCours())
        return;
    m_labInfo->clear();
    if (!m_import.sourceOuverte())
        return;
    // PasDeSource returns without a word, Inconnue says the table has left the source, Fusion asks
    // confirmeFusion first, and Copie starts at once.
    switch (m_import.genre(m_destination, nom)) {
    case ImportTables::Genre::PasDeSource:
        return;
    case ImportTables::Genre::Inconnue:
        m_labInfo->setText(QStringLiteral("La table ") + nom + QStringLiteral(" n'est plus dans la base source."));
        return;
    case ImportTables::Genre::Fusion:
        if (!confirmeFusion(nom))
            return;
        lancer(nom);
        return;
    case ImportTables::Genre::Copie: lancer(nom); return;
    }
}
