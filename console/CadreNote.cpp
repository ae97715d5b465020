/*
 * Drives the note frame that shares its place with the next view's picture: inserer opens the pad,
 * envoyer sends the note through NotesServeur, and ranger puts the picture back. A note not sent
 * is kept in m_brouillon when the pad is hidden or a database update takes its place, and returns
 * at the next inserer. laisserFinir asks about a pending note before an action runs, and defers
 * that action until the send succeeds. voir and effacer stop or resume the following through the
 * host and only beep while a notes request is under way.
 */
#include "CadreNote.h"

#include "Dialogues.h"
#include "Horloge.h"
#include "NotesServeur.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <utility>

CadreNote::CadreNote(Controles controles, Hote hote, std::unique_ptr<NotesServeur> notes, QWidget* fenetre)
    : QObject(fenetre)
    , m_c(controles)
    , m_hote(std::move(hote))
    , m_notes(std::move(notes))
    , m_fenetre(fenetre)
{
    // Watches the pad so that hiding it while a note is taken saves what was typed.
    m_c.note->installEventFilter(this);
}

CadreNote::~CadreNote() = default;

bool CadreNote::occupe() const
{
    return m_notes->occupe();
}

void CadreNote::inserer()
{
    m_c.texte->clear();
    m_c.cadre->show();
    m_c.cadre->setTitle(QStringLiteral("Prendre une note"));
    // The latest note not sent comes back whole: the one in the pad when a
    // note is being taken (it may have failed to go up), else the one of a
    // pad put away before it went.
    if (m_prise)
        m_brouillon = m_c.note->toPlainText();
    m_c.note->setReadOnly(false);
    m_c.note->setPlainText(m_brouillon);
    m_c.note->moveCursor(QTextCursor::End);
    m_verification = false;
    m_prise = true;
    m_c.note->show();
    m_c.image->hide();
    m_c.envoi->show();
    m_c.note->setFocus(Qt::OtherFocusReason);
}

void CadreNote::envoyer()
{
    // While the pad shows an update or no note is taken, the button only puts the frame away.
    if (m_verification || !m_prise) {
        ranger();
        return;
    }
    // An empty pad or a hidden send button closes without sending and drops the kept draft.
    if (m_c.note->toPlainText().isEmpty() || m_c.envoi->isHidden()) {
        fermer();
        return;
    }
    const QString note = m_c.note->toPlainText();
    const QString enregistrement = NotesServeur::enregistrement(Horloge::maintenant(), m_hote.ata(), m_hote.page(),
                                                                note);
    // The note's text is captured now; the answer compares it with what is held when the send
    // ends.
    const bool parti = m_notes->envoyer(
        m_hote.codeProprietaire(), enregistrement, [this](const QString& etape) { m_c.cadre->setTitle(etape); },
        [this, note](bool fait) {
            // The pending action is taken out whatever the outcome, so a failed send drops it
            // without running it.
            std::function<void()> apres = std::exchange(m_apresEnvoi, {});
            if (!fait)
                return;
            // A note changed while this one went up is another note: it
            // stays to be sent, and the console does not end on it.
            if ((m_prise ? m_c.note->toPlainText() : m_brouillon) != note) {
                if (m_prise)
                    m_c.cadre->setTitle(QStringLiteral("Prendre une note"));
                return;
            }
            fermer();
            // Posted to the window's event loop, so it runs after this answer returns and the
            // frame is put away.
            if (apres && m_fenetre)
                QTimer::singleShot(0, m_fenetre, std::move(apres));
        });
    if (!parti) {
        m_apresEnvoi = {};
        Dialogues::courant().bip();
    }
}

