/*
 * Implements the data control on top of BaseTexte. Every read goes through ouvrirSiFermee(), which
 * opens the named base on first use. rafraichir() then turns the record source into rows of fields
 * keyed by lowercase name, held in m_lignes, with m_courante on the first row. The text operations
 * set their own source and either refresh or, after a write, keep the written row through garder()
 * and emit baseModifiee(). Every failure passes through echec(), which stores the ErreurBase for
 * erreur() and answers false.
 */
#include "ControleDonnees.h"
#include "Horloge.h"

namespace {
// Keys are written in lowercase so that champ() can match them by lowering the name it is asked
// for. A row whose texte holds no value gives a null QVariant, which ChargeTexte reports as
// TexteNul.
QHash<QString, QVariant> enChamps(const LigneTexte& l)
{
    return {{QStringLiteral("rpage"), l.rpage},
            {QStringLiteral("texte"), l.texte ? QVariant(*l.texte) : QVariant()}};
}
}

ControleDonnees::ControleDonnees(BaseTexte::Acces acces, int attenteMs, QObject* parent)
    : QObject(parent)
    , m_acces(acces)
    , m_attenteMs(attenteMs)
{
}

// The base is closed even when the path is unchanged, so setting the same name again makes the
// next call reopen the file. The signal fires only when the name really changes.
void ControleDonnees::setNomBase(const QString& chemin)
{
    fermer();
    const bool change = chemin != m_nomBase;
    m_nomBase = chemin;
    if (change)
        Q_EMIT nomBaseChange(chemin);
}

void ControleDonnees::fermer()
{
    m_base.fermer();
    m_lignes.clear();
    m_courante = -1;
}

void ControleDonnees::fermerDerriere()
{
    m_base.fermerDerriere();
    m_lignes.clear();
    m_courante = -1;
}

bool ControleDonnees::echec(const ErreurBase& e)
{
    m_erreur = e;
    return false;
}

// The previous error is cleared first, so a call that succeeds leaves erreur() empty. A blank name
// fails as PasOuverte without touching the base. The `||` keeps the base's own error when opening
// fails.
bool ControleDonnees::ouvrirSiFermee()
{
    m_erreur = {};
    if (m_base.ouverte())
        return true;
    if (m_nomBase.trimmed().isEmpty())
        return echec({CodeBase::PasOuverte, QStringLiteral("Aucune base de donnée n'est choisie.")});
    return m_base.ouvrir(m_nomBase, m_acces, m_attenteMs) || echec(m_base.erreur());
}

// The rows and the current row are cleared before the base is opened, so a failed refresh leaves
// no stale rows from the previous source.
bool ControleDonnees::rafraichir()
{
    m_lignes.clear();
    m_courante = -1;
    if (!ouvrirSiFermee())
        return false;
    switch (m_source.genre) {
    case SourceEnregistrements::Genre::Aucune:
        break;
    case SourceEnregistrements::Genre::MAJ: {
        // A stamp that reads back gives one row {maj: value}. A stored Null gives one row with a
        // null value, so LitMAJ can tell that the stamp is unknown. No stamp row at all leaves the
        // list empty and is no failure; any other error is.
        const auto tampon = m_base.LitMAJ();
        if (tampon)
            m_lignes.append({{QStringLiteral("maj"), *tampon}});
        else if (m_base.erreur().code == CodeBase::TexteNul)
            m_lignes.append({{QStringLiteral("maj"), QVariant()}});
        else if (m_base.erreur().code != CodeBase::PasDeLigne)
            return echec(m_base.erreur());
        break;
    }
    case SourceEnregistrements::Genre::Table: {
        // A table named MAJ in any case ("maj", "Maj") is read as the stamp source instead. The
        // source is switched for good, so the recursive call runs the MAJ case once and cannot
        // loop.
        if (m_source.table.compare(QStringLiteral("MAJ"), Qt::CaseInsensitive) == 0) {
            m_source = SourceEnregistrements::maj();
            return rafraichir();
        }
        const auto lignes = m_base.lignes(m_source.table);
        if (!lignes)
            return echec(m_base.erreur());
        for (const LigneTexte& l : *lignes)
            m_lignes.append(enChamps(l));
        break;
    }
    case SourceEnregistrements::Genre::Texte: {
        // A missing text row is no failure here: it leaves zero rows, and ChargeTexte turns that
        // into its own PasDeLigne message.
        const auto ligne = m_base.trouveTexte(m_source.requete);
        if (ligne)
            m_lignes.append(enChamps(*ligne));
        else if (m_base.erreur().code != CodeBase::PasDeLigne)
            return echec(m_base.erreur());
        break;
    }
    }
    m_courante = m_lignes.isEmpty() ? -1 : 0;
    return true;
}

// Adopting does not touch this control's base. The other control's error is taken as it is, so
// erreur() reports that read's failure whenever there was one.
void ControleDonnees::adopter(const Lecture& lecture)
{
    m_source = lecture.source;
    m_lignes = lecture.lignes;
    m_courante = m_lignes.isEmpty() ? -1 : 0;
    m_erreur = lecture.erreur;
}

