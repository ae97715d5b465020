/*
 * Keeps the designer's active text base in the data control m_data1, and reads and writes its path
 * and protection code through the current settings store. A chosen base is first opened in a
 * throwaway BaseTexte, and only on success is it handed to m_data1 and stored, so a failed choice
 * changes neither. ChargeTexte records the chapter in m_ata, which MetAJourTexte and AjouteTexte
 * reuse, so a load must come before either save. Every change of save state goes through
 * setSauvegarde, which signals only real changes.
 */
#include "BaseActive.h"
#include "CarteLecteurs.h"
#include "Deroule.h"
#include "EcrivainRtf.h"
#include "LecteurRtf.h"
#include "ReglagesRegistre.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {
const QString sectionChemin = QStringLiteral("Chemin");
const QString cleBD = QStringLiteral("BD");
// "Text" + three-letter code + ".mdb"
constexpr int longueurNomBase = 11;
}

BaseActive::BaseActive(const QString& application, QObject* parent)
    : QObject(parent)
    , m_application(application)
{
}

void BaseActive::ouvrir(const QString& chemin)
{
    // The base opens at its first use, so that a base held by another
    // program is waited for once, not once here and again there.
    m_data1.setNomBase(chemin);
}

void BaseActive::fermer()
{
    m_data1.fermer();
}

ErreurBase BaseActive::choisir(const QString& chemin)
{
    // versWindows gives an empty string when the path has no Windows form, and the author's path
    // is then used as given.
    const QString windows = versWindows(chemin);
    const QString retenu = windows.isEmpty() ? chemin : windows;
    {
        // The trial base is scoped to this block, so it is destroyed before Data1 takes the same
        // path.
        BaseTexte essai;
        if (!essai.ouvrir(retenu))
            return essai.erreur();
    }
    ouvrir(retenu);
    // The setting is written only after the trial open has succeeded.
    ReglagesRegistre::courant().EcritReglage(m_application, sectionChemin, cleBD, retenu);
    return {};
}

QString BaseActive::dossierInitial() const
{
    const QString stocke = ReglagesRegistre::courant().LitReglage(m_application, sectionChemin, cleBD);
    // Example: a stored "D:/Bases/TextABC.mdb" (20 characters) keeps "D:/Bases/" after dropping
    // 11. A path of exactly 11 characters leaves an empty folder, which also gives an empty
    // result.
    if (stocke.size() < longueurNomBase)
        return QString();
    const QString dossier = stocke.left(stocke.size() - longueurNomBase);
    return dossier.isEmpty() ? QString() : versNatif(dossier);
}

BaseActive::Indicateur BaseActive::indicateur()
{
    Indicateur i;
    // For an unusable base only the error is filled in; utilisable stays false and the stamp, code
    // and drive kind keep their defaults.
    if (!m_data1.baseUtilisable()) {
        i.erreur = m_data1.erreur();
        return i;
    }
    i.utilisable = true;
    i.tampon = m_data1.LitMAJ();
    i.code = m_data1.CodeProprietaire();
    // The drive kind is worked out from the base's path as Data1 holds it.
    i.lecteur = TypeLecteur::de(db());
    return i;
}

bool BaseActive::sansMessage(const ErreurBase& erreur)
{
    return erreur.code == CodeBase::PasOuverte || erreur.code == CodeBase::FichierAbsent;
}

QString BaseActive::codeProtege() const
{
    return ReglagesRegistre::courant().LitReglage(m_application, QStringLiteral("Secu"), QStringLiteral("Code"));
}

bool BaseActive::protegee(const QString& legende) const
{
    const QString code = codeProtege();
    // An empty code never counts as protected, even when the caption is empty too.
    return !code.isEmpty() && code == legende;
}

bool BaseActive::avertir(const QString& legende) const
{
    const QString code = codeProtege();
    // Case is ignored here but not in protegee, so a caption that differs only in case is neither
    // bold nor warned about.
    return !code.isEmpty() && code.toUpper() != legende.toUpper();
}

