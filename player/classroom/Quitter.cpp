#include "Quitter.h"
#include "Bip.h"
#include "IconesLecteur.h"
#include "HoteFenetres.h"
#include "ReglagesVuzaz.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

Quitter::Quitter(HoteFenetres& m, ReglagesVuzaz& reglages, bool coursOuvert, bool stagiaires, Sortie sortie)
    : FenetreLecteur(m, QStringLiteral("Quitter"), false, true)
    , m_reglages(reglages)
    , m_sortie(std::move(sortie))
{
    setWindowTitle(QStringLiteral("Configuration, Sortie..."));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* colonne = new QVBoxLayout(this);
    auto bouton = [&](QRadioButton*& b, const char* nom, const QString& texte, const QString& bulle) {
        b = new QRadioButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setToolTip(bulle);
        colonne->addWidget(b);
    };
    auto coche = [&](QCheckBox*& c, const char* nom, const QString& texte) {
        c = new QCheckBox(texte, this);
        c->setObjectName(QString::fromLatin1(nom));
        colonne->addWidget(c);
    };
    bouton(Option2, "Option2", QStringLiteral("Quitter en &Conservant la page en memoire."), QStringLiteral("Bye bye..."));
    bouton(Option3, "Option3", QStringLiteral("&Revenir au programme"), QStringLiteral("Ben faut savoir..."));
    coche(Check3, "Check3", QStringLiteral("Forcer le programme à garder le focus."));
    coche(Check4, "Check4", QStringLiteral("Chercher l'image sur le web si absente en local."));
    coche(Check5, "Check5", QStringLiteral("Jouer les sons."));
    coche(Check2, "Check2", QStringLiteral("Activer"));
    Command1 = new QPushButton(QStringLiteral("Go..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Go..."));
    Command1->setDefault(true);
    colonne->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &Quitter::Command1_Click);
    resize(Twips::versPixels(QSize(6315, 4965)));

    // The trainee screens' panel, out of sight until key S brings it.
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setAutoFillBackground(true);
    QPalette blanc = Frame3->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    Frame3->setPalette(blanc);
    Frame3->setGeometry(Twips::versPixels(10000, -555, 7020, 5805));
    Image2 = new QLabel(Frame3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(Twips::versPixels(1470, 1050, 3510, 3510));
    Image2->setPixmap(IconesLecteur::stagiaires(Image2->width()));
    // The red cross over the picture, one line each way.
    const QRect croix = Twips::versPixels(1470, 1050, 3510, 3510);
    auto ligne = [&](QLabel*& l, const char* nom, bool montante) {
        QPixmap p(croix.size());
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(255, 0, 0), 3));
        if (montante)
            g.drawLine(0, p.height() - 1, p.width() - 1, 0);
        else
            g.drawLine(0, 0, p.width() - 1, p.height() - 1);
        g.end();
        l = new QLabel(Frame3);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(croix);
        l->setPixmap(p);
    };
    ligne(Line1, "Line1", true);
    ligne(Line2, "Line2", false);

    Bip(m_reglages, 3);
    // Leaving while keeping the page needs a course to keep.
    Option2->setEnabled(coursOuvert);
    Check3->setChecked(m_reglages.gardeFocus);
    Check4->setChecked(m_reglages.imageWeb);
    Check5->setChecked(m_reglages.jouerSons);
    Check2->setChecked(stagiaires);
    (Option2->isEnabled() ? Option2 : Option3)->setChecked(true);
}

void Quitter::montrer()
{
    show();
    raise();
    activateWindow();
    QCoreApplication::processEvents();
    Command1->setFocus();
}

void Quitter::Command1_Click()
{
    m_principale.relancerMenage();
    m_reglages.gardeFocus = Check3->isChecked();
    m_reglages.imageWeb = Check4->isChecked();
    m_reglages.jouerSons = Check5->isChecked();
    if (Option2->isChecked() && Option2->isEnabled())
        m_sortie(*this);
    else
        close();
}
