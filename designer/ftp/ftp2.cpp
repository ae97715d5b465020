/*
 * Runs the connection dialog. The constructor builds a fixed layout in twips and fills the boxes
 * from the shared FTP state and the saved slots, and afficher centres the dialog and runs it
 * modal. The slot buttons, OK and Enter all end in valider, which writes the shared credentials,
 * the host, the login and the six slots, then accepts. done clears the credentials on every other
 * way out, so the explorer reads either the accepted connection or nothing. The event filter
 * handles the automatic-connection box and the Enter key.
 */
#include "ftp2.h"
#include "ApplicationConcepteur.h"
#include "Ecran.h"
#include "EtatFTP.h"
#include "ReglagesRegistre.h"
#include "RepeintImmediat.h"
#include "Secrets.h"
#include "Twips.h"
#include "ftp1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace {
// The shared FTP state that the explorer reads after the dialog closes; the dialog fills its boxes
// from it and writes back the server, login, password and web-server fields.
EtatFTP& etat()
{
    return EtatFTP::programme();
}

// Keys under the data section of the designer's settings; the password key is only ever erased.
const QString cleServeur = QStringLiteral("IPSERVEUR");
const QString cleUtilisateur = QStringLiteral("txtUtilisateur");
const QString cleMotDePasse = QStringLiteral("txtMDP");
}

// Parented to the explorer so it stays over it; the boxes are filled at construction, so the
// dialog shows the state as it was when built.
ftp2::ftp2(ftp1& explorateur)
    : QDialog(&explorateur, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , f(explorateur)
{
    setObjectName(QStringLiteral("ftp2"));
    setWindowTitle(QStringLiteral("Connexion"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    setModal(true);
    construire();
    charger();
}

void ftp2::afficher(ftp1& explorateur)
{
    // A dialog on the stack, destroyed when afficher returns after exec ends.
    ftp2 dialogue(explorateur);
    const QSize ecran = Ecran::taillePixels();
    // Centred on the whole screen in pixels, not on the explorer.
    dialogue.move((ecran.width() - dialogue.width()) / 2, (ecran.height() - dialogue.height()) / 2);
    dialogue.exec();
}

void ftp2::construire()
{
    setFixedSize(Twips::versPixels(QSize(8730, 2325)));
    auto etiquette = [this](const QString& nom, const QString& texte, int haut) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(nom);
        // Labels sit 30 twips lower than their boxes so that their texts line up with the typed
        // text.
        l->setGeometry(Twips::versPixels(120, haut + 30, 1260, 255));
        return l;
    };
    auto champ = [this](const QString& nom, int haut) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nom);
        e->setGeometry(Twips::versPixels(1380, haut, 2760, 315));
        return e;
    };
    m_Label1 = etiquette(QStringLiteral("Label1"), QStringLiteral("Site"), 120);
    m_TxtSite = champ(QStringLiteral("TxtSite"), 120);
    m_Label2 = etiquette(QStringLiteral("Label2"), QStringLiteral("Utilisateur"), 540);
    m_txtUtilisateur = champ(QStringLiteral("txtUtilisateur"), 540);
    m_Label3 = etiquette(QStringLiteral("Label3"), QStringLiteral("Mot de passe"), 960);
    m_txtMDP = champ(QStringLiteral("txtMDP"), 960);
    m_txtMDP->setEchoMode(QLineEdit::Password);
    // What the password box holds never leaves it through the clipboard.
    m_txtMDP->setContextMenuPolicy(Qt::NoContextMenu);
    for (QLabel* l : {m_Label1, m_Label2, m_Label3})
        l->setTextFormat(Qt::PlainText);
    m_Label1->setBuddy(m_TxtSite);
    m_Label2->setBuddy(m_txtUtilisateur);
    m_Label3->setBuddy(m_txtMDP);

    auto boite = [this](const QString& nom, const QString& texte, const QRect& place) {
        auto* c = new QCheckBox(texte, this);
        c->setObjectName(nom);
        c->setGeometry(place);
        return c;
    };
    m_chkAnonyme = boite(QStringLiteral("chkAnonyme"), QStringLiteral("Connexion Anonyme"),
                         Twips::versPixels(1380, 1380, 2760, 255));
    m_Check3 = boite(QStringLiteral("Check3"), QStringLiteral("Connexion Automatique à l'ouverture"),
                     Twips::versPixels(120, 1860, 3960, 255));
    m_Check1 = boite(QStringLiteral("Check1"), QStringLiteral("Modifier"), Twips::versPixels(4260, 60, 1140, 255));
    m_Check1->setLayoutDirection(Qt::RightToLeft);
    m_Check2 = boite(QStringLiteral("Check2"), QStringLiteral("Effacer"), Twips::versPixels(5520, 60, 1140, 255));

    // One numbered button per slot; each lambda keeps its own copy of i, so button 3 always calls
    // connexionMemorisee(2).
    for (int i = 0; i < ConnexionsMemorisees::nombre; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        b->setGeometry(Twips::versPixels(4260, 360 + i * 300, 2400, 315));
        // No button becomes the default, so the dialog itself presses nothing on Enter.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { connexionMemorisee(i); });
        m_Command1[i] = b;
    }
    m_Command2 = new QPushButton(QStringLiteral("Annuler"), this);
    m_Command2->setObjectName(QStringLiteral("Command2"));
    m_Command2->setGeometry(Twips::versPixels(6900, 240, 1620, 420));
    m_Command2->setAutoDefault(false);
    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(Twips::versPixels(6900, 840, 1620, 900));
    m_btnOK->setAutoDefault(false);

    connect(m_Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnOK, &QPushButton::clicked, this, &ftp2::valider);
    connect(m_chkAnonyme, &QCheckBox::clicked, this, &ftp2::anonymeChange);
    // Only a click of the mouse carries the option to the explorer.
    m_Check3->installEventFilter(this);
    // The flag is set by the mouse release, which the filter sees before the box reports its
    // click, and it is cleared again here. A keyboard toggle (space) therefore changes the box
    // without touching the explorer or the settings.
    connect(m_Check3, &QCheckBox::clicked, this, [this](bool coche) {
        if (!m_relacheSouris)
            return;
        m_relacheSouris = false;
        f.setConnexionAuto(coche);
        ReglagesRegistre::courant().EcritReglage(ApplicationConcepteur::nom(), ftp1::sectionData, ftp1::cleConAuto,
                                                 coche ? QStringLiteral("True") : QStringLiteral("False"));
    });
    // Enter in the login or the password box accepts; in the host box it does nothing.
    m_txtUtilisateur->installEventFilter(this);
    m_txtMDP->installEventFilter(this);
    setTabOrder(m_TxtSite, m_txtUtilisateur);
    setTabOrder(m_txtUtilisateur, m_txtMDP);
    setTabOrder(m_txtMDP, m_chkAnonyme);
}