void BaseActive::setSauvegarde(Sauvegarde sauvegarde)
{
    // Setting the same state again emits nothing.
    if (sauvegarde == m_sauvegarde)
        return;
    m_sauvegarde = sauvegarde;
    Q_EMIT sauvegardeChangee(sauvegarde);
}

bool BaseActive::sansTexte(const ErreurBase& erreur)
{
    switch (erreur.code) {
    // These three mean that the base was read and simply holds no text for the view yet.
    case CodeBase::TableAbsente:
    case CodeBase::PasDeLigne:
    case CodeBase::TexteNul:
    // No base to read, or no table of that name: nothing stored can be
    // overwritten there, and the add itself says why it fails.
    case CodeBase::PasOuverte:
    case CodeBase::FichierAbsent:
    case CodeBase::PasUneBase:
    case CodeBase::NomDeTableInvalide:
        return true;
    default:
        return false;
    }
}

BaseActive::Chargement BaseActive::ChargeTexte(const QString& chemin, const QString& fichierSQD,
                                               const QString& entree)
{
    // Ajout is what remains when the read fails for one of the sansTexte reasons. A read that
    // returns text moves to MiseAJour, and any other failure moves to Aucune.
    setSauvegarde(Sauvegarde::Ajout);
    // The chapter is kept even when the read then fails, so a later add goes to the same table.
    m_ata = AtaDuVuzaz(chemin, fichierSQD);
    Chargement c;
    c.rtf = m_data1.ChargeTexte({m_ata, entree});
    if (!c.rtf) {
        c.erreur = m_data1.erreur();
        if (!sansTexte(c.erreur))
            setSauvegarde(Sauvegarde::Aucune);
        return c;
    }
    setSauvegarde(Sauvegarde::MiseAJour);
    return c;
}

QString BaseActive::avecBlanc(const QString& rtf)
{
    // The RTF is parsed into a scratch document, a space is inserted after its end, and the
    // document is written back as RTF.
    QTextDocument document;
    LecteurRtf::charger(&document, rtf);
    QTextCursor fin(&document);
    fin.movePosition(QTextCursor::End);
    fin.insertText(QStringLiteral(" "));
    return EcrivainRtf::ecrire(document);
}

BaseActive::Resultat BaseActive::MetAJourTexte(const QString& entree, const QString& rtf)
{
    Resultat r;
    r.rtf = rtf;
    auto fait = m_data1.MetAJourTexte({m_ata, entree}, rtf);
    // Only the text can be mended by a blank, not an empty entry.
    if (!fait && m_data1.erreur().code == CodeBase::ChaineVide && !entree.isEmpty()) {
        // r.rtf holds the blanked text whether or not the second write succeeds, so the caller
        // sees what was last given to the base.
        r.blancAjoute = true;
        r.rtf = avecBlanc(rtf);
        fait = m_data1.MetAJourTexte({m_ata, entree}, r.rtf);
    }
    if (!fait) {
        r.erreur = m_data1.erreur();
        return r;
    }
    r.fait = true;
    return r;
}

BaseActive::Resultat BaseActive::AjouteTexte(const QString& entree, const QString& rtf)
{
    Resultat r;
    // Only an empty RTF string gets the blank; a non-empty RTF is passed on unchanged.
    r.rtf = rtf.isEmpty() ? avecBlanc(rtf) : rtf;
    const auto fait = m_data1.AjouteTexte({m_ata, entree}, r.rtf);
    if (!fait) {
        r.erreur = m_data1.erreur();
        return r;
    }
    r.fait = true;
    r.tableCreee = fait->tableCreee;
    // Once the add succeeds the row exists, so further saves of this view are updates.
    setSauvegarde(Sauvegarde::MiseAJour);
    return r;
}

std::optional<QString> BaseActive::AfficheMAJ()
{
    return m_data1.LitMAJ();
}

bool BaseActive::CreeTableAta(const QString& nom)
{
    return m_data1.CreeTableAta(nom);
}
