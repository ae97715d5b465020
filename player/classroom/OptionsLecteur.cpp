/*
 * Passes the quit dialog's reads and writes on to the player's shared state, controls and course.
 * It keeps the view's cursor in line with the hidden-pointer flag CuR.
 */
#include "OptionsLecteur.h"
#include "BandeauLecteur.h"
#include "ControlesLecteur.h"
#include "EtatLecteur.h"
#include "NavigationCours.h"

#include <QLabel>
#include <QLineEdit>

OptionsLecteur::OptionsLecteur(Liens liens)
    : m_liens(std::move(liens))
{
}

void OptionsLecteur::basculerCurseur()
{
    ControlesLecteur& c = m_liens.controles;
    m_liens.etat.CuR = !m_liens.etat.CuR;
    // After each toggle the keyboard focus goes back to Text2.
    c.Vue->setCursor(m_liens.etat.CuR ? c.IconE : c.ICOFlec);
    c.Text2->setFocus();
}

void OptionsLecteur::montrerPointeur()
{
    // Shows ICOFlec whatever CuR holds; while CuR is set, tic hides it again at the next tick.
    m_liens.controles.Vue->setCursor(m_liens.controles.ICOFlec);
}

void OptionsLecteur::tic()
{
    if (m_liens.etat.CuR)
        m_liens.controles.Vue->setCursor(m_liens.controles.IconE);
}

bool OptionsLecteur::photosAffichees() const
{
    return m_liens.etat.AfPhoto;
}

void OptionsLecteur::definirPhotos(bool affichees)
{
    m_liens.etat.AfPhoto = affichees;
}

const QString& OptionsLecteur::cheminVues() const
{
    return m_liens.cours.chemin();
}

QCursor OptionsLecteur::pointeurVue() const
{
    return m_liens.controles.ICOFlec;
}

void OptionsLecteur::definirPointeurVue(const QCursor& pointeur)
{
    ControlesLecteur& c = m_liens.controles;
    c.ICOFlec = pointeur;
    // The new pointer shows at once only when the pointer is not hidden; otherwise it appears at
    // the next montrerPointeur.
    c.Vue->setCursor(m_liens.etat.CuR ? c.IconE : c.ICOFlec);
}

bool OptionsLecteur::stagiairesAllumes() const
{
    return m_liens.etat.StagiaireON;
}

void OptionsLecteur::definirStagiaires(bool allumes)
{
    m_liens.etat.StagiaireON = allumes;
}

QString OptionsLecteur::pageAffichee() const
{
    // Reads the page straight from the strip's Page label.
    return m_liens.controles.bandeau->Page->text();
}
