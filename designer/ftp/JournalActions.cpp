#include "JournalActions.h"
#include "CouleurBGR.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

JournalActions::JournalActions(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // Read-only, the log still lets the author click, select and copy.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

std::optional<QColor> JournalActions::couleur(const QString& code)
{
    if (code == u"BF")
        return CouleurBGR::versQColor(0x400000);
    if (code == u"Ve")
        return CouleurBGR::versQColor(0x4000);
    if (code == u"Ro")
        return CouleurBGR::versQColor(0xFF);
    if (code == u"Am")
        return CouleurBGR::versQColor(0x80FF);
    if (code == u"Pi")
        return CouleurBGR::versQColor(0xFF00FF);
    return std::nullopt;
}

void JournalActions::EcritJournal(const QString& texte, const QString& code)
{
    // A cursor of its own at the end: the author's caret or selection is
    // never written over.
    QTextCursor fin(document());
    fin.movePosition(QTextCursor::End);
    QTextCharFormat format = fin.charFormat();
    if (const auto c = couleur(code))
        format.setForeground(*c);
    // One line: no line end of the caller's may split it.
    QString ligne = texte;
    ligne.replace(u'\r', u' ').replace(u'\n', u' ');
    fin.insertText(ligne + u'\n', format);

    // The caret goes to the end, so that the last line is in view.
    setTextCursor(fin);
    ensureCursorVisible();
}

QList<JournalActions::Ligne> JournalActions::lignes() const
{
    QList<Ligne> l;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        if (!b.next().isValid() && b.text().isEmpty())
            break;
        QColor c = palette().color(QPalette::Text);
        const QTextBlock::iterator i = b.begin();
        if (!i.atEnd() && i.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
            c = i.fragment().charFormat().foreground().color();
        l.append({b.text(), c});
    }
    return l;
}

void JournalActions::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    evenement->accept();
    clear();
    // The next line starts afresh, in the default colour unless it names one.
    setCurrentCharFormat(QTextCharFormat());
}
