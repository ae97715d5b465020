#include "PanneauTexte.h"
#include "LecteurRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {
const QString PoliceTexte = QStringLiteral("Microsoft Sans Serif");
}

PanneauTexte::PanneauTexte(QTextEdit* panneau, QObject* parent)
    : QObject(parent)
    , m_panneau(panneau)
{
}

PanneauTexte::~PanneauTexte() = default;

void PanneauTexte::vider()
{
    m_panneau->clear();
    m_panneau->moveCursor(QTextCursor::Start);
    QTextCharFormat f;
    f.setFontFamilies({PoliceTexte});
    const double taille = m_taillePolice + TailleBase;
    if (taille >= TailleMin && taille <= TailleMax)
        f.setFontPointSize(taille);
    m_panneau->setCurrentCharFormat(f);
}

void PanneauTexte::afficherAvis(const QString& avis)
{
    vider();
    m_panneau->insertPlainText(avis);
    m_panneau->document()->setModified(false);
}

void PanneauTexte::charger(const std::optional<QVariant>& texte)
{
    vider();
    if (!texte)
        return;
    if (!texte->isNull())
        LecteurRtf::charger(m_panneau->document(), texte->toString());

    // The index of the last line as the panel lays the text out.
    std::unique_ptr<QTextDocument> copie(m_panneau->document()->clone());
    copie->setTextWidth(std::max(1, m_panneau->width() - 2 * m_panneau->frameWidth()));
    copie->documentLayout()->documentSize();
    int lignes = 0;
    for (QTextBlock b = copie->begin(); b.isValid(); b = b.next())
        lignes += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    m_derniereLigne = std::max(0, lignes - 1);
    m_panneau->document()->setModified(false);
}

bool PanneauTexte::ajuster()
{
    m_panneau->hide();
    int reduction = 0;
    if (m_derniereLigne > 20)
        reduction = int(std::nearbyint(m_derniereLigne / 5.0));
    QTextDocument* doc = m_panneau->document();
    const double parDefaut = doc->defaultFont().pointSizeF();
    struct Morceau {
        int debut, longueur;
        double taille;
    };
    QList<Morceau> morceaux;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const double t = f.charFormat().fontPointSize();
            morceaux.append({f.position(), f.length(), t > 0 ? t : parDefaut});
        }
    QTextCursor curseur(doc);
    curseur.beginEditBlock();
    bool accepte = true;
    for (const Morceau& m : morceaux) {
        const double taille = m.taille + m_taillePolice - reduction;
        if (taille < TailleMin || taille > TailleMax) {
            accepte = false;
            break;
        }
        curseur.setPosition(m.debut);
        curseur.setPosition(m.debut + m.longueur, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontFamilies({PoliceTexte});
        f.setFontPointSize(taille);
        curseur.mergeCharFormat(f);
    }
    curseur.endEditBlock();
    doc->setModified(false);
    m_ajuste = accepte;
    if (!accepte)
        return false;
    m_panneau->moveCursor(QTextCursor::Start);
    m_panneau->show();
    return true;
}

bool PanneauTexte::aDuTexte() const
{
    return m_panneau->toPlainText().size() >= 2;
}

int PanneauTexte::hauteurDegagee(const QList<QWidget*>& dessus) const
{
    const QRect panneau = m_panneau->geometry();
    int bas = panneau.bottom() + 1;
    if (const QWidget* parent = m_panneau->parentWidget())
        bas = std::min(bas, parent->height());
    for (const QWidget* w : dessus) {
        if (!w || w->isHidden() || w->parentWidget() != m_panneau->parentWidget())
            continue;
        const QRect r = w->geometry();
        if (r.top() > panneau.top() && r.left() <= panneau.right() && r.right() >= panneau.left())
            bas = std::min(bas, r.top());
    }
    return std::max(0, bas - panneau.top());
}

bool PanneauTexte::tient(int hauteur) const
{
    std::unique_ptr<QTextDocument> copie(m_panneau->document()->clone());
    const int bord = 2 * m_panneau->frameWidth();
    copie->setTextWidth(std::max(1, m_panneau->width() - bord));
    return copie->documentLayout()->documentSize().height() <= hauteur - bord;
}

void PanneauTexte::avantFrappe()
{
    QTextDocument* doc = m_panneau->document();
    if (!doc->isModified())
        m_avantFrappe.reset(doc->clone());
}

bool PanneauTexte::apresFrappe()
{
    QTextDocument* doc = m_panneau->document();
    if (!doc->isModified() || !m_avantFrappe)
        return false;
    // The copy kept takes the typed document's place whole (fonts and
    // sizes as fitted); a copy of it stays for the next key.
    QTextDocument* copie = m_avantFrappe->clone(m_panneau);
    const QPointer<QTextDocument> tape(doc);
    m_panneau->setDocument(copie);
    if (tape) // a copy put in before: the panel deletes only its own
        tape->deleteLater();
    copie->setModified(false);
    m_panneau->moveCursor(QTextCursor::Start);
    return true;
}