void ftp2::charger()
{
    // Back to not validated, so done clears the credentials unless OK is reached again.
    ConnexionValidee = false;
    m_TxtSite->setText(etat().sServeur);
    m_txtUtilisateur->setText(etat().sUtilisateur);
    m_txtMDP->setText(etat().sMotDePasse);
    m_connexions = ConnexionsMemorisees::lire();
    // A slot with a host shows its login, and one without shows its number; connexionMemorisee
    // later takes that number to mean an empty slot.
    for (int i = 0; i < ConnexionsMemorisees::nombre; ++i)
        m_Command1[i]->setText(m_connexions[i].TxtSite.isEmpty() ? QString::number(i + 1) : m_connexions[i].TxtUtil);
    m_btnOK->setIcon(windowIcon());
    // setChecked emits no clicked signal, so filling the box here writes nothing.
    m_Check3->setChecked(f.connexionAuto());
}

void ftp2::anonymeChange(bool coche)
{
    // Checking empties and locks login and password; unchecking unlocks them but leaves them
    // empty.
    for (QLineEdit* e : {m_txtUtilisateur, m_txtMDP}) {
        e->setEnabled(!coche);
        if (coche)
            e->clear();
    }
}

void ftp2::legende(int i)
{
    m_Command1[i]->setText(m_txtUtilisateur->text());
}

