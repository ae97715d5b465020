/*
 * Builds the database-update dialog and runs its one copy. The constructor lays out three framed
 * zones (the console's open base, the network source, the local destination) and a verdict line,
 * reads both paths for the user once, and decides whether "Mise à Jour" is enabled. A click starts
 * the copy off the window's thread through a QFutureWatcher; its finished handler clears the
 * watcher, gives "Retour" back and reports through copieFinie(). While the watcher is set,
 * closeEvent refuses to close, and the destructor hands a copy still running to TravauxOrphelins.
 */
#include "MAJ.h"
#include "BaseTexte.h"
#include "Dialogues.h"
#include "EntretienBase.h"
#include "ErreurBase.h"
#include "LecteursBase.h"
#include "LocaleSysteme.h"
#include "TravauxOrphelins.h"
#include "UtilisateursConsole.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {
// How long the copy waits for the console's own reads of the local base.
constexpr int attenteLecteursMs = 2000;

// The path goes through BaseTexte::natif before the lookup; an empty path, a missing file or a
// directory gives no date, which later leaves the date label blank and disables the copy.
std::optional<QDateTime> dateDe(const QString& chemin)
{
    const QFileInfo info(BaseTexte::natif(chemin));
    if (chemin.isEmpty() || !info.isFile())
        return std::nullopt;
    return info.lastModified();
}
// Short local date and time joined by one space; no date gives an empty text.
QString texteDate(const std::optional<QDateTime>& d)
{
    return d ? LocaleSysteme::dateCourte(d->date()) + u' ' + LocaleSysteme::heure(d->time()) : QString();
}
// The size in kilobytes, rounded up, as the caption "Ko" says.
QString texteTaille(const QString& chemin)
{
    const QFileInfo info(BaseTexte::natif(chemin));
    if (chemin.isEmpty() || !info.isFile())
        return QString();
    // Adding 1023 before the integer division rounds up: 1 byte gives 1, 1024 gives 1, 1025 gives
    // 2, an empty file gives 0.
    return QString::number((info.size() + 1023) / 1024);
}
// Plain text, so a path's characters are never read as markup; the label is returned for the
// caller to keep.
QLabel* etiquette(const QString& texte, QGridLayout* grille, int ligne, int colonne)
{
    auto* l = new QLabel(texte);
    l->setTextFormat(Qt::PlainText);
    grille->addWidget(l, ligne, colonne);
    return l;
}
}

MAJ::MAJ(const QString& base, int utilisateur, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Mise à jour base de donnée."));
    setObjectName(QStringLiteral("MAJ"));
    auto* colonne = new QVBoxLayout(this);
    // One group box per base: title and path on row 0, "Du" and date on row 1, and "De", size and
    // "Ko" on row 2 only when a size slot is given, so the current base has no size. The members
    // are set through the references, which is why the names table must come after these calls.
    auto zone = [&](const QString& titre, QLabel*& chemin, QLabel*& date, QLabel** taille) {
        auto* cadre = new QGroupBox;
        auto* g = new QGridLayout(cadre);
        etiquette(titre, g, 0, 0);
        chemin = etiquette(QString(), g, 0, 1);
        etiquette(QStringLiteral("Du"), g, 1, 0);
        date = etiquette(QString(), g, 1, 1);
        if (taille) {
            etiquette(QStringLiteral("De"), g, 2, 0);
            *taille = etiquette(QString(), g, 2, 1);
            etiquette(QStringLiteral("Ko"), g, 2, 2);
        }
        colonne->addWidget(cadre);
    };
    zone(QStringLiteral("Base Actuelle"), Label2, Label4, nullptr);
    zone(QStringLiteral("Base Source"), Label6, Label5, &Label14);
    zone(QStringLiteral("Base Destination"), Label9, Label8, &Label16);
    Label17 = new QLabel;
    Label17->setTextFormat(Qt::PlainText);
    Label17->setAlignment(Qt::AlignCenter);
    QFont gras = Label17->font();
    gras.setBold(true);
    Label17->setFont(gras);
    colonne->addWidget(Label17);
    ImageB = new QLabel(QStringLiteral("!"));
    ImageS = new QLabel(QStringLiteral("✓"));
    ImageB->hide();
    ImageS->hide();
    colonne->addWidget(ImageB);
    colonne->addWidget(ImageS);
    Command3 = new QPushButton(QStringLiteral("Mise à Jour"));
    Command3->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Retour"));
    colonne->addWidget(Command3);
    colonne->addWidget(Command2);
    const std::pair<QWidget*, const char*> noms[] = {
        {Label2, "Label2"},   {Label4, "Label4"},   {Label6, "Label6"}, {Label5, "Label5"}, {Label14, "Label14"},
        {Label9, "Label9"},   {Label8, "Label8"},   {Label16, "Label16"}, {Label17, "Label17"}, {ImageB, "ImageB"},
        {ImageS, "ImageS"}, {Command3, "Command3"}, {Command2, "Command2"}};
    for (const auto& [controle, nom] : noms)
        controle->setObjectName(QLatin1StringView(nom));
    connect(Command3, &QPushButton::clicked, this, &MAJ::CopierBaseReseau);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    // Load.
    Source = UtilisateursConsole::lit(QStringLiteral("bdres"), utilisateur);
    Destination = UtilisateursConsole::lit(QStringLiteral("bdloc"), utilisateur);
    Label2->setText(base);
    Label4->setText(texteDate(dateDe(base)));
    Label6->setText(Source);
    Label5->setText(texteDate(dateDe(Source)));
    Label14->setText(texteTaille(Source));
    // Enabled only when the source file exists; the checks below may disable it again.
    Command3->setEnabled(dateDe(Source).has_value());
    montrerDestination();
    const int difference = differenceHeures(dateDe(Destination), dateDe(Source));
    // A source path beginning with 'C' shows "Configuration Bizarre" and the "!" image in place of
    // the check mark; this alone changes no button.
    const bool bizarre = Source.startsWith(u'C');
    Label17->setText(bizarre ? QStringLiteral("Configuration Bizarre") : QStringLiteral("Configuration Normalle"));
    ImageB->setVisible(bizarre);
    ImageS->setVisible(!bizarre);
    // The checks run in this order so that the last one failing writes the verdict. Example:
    // destination 10:01, source 10:59 gives 0 hours, so the button is disabled; a missing date
    // also gives 0.
    if (difference <= 0) {
        Label17->setText(QStringLiteral("Base source identique ou antérieure"));
        Command3->setEnabled(false);
    }
    // Only the last 11 characters of each path are compared; a path shorter than that compares
    // whole.
    if (Source.right(11) != Destination.right(11)) {
        Label17->setText(QStringLiteral("Problème de noms de fichiers"));
        Command3->setEnabled(false);
    }
}

