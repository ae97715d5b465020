/*
 * Reads the protected owner code from the settings store (section Secu, key Code, under the
 * application given at construction). It also decides, after a click on the protection box, what
 * the box and the code box show and what is written.
 */
#include "ProtectionBase.h"
#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"

namespace {
const QString section = QStringLiteral("Secu");
const QString cle = QStringLiteral("Code");
}

ProtectionBase::ProtectionBase(const QString& application)
    : m_application(application)
{
}

QString ProtectionBase::code() const
{
    return ReglagesRegistre::courant().LitReglage(m_application, section, cle);
}

ProtectionBase::Issue ProtectionBase::appliquer(bool coche, const QString& saisi, const QString& codeActif)
{
    Issue issue;
    issue.coche = coche;
    issue.code = LocaleSysteme::majuscules(saisi);
    // Clearing the box writes an empty value, which code() then reads back as no code. The code
    // box is emptied whether or not the write succeeded.
    if (!coche) {
        issue.stocke = ReglagesRegistre::courant().EcritReglage(m_application, section, cle, QString());
        issue.message = issue.stocke ? Message::PlusSecurisee : Message::Echec;
        issue.code.clear();
        return issue;
    }
    // An empty code unticks the box without a write or a message.
    if (issue.code.isEmpty()) {
        issue.coche = false;
    } else if (issue.code.compare(codeActif, Qt::CaseInsensitive) == 0) {
        issue.stocke = ReglagesRegistre::courant().EcritReglage(m_application, section, cle, issue.code);
        issue.message = issue.stocke ? Message::Securisee : Message::Echec;
    } else if (issue.code.size() == 3) {
        issue.message = Message::AutreBase;
        issue.coche = false;
        issue.code.clear();
    }
    return issue;
}
