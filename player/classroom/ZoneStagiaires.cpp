/*
 * Builds the trainee-screen section of the dialog: the Activer box that turns the screens on or
 * off, the three station commands, a code-guarded frame for the classroom and FTP settings, and
 * the classroom label. Settings live in the host's ReglagesVuzaz and are checked and stored
 * through ParametresSalle. Commands go out through TelecStagiaire on the shared HoteStagiaires.
 * Completed actions end with the caller's m_revenir callback.
 */
#include "ZoneStagiaires.h"
#include "Bip.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EchangesServeur.h"
#include "HoteQuitter.h"
#include "HoteStagiaires.h"
#include "PUTsurFTP.h"
#include "ParametresSalle.h"
#include "ReglagesVuzaz.h"
#include "ServeurVuzaz.h"
#include "TelecStagiaire.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString merci = QStringLiteral("Merci");
const QColor jauneClair(0xFF, 0xFF, 0xC0); // &H00C0FFFF&
const QColor vertClair(0xC0, 0xFF, 0xC0);  // &H00C0FFC0&

// A check box that tells of every release of a mouse button over it, after
// it took its new state (a release of the right button leaves it as it is).
class CaseRelachee : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> relachee;

protected:
    // The position is tested before the base class handles the release, and the callback runs
    // afterwards, so it sees the box's new checked state. A release outside the box is not
    // reported.
    void mouseReleaseEvent(QMouseEvent* evenement) override
    {
        const bool dessus = rect().contains(evenement->position().toPoint());
        QCheckBox::mouseReleaseEvent(evenement);
        if (dessus && relachee)
            relachee();
    }
};

void colorer(QWidget* w, const QColor& fond)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    // Base is set as well, so line edits get the colour and not only labels.
    p.setColor(QPalette::Base, fond);
    w->setPalette(p);
}
}