// Both times are cut to the start of their hour, date and time spec kept, then whole hours are
// counted: 10:59 and 11:01 become 10:00 and 11:00, 3600 s, so 1. A source in an earlier hour gives
// a negative count.
int MAJ::differenceHeures(const std::optional<QDateTime>& destination, const std::optional<QDateTime>& source)
{
    if (!destination || !source)
        return 0;
    const auto heure = [](const QDateTime& d) {
        return QDateTime(d.date(), QTime(d.time().hour(), 0), d.timeSpec());
    };
    return int(heure(*destination).secsTo(heure(*source)) / 3600);
}

// Also called after a successful copy, so the new date and size replace the old ones.
void MAJ::montrerDestination()
{
    Label9->setText(Destination);
    Label8->setText(texteDate(dateDe(Destination)));
    Label16->setText(texteTaille(Destination));
}

MAJ::~MAJ()
{
    // The copy uses only its two paths and replaces the base whole or not at
    // all: it ends on its own, its watcher gone with the window.
    if (m_copie)
        TravauxOrphelins::adopter(QFuture<void>(m_copie->future()));
}

// A second click while a copy runs does nothing. Disabling both buttons keeps "Retour" from
// closing; the hourglass lasts as long as m_sablier.
void MAJ::CopierBaseReseau()
{
    if (m_copie)
        return;
    Command3->setEnabled(false);
    Command2->setEnabled(false);
    m_sablier = std::make_unique<Sablier>();
    // The copy is checked and put in place in one step: the local base stays
    // whole on any failure.
    m_copie = new QFutureWatcher<ErreurBase>(this);
    // The result is read before the watcher is scheduled for deletion; clearing m_copie lets
    // closeEvent close again. "Mise à Jour" stays disabled, so one copy per opening.
    connect(m_copie, &QFutureWatcher<ErreurBase>::finished, this, [this] {
        const ErreurBase e = m_copie->result();
        m_copie->deleteLater();
        m_copie = nullptr;
        m_sablier.reset();
        Command2->setEnabled(true);
        copieFinie(e);
    });
    // The paths are captured by value, so the worker never reads the dialog's members.
    m_copie->setFuture(QtConcurrent::run([destination = Destination, source = Source] {
        // The console's own readers leave the base as their reads end (they
        // are not waited for on the window's thread): their end is waited
        // for here, off it, a while at most, before the replacement takes a
        // base still in use for another program's.
        LecteursBase::attendreDepart(BaseTexte::natif(destination), attenteLecteursMs);
        return EntretienBase::RemplaceBase(destination, source);
    }));
}

// A failed copy leaves the destination labels as they were and beeps; a held base gets a fixed
// message, any other error its own text.
void MAJ::copieFinie(const ErreurBase& e)
{
    if (e) {
        Label17->setText(e.code == CodeBase::BaseOccupee ? QStringLiteral("Base utilisée par un autre utilisateur")
                                                          : e.message);
        Dialogues::courant().bip();
        return;
    }
    montrerDestination();
    Label17->setText(QStringLiteral("Mise à jour effectuée !"));
}

// Closing is refused while the copy runs; otherwise `retour` is emitted before the dialog closes.
void MAJ::closeEvent(QCloseEvent* evenement)
{
    if (m_copie) {
        evenement->ignore();
        return;
    }
    Q_EMIT retour();
    QDialog::closeEvent(evenement);
}
