#include "Quitter.h"
#include "Bip.h"
#include "MonLatte.h"
#include "SortieSauvegarde.h"
#include "Twips.h"
#include "Variables.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

Quitter::Quitter(MonLatte& m)
    : FenetreLecteur(m, QStringLiteral("Quitter"), false, true)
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
    Command1 = new QPushButton(QStringLiteral("Go..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Go..."));
    Command1->setDefault(true);
    colonne->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &Quitter::Command1_Click);
    resize(Twips::versPixels(QSize(6315, 4965)));

    Bip(3);
    // Leaving while keeping the page needs a course to keep.
    Option2->setEnabled(!m.Chemin.isEmpty());
    Check3->setChecked(Variables::GardeFocus);
    Check4->setChecked(Variables::ImageWeb);
    Check5->setChecked(Variables::JouerSons);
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
    m_principale.Timer1->start();
    Variables::GardeFocus = Check3->isChecked();
    Variables::ImageWeb = Check4->isChecked();
    Variables::JouerSons = Check5->isChecked();
    if (Option2->isChecked() && Option2->isEnabled())
        SortieSauvegarde(m_principale, *this);
    else
        close();
}