bool CadreNote::laisserFinir(std::function<void()> finir)
{
    // Typed text in the pad or a kept draft counts as pending; with neither, true lets the caller
    // go on.
    const bool enCours = m_prise && !m_c.note->toPlainText().isEmpty();
    if (!enCours && m_brouillon.isEmpty())
        return true;
    switch (Dialogues::courant().message(
        m_fenetre, QStringLiteral("La note en cours n'a pas été envoyée. L'envoyer ?"),
        QStringLiteral("Note non envoyée"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNonAnnuler,
        Dialogues::Reponse::Oui)) {
    case Dialogues::Reponse::Non:
        m_brouillon.clear();
        m_prise = false;
        m_c.note->clear();
        return true;
    // A kept draft is first brought back into the pad; finir then waits for a successful send, and
    // false stops the caller, as Cancel does.
    case Dialogues::Reponse::Oui:
        if (!enCours)
            inserer();
        m_apresEnvoi = std::move(finir);
        envoyer();
        return false;
    default: return false;
    }
}

void CadreNote::fermer()
{
    m_brouillon.clear();
    ranger();
}

void CadreNote::ranger()
{
    // Unlike fermer, the draft is kept, so a pad put away or a verification can give it back
    // later.
    m_prise = false;
    m_verification = false;
    m_c.note->clear();
    m_c.note->setReadOnly(false);
    m_c.note->hide();
    m_c.image->show();
    m_c.cadre->setTitle(QStringLiteral("Prochaine vue"));
    m_c.envoi->hide();
    m_c.texte->setFocus(Qt::OtherFocusReason);
    m_hote.retourTexte();
}

void CadreNote::effacer()
{
    if (m_notes->occupe()) {
        Dialogues::courant().bip();
        return;
    }
    if (Dialogues::courant().message(m_fenetre,
                                     QStringLiteral("Etes-vous sûr de vouloir purger toutes les notes de ")
                                         + m_hote.nomUtilisateur() + QStringLiteral(" ???"),
                                     QStringLiteral("Attention"), Dialogues::Icone::Question,
                                     Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
        != Dialogues::Reponse::Oui)
        return;
    m_notes->effacer(
        m_hote.codeProprietaire(), Horloge::aujourdhui(),
        [this](const QString& ligne) { m_c.texte->setPlainText(ligne); }, [this] { m_hote.reprendreSuivi(); });
}

void CadreNote::voir()
{
    if (m_notes->occupe()) {
        Dialogues::courant().bip();
        return;
    }
    m_hote.arreterSuivi();
    m_c.texte->clear();
    QString site;
    // Without a site the following stays stopped and the text area empty.
    if (!m_hote.site(site))
        return;
    // A site that could not be read leaves nothing to keep on show: the
    // following goes on at once.
    m_notes->voir(
        site, m_hote.codeProprietaire(), [this](const QString& texte) { m_hote.montrerNotes(texte); },
        [this](bool joint) {
            if (!joint)
                m_hote.retourTexte();
        });
}

void CadreNote::montrerVerification()
{
    // Typed text is saved as the draft before the pad is cleared to show the update.
    if (m_prise)
        m_brouillon = m_c.note->toPlainText();
    m_prise = false;
    m_verification = true;
    m_c.cadre->show();
    m_c.cadre->setTitle(QStringLiteral("Mise à Jour Base de données."));
    m_c.note->clear();
    m_c.note->setReadOnly(true);
    m_c.note->show();
    m_c.image->hide();
    m_c.envoi->hide();
}

void CadreNote::resultatVerification(const QString& texte)
{
    // A note taken since is not overwritten; the result goes to a message box instead.
    if (m_prise) {
        Dialogues::courant().message(m_fenetre, texte, QStringLiteral("Mise à jour"), Dialogues::Icone::Information);
        return;
    }
    m_c.note->setPlainText(texte);
}

bool CadreNote::eventFilter(QObject* objet, QEvent* evenement)
{
    // The pad put away while a note is taken (the view changed): what was
    // typed is kept for the next "Insérer une note".
    if (objet == m_c.note && evenement->type() == QEvent::Hide && m_prise && m_c.note->isHidden()) {
        m_brouillon = m_c.note->toPlainText();
        m_prise = false;
    }
    return QObject::eventFilter(objet, evenement);
}
