/*
 * Builds the timing follow-up dialog, laid out in twips converted to pixels, and ties its controls
 * to a chain of recomputations over the host's EtatTiming. The duration box (Text4) gives the
 * theoretical minutes per view (TPVT) and is stored under the ATA. The half-day radios and the
 * extra-hours box (Text3) give the hours left (TR), from which CalculerRestant derives the
 * remaining minutes per view (TPV) and the estimated end (EF). The three pace radios choose how EF
 * is derived. EF and the current time are day fractions, so minutes are divided by 1440 and hours
 * by 24.
 */
#include "PanneauSuiviTiming.h"
#include "CalculTiming.h"
#include "DureesCours.h"
#include "EtatTiming.h"
#include "HoteSuiviTiming.h"
#include "LocaleSysteme.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {
const QColor bleu = QColor(0, 0, 0xC0); // &H00C00000

// Names the control and sets its geometry from twips, returning it so it can be created, placed
// and stored in one expression.
template <class Controle>
Controle* place(Controle* c, const char* nom, int gauche, int haut, int larg, int haute)
{
    c->setObjectName(QString::fromUtf8(nom));
    c->setGeometry(Twips::versPixels(gauche, haut, larg, haute));
    return c;
}

// An unnamed caption label; its height defaults to 240 twips, one line at the 8-point font set in
// construire.
QLabel* texte(QWidget* parent, const QString& t, int gauche, int haut, int larg, int haute = 240)
{
    auto* l = new QLabel(t, parent);
    l->setGeometry(Twips::versPixels(gauche, haut, larg, haute));
    return l;
}

// Index i is a number of half days, so demiJournees() can return the checked index as is.
const std::array<const char*, 9> libellesJours{"0 jour", "1/2 jour", "1 jour", "1 jour 1/2", "2 jours",
                                              "2 jours 1/2", "3 jours", "3 jours 1/2", "4 jours"};
}

PanneauSuiviTiming::PanneauSuiviTiming(HoteSuiviTiming& hote, QWidget* parent, VarianteTiming variante)
    : QWidget(parent)
    , m_hote(hote)
    , m_variante(variante)
{
    construire();
}

PanneauSuiviTiming::~PanneauSuiviTiming() = default;

