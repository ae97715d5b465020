#include "CadreNote.h"

#include "Dialogues.h"
#include "Horloge.h"
#include "NotesServeur.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

CadreNote::CadreNote(Controles controles, Hote hote, std::unique_ptr<NotesServeur> notes, QWidget* fenetre)
    : QObject(fenetre)
    , m_c(controles)
    , m_hote(std::move(hote))
    , m_notes(std::move(notes))
    , m_fenetre(fenetre)
{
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
    m_c.note->clear();
    m_c.note->show();
    m_c.image->hide();
    m_c.envoi->show();
    m_c.note->setFocus(Qt::OtherFocusReason);
}

void CadreNote::envoyer()
{
    if (m_c.note->toPlainText().isEmpty() || m_c.envoi->isHidden()) {
        fermer();
        return;
    }
    const QString enregistrement = NotesServeur::enregistrement(Horloge::maintenant(), m_hote.ata(), m_hote.page(),
                                                                m_c.note->toPlainText());
    const bool parti = m_notes->envoyer(
        m_hote.codeProprietaire(), enregistrement, [this](const QString& etape) { m_c.cadre->setTitle(etape); },
        [this](bool fait) {
            if (fait)
                fermer();
        });
    if (!parti)
        Dialogues::courant().bip();
}

void CadreNote::fermer()
{
    m_c.note->clear();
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
    if (!m_hote.site(site))
        return;
    m_notes->voir(site, m_hote.codeProprietaire(), [this](const QString& texte) { m_hote.montrerNotes(texte); }, {});
}
