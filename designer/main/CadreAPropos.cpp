/*
 * Builds the About frame from wrapped labels in a grid, hidden at start, and switches it over the
 * view picture it covers. bascule() refreshes the icon, version and date on each call. It then
 * either lays the frame on the view's exact rectangle and hides the view, or calls ferme(), which
 * reverses that. Every label has the frame as its event filter, so a press on any of them, or on
 * the frame itself, closes it; a press on Label16 first opens the settings tool. The version comes
 * from build macros and the date from the program file's modification time.
 */
#include "CadreAPropos.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "LanceOutil.h"
#include "LocaleSysteme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#ifndef DUZOVODORIDU_VERSION_MAJEURE
// When the build gives no version, the three parts fall back to zero and the frame reads "Version
// 0.0.0".
#define DUZOVODORIDU_VERSION_MAJEURE 0
#define DUZOVODORIDU_VERSION_MINEURE 0
#define DUZOVODORIDU_VERSION_REVISION 0
#endif

CadreAPropos::CadreAPropos(QWidget* vue, QWidget* parent)
    : QGroupBox(QStringLiteral("A Propos de l'Duzovodoridu de cours... "), parent)
    , m_vue(vue)
{
    setObjectName(QStringLiteral("APRopo"));
    setAutoFillBackground(true);
    auto* grille = new QGridLayout(this);
    // Each label sends its events through eventFilter, which is what lets a click on it close the
    // frame.
    const auto etiquette = [this](const QString& nom, const QString& texte) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(nom);
        l->setWordWrap(true);
        l->installEventFilter(this);
        return l;
    };
    QLabel* titre = etiquette(QStringLiteral("LabAP(0)"), QStringLiteral("Duzovodoridu de cours projetés..."));
    QFont grand = titre->font();
    grand.setPointSize(grand.pointSize() + 6);
    grand.setBold(true);
    titre->setFont(grand);
    QLabel* auteur = etiquette(QStringLiteral("LabAP(1)"),
                               QStringLiteral("Pour toute information s'adresser à l'auteur du programme: Meryc VELIN"));
    QLabel* compagnie = etiquette(QStringLiteral("LabAP(2)"), QStringLiteral("Volantis"));
    // The date and version labels start empty; bascule() fills them each time it runs.
    m_date = etiquette(QStringLiteral("LabAP(3)"), QString());
    m_labelVersion = etiquette(QStringLiteral("LabelVersion"), QString());
    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setFixedSize(48, 48);
    m_label16 = new QLabel(QStringLiteral("Configuration avancée"), this);
    m_label16->setObjectName(QStringLiteral("Label16"));
    QFont lien = m_label16->font();
    lien.setUnderline(true);
    m_label16->setFont(lien);
    QPalette bleu = m_label16->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    m_label16->setPalette(bleu);
    m_label16->setCursor(Qt::PointingHandCursor);
    m_label16->installEventFilter(this);
    grille->addWidget(m_image1, 0, 0, 2, 1, Qt::AlignTop);
    grille->addWidget(titre, 0, 1);
    grille->addWidget(compagnie, 1, 1);
    grille->addWidget(auteur, 2, 0, 1, 2);
    grille->addWidget(m_date, 3, 0, 1, 2);
    grille->addWidget(m_labelVersion, 4, 0, 1, 2);
    grille->addWidget(m_label16, 5, 0, 1, 2);
    grille->setRowStretch(6, 1);
    hide();
}

QString CadreAPropos::texteVersion(int majeure, int mineure, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(majeure).arg(mineure).arg(revision);
}

QString CadreAPropos::versionProgramme()
{
    return texteVersion(DUZOVODORIDU_VERSION_MAJEURE, DUZOVODORIDU_VERSION_MINEURE, DUZOVODORIDU_VERSION_REVISION);
}

QString CadreAPropos::dateProgramme()
{
    // The designer's own program file in the program folder comes first; when it is absent the
    // running binary's file is used, and when neither exists the date is empty.
    QFileInfo programme(versNatif(DossierProgramme::fichier(QStringLiteral("Duzovodoridu.exe"))));
    if (!programme.exists())
        programme = QFileInfo(QCoreApplication::applicationFilePath());
    if (!programme.exists())
        return QString();
    return LocaleSysteme::dateMotif(programme.lastModified().date(), QStringLiteral("dd mmmm yyyy"));
}

void CadreAPropos::bascule()
{
    m_image1->setPixmap(window()->windowIcon().pixmap(48, 48));
    m_labelVersion->setText(versionProgramme());
    m_date->setText(dateProgramme());
    if (isHidden()) {
        // The view's origin is mapped into the parent's coordinates, so the frame takes the view's
        // place and size even when the view sits deeper in the widget tree.
        setGeometry(QRect(m_vue->mapTo(parentWidget(), QPoint(0, 0)), m_vue->size()));
        show();
        raise();
        m_vue->hide();
    } else {
        ferme();
    }
}

void CadreAPropos::ferme()
{
    hide();
    m_vue->show();
}

void CadreAPropos::ouvreRegistre()
{
    // The tool is picked by the label's name, and the frame closes once LanceOutil returns.
    LanceOutil(QStringLiteral("Label16"), window());
    ferme();
}

bool CadreAPropos::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress) {
        if (objet == m_label16)
            ouvreRegistre();
        else
            ferme();
        // The press is consumed here, so the label itself does nothing more with it.
        return true;
    }
    return QGroupBox::eventFilter(objet, evenement);
}

void CadreAPropos::mousePressEvent(QMouseEvent* evenement)
{
    // Accepting keeps the press from going on to the frame's parent.
    evenement->accept();
    ferme();
}
