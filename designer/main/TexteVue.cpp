/*
 * Sits between the active base and the text editor for one view's text. charger fills the editor
 * from the base and keeps the stored RTF in m_stocke, which aPerdre compares with the editor to
 * decide whether a change would be lost. sauve picks metAJour or ajoute from the base's save mode,
 * and each successful save refreshes m_stocke and emits baseChangee. quitte asks before a change
 * is dropped and reuses sauve. The cleaning pass runs in NettoyageBase; finNettoyage, reached
 * through its termine signal, drops the busy pointer, reports and then runs the stored callback.
 */
#include "TexteVue.h"
#include "BaseActive.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "EditeurTexte.h"
#include "NettoyageBase.h"

#include <QWidget>

namespace {
// Box titles shared by several messages below.
const QString titreBase = QStringLiteral("Base de donnée texte");
const QString titreEndommage = QStringLiteral("Texte endommagé");
}

TexteVue::TexteVue(BaseActive& base, EditeurTexte& texte, QWidget* fenetre, QWidget* liste, QObject* parent)
    : QObject(parent)
    , m_base(base)
    , m_texte(texte)
    , m_fenetre(fenetre)
    , m_liste(liste)
    , m_nettoyage(new NettoyageBase(base.Data1(), this))
{
    // The pass ends later, on its own; this connection is what reaches finNettoyage, which
    // releases the busy pointer that nettoie set.
    connect(m_nettoyage, &NettoyageBase::termine, this, &TexteVue::finNettoyage);
}

TexteVue::~TexteVue() = default;

void TexteVue::charger(const QString& chemin, const QString& fichierSQD, const QString& entree)
{
    Dialogues& d = Dialogues::courant();
    // The previous view's state is reset first, so a failed or oversize load leaves no stale
    // stored text or damage flag for aPerdre and metAJour to act on.
    m_endommage = false;
    m_stocke.reset();
    m_entree = entree;
    // The editor is emptied before the read, so a view whose text is missing or unreadable shows
    // nothing rather than the previous view's text.
    m_texte.charger(QString());
    const BaseActive::Chargement chargement = m_base.ChargeTexte(chemin, fichierSQD, entree);
    // An RTF over BaseTexte::tailleMaxTexte never reaches the editor; with the save mode at
    // Aucune, aPerdre answers false and quitte never asks about it.
    if (chargement.rtf && chargement.rtf->size() > BaseTexte::tailleMaxTexte) {
        // Too long to show or to be saved again: left as it is.
        m_base.setSauvegarde(BaseActive::Sauvegarde::Aucune);
        // The editor shows none of the stored text, so it is marked as not matching the base.
        m_texte.marque(false);
        if (!m_silencieux)
            d.message(m_fenetre,
                      QStringLiteral("Le texte de la vue « %1 » est trop long pour être affiché (%2 caractères, au "
                                     "plus %3) : il reste tel quel dans la base.")
                          .arg(entree)
                          .arg(chargement.rtf->size())
                          .arg(BaseTexte::tailleMaxTexte),
                      titreBase, Dialogues::Icone::Exclamation);
    } else if (chargement.rtf) {
        const LecteurRtf::Bilan bilan = m_texte.charger(*chargement.rtf);
        // m_stocke takes what the editor reports as loaded rather than the bytes read, and aPerdre
        // later compares it with m_texte.rtf().
        m_stocke = m_texte.rtfCharge();
        // A partial read sets m_endommage, so metAJour asks before the part shown overwrites the
        // whole stored text.
        if (!bilan.complet) {
            m_endommage = true;
            if (!m_silencieux)
                d.message(m_fenetre,
                          QStringLiteral("Le texte de la vue « %1 » est endommagé (%2) : il est affiché jusqu'où il a "
                                         "pu être lu. Le texte enregistré reste tel quel tant que vous ne le "
                                         "remplacez pas.")
                              .arg(entree, bilan.anomalie),
                          titreEndommage, Dialogues::Icone::Exclamation);
        }
    } else if (!BaseActive::sansTexte(chargement.erreur) && !m_silencieux) {
        // Reached only when no RTF came and the error is not the no-text case: a view without a
        // row simply shows empty, with no box.
        d.message(
            m_fenetre,
            QStringLiteral("Le texte de la vue « %1 » n'a pas pu être lu.\r\n%2").arg(entree, chargement.erreur.message),
            titreBase, Dialogues::Icone::Exclamation);
    }
    // Emitted on every path, the oversize and silent ones included, so listeners always learn that
    // the load ended.
    Q_EMIT texteCharge(chargement.erreur);
}

void TexteVue::vider()
{
    // Same reset as charger; the save mode set to Aucune below then makes sauve and aPerdre answer
    // false until the next charger.
    m_endommage = false;
    m_stocke.reset();
    m_entree.clear();
    m_texte.charger(QString());
    // No view, nothing to be out of step with.
    m_texte.marque(true);
    m_base.setSauvegarde(BaseActive::Sauvegarde::Aucune);
}

void TexteVue::echec(const ErreurBase& erreur)
{
    // Called by both saves after a failed write, once the busy pointer is already released.
    Dialogues::courant().bip();
    // The reason in the box's text, whole: a title shows only what fits.
    Dialogues::courant().message(m_fenetre, erreur.message, QStringLiteral("Donnée non enregistrée"),
                                 Dialogues::Icone::Critique);
}