void PanneauSuiviTiming::construire()
{
    // The minimum size is the dialog's twips size less 120 by 420 twips.
    setMinimumSize(Twips::versPixels(largeur - 120), Twips::versPixels(hauteur - 420));
    QFont police = font();
    police.setPointSize(8);
    setFont(police);
    texte(this, QStringLiteral("Vues dans ce cours"), 120, 120, 2200);
    Label6 = place(new QLabel(this), "Label6", 2400, 120, 600, 240);
    texte(this, QStringLiteral("Position de la vue actuelle"), 120, 400, 2200);
    Label4 = place(new QLabel(this), "Label4", 2400, 400, 600, 240);
    texte(this, QStringLiteral("Vues restantes"), 120, 680, 2200);
    Label9 = place(new QLabel(this), "Label9", 2400, 680, 600, 240);
    texte(this, QStringLiteral("ATA"), 120, 960, 2200);
    Label13 = place(new QLabel(this), "Label13", 2400, 960, 600, 240);
    // Plain text, so counts and the host's ATA string are shown literally, never read as rich
    // text.
    for (QLabel* l : {Label6, Label4, Label9, Label13})
        l->setTextFormat(Qt::PlainText);

    texte(this, QStringLiteral("Durée totale du cours"), 3120, 120, 2000);
    Text4 = place(new QLineEdit(QStringLiteral("00"), this), "Text4", 3120, 400, 1300, 600);
    QFont grand = Text4->font();
    grand.setPointSize(16);
    grand.setBold(true);
    Text4->setFont(grand);
    Text4->setAlignment(Qt::AlignCenter);
    Text4->setReadOnly(true);
    // The filter unlocks this read-only box on a double-click (see eventFilter).
    Text4->installEventFilter(this);
    connect(Text4, &QLineEdit::textChanged, this, [this] { Text4_Change(); });
    texte(this, QStringLiteral("(Heures)"), 4500, 760, 800);
    Command3 = place(new QPushButton(QStringLiteral("Durées"), this), "Command3", 5400, 300, 1100, 500);
    Command3->setToolTip(QStringLiteral("Accès à la programmation des durées de chaque cours."));

    Frame1 = place(new QGroupBox(QStringLiteral("Il reste..."), this), "Frame1", 120, 1260, 6330, 1380);
    auto* groupeJours = new QButtonGroup(this);
    for (int i = 0; i < CalculTiming::nombreDemiJournees; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(libellesJours[size_t(i)]), Frame1);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        // Three columns 1560 twips apart and rows 340 apart: i = 4 is column 1, row 1, at (1680,
        // 620).
        o->setGeometry(Twips::versPixels(120 + (i % 3) * 1560, 280 + (i / 3) * 340, 1500, 300));
        groupeJours->addButton(o, i);
        Option1[size_t(i)] = o;
        // Checked before the toggled signal is connected, so building the dialog runs no
        // computation; the same holds for Option4 below.
        o->setChecked(i == 0);
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            // Only the newly checked radio recomputes; the one being unchecked also emits
            // toggled(false), which is ignored.
            if (coche)
                Option1_Click();
        });
    }
    texte(Frame1, QStringLiteral("Plus (heures)"), 4900, 300, 1300);
    Text3 = place(new QLineEdit(QStringLiteral("00"), Frame1), "Text3", 4900, 600, 900, 300);
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });

    texte(this, QStringLiteral("Temps par vue théorique"), 120, 2760, 2100);
    LabTheo = place(new QLabel(this), "LabThéo", 120, 3020, 2100, 240);
    Option4 = place(new QRadioButton(QStringLiteral("Utiliser seul"), this), "Option4", 120, 3300, 2000, 300);
    Option4->setToolTip(QStringLiteral(
        "Privilègier si vous commencez le cours maintenant, ou si vous désirez conserver le timing initial."));
    texte(this, QStringLiteral("Temps par vue restant"), 2340, 2760, 2100);
    LabRestant = place(new QLabel(this), "LabRestant", 2340, 3020, 2100, 240);
    Option2 = place(new QRadioButton(QStringLiteral("Utiliser seul"), this), "Option2", 2340, 3300, 2000, 300);
    Option2->setToolTip(
        QStringLiteral("Permet de repartir le temps restant à chacune des vues en fonction du temps qu'il reste."));
    Option3 = place(new QRadioButton(QStringLiteral("Terminer à l'heure"), this), "Option3", 4560, 3300, 2000, 300);
    Option3->setToolTip(QStringLiteral(
        "Repartir le temps restant à chacune des vues pour terminer à l'heure notée ci-dessous."));
    auto* groupeTemps = new QButtonGroup(this);
    Option4->setChecked(true);
    for (QRadioButton* o : {Option4, Option2, Option3}) {
        groupeTemps->addButton(o);
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche)
                choixTemps();
        });
    }
    // The theoretical time is shown in blue to match Option4, the pace checked by default.
    couleurs(true, false);
    if (m_variante == VarianteTiming::Console) {
        Command4 = place(new QPushButton(QStringLiteral("Reset"), this), "Command4", 4680, 2760, 1100, 420);
        connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    }

    texte(this, QStringLiteral("Heure estimée de fin du cours"), 120, 3780, 2600);
    Text1 = place(new QLineEdit(QStringLiteral("00"), this), "Text1", 120, 4040, 1200, 330);
    Text1->setReadOnly(true);
    OK = place(new QPushButton(QStringLiteral("OK"), this), "OK", 1380, 4040, 600, 330);
    OK->hide();
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    texte(this, QStringLiteral("Temps de cours restant (heures)"), 120, 4440, 2800);
    Text2 = place(new QLineEdit(QStringLiteral("00"), this), "Text2", 120, 4700, 1200, 330);
    // Display only: TR is written here by restantDepuisCadre, never read back.
    Text2->setEnabled(false);

    Command1 = place(new QPushButton(QStringLiteral("OK"), this), "Command1", 3600, 3780, 1300, 1080);
    Command1->setIconSize(Twips::versPixels(QSize(480, 480)));
    Command2 = place(new QPushButton(QStringLiteral("Pas de suivi"), this), "Command2", 5000, 3780, 1450, 1080);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void PanneauSuiviTiming::couleurs(bool theoBleu, bool restantBleu)
{
    // The blue label marks which per-view time the chosen pace uses; both are black while a target
    // hour is being typed.
    LabTheo->setStyleSheet(QStringLiteral("color: %1;").arg(theoBleu ? bleu.name() : QStringLiteral("black")));
    LabRestant->setStyleSheet(QStringLiteral("color: %1;").arg(restantBleu ? bleu.name() : QStringLiteral("black")));
}

