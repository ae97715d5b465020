/*
 * Builds the notes frame and runs its two server exchanges through a NotesServeur held in m_notes.
 * AfficheNotes() toggles the frame: on opening it reads the owner code into Label15 and, for a
 * three-character code, reads the notes from the site and shows them once the lines arrive.
 * EnvoieNotes() sends either the edited text or a dated deletion line as the code's whole file,
 * over a NotesServeur built anew for that send. attente() brackets each exchange, disabling
 * Modifier and Supprimer and setting the window's busy pointer. occupe() keeps a second exchange
 * from starting while one runs.
 */
#include "CadreNotes.h"
#include "ApplicationConcepteur.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "EtatFTP.h"
#include "Horloge.h"
#include "LitAppNom.h"
#include "NotesServeur.h"
#include "ParametresServeur.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QColor CadreNotes::bleuFonce = CouleurBGR::versQColor(8388608);
const QColor CadreNotes::vertFonce = CouleurBGR::versQColor(16384);

namespace {
// The button is made without a parent; the layout it is added to gives it one.
QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}
}

CadreNotes::CadreNotes(std::function<QString()> codeProprietaire, QWidget* parent)
    : QFrame(parent)
    , m_code(std::move(codeProprietaire))
{
    setObjectName(QStringLiteral("FraNote"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    auto* colonne = new QVBoxLayout(this);
    m_label15 = new QLabel;
    m_label15->setObjectName(QStringLiteral("Label15"));
    m_label15->setTextFormat(Qt::PlainText);
    m_tNote = new QPlainTextEdit;
    m_tNote->setObjectName(QStringLiteral("TNote"));
    m_tNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont police(QStringLiteral("Arial"), 12);
    police.setBold(true);
    m_tNote->setFont(police);
    // Mouse clicks on a QPlainTextEdit reach its viewport rather than the editor, so the
    // double-click that hides the frame is filtered there.
    m_tNote->viewport()->installEventFilter(this);
    m_command25 = bouton(QStringLiteral("Command25"), QStringLiteral("Fermer"), QStringLiteral("Fermer les notes."));
    m_command27 = bouton(QStringLiteral("Command27"), QStringLiteral("Modifier"),
                         QStringLiteral("Enregistrer le fichier sur le serveur comme tel"));
    m_command28 = bouton(QStringLiteral("Command28"), QStringLiteral("Supprimer"),
                         QStringLiteral("Effacer les données stockées dans le fichier notes."));
    colonne->addWidget(m_label15);
    colonne->addWidget(m_tNote, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_command25);
    boutons->addWidget(m_command27);
    boutons->addWidget(m_command28);
    colonne->addLayout(boutons);
    couleur(bleuFonce);
    hide();

    // Fermer empties the text as well as hiding the frame.
    connect(m_command25, &QPushButton::clicked, this, [this] {
        m_tNote->clear();
        hide();
    });
    connect(m_command27, &QPushButton::clicked, this, [this] { EnvoieNotes(m_tNote->toPlainText()); });
    // Supprimer replaces the file with the single line NotesServeur builds from today's date.
    connect(m_command28, &QPushButton::clicked, this,
            [this] { EnvoieNotes(NotesServeur::ligneEffacement(Horloge::aujourdhui())); });
}

CadreNotes::~CadreNotes() = default;

bool CadreNotes::occupe() const
{
    return m_notes && m_notes->occupe();
}

void CadreNotes::couleur(const QColor& c)
{
    QPalette p = m_tNote->palette();
    p.setColor(QPalette::Text, c);
    m_tNote->setPalette(p);
}

void CadreNotes::attente(bool oui)
{
    m_attente = oui;
    // Both sending buttons need a three-character code in Label15 and no exchange under way;
    // Fermer is never disabled here.
    for (QPushButton* b : {m_command27, m_command28})
        b->setEnabled(!oui && m_label15->text().size() == 3);
    // The pointer is set on the top window, and only when the frame is not itself a top window.
    if (QWidget* fenetre = window(); fenetre && fenetre != this) {
        if (oui)
            fenetre->setCursor(Qt::BusyCursor);
        else
            fenetre->unsetCursor();
    }
}

void CadreNotes::AfficheNotes()
{
    if (occupe()) {
        Dialogues::courant().bip();
        return;
    }
    // Text shown again starts dark blue, whatever colour the last send left.
    couleur(bleuFonce);
    if (isVisible()) {
        hide();
        m_tNote->clear();
        return;
    }
    // The code is asked afresh at each opening, so it follows the database chosen since the last
    // one.
    const QString code = m_code();
    m_label15->setText(code);
    // A code of any other length, empty included, shows the prompt with the sending buttons
    // disabled and starts no exchange.
    if (code.size() != 3) {
        // Nothing to fetch, nothing to send.
        m_tNote->setPlainText(
            QStringLiteral("Veuillez sélectionner une base de donnée pour déterminer un utilisateur."));
        attente(false);
        show();
        raise();
        return;
    }
    QWidget* fenetre = window();
    LitAppNom(QuestionAppNom(), fenetre);
    LitServeurWeb(sAppNom(), fenetre);
    const QString site = LitSite(sAppNom(), fenetre);
    // The reading connection is made once and kept, with a default-constructed account, since only
    // the web site is read.
    if (!m_notes)
        m_notes = std::make_unique<NotesServeur>([] { return EchangesServeur::Compte(); }, fenetre,
                                                 ApplicationConcepteur::nom(), true);
    attente(true);
    m_notes->lire(
        site, code,
        [this, code](const std::optional<QStringList>& lignes) {
            // With no result the frame stays hidden and the text unchanged; only a message is
            // shown.
            if (!lignes) {
                Dialogues::courant().message(window(),
                                             QStringLiteral("Pas de notes prises pour ") + code
                                                 + QStringLiteral(". Ou connexion au serveur défaillante"),
                                             ApplicationConcepteur::nom(), Dialogues::Icone::Information);
                return;
            }
            // Every line, even after an empty first one: the text shown is
            // the one "Modifier" sends back, so no note may be left out.
            m_tNote->setPlainText(lignes->join(QStringLiteral("\n")));
            show();
            raise();
        },
        [this] { attente(false); });
}

void CadreNotes::EnvoieNotes(const QString& texte)
{
    const QString code = m_label15->text();
    // Nothing is sent while an exchange runs or when Label15 holds no three-character code, as
    // after the prompt shown for a wrong code.
    if (occupe() || code.size() != 3) {
        Dialogues::courant().bip();
        return;
    }
    couleur(bleuFonce);
    QWidget* fenetre = window();
    QuestionAppNom question;
    question.titre = QStringLiteral("Merci");
    question.proposerNomConnu = true;
    question.uneFois = true;
    LitAppNom(question, fenetre);
    if (sAppNom().isEmpty()) {
        // The server's settings are the player's: none under an empty name.
        Dialogues::courant().bip();
        return;
    }
    // A new connection for each send, with the settings as they are now.
    m_notes = std::make_unique<NotesServeur>(
        [fenetre] {
            // This runs when NotesServeur asks for the account, so the FTP settings read are those
            // of the name just asked.
            LitParametresFTP(sAppNom(), fenetre);
            return EchangesServeur::Compte::programme();
        },
        fenetre, ApplicationConcepteur::nom(), true);
    // The NotesServeur replaced just above had no exchange running, since occupe() was false on
    // entry.
    attente(true);
    m_notes->remplacer(
        code, texte,
        [this](const QString& envoye) {
            // The editor then holds the text the server took, in dark green.
            m_tNote->setPlainText(envoye);
            couleur(vertFonce);
        },
        [this] { attente(false); });
}

bool CadreNotes::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_tNote->viewport() && evenement->type() == QEvent::MouseButtonDblClick) {
        // A double-click hides the frame but, unlike Fermer, keeps the text.
        hide();
        return true;
    }
    return QFrame::eventFilter(objet, evenement);
}
