/*
 * Small factories for the main window's controls. Each one sets the object name the window later
 * looks up, and none connects a signal. cadreConfirmation combines them into a group box and hands
 * back the text box and both buttons through reference parameters, so the caller can wire them.
 */
#include "ControlesOrganisate.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ControlesOrganisate {

QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}

QLabel* etiquette(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    return l;
}

void fond(QWidget* w, const QColor& couleur)
{
    // Both roles are set: text boxes and lists paint their background from Base, labels and frames
    // from Window. Auto-fill makes the widget paint that background at all.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QHBoxLayout* enLigne(std::initializer_list<QWidget*> widgets)
{
    auto* ligne = new QHBoxLayout;
    for (QWidget* w : widgets)
        ligne->addWidget(w);
    return ligne;
}

QGroupBox* cadreConfirmation(const NomsCadre& noms, QLineEdit*& boite, QPushButton*& confirmation,
                             QPushButton*& abandon)
{
    auto* cadre = new QGroupBox(noms.titre);
    cadre->setObjectName(noms.cadre);
    auto* colonne = new QVBoxLayout(cadre);
    boite = new QLineEdit;
    boite->setObjectName(noms.boite);
    confirmation = bouton(noms.confirmation, QStringLiteral("Confirmation"));
    abandon = bouton(noms.abandon, QStringLiteral("&Abandon"));
    colonne->addWidget(boite);
    // The note goes on two lines rather than lose its end in a narrow frame.
    QLabel* note = etiquette(noms.etiquette, noms.note);
    note->setWordWrap(true);
    colonne->addWidget(note);
    colonne->addLayout(enLigne({confirmation, abandon}));
    cadre->hide();
    return cadre;
}

}