void PanneauSuiviTiming::definirImageOK(const QIcon& image)
{
    Command1->setIcon(image);
}

int PanneauSuiviTiming::vuesRestantes() const
{
    return CalculTiming::vuesRestantes(m_hote.vues(), m_hote.etape());
}

int PanneauSuiviTiming::demiJournees() const
{
    // Returns the first checked radio's index, or 0 when none is checked.
    for (int i = 0; i < int(Option1.size()); ++i)
        if (Option1[size_t(i)]->isChecked())
            return i;
    return 0;
}

void PanneauSuiviTiming::rafraichirCompteurs()
{
    Label4->setText(QString::number(m_hote.etape() + 1));
    Label6->setText(QString::number(m_hote.vues()));
    // With 10 views and etape 3, position is 4 and this shows 6.
    Label9->setText(QString::number(m_hote.vues() - (m_hote.etape() + 1)));
    Label13->setText(m_hote.ata());
}

void PanneauSuiviTiming::charger()
{
    rafraichirCompteurs();
    const std::optional<QString> stockee = DureesCours(m_hote.applicationDurees()).lire(m_hote.ata());
    QString duree = stockee.value_or(QStringLiteral("??"));
    // A stored "0" is shown as unknown, like a missing value, so it never yields a zero duration.
    if (duree == QStringLiteral("0"))
        duree = QStringLiteral("??");
    {
        // The blocker stops the setText from firing Text4_Change; the explicit call below then
        // runs it exactly once, even when the text did not change.
        const QSignalBlocker bloque(Text4);
        Text4->setText(duree);
    }
    Text4_Change();
    // Relocked after loading, whatever a previous double-click left.
    Text4->setReadOnly(true);
    RepartirDuree();
}

void PanneauSuiviTiming::Text4_Change()
{
    CalculerTheorique();
    DureesCours(m_hote.applicationDurees()).ecrire(m_hote.ata(), Text4->text());
}

void PanneauSuiviTiming::CalculerTheorique()
{
    EtatTiming& e = m_hote.etatTiming();
    const int vues = m_hote.vues();
    if (vues == 0)
        return;
    bool ok = false;
    const double lu = LocaleSysteme::lireNombre(Text4->text(), &ok);
    e.tt = ok ? static_cast<float>(lu) : 0.0f;
    if (e.tt == 0.0f || !std::isfinite(e.tt))
        return;
    // tt hours over the gaps between views: 2 hours and 11 views give 120 / 10 = 12 minutes. With
    // a single view TPVT keeps its previous value.
    if (vues - 1 != 0)
        e.TPVT = double(e.tt) * 60.0 / (vues - 1);
    LabTheo->setText(CalculTiming::tempsParVue(e.TPVT));
    // 12 minutes times 5 remaining views is 60 minutes, added as 60 / 1440 of a day.
    e.EF = CalculTiming::maintenant() + e.TPVT * vuesRestantes() / 1440.0;
}

void PanneauSuiviTiming::RepartirDuree()
{
    bool ok = false;
    const double lu = LocaleSysteme::lireNombre(Text4->text(), &ok);
    const float d = ok ? static_cast<float>(lu) : 0.0f;
    const std::optional<CalculTiming::Repartition> r = CalculTiming::repartir(d);
    if (!r)
        return;
    if (!r->option) {
        const QString t = Text4->text();
        Text3->setText(t == QStringLiteral("??") ? QStringLiteral("0") : t);
        return;
    }
    // Text3 is set before the radio is checked: each fires restantDepuisCadre, and the last run
    // must see both values. If the radio was already checked, the Text3 change alone recomputes.
    Text3->setText(CalculTiming::nombre(r->plus));
    Option1[size_t(*r->option)]->setChecked(true);
}

