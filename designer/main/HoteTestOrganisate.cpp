#include "HoteTestOrganisate.h"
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
}

void HoteTestOrganisate::tester(Organisate* fenetre)
{
    if (!fenetre)
        return;
    auto* hote = fenetre->findChild<HoteTestOrganisate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!hote)
        hote = new HoteTestOrganisate(fenetre);
    if (hote->m_test->enCours()) {
        hote->m_test->tester(); // refused inside itself
        return;
    }
    const QPointer<Organisate> vivante(fenetre);
    fenetre->TestEnRoute = true;
    hote->m_test->tester();
    if (vivante)
        vivante->TestEnRoute = false;
}

int HoteTestOrganisate::nombreLignes() const
{
    return m_fenetre ? int(m_fenetre->editeur().entrees().size()) : 0;
}

QString HoteTestOrganisate::ligne(int index) const
{
    return m_fenetre ? m_fenetre->editeur().entrees().value(index) : QString();
}

HoteTestDeroule::Echecs HoteTestOrganisate::afficher(int index)
{
    Echecs echecs;
    if (!m_fenetre)
        return echecs;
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
    // The display loads the line's picture; none shown is a failure.
    echecs.image = m_fenetre && m_fenetre->imageVue().isNull();
    return echecs;
}

QString HoteTestOrganisate::texteLigne() const
{
    // The display puts the selected line into the editing box.
    return m_fenetre ? m_fenetre->editeur().ligneSelectionnee() : QString();
}

QString HoteTestOrganisate::dossierVues() const
{
    return m_fenetre ? m_fenetre->editeur().chemin() : QString();
}

QString HoteTestOrganisate::dossierCours() const
{
    // The main window's own list, not one of a tool window it owns.
    const QWidget* centre = m_fenetre ? m_fenetre->centralWidget() : nullptr;
    const auto* file1 = centre ? centre->findChild<ListeFichiers*>(QStringLiteral("File1")) : nullptr;
    return file1 ? file1->chemin() : QString();
}

QWidget* HoteTestOrganisate::fenetre() const
{
    return m_fenetre;
}
