/*
 * Assembles the transfer progress frame at fixed twip positions and starts it hidden. Each update
 * goes to ProgressionTransfert for the counts-and-speed line and to the bar, and a click on
 * "Annuler" only emits the annulation signal for the running transfer to act on.
 */
#include "CadreProgression.h"
#include "BarreTransfert.h"
#include "ProgressionTransfert.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

CadreProgression::CadreProgression(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    resize(Twips::versPixels(QSize(4680, 1005)));
    auto* titre = new QLabel(QStringLiteral("Déplacement des fichiers"), this);
    titre->setObjectName(QStringLiteral("Label3"));
    titre->setGeometry(Twips::versPixels(120, 0, 3000, 285));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("Command5"));
    annuler->setGeometry(Twips::versPixels(3480, 0, 1080, 315));
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    // Plain text, so a file name is shown as written, even one that looks like markup.
    m_label2->setTextFormat(Qt::PlainText); // the names of the files moved
    m_label2->setAlignment(Qt::AlignCenter);
    m_label2->setGeometry(Twips::versPixels(120, 345, 4335, 285));
    m_pprog = new BarreTransfert(this);
    m_pprog->setObjectName(QStringLiteral("Pprog"));
    m_pprog->setGeometry(Twips::versPixels(120, 660, 4335, 270));
    // Nothing is stopped here; the listener of annulation decides.
    connect(annuler, &QPushButton::clicked, this, &CadreProgression::annulation);
    hide();
}

void CadreProgression::EffaceProgression()
{
    m_pprog->effacer();
    m_label2->clear();
}

void CadreProgression::AfficheProgression(double fait, int total, double octets, double ecoule)
{
    // When ProgressionTransfert gives no line, the label keeps its text, while the bar is still
    // updated.
    if (const auto ligne = ProgressionTransfert::ligne(fait, total, octets, ecoule))
        m_label2->setText(*ligne);
    m_pprog->afficher(fait, total);
}