void PanneauSuiviTiming::restantDepuisCadre()
{
    EtatTiming& e = m_hote.etatTiming();
    bool ok = false;
    const double plus = LocaleSysteme::lireNombre(Text3->text(), &ok);
    // An unreadable extra-hours value leaves TR as it was; only the display and CalculerRestant
    // run again.
    if (ok && std::isfinite(plus))
        e.TR = plus + CalculTiming::heuresDemiJournee * demiJournees();
    Text2->setText(e.TR ? LocaleSysteme::nombre(*e.TR) : QString());
    CalculerRestant();
}

void PanneauSuiviTiming::Text3_Change()
{
    restantDepuisCadre();
}

void PanneauSuiviTiming::Option1_Click()
{
    restantDepuisCadre();
}

void PanneauSuiviTiming::CalculerRestant()
{
    EtatTiming& e = m_hote.etatTiming();
    const int restantes = vuesRestantes();
    if (!e.aSuivre() || restantes <= 0)
        return;
    // Hours left over remaining views in minutes: 3 hours and 6 views give 30 minutes per view.
    e.TPV = *e.TR * 60.0 / restantes;
    LabRestant->setText(CalculTiming::tempsParVue(e.TPV));
    const double maintenant = CalculTiming::maintenant();
    // Option4 keeps the theoretical pace, Option2 spends TR from now, and Option3 keeps the hour
    // typed in Text1, or the previous EF when Text1 cannot be read.
    if (Option4->isChecked()) {
        e.EF = maintenant + e.TPVT * restantes / 1440.0;
    } else if (Option2->isChecked()) {
        e.EF = maintenant + *e.TR / 24.0;
    } else if (const std::optional<double> h = CalculTiming::lireHeure(Text1->text())) {
        e.EF = *h;
    }
    Text1->setText(CalculTiming::heureMinute(e.EF));
}

void PanneauSuiviTiming::choixTemps()
{
    if (Option4->isChecked()) {
        couleurs(true, false);
        CalculerRestant();
    } else if (Option2->isChecked()) {
        couleurs(false, true);
        CalculerRestant();
    } else {
        // Choosing "Terminer à l'heure" only opens Text1 for typing; nothing is recomputed until
        // OK_Click.
        Text1->setReadOnly(false);
        Text1->setFocus();
        couleurs(false, false);
        OK->show();
    }
}

void PanneauSuiviTiming::OK_Click()
{
    EtatTiming& e = m_hote.etatTiming();
    if (const std::optional<double> h = CalculTiming::lireHeure(Text1->text()))
        e.EF = *h;
    // TR is the hours from now to the target: an end one hour ahead is 1/24 of a day, giving TR =
    // 1.
    e.TR = (e.EF - CalculTiming::maintenant()) * 24.0;
    CalculerRestant();
    OK->hide();
    couleurs(false, true);
    Command1->setFocus();
}

void PanneauSuiviTiming::Command1_Click()
{
    EtatTiming& e = m_hote.etatTiming();
    if (!e.aSuivre())
        return;
    // With the theoretical pace, the follow-up runs at TPVT rather than the remaining-time pace.
    if (Option4->isChecked())
        e.TPV = e.TPVT;
    // A follow-up the host cannot start is stopped and the shell closed, as with "Pas de suivi".
    if (!m_hote.demarrerSuivi()) {
        Command2_Click();
        return;
    }
    // Hidden, not closed, so the shell and its state stay for the next showing.
    window()->hide();
}

void PanneauSuiviTiming::Command2_Click()
{
    m_hote.arreterSuivi();
    window()->close();
}

void PanneauSuiviTiming::Command3_Click()
{
    // The follow-up is stopped and this dialog closed before the durations window opens.
    Command2_Click();
    m_hote.ouvrirDurees();
}

void PanneauSuiviTiming::Command4_Click()
{
    m_hote.reinitialiserSuivi();
}

bool PanneauSuiviTiming::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Text4) {
        if (evenement->type() == QEvent::MouseButtonDblClick)
            Text4->setReadOnly(false);
    }
    // The base filter returns false, so the double-click still reaches the line edit.
    return QWidget::eventFilter(objet, evenement);
}