// m_courante stops at size(), one past the last row, so repeated calls keep answering false
// without growing it. With no rows, the first call moves -1 to 0, which is still past the end.
bool ControleDonnees::suivant()
{
    if (m_courante < m_lignes.size())
        ++m_courante;
    return aLigneCourante();
}

// The name is lowered to match the keys enChamps and the MAJ case write, so "RPage" finds "rpage".
// A field that is present but Null comes back as a null QVariant, not as no value.
std::optional<QVariant> ControleDonnees::champ(const QString& nom)
{
    m_erreur = {};
    if (!aLigneCourante()) {
        echec({CodeBase::PasDeLigne, QStringLiteral("Aucun enregistrement en cours.")});
        return std::nullopt;
    }
    const auto& ligne = m_lignes[m_courante];
    const auto trouve = ligne.constFind(nom.toLower());
    if (trouve == ligne.constEnd()) {
        echec({CodeBase::Autre, QStringLiteral("Champ %1 inconnu.").arg(nom)});
        return std::nullopt;
    }
    return *trouve;
}

bool ControleDonnees::baseUtilisable()
{
    return ouvrirSiFermee();
}

// The editor branches on three outcomes: a failed refresh keeps the base's code, no row gives
// PasDeLigne, and a row whose text is Null gives TexteNul.
std::optional<QString> ControleDonnees::ChargeTexte(const RequeteTexte& requete)
{
    m_source = SourceEnregistrements::deTexte(requete);
    if (!rafraichir())
        return std::nullopt;
    if (!aLigneCourante()) {
        echec({CodeBase::PasDeLigne,
               QStringLiteral("Aucun texte pour la vue %1 dans la table %2.").arg(requete.entree, requete.ata)});
        return std::nullopt;
    }
    const QVariant texte = m_lignes[m_courante].value(QStringLiteral("texte"));
    if (texte.isNull()) {
        echec({CodeBase::TexteNul, QStringLiteral("La vue %1 n'a pas de texte.").arg(requete.entree)});
        return std::nullopt;
    }
    return texte.toString();
}

// After a write, the written row becomes the only row and the current one without reading the base
// again, so the editor compares against the text as stored.
void ControleDonnees::garder(const SourceEnregistrements& source, const LigneTexte& ligne)
{
    m_source = source;
    m_lignes = {enChamps(ligne)};
    m_courante = 0;
}

// One timestamp from Horloge goes to the base for the write. On success the source is left on the
// view's text, and baseModifiee() fires only after the row is kept.
std::optional<BaseTexte::Enregistrement> ControleDonnees::enregistrer(const RequeteTexte& requete,
                                                                      const QString& rtf, bool ajout)
{
    if (!ouvrirSiFermee())
        return std::nullopt;
    const QDateTime quand = Horloge::maintenant();
    const auto fait = ajout ? m_base.AjouteTexte(requete, rtf, quand) : m_base.MetAJourTexte(requete, rtf, quand);
    if (!fait) {
        echec(m_base.erreur());
        return std::nullopt;
    }
    garder(SourceEnregistrements::deTexte(requete), fait->ligne);
    Q_EMIT baseModifiee();
    return fait;
}

std::optional<BaseTexte::Enregistrement> ControleDonnees::MetAJourTexte(const RequeteTexte& requete,
                                                                        const QString& rtf)
{
    return enregistrer(requete, rtf, false);
}

std::optional<BaseTexte::Enregistrement> ControleDonnees::AjouteTexte(const RequeteTexte& requete,
                                                                      const QString& rtf)
{
    return enregistrer(requete, rtf, true);
}

bool ControleDonnees::CreeTableAta(const QString& nom)
{
    if (!ouvrirSiFermee())
        return false;
    if (!m_base.CreeTableAta(nom))
        return echec(m_base.erreur());
    Q_EMIT baseModifiee();
    return true;
}

// Refreshes on the MAJ source, then reads the field "MAJ", which is lowered to "maj". With no
// stamp row the refresh succeeds with zero rows and champ() fails with PasDeLigne; a Null stamp
// fails with TexteNul.
std::optional<QString> ControleDonnees::LitMAJ()
{
    m_source = SourceEnregistrements::maj();
    if (!rafraichir())
        return std::nullopt;
    const auto valeur = champ(QStringLiteral("MAJ"));
    if (!valeur)
        return std::nullopt;
    if (valeur->isNull()) {
        echec({CodeBase::TexteNul, QStringLiteral("Dernière mise à jour inconnue.")});
        return std::nullopt;
    }
    return valeur->toString();
}

// Answers the stamp as read back from the base, not the time it wrote. The signal fires before the
// read-back, even when that read then fails.
std::optional<QString> ControleDonnees::MarqueMAJ()
{
    if (!ouvrirSiFermee())
        return std::nullopt;
    if (!m_base.MarqueMAJ(Horloge::maintenant())) {
        echec(m_base.erreur());
        return std::nullopt;
    }
    Q_EMIT baseModifiee();
    return LitMAJ();
}
