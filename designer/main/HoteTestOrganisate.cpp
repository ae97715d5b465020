#include "HoteTestOrganisate.h"
#include "ChargeurImage.h"
#include "EditeurDeroule.h"
#include "ListeFichiers.h"
#include "Organisate.h"
#include "TesteDeroule.h"
#include "TexteVue.h"

HoteTestOrganisate::HoteTestOrganisate(Organisate* fenetre)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_test(new TesteDeroule(*this, this))
{
    // The window closed: the walk ends before its next line.
    connect(fenetre, &Organisate::programmeTermine, m_test, &TesteDeroule::annuler);
}

void HoteTestOrganisate::tester(Organisate* fenetre)
{
    if (!fenetre)
        return;
    auto* hote = fenetre->findChild<HoteTestOrganisate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!hote)
        hote = new HoteTestOrganisate(fenetre);
    hote->m_test->tester();
}

bool HoteTestOrganisate::enRoute(const Organisate* fenetre)
{
    const auto* hote = fenetre ? fenetre->findChild<HoteTestOrganisate*>(QString(), Qt::FindDirectChildrenOnly)
                               : nullptr;
    return hote && hote->m_test->enCours();
}

int HoteTestOrganisate::nombreLignes() const
{
    return int(m_fenetre->editeur().entrees().size());
}

QString HoteTestOrganisate::ligne(int index) const
{
    return m_fenetre->editeur().entrees().value(index);
}

HoteTestDeroule::Echecs HoteTestOrganisate::afficher(int index)
{
    Echecs echecs;
    TexteVue* texte = m_fenetre->findChild<TexteVue*>();
    QMetaObject::Connection lien;
    if (texte) {
        texte->setSilencieux(true);
        lien = connect(texte, &TexteVue::texteCharge, this, [&echecs](const ErreurBase& e) { echecs.texte = e; });
    }
    m_fenetre->List1_Click(index);
    if (texte) {
        disconnect(lien);
        texte->setSilencieux(false);
    }
    // The display decodes the line's picture off the window's thread: a
    // line whose file has no picture's header (missing, refused, no
    // picture) is a failure, told from its header alone.
    echecs.image = ChargeurImage::tailleNaturelle(m_fenetre->cheminImage()).isEmpty();
    return echecs;
}

QString HoteTestOrganisate::texteLigne() const
{
    // The display puts the selected line into the editing box.
    return m_fenetre->editeur().ligneSelectionnee();
}

QString HoteTestOrganisate::dossierVues() const
{
    return m_fenetre->editeur().chemin();
}

QString HoteTestOrganisate::dossierCours() const
{
    // The main window's own list, not one of a tool window it owns.
    const auto* file1 = m_fenetre->centralWidget()->findChild<ListeFichiers*>(QStringLiteral("File1"));
    return file1 ? file1->chemin() : QString();
}

QWidget* HoteTestOrganisate::fenetre() const
{
    return m_fenetre;
}