void ftp2::connexionMemorisee(int i)
{
    // Out-of-range slots and clicks after validation do nothing.
    if (i < 0 || i >= ConnexionsMemorisees::nombre || ConnexionValidee)
        return;
    ConnexionMemorisee& c = m_connexions[i];
    // Effacer: the slot becomes a default slot and its button text becomes empty. Both option
    // boxes uncheck and nothing is accepted.
    if (m_Check2->isChecked()) {
        c = ConnexionMemorisee();
        m_Command1[i]->setText(QString());
        m_Check1->setChecked(false);
        m_Check2->setChecked(false);
        return;
    }
    const bool modifier = m_Check1->isChecked();
    // Recall when the button shows something other than its number and Modifier is off. For
    // example, slot 2 still captioned "2" stores, while slot 2 captioned with a login recalls.
    const bool rappel = !(m_Command1[i]->text() == QString::number(i + 1) || modifier);
    if (!rappel) {
        c.TxtUtil = m_txtUtilisateur->text();
        c.txtMDP = m_txtMDP->text();
        c.TxtSite = m_TxtSite->text();
        // Storing also keeps where the explorer's local lists stand; recalling puts them back.
        c.local = f.dossiersLocaux();
        legende(i);
    } else {
        m_txtUtilisateur->setText(c.TxtUtil);
        m_txtMDP->setText(c.txtMDP);
        m_TxtSite->setText(c.TxtSite);
        f.placerDossiersLocaux(c.local);
    }
    m_Check1->setChecked(false);
    m_Check2->setChecked(false);
    // The first slot's host, whether stored or recalled, becomes the shared web server.
    if (i == 0)
        etat().sServeurWeb = c.TxtSite;
    // With Modifier the slot is only stored, and the dialog stays open.
    if (modifier)
        return;
    // A slot whose password could not be kept (no keyring) waits for it.
    if (!rappel || c.TxtUtil.isEmpty() || !c.txtMDP.isEmpty()) {
        valider();
        return;
    }
    // Example: a recalled slot with a login but an empty password stays open, with the cursor in
    // the password box.
    m_txtMDP->setFocus();
}

void ftp2::valider()
{
    // A second call, such as Enter and a click together, does nothing.
    if (ConnexionValidee)
        return;
    hide();
    f.sablierConnexion();
    // The explorer shows itself without the dialog before its trees empty.
    RepeintImmediat::fenetre(&f);
    f.arbres().vider();
    etat().sServeur = m_TxtSite->text();
    const bool anonyme = m_chkAnonyme->isChecked();
    // An anonymous connection leaves login and password empty in the shared state, while the typed
    // host is kept.
    etat().sUtilisateur = anonyme ? QString() : m_txtUtilisateur->text();
    etat().sMotDePasse = anonyme ? QString() : m_txtMDP->text();
    ConnexionValidee = true;
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = ApplicationConcepteur::nom();
    // Host and login are written as typed; for an anonymous connection the login is empty, since
    // anonymeChange cleared the box.
    r.EcritReglage(app, ftp1::sectionData, cleServeur, m_TxtSite->text());
    r.EcritReglage(app, ftp1::sectionData, cleUtilisateur, m_txtUtilisateur->text());
    // Nothing reads the last password back: it is not kept, and one that an
    // older program left there is forgotten.
    Secrets::efface(app, ftp1::sectionData, cleMotDePasse);
    // All six slots are written together, including those not touched in this dialog.
    ConnexionsMemorisees::ecrire(m_connexions);
    // accept goes through done, which keeps the credentials because ConnexionValidee is now true.
    accept();
}

void ftp2::done(int resultat)
{
    // Annuler, the close button, Escape or any other close without OK empties the shared
    // credentials, which leaves the explorer nothing to connect with.
    if (!ConnexionValidee) {
        etat().sServeur.clear();
        etat().sUtilisateur.clear();
        etat().sMotDePasse.clear();
    }
    QDialog::done(resultat);
}

bool ftp2::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_Check3) {
        // The release reaches this filter before the box handles it and emits clicked, so the flag
        // is set in time; any key or new press clears it.
        if (evenement->type() == QEvent::MouseButtonRelease)
            m_relacheSouris = true;
        else if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::MouseButtonPress)
            m_relacheSouris = false;
    } else if ((objet == m_txtUtilisateur || objet == m_txtMDP) && evenement->type() == QEvent::KeyRelease) {
        // Handled on key release rather than press, and swallowed so the box never sees it.
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            valider();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