bool TexteVue::metAJour(const QString& entree)
{
    // On a damaged text, anything but an explicit Oui (Non is the default) stops the save before
    // the base is touched.
    if (m_endommage
        && Dialogues::courant().message(
               m_fenetre,
               QStringLiteral("Le texte enregistré de la vue « %1 » est endommagé : "
                              "l'enregistrer le remplacera par ce qui en est affiché. Continuer ?")
                   .arg(entree),
               titreEndommage, Dialogues::Icone::Question, Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
               != Dialogues::Reponse::Oui)
        return false;
    // The busy pointer is released before any box, so echec's message never shows under it.
    Sablier sablier;
    const QString rtf = m_texte.rtf();
    const BaseActive::Resultat r = m_base.MetAJourTexte(entree, rtf);
    // When the base had to add a blank to store an empty text, the editor reloads what was
    // actually written.
    if (r.blancAjoute)
        m_texte.charger(r.rtf);
    // A text whose empty form was refused stays marked, as written with a blank.
    m_texte.marque(r.fait && !r.blancAjoute);
    m_liste->setFocus();
    sablier.liberer();
    if (!r.fait) {
        echec(r.erreur);
        return false;
    }
    // After a blank was added, the stored form is what the editor now holds from r.rtf; otherwise
    // it is exactly the RTF just sent.
    m_stocke = r.blancAjoute ? m_texte.rtfCharge() : rtf;
    // The stored text is now whole, so later saves need no question.
    m_endommage = false;
    Q_EMIT baseChangee();
    return true;
}

bool TexteVue::ajoute(const QString& entree)
{
    Sablier sablier;
    const QString rtf = m_texte.rtf();
    const BaseActive::Resultat r = m_base.AjouteTexte(entree, rtf);
    // The base may return an RTF other than the one sent; the editor then shows what came back,
    // even when the add failed.
    if (r.rtf != rtf)
        m_texte.charger(r.rtf);
    sablier.liberer();
    if (!r.fait) {
        // A failed add marks the editor out of step while keeping what the author typed.
        m_texte.marque(false);
        echec(r.erreur);
        return false;
    }
    m_stocke = r.rtf != rtf ? m_texte.rtfCharge() : rtf;
    // The add may create the table first; the author is told its name, from m_base.Ata().
    if (r.tableCreee)
        Dialogues::courant().message(m_fenetre,
                                     QStringLiteral("La Table ") + m_base.Ata() + QStringLiteral(" a été créée"),
                                     QStringLiteral("Information"), Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
    m_texte.marque(true);
    m_liste->setFocus();
    Q_EMIT baseChangee();
    return true;
}

bool TexteVue::sauve(const QString& entree)
{
    // The base's save mode chooses the save; with Aucune nothing is written and false comes back.
    if (m_base.sauvegarde() == BaseActive::Sauvegarde::MiseAJour)
        return metAJour(entree);
    if (m_base.sauvegarde() == BaseActive::Sauvegarde::Ajout)
        return ajoute(entree);
    return false;
}

bool TexteVue::aPerdre() const
{
    // No save mode (no view, or an oversize text) or an unmodified editor: nothing to lose.
    if (m_base.sauvegarde() == BaseActive::Sauvegarde::Aucune || !m_texte.modifie())
        return false;
    // With a stored text the comparison is exact; without one (a view with no row), any non-empty
    // editor counts as a loss.
    return m_stocke ? *m_stocke != m_texte.rtf() : !m_texte.vide();
}

bool TexteVue::enCours(const QString& entree) const
{
    // Needs a loaded view: after vider() m_entree is empty, so no entree matches.
    return !m_entree.isEmpty() && m_entree == entree && aPerdre();
}

bool TexteVue::quitte()
{
    // The question names m_entree, the view last loaded, even when the caller has moved to another
    // entry since.
    const QString& entree = m_entree;
    if (!aPerdre())
        return true;
    switch (Dialogues::courant().message(
        m_fenetre,
        QStringLiteral("Le texte de la vue « %1 » a été modifié et n'est pas enregistré. L'enregistrer ?").arg(entree),
        QStringLiteral("Texte non enregistré"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNonAnnuler,
        Dialogues::Reponse::Oui)) {
    // Oui returns the save's own result, so a failed save keeps the author on the view.
    case Dialogues::Reponse::Oui: return sauve(entree);
    case Dialogues::Reponse::Non: return true;
    // Annuler, or any other answer, keeps the author on the view.
    default: return false;
    }
}

void TexteVue::nettoie(const QString& chemin, const QString& fichierSQD, const QStringList& entrees,
                       std::function<void()> apres)
{
    // One pass at a time: a second request only beeps, and the first pass keeps its callback.
    if (m_nettoyage->enCours()) {
        Dialogues::courant().bip();
        return;
    }
    m_apresNettoyage = std::move(apres);
    // The busy pointer lives in a member so it outlasts this call; finNettoyage drops it.
    m_sablierNettoyage.emplace();
    m_nettoyage->demarrer(AtaDuVuzaz(chemin, fichierSQD), entrees);
}

void TexteVue::finNettoyage()
{
    m_sablierNettoyage.reset();
    const NettoyageBase::Bilan& bilan = m_nettoyage->bilan();
    // Announced before the report, since the pass may have changed the base.
    Q_EMIT baseChangee();
    Dialogues::courant().message(m_fenetre, NettoyageBase::rapport(bilan), QStringLiteral("Nettoyage base de donnée."),
                                 bilan.laisses.isEmpty() ? Dialogues::Icone::Information
                                                         : Dialogues::Icone::Exclamation);
    // std::exchange empties the member before the call, so a callback that starts a new pass keeps
    // its own callback instead of having it wiped afterwards.
    if (const std::function<void()> apres = std::exchange(m_apresNettoyage, nullptr))
        apres();
}