ZoneStagiaires::ZoneStagiaires(HoteQuitter& hote, HoteStagiaires& stagiaires, std::function<void()> revenir,
                               QWidget* parent)
    : QWidget(parent)
    , m_hote(hote)
    , m_stagiaires(stagiaires)
    , m_revenir(std::move(revenir))
{
    setObjectName(QStringLiteral("ZoneStagiaires"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto nommer = [](QWidget* w, const QString& nom, const QString& bulle = QString()) {
        w->setObjectName(nom);
        if (!bulle.isEmpty())
            w->setToolTip(bulle);
    };

    Label1_1 = new QLabel(QStringLiteral("Fonction Ecran Stagiaire"), this);
    nommer(Label1_1, QStringLiteral("Label1(1)"));
    QFont gras = Label1_1->font();
    gras.setBold(true);
    Label1_1->setFont(gras);
    colonne->addWidget(Label1_1);

    // The release is used rather than toggled, so setChecked at construction and in Check2_MouseUp
    // never runs the switch again.
    auto* caseActiver = new CaseRelachee(QStringLiteral("Activer"), this);
    caseActiver->relachee = [this] { Check2_MouseUp(); };
    Check2 = caseActiver;
    nommer(Check2, QStringLiteral("Check2"), QStringLiteral("Afficher les vues sur  les écrans stagiaires"));
    colonne->addWidget(Check2);

    auto* ligneSalle = new QHBoxLayout;
    Label4 = new QLabel(QStringLiteral("Emet en salle:"), this);
    nommer(Label4, QStringLiteral("Label4"));
    LabSalle = new QLabel(QStringLiteral("XXX"), this);
    nommer(LabSalle, QStringLiteral("LabSalle"));
    LabSalle->setAlignment(Qt::AlignCenter);
    colorer(LabSalle, jauneClair);
    ligneSalle->addWidget(Label4);
    ligneSalle->addWidget(LabSalle, 1);
    colonne->addLayout(ligneSalle);

    Ftelec = new QPushButton(QStringLiteral("Configuration"), this);
    nommer(Ftelec, QStringLiteral("Ftelec"), QStringLiteral("Salle et paramètres du serveur FTP"));
    connect(Ftelec, &QPushButton::clicked, this, &ZoneStagiaires::Ftelec_Click);
    colonne->addWidget(Ftelec);

    // Indexes 0 to 2 match BLOC, DEBLOC and End in Command8_Click.
    const std::array<std::pair<QString, QString>, 3> commandes{{
        {QStringLiteral("Bloquer les postes"), QStringLiteral("Le poste est innaccesible")},
        {QStringLiteral("Rendre accessibles"), QStringLiteral("D'un double clic l'image disparait pour acceder au PC")},
        {QStringLiteral("Rendre la main"), QStringLiteral("Minimiser les images")},
    }};
    for (int i = 0; i < 3; ++i) {
        Command8[i] = new QPushButton(commandes[i].first, this);
        nommer(Command8[i], QStringLiteral("Command8(%1)").arg(i), commandes[i].second);
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
        colonne->addWidget(Command8[i]);
    }

    // The access-code frame.
    FraMDP = new QFrame(this);
    nommer(FraMDP, QStringLiteral("FraMDP"));
    auto* mdp = new QVBoxLayout(FraMDP);
    Label6 = new QLabel(QStringLiteral("Mot de passe ?"), FraMDP);
    nommer(Label6, QStringLiteral("Label6"));
    Text2 = new QLineEdit(FraMDP);
    nommer(Text2, QStringLiteral("Text2"));
    Text2->setEchoMode(QLineEdit::Password);
    Text2->setAlignment(Qt::AlignCenter);
    connect(Text2, &QLineEdit::textChanged, this, &ZoneStagiaires::Text2_Change);
    Command5 = new QPushButton(QStringLiteral("OK"), FraMDP);
    nommer(Command5, QStringLiteral("Command5"));
    connect(Command5, &QPushButton::clicked, this, &ZoneStagiaires::Command5_Click);
    // Return in the code field clicks OK.
    connect(Text2, &QLineEdit::returnPressed, Command5, &QPushButton::click);
    mdp->addWidget(Label6);
    mdp->addWidget(Text2);
    mdp->addWidget(Command5);
    FraMDP->hide();
    colonne->addWidget(FraMDP);

    // The classroom and FTP settings frame.
    Frame2 = new QFrame(this);
    nommer(Frame2, QStringLiteral("Frame2"));
    auto* ftp = new QVBoxLayout(Frame2);
    const std::array<std::pair<QString, QString>, 4> boites{{
        {QStringLiteral("Salle:"), QStringLiteral("N° de la salle de cours.")},
        {QStringLiteral("Serveur FTP:"), QStringLiteral("exemple 192.168.1.10 ou serveur.formation.local")},
        {QStringLiteral("Login:"), QStringLiteral("exemple 846")},
        {QStringLiteral("Mot de passe:"), QString()},
    }};
    for (int i = 0; i < 4; ++i) {
        auto* libelle = new QLabel(boites[i].first, Frame2);
        Text1[i] = new QLineEdit(Frame2);
        nommer(Text1[i], QStringLiteral("Text1(%1)").arg(i), boites[i].second);
        // The classroom field is pale yellow like LabSalle; the server fields are pale green.
        colorer(Text1[i], i == 0 ? jauneClair : vertClair);
        libelle->setBuddy(Text1[i]);
        ftp->addWidget(libelle);
        ftp->addWidget(Text1[i]);
    }
    Text1[3]->setEchoMode(QLineEdit::Password);
    Command9 = new QPushButton(QStringLiteral("OK"), Frame2);
    nommer(Command9, QStringLiteral("Command9"));
    connect(Command9, &QPushButton::clicked, this, &ZoneStagiaires::Command9_Click);
    ftp->addWidget(Command9);
    Frame2->hide();
    colonne->addWidget(Frame2);
    colonne->addStretch(1);

    // The box only mirrors the host's current on/off state; nothing is sent here.
    Check2->setChecked(m_hote.stagiairesAllumes());
    LabSalle->setText(m_hote.options().salle);
}

ZoneStagiaires::~ZoneStagiaires() = default;

void ZoneStagiaires::Check2_MouseUp()
{
    // allumer and eteindre can show messages and input boxes. The guard returns at once if this
    // widget was deleted meanwhile.
    const QPointer<ZoneStagiaires> garde(this);
    // When unchecked, eteindre always counts as a success; when checked, the result of allumer
    // decides.
    const bool allume = Check2->isChecked() ? allumer() : (eteindre(), true);
    if (!garde)
        return;
    if (!allume) {
        // Left off, until the dialog is loaded again.
        m_hote.definirStagiaires(false);
        Check2->setChecked(false);
        Check2->setEnabled(false);
        Ftelec->setFocus();
        return;
    }
    // After the input boxes and messages, the dialog is brought back to the front.
    if (QWidget* dialogue = window()) {
        dialogue->raise();
        dialogue->activateWindow();
    }
    m_revenir();
}

// Each missing setting is asked for with a default from ServeurVuzaz. A cancelled input box leaves
// an empty string, which then goes to the next check.
bool ZoneStagiaires::allumer()
{
    ReglagesVuzaz& o = m_hote.options();
    const QString app = DossierProgramme::nomApplication();
    Dialogues& d = Dialogues::courant();
    if (o.salle.isEmpty())
        ParametresSalle::enregistrerSalle(o, QString());
    if (const QString r = ParametresSalle::refusSalle(o.salle); !r.isEmpty()) {
        d.message(window(), r, QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return false;
    }
    QString serveur = o.serveur;
    if (serveur.isEmpty())
        serveur = d.saisie(window(), QStringLiteral("Nom du serveur (Ip ou adresse)"), merci,
                           ServeurVuzaz::hoteParDefaut(app))
                      .value_or(QString());
    if (const QString r = ParametresSalle::refusServeur(serveur); !r.isEmpty()) {
        d.message(window(), r, QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return false;
    }
    // The server is stored before the login is asked, so a later refusal of the account still
    // keeps it.
    ParametresSalle::enregistrerServeur(o, serveur);
    QString utilisateur = o.utilisateur;
    if (utilisateur.isEmpty())
        utilisateur = d.saisie(window(), QStringLiteral("Login (Utilisateur)"), merci,
                               ServeurVuzaz::identifiantParDefaut(app))
                          .value_or(QString());
    QString motDePasse = o.motDePasse;
    if (motDePasse.isEmpty())
        motDePasse = d.saisie(window(), QStringLiteral("Mot de passe"), merci,
                              ServeurVuzaz::motDePasseParDefaut(app), true)
                         .value_or(QString());
    if (const QString r = ParametresSalle::refusCompte(utilisateur, motDePasse); !r.isEmpty()) {
        d.message(window(), r, QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return false;
    }
    ParametresSalle::enregistrerUtilisateur(o, utilisateur);
    ParametresSalle::enregistrerMotDePasse(o, motDePasse);
    // Only after all three checks pass are the screens marked on and the page shown sent as their
    // first view.
    m_hote.definirStagiaires(true);
    envoyer(m_hote.pageAffichee());
    return true;
}

void ZoneStagiaires::eteindre()
{
    // End is sent before the results are forgotten, so the End upload's own result also leaves
    // Istag hidden.
    envoyer(QStringLiteral("End"));
    // Off, the mark stays hidden whatever the uploads end with.
    OublieResultatsStagiaires();
    m_hote.definirStagiaires(false);
    m_hote.reafficher();
}

void ZoneStagiaires::envoyer(const QString& commande)
{
    // A copy: the caller's text is not turned into the view command.
    QString chose = commande;
    TelecStagiaire(m_stagiaires, chose);
}

void ZoneStagiaires::Ftelec_Click()
{
    // Opening the code frame closes the settings frame, so the settings never show without a fresh
    // code.
    Text2->clear();
    FraMDP->show();
    Text2->setFocus();
    Frame2->hide();
}

void ZoneStagiaires::Text2_Change()
{
    // From the third character on, the focus moves to OK.
    if (Text2->text().size() > 2)
        Command5->setFocus();
}

void ZoneStagiaires::Command5_Click()
{
    // The typed code is cleared right after the check, whether it was right or wrong.
    const bool bon = ParametresSalle::codeCorrect(Text2->text());
    Text2->clear();
    FraMDP->hide();
    if (bon) {
        const ReglagesVuzaz& o = m_hote.options();
        // The settings frame is filled from the stored options, password included, only after a
        // correct code.
        Text1[0]->setText(o.salle);
        Text1[1]->setText(o.serveur);
        Text1[2]->setText(o.utilisateur);
        Text1[3]->setText(o.motDePasse);
        Frame2->show();
        Text1[0]->setFocus();
        return;
    }
    Frame2->hide();
    ++m_codesFaux;
    // The count lives in m_codesFaux with this widget. The third wrong code disables Configuration
    // until the dialog is built again.
    if (m_codesFaux >= 3) {
        Ftelec->setEnabled(false);
        Ftelec->setToolTip(QStringLiteral("Trois codes faux : la configuration se rouvrira avec la fenêtre."));
        Dialogues::courant().message(window(),
                                     QStringLiteral("Code faux pour la troisième fois : la configuration de la "
                                                    "salle reste fermée jusqu'à la prochaine ouverture de "
                                                    "cette fenêtre."),
                                     QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
    } else {
        Dialogues::courant().message(window(), QStringLiteral("Code faux : la configuration reste fermée."),
                                     QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
    }
    m_revenir();
}

void ZoneStagiaires::Command9_Click()
{
    // Only the server is trimmed; the classroom, login and password are taken as typed.
    const ParametresSalle::Valeurs v{Text1[0]->text(), Text1[1]->text().trimmed(), Text1[2]->text(),
                                     Text1[3]->text()};
    if (const QString r = ParametresSalle::refus(v); !r.isEmpty()) {
        Dialogues::courant().message(window(), r, QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return;
    }
    ReglagesVuzaz& o = m_hote.options();
    ParametresSalle::enregistrer(o, v);
    // The password field is emptied once stored, so it does not remain in the hidden frame.
    Text1[3]->clear();
    Frame2->hide();
    m_revenir();
    LabSalle->setText(o.salle);
    // The classroom folder is created on the server only after the settings are saved.
    creerSalle();
}

void ZoneStagiaires::creerSalle()
{
    const ReglagesVuzaz& o = m_hote.options();
    // Without a server, no folder is attempted.
    if (o.serveur.isEmpty())
        return;
    const EchangesServeur::Compte c = PUTsurFTP::compte(o.serveur, o.utilisateur, o.motDePasse, PUTsurFTP::delais());
    // Lives with the player's window, not with this dialog: the folder is
    // made even when the trainer leaves the dialog at once.
    auto* echanges = new EchangesServeur(c, QStringLiteral("Vuzaz"), m_hote.fenetre());
    // A copy of the options travels with the callback, which may run after this dialog is gone.
    const ReglagesVuzaz sons = o;
    connect(echanges, &EchangesServeur::termine, echanges, [echanges, sons](const EchangesServeur::Resultat& r) {
        // Bip is called only on success; a failure brings neither sound nor message. The exchange
        // object deletes itself in both cases.
        if (r.reussi)
            Bip(sons, 2);
        echanges->deleteLater();
    });
    // The folder is "/" followed by the classroom, so classroom 12 gives "/12".
    echanges->creerDossier(u'/' + o.salle);
}

void ZoneStagiaires::Command8_Click(int index)
{
    static const char* const commandes[] = {"BLOC", "DEBLOC", "End"};
    // An index outside 0..2 does nothing.
    if (index < 0 || index > 2)
        return;
    // Index 0 locks the stations, 1 unlocks them and 2 sends End.
    envoyer(QString::fromLatin1(commandes[index]));
    m_revenir();
}
