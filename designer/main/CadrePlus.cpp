#include "CadrePlus.h"
#include "LanceOutil.h"
#include "LanceOutilsEntretien.h"
#include "Organisate.h"
#include "Twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {
const QString bulleMontre = QStringLiteral("Affiche les boutons rarement utilisés");
const QString bulleCache = QStringLiteral("Cache ces boutons");
}

CadrePlus::CadrePlus(Organisate* fenetre, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Plus"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    QStyle* style = QApplication::style();
    m_image6[0] = style->standardIcon(QStyle::SP_TitleBarShadeButton);
    m_image6[1] = style->standardIcon(QStyle::SP_TitleBarUnshadeButton);

    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(4, 4, 4, 4);
    const auto bouton = [&](const QString& nom, const QString& texte, const QString& bulle,
                            QStyle::StandardPixmap image) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setToolTip(bulle);
        b->setIcon(style->standardIcon(image));
        connect(b, &QPushButton::clicked, fenetre, [fenetre, nom] { LanceOutil(nom, fenetre); });
        ligne->addWidget(b);
        return b;
    };
    bouton(QStringLiteral("Ormo"), QStringLiteral("ORMO"),
           QStringLiteral("Permet de récupérer les vues affichées par le logiciel ORMO."),
           QStyle::SP_FileDialogDetailedView);
    ligne->addLayout(BoutonsEntretien(fenetre));
    bouton(QStringLiteral("Maj"), QStringLiteral("Mise à jour"),
           QStringLiteral("Pour les mises à jour entre disque dur, disquette Zip ou réseau."),
           QStyle::SP_DriveHDIcon);
    bouton(QStringLiteral("Command15"), QStringLiteral("Aperçu (Imprim)"),
           QStringLiteral("Pour Afficher un apercu du déroulé de cours."), QStyle::SP_FileDialogContentsView);
    // These three wait for an open course.
    bouton(QStringLiteral("Command16"), QStringLiteral("Imprim Vues"),
           QStringLiteral("Pour imprimer une ou plusieurs vues."), QStyle::SP_DesktopIcon)
        ->setEnabled(false);
    bouton(QStringLiteral("CLivreduMaitre"), QStringLiteral("Livre du maître"),
           QStringLiteral("Impression du livre du maître"), QStyle::SP_FileDialogInfoView)
        ->setEnabled(false);
    bouton(QStringLiteral("Command13"), QStringLiteral("Imprim Déroulé"),
           QStringLiteral("Imprimer le déroulé de ce cours"), QStyle::SP_FileIcon)
        ->setEnabled(false);
    adjustSize();
    move(Twips::versPixels(QPoint(120, 5400)));
    hide();

    m_command22 = new QPushButton;
    m_command22->setObjectName(QStringLiteral("Command22"));
    m_command22->setToolTip(bulleMontre);
    m_command22->setIcon(m_image6[1]);
    connect(m_command22, &QPushButton::clicked, this, &CadrePlus::bascule);

    // The box that takes the focus away from every visible control.
    m_dummy = new QLineEdit(parent);
    m_dummy->setObjectName(QStringLiteral("dummy"));
    m_dummy->setGeometry(-2000, -2000, 20, 20);
}

void CadrePlus::bascule()
{
    const bool montre = isHidden();
    setVisible(montre);
    if (montre)
        raise();
    m_command22->setToolTip(montre ? bulleCache : bulleMontre);
    m_command22->setIcon(m_image6[montre ? 0 : 1]);
    m_dummy->setFocus();
}
