/*
 * Builds the row of four buttons under the line box and wires each one to its action. The box, the
 * context function and the main window are held from construction; "E&xecute" asks the context
 * afresh at each click and hands it to ExecuteLigne. Widening swaps the box out of its layout for
 * an empty placeholder of the same height and floats it over the window. The "Agrandi"/"Réduit"
 * caption records which state the box is in, and the placeholder is only undone when it exists.
 */
#include "OutilsLigne.h"
#include "FormChemin.h"
#include "Twips.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString())
{
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}
}

OutilsLigne::OutilsLigne(QLineEdit* text1, std::function<ContexteLigne()> contexte, QWidget* principale)
    : m_text1(text1)
    , m_contexte(std::move(contexte))
    , m_principale(principale)
{
    auto* command10 = bouton(QStringLiteral("Command10"), QStringLiteral("E&xecute"),
                             QStringLiteral("Lance ce programme (si c'en est un ?)"));
    m_command11 = bouton(QStringLiteral("Command11"), QStringLiteral("Agrandi"));
    auto* command12 = bouton(QStringLiteral("Command12"), QStringLiteral("Coller"));
    auto* rechCh = bouton(QStringLiteral("BoutonRechCh"), QStringLiteral("Fichier"),
                          QStringLiteral("Pour trouver le chemin d'un fichier ou d'un programme qui doit se lancer "
                                         "automatiquement."));
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {command10, m_command11, command12, rechCh})
        ligne->addWidget(b);
    // m_principale is a QPointer, so once the main window is destroyed it reads null and the run
    // falls back on this widget's own window.
    connect(command10, &QPushButton::clicked, this,
            [this] { ExecuteLigne::executer(m_contexte(), m_principale ? m_principale.data() : window()); });
    connect(m_command11, &QPushButton::clicked, this, &OutilsLigne::agrandit);
    connect(command12, &QPushButton::clicked, this, &OutilsLigne::colle);
    connect(rechCh, &QPushButton::clicked, this, &OutilsLigne::chercheChemin);
}

void OutilsLigne::agrandit()
{
    QWidget* hote = m_text1->parentWidget();
    QLayout* disposition = hote ? hote->layout() : nullptr;
    if (!disposition)
        return;
    // The caption is the only record of the state: "Réduit" means the box is widened now.
    if (m_command11->text() == QStringLiteral("Réduit")) {
        // Back to its place in the layout.
        if (m_place) {
            // replaceWidget returns the layout item that held the placeholder; deleting that item
            // does not delete the widget, hence the separate delete.
            delete disposition->replaceWidget(m_place, m_text1);
            delete m_place;
            m_place = nullptr;
        }
        m_command11->setText(QStringLiteral("Agrandi"));
        return;
    }
    const QRect ici = m_text1->geometry();
    // The fixed-height placeholder keeps the line's height in the layout, so the widgets around it
    // stay put while the box floats.
    m_place = new QWidget(hote);
    m_place->setFixedHeight(ici.height());
    delete disposition->replaceWidget(m_text1, m_place);
    // Over the window, at the widened place's left and width, on the same line.
    const QWidget* fenetre = m_text1->window();
    // GaucheAgrandie is an x in the window, in twips; mapping it from the window into the host
    // gives the x that setGeometry needs, since the box is a child of the host.
    const int gauche = hote->mapFrom(fenetre, QPoint(Twips::versPixels(GaucheAgrandie), 0)).x();
    m_text1->setGeometry(gauche, ici.y(), Twips::versPixels(LargeurAgrandie), ici.height());
    m_text1->raise();
    m_text1->show();
    m_command11->setText(QStringLiteral("Réduit"));
}

void OutilsLigne::colle()
{
    // A blank is appended even when the box is empty, so the result then starts with a space.
    m_text1->setText(m_text1->text() + u' ' + QGuiApplication::clipboard()->text());
}

void OutilsLigne::chercheChemin()
{
    // The finder is created with the main window as parent and is not kept here.
    if (m_principale)
        m_principale->hide();
    (new FormChemin(m_principale))->charger();
}
