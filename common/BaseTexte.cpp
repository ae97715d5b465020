/*
 * Keeps one text base open through a named Qt SQL connection and a shared file lock, and offers
 * reads and changes on it. Each public operation first runs exiger, which checks that a base is
 * open and, for a change, that it is writable and still in its place. Failing helpers set m_erreur
 * and answer false, so they chain with && and ||. Changes run inside ConnexionBase::transaction,
 * and a false from the body makes the transaction fail. Saving a text also rewrites the update
 * stamp in the MAJ table within the same transaction.
 */
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "ConnexionBase.h"
#include "ErreurSql.h"
#include "FichierBaseTexte.h"
#include "RequetesBase.h"
#include "SchemaBase.h"
#include "LocaleSysteme.h"
#include "TamponMAJ.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <algorithm>
#include <memory>
#include <utility>
#include <sys/stat.h>

namespace {
constexpr qsizetype kTailleRpage = BaseTexte::tailleMaxEntree;
}

BaseTexte::~BaseTexte()
{
    // Closing at destruction gives back the connection and the lock.
    fermer();
}

QSqlDatabase BaseTexte::db() const
{
    return QSqlDatabase::database(m_connexion, false);
}

QString BaseTexte::natif(const QString& chemin)
{
    // A blank path is answered empty rather than mapped through CarteLecteurs.
    if (chemin.trimmed().isEmpty())
        return QString();
    return CarteLecteurs::courante().versNatif(chemin);
}

int& BaseTexte::attenteParDefaut()
{
    // A default wait of 5000 ms, shared by the process and changeable through the reference.
    static int attente = 5000;
    return attente;
}

bool BaseTexte::ouvrir(const QString& chemin, Acces acces, int attenteMs)
{
    // Whatever was open is closed first, so a failed opening leaves no base open.
    fermer();
    m_erreur = {};
    const QString cheminNatif = natif(chemin);
    // The header is examined before the lock is taken, so a file that is not a base is refused
    // without waiting.
    if (ErreurBase e = FichierBaseTexte::examinerEnTete(cheminNatif, chemin)) {
        m_erreur = e;
        return false;
    }
    // Only an Occupe result fails here; any other result of prendre lets the opening go on.
    if (m_verrou.prendre(cheminNatif, VerrouBase::Genre::Partage, attenteMs) == VerrouBase::Resultat::Occupe)
        return echec(CodeBase::BaseOccupee, ErreurSql::occupee(chemin));
    ConnexionBase connexion;
    ErreurBase e = connexion.ouvrir(cheminNatif, acces == Acces::LectureSeule, attenteMs);
    if (!e)
        e = SchemaBase::verifier(connexion.db(), chemin);
    if (e) {
        // The lock is given back when the connection or the schema check fails, so a failed
        // opening holds nothing.
        m_verrou.rendre();
        m_erreur = e;
        return false;
    }
    // Device and inode are noted so fichierQuitte can tell a file that was replaced. If stat fails
    // they stay 0, and only a missing file can be told later.
    struct stat s {};
    if (::stat(QFile::encodeName(cheminNatif).constData(), &s) == 0) {
        m_peripherique = quint64(s.st_dev);
        m_inode = quint64(s.st_ino);
    }
    // The object takes the connection only once every check passed; until then the local
    // ConnexionBase holds it.
    m_connexion = connexion.liberer();
    m_chemin = chemin;
    m_natif = cheminNatif;
    m_acces = acces;
    return true;
}

void BaseTexte::fermer()
{
    // The connection is closed before the lock is given back.
    ConnexionBase::fermer(m_connexion);
    m_connexion.clear();
    m_verrou.rendre();
    oublier();
}

void BaseTexte::fermerDerriere()
{
    // With neither connection nor lock held, only the names are forgotten.
    if (m_connexion.isEmpty() && !m_verrou.tenu())
        return oublier();
    // The lock moves into a shared_ptr so the copyable callback can own it. ConnexionBase gives it
    // back by calling the callback.
    auto verrou = std::make_shared<VerrouBase>(std::move(m_verrou));
    ConnexionBase::fermerDerriere(std::exchange(m_connexion, {}), [verrou] { verrou->rendre(); });
    oublier();
}

void BaseTexte::oublier()
{
    m_chemin.clear();
    m_natif.clear();
    m_peripherique = m_inode = 0;
}

ErreurBase BaseTexte::fichierQuitte() const
{
    struct stat s {};
    // A path that stat no longer finds is reported as gone.
    if (::stat(QFile::encodeName(m_natif).constData(), &s) != 0)
        return {CodeBase::LectureSeule, ErreurSql::quittee(m_chemin, false)};
    // A file whose inode or device differ from those noted at opening was put in its place by
    // another one. With m_inode at 0 this case cannot be told.
    if (m_inode != 0 && (quint64(s.st_ino) != m_inode || quint64(s.st_dev) != m_peripherique))
        return {CodeBase::LectureSeule, ErreurSql::quittee(m_chemin, true)};
    return {};
}

bool BaseTexte::echec(CodeBase code, const QString& message)
{
    m_erreur = {code, message};
    return false;
}

bool BaseTexte::echecSql(const QSqlError& e, const QString& quoi)
{
    m_erreur = ErreurSql::depuis(e, quoi, m_chemin);
    // An engine that speaks of a read-only base whose file left its place
    // meanwhile is told as such.
    if (m_erreur.code == CodeBase::LectureSeule && ouverte())
        if (const ErreurBase quittee = fichierQuitte())
            m_erreur = {quittee.code, QStringLiteral("%1 : %2").arg(quoi, quittee.message)};
    return false;
}

bool BaseTexte::exiger(bool ecriture)
{
    // Cleared first, so a success leaves no older error behind.
    m_erreur = {};
    if (!ouverte())
        return echec(CodeBase::PasOuverte, QStringLiteral("Aucune base de donnée n'est ouverte."));
    if (ecriture && m_acces == Acces::LectureSeule)
        return echec(CodeBase::LectureSeule,
                     QStringLiteral("La base de donnée %1 est ouverte en lecture seule.").arg(m_chemin));
    // A change is refused for three reasons, checked in turn: the base was opened read-only, its
    // file left or was replaced, or the file has become read-only on disk.
    if (ecriture)
        if (const ErreurBase quittee = fichierQuitte()) {
            QString message = quittee.message;
            // The message is worded to follow "quoi : " in echecSql; standing alone, it gets its
            // first letter raised.
            message[0] = message[0].toUpper();
            return echec(quittee.code, message);
        }
    if (ecriture && FichierBaseTexte::enLectureSeule(m_natif))
        return echec(CodeBase::LectureSeule, ErreurSql::lectureSeule(m_chemin, QStringLiteral("modifiée")));
    return true;
}

bool BaseTexte::verifierNom(const QString& nom, bool majPermise)
{
    // nomDeTableAta refuses the MAJ table, so MAJ passes only where majPermise.
    if (nomDeTableAta(nom) || (majPermise && SchemaBase::estMaj(nom)))
        return true;
    return echec(CodeBase::NomDeTableInvalide,
                 QStringLiteral("« %1 » n'est pas un code ATA valable (1 à 4 lettres ou chiffres).").arg(nom));
}

// Checked before any SQL: a valid ATA name (never MAJ), a non-empty entry and text, an entry of at
// most kTailleRpage characters, and a text of at most tailleMaxTexte characters.
bool BaseTexte::verifierChamps(const RequeteTexte& requete, const QString& rtf)
{
    if (!verifierNom(requete.ata, false))
        return false;
    if (requete.entree.isEmpty() || rtf.isEmpty())
        return echec(CodeBase::ChaineVide, QStringLiteral("Un texte vide ne peut pas être enregistré."));
    if (requete.entree.size() > kTailleRpage)
        return echec(CodeBase::ChampTropPetit,
                     QStringLiteral("L'entrée « %1 » dépasse %2 caractères : son texte ne peut pas être enregistré.")
                         .arg(requete.entree)
                         .arg(kTailleRpage));
    if (rtf.size() > tailleMaxTexte)
        return echec(CodeBase::ChampTropPetit,
                     QStringLiteral("Le texte de la vue « %1 » est trop long (%2 caractères, au plus %3) : il n'est "
                                    "pas enregistré.")
                         .arg(requete.entree)
                         .arg(rtf.size())
                         .arg(tailleMaxTexte));
    return true;
}

bool BaseTexte::transaction(const std::function<bool()>& corps)
{
    QSqlError e;
    // With no SQL error, the body's own echec has already set m_erreur and false is answered as it
    // is. An SQL error is turned into m_erreur, and echecSql also answers false.
    return ConnexionBase::transaction(db(), corps, &e) || (e.isValid() && echecSql(e, QStringLiteral("Écriture impossible")));
}

bool BaseTexte::lignesSures(const QString& table)
{
    // Checked again inside the change's transaction: another program may
    // have changed the table since the base was opened.
    if (SchemaBase::lignesAdressables(db(), table, SchemaBase::colonnes(db(), table)))
        return true;
    return echec(CodeBase::PasUneBase, ErreurSql::pasUneBase(m_chemin, QStringLiteral("table %1").arg(table)));
}

// Answers false only when the query failed; whether the table exists comes back through existe.
bool BaseTexte::tableExisteSql(const QString& nom, bool* existe)
{
    QSqlError e;
    const std::optional<bool> la = RequetesBase::existe(db(), nom, &e);
    if (!la)
        return echecSql(e, QStringLiteral("Lecture impossible"));
    *existe = *la;
    return true;
}

std::optional<QStringList> BaseTexte::tables()
{
    if (!exiger(false))
        return std::nullopt;
    QSqlError e;
    auto noms = RequetesBase::tables(db(), false, &e);
    if (!noms)
        echecSql(e, QStringLiteral("Liste des tables impossible"));
    return noms;
}

std::optional<QList<TableComptee>> BaseTexte::tablesComptees(bool tablesDuMoteur)
{
    auto noms = tables();
    if (!noms)
        return std::nullopt;
    QSqlError e;
    if (tablesDuMoteur) {
        const auto duMoteur = RequetesBase::tables(db(), true, &e);
        if (!duMoteur) {
            echecSql(e, QStringLiteral("Liste des tables impossible"));
            return std::nullopt;
        }
        noms->append(*duMoteur);
        // Sorted without regard to case, with ties settled by exact comparison so the order is
        // fixed: "aB", then "ab", then "AC".
        std::stable_sort(noms->begin(), noms->end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
    }
    QList<TableComptee> comptees;
    for (const QString& nom : *noms) {
        // A single failed count drops the whole list.
        const std::optional<qint64> n = RequetesBase::compter(db(), nom, &e);
        if (!n) {
            echecSql(e, QStringLiteral("Comptage de la table %1 impossible").arg(nom));
            return std::nullopt;
        }
        comptees.append({nom, *n});
    }
    return comptees;
}

bool BaseTexte::tablePresente(const QString& nom, bool majPermise)
{
    bool existe = false;
    if (!exiger(false) || !verifierNom(nom, majPermise) || !tableExisteSql(nom, &existe))
        return false;
    return existe || echec(CodeBase::TableAbsente, ErreurSql::tableAbsente(nom));
}

bool BaseTexte::tableExiste(const QString& nom)
{
    bool existe = false;
    // Unlike tablePresente, an invalid name or a missing table gives false without an error; only
    // a closed base or a failed query leaves one in m_erreur.
    return exiger(false) && (nomDeTableAta(nom) || SchemaBase::estMaj(nom)) && tableExisteSql(nom, &existe) && existe;
}

std::optional<qint64> BaseTexte::nombreDeLignes(const QString& table)
{
    // MAJ is accepted, so its rows can be counted too.
    if (!tablePresente(table, true))
        return std::nullopt;
    QSqlError e;
    const std::optional<qint64> n = RequetesBase::compter(db(), table, &e);
    if (!n)
        echecSql(e, QStringLiteral("Comptage de la table %1 impossible").arg(table));
    return n;
}

bool BaseTexte::creerTableSql(const QString& nom)
{
    QSqlError e;
    return RequetesBase::creerTable(db(), nom, &e)
           || echecSql(e, QStringLiteral("Création de la table %1 impossible").arg(nom));
}

bool BaseTexte::CreeTableAta(const QString& nom, const std::optional<QDateTime>& tampon)
{
    if (!exiger(true) || !verifierNom(nom, false))
        return false;
    return transaction([&] {
        // Existence is checked inside the transaction, so a table made meanwhile by another
        // program is found.
        bool existe = false;
        if (!tableExisteSql(nom, &existe))
            return false;
        if (existe)
            return echec(CodeBase::TableExistante, QStringLiteral("La table %1 existe déjà.").arg(nom));
        // The stamp is written only when tampon is given, in the same transaction as the new
        // table.
        return creerTableSql(nom) && (!tampon || ecrireTampon(TamponMAJ::pour(*tampon)));
    });
}

bool BaseTexte::SupprimeTable(const QString& nom)
{
    // MAJ may be dropped as well.
    if (!exiger(true) || !verifierNom(nom, true))
        return false;
    return transaction([&] {
        bool existe = false;
        if (!tableExisteSql(nom, &existe))
            return false;
        if (!existe)
            return echec(CodeBase::TableAbsente,
                         ErreurSql::tableAbsente(nom));
        QSqlError e;
        return RequetesBase::supprimerTable(db(), nom, &e)
               || echecSql(e, QStringLiteral("Suppression de la table %1 impossible").arg(nom));
    });
}

// The entry's first row: no inner value when the table has none.
std::optional<std::optional<LigneTexte>> BaseTexte::ligneDe(const RequeteTexte& requete)
{
    QSqlError e;
    auto trouvee = RequetesBase::ligne(db(), requete, &e);
    if (!trouvee)
        echecSql(e, QStringLiteral("Lecture du texte impossible"));
    return trouvee;
}

std::optional<LigneTexte> BaseTexte::trouveTexte(const RequeteTexte& requete)
{
    // Three outcomes: none after a query error, none with PasDeLigne when the entry has no row, or
    // the row itself.
    if (!tablePresente(requete.ata, false))
        return std::nullopt;
    const auto trouvee = ligneDe(requete);
    if (!trouvee)
        return std::nullopt;
    if (!*trouvee) {
        echec(CodeBase::PasDeLigne,
              QStringLiteral("Aucun texte pour la vue %1 dans la table %2.").arg(requete.entree, requete.ata));
        return std::nullopt;
    }
    return **trouvee;
}

std::optional<QList<LigneTexte>> BaseTexte::lignes(const QString& table)
{
    if (!tablePresente(table, false))
        return std::nullopt;
    QSqlError e;
    auto toutes = RequetesBase::lignes(db(), table, &e);
    if (!toutes)
        echecSql(e, QStringLiteral("Lecture de la table %1 impossible").arg(table));
    return toutes;
}

std::optional<BaseTexte::Enregistrement> BaseTexte::enregistrer(const RequeteTexte& requete, const QString& rtf,
                                                                const QDateTime& quand, bool ajout, bool creerTable)
{
    if (!exiger(true) || !verifierChamps(requete, rtf))
        return std::nullopt;
    Enregistrement fait;
    const bool ok = transaction([&] {
        bool existe = false;
        if (!tableExisteSql(requete.ata, &existe))
            return false;
        // A missing table is made only for an addition that asks for it; the rows are checked
        // after it was made.
        if (!existe) {
            if (!ajout || !creerTable)
                return echec(CodeBase::TableAbsente,
                             ErreurSql::tableAbsente(requete.ata));
            if (!creerTableSql(requete.ata))
                return false;
            fait.tableCreee = true;
        }
        if (!lignesSures(requete.ata))
            return false;
        const auto trouvee = ligneDe(requete);
        if (!trouvee)
            return false;
        QSqlError e;
        // An existing row is rewritten in place even for an addition, and ligneExistait then says
        // so. An update that finds no row fails with PasDeLigne.
        if (*trouvee) {
            fait.ligneExistait = ajout;
            if (!reecrireLigneSql(requete.ata, (*trouvee)->id, requete.entree, rtf, QStringLiteral("Donnée non enregistrée")))
                return false;
            fait.ligne.id = (*trouvee)->id;
        } else {
            if (!ajout)
                return echec(CodeBase::PasDeLigne,
                             QStringLiteral("Aucun texte pour la vue %1 dans la table %2.").arg(requete.entree, requete.ata));
            const std::optional<qint64> id = RequetesBase::ajouter(db(), requete.ata, requete.entree, rtf, &e);
            if (!id)
                return echecSql(e, QStringLiteral("Donnée non enregistrée"));
            fait.ligne.id = *id;
        }
        fait.ligne.rpage = requete.entree;
        fait.ligne.texte = rtf;
        // The stamp is written last in the transaction, so the text and its date commit together
        // or not at all.
        fait.tampon = TamponMAJ::pour(quand);
        return ecrireTampon(fait.tampon);
    });
    if (!ok)
        return std::nullopt;
    return fait;
}

std::optional<int> BaseTexte::RecleLignes(const QString& table, const QList<Recle>& recles,
                                          const std::function<bool()>& avantValidation)
{
    if (!exiger(true) || !verifierNom(table, false))
        return std::nullopt;
    // Every new key is checked as an entry before the transaction, so one bad key changes nothing.
    for (const Recle& r : recles)
        if (!verifierChamps(RequeteTexte{table, r.nouvelle}, QStringLiteral(" ")))
            return std::nullopt;
    int recles_ = 0;
    bool refus = false;
    const bool ok = transaction([&] {
        bool existe = false;
        if (!tableExisteSql(table, &existe))
            return false;
        // A missing table is no error: nothing is renamed, the count is 0, and avantValidation is
        // still asked.
        if (existe) {
            if (!lignesSures(table))
                return false;
            QSqlError e;
            const QString impossible = QStringLiteral("Donnée non enregistrée");
            for (const Recle& r : recles) {
                // Each row already under the new key is deleted, one at a time until ligneDe finds
                // none, so the renamed row ends up the only one under it.
                if (r.remplaceCible) {
                    for (;;) {
                        const auto cible = ligneDe(RequeteTexte{table, r.nouvelle});
                        if (!cible)
                            return false;
                        if (!*cible)
                            break;
                        if (!RequetesBase::effacer(db(), table, (*cible)->id, &e))
                            return echecSql(e, impossible);
                    }
                }
                const auto trouvee = ligneDe(RequeteTexte{table, r.ancienne});
                if (!trouvee)
                    return false;
                // An old key with no row is skipped without error and not counted.
                if (!*trouvee)
                    continue;
                if (!RequetesBase::recle(db(), table, (*trouvee)->id, r.nouvelle, &e))
                    return echecSql(e, impossible);
                ++recles_;
            }
        }
        // avantValidation runs last, inside the transaction. Its false makes the transaction fail,
        // and m_erreur is cleared now and again after the transaction, so a refusal reports no
        // error.
        if (avantValidation && !avantValidation()) {
            refus = true;
            m_erreur = {};
            return false;
        }
        return true;
    });
    if (!ok) {
        if (refus)
            m_erreur = {};
        return std::nullopt;
    }
    return recles_;
}

std::optional<BaseTexte::Enregistrement> BaseTexte::MetAJourTexte(const RequeteTexte& requete, const QString& rtf,
                                                                  const QDateTime& quand)
{
    // Updates only: no table is made and no row is added.
    return enregistrer(requete, rtf, quand, false, false);
}

std::optional<BaseTexte::Enregistrement> BaseTexte::AjouteTexte(const RequeteTexte& requete, const QString& rtf,
                                                                const QDateTime& quand, bool creerTable)
{
    // Adds a row, or rewrites the entry's existing one; creerTable lets a missing table be made.
    return enregistrer(requete, rtf, quand, true, creerTable);
}

// Runs inside the caller's transaction: it makes MAJ when it is missing and checks its rows before
// writing.
bool BaseTexte::ecrireTampon(const QString& tampon)
{
    bool existe = false;
    if (!tableExisteSql(SchemaBase::tableMaj(), &existe))
        return false;
    if (!existe && !creerTableSql(SchemaBase::tableMaj()))
        return false;
    if (!lignesSures(SchemaBase::tableMaj()))
        return false;
    QSqlError e;
    return RequetesBase::ecrireTampon(db(), tampon, &e)
           || echecSql(e, QStringLiteral("Écriture de la date de mise à jour impossible"));
}

std::optional<QString> BaseTexte::LitMAJ()
{
    bool existe = false;
    if (!exiger(false) || !tableExisteSql(SchemaBase::tableMaj(), &existe))
        return std::nullopt;
    // Four failures are told apart: no MAJ table, a failed query, no row (PasDeLigne), or a row
    // whose value is null (TexteNul).
    if (!existe) {
        echec(CodeBase::TableAbsente, QStringLiteral("Dernière mise à jour inconnue : la base n'a pas de table MAJ."));
        return std::nullopt;
    }
    QSqlError e;
    const std::optional<RequetesBase::Tampon> t = RequetesBase::lireTampon(db(), &e);
    if (!t) {
        echecSql(e, QStringLiteral("Lecture de la date de mise à jour impossible"));
        return std::nullopt;
    }
    if (!t->ligne) {
        echec(CodeBase::PasDeLigne, QStringLiteral("Dernière mise à jour inconnue."));
        return std::nullopt;
    }
    if (!t->valeur) {
        echec(CodeBase::TexteNul, QStringLiteral("Dernière mise à jour inconnue."));
        return std::nullopt;
    }
    return t->valeur;
}

bool BaseTexte::MarqueMAJ(const QDateTime& quand)
{
    if (!exiger(true))
        return false;
    return transaction([&] { return ecrireTampon(TamponMAJ::pour(quand)); });
}

bool BaseTexte::echecTableAbsente(const QString& nom)
{
    return echec(CodeBase::TableAbsente, ErreurSql::tableAbsente(nom));
}

bool BaseTexte::ajouterLigneSql(const QString& table, const QString& rpage, const std::optional<QString>& texte,
                                const QString& quoi)
{
    QSqlError e;
    // quoi leads the error message when the query fails.
    return RequetesBase::ajouter(db(), table, rpage, texte, &e) || echecSql(e, quoi);
}

bool BaseTexte::reecrireLigneSql(const QString& table, qint64 id, const QString& rpage, const QString& texte,
                                 const QString& quoi)
{
    QSqlError e;
    return RequetesBase::reecrire(db(), table, id, rpage, texte, &e) || echecSql(e, quoi);
}

ErreurBase BaseTexte::examiner(const QString& chemin)
{
    return FichierBaseTexte::examiner(chemin);
}

ErreurBase BaseTexte::CreeBase(const QString& chemin)
{
    return FichierBaseTexte::creer(chemin);
}

QString BaseTexte::CodeProprietaire(const QString& chemin)
{
    // The three characters before the last four: "TextABC.mdb" gives "ABC". A path shorter than 7
    // gives an empty code, and only its length is checked.
    if (chemin.size() < 7)
        return QString();
    return chemin.mid(chemin.size() - 7, 3);
}

QString BaseTexte::nomFichierBase(const QString& code)
{
    // Exactly three characters, with no "..", control or format characters, surrogates, or path
    // and wildcard signs. "abc" gives TextABC.mdb.
    if (code.size() != 3 || code.contains(QStringLiteral("..")))
        return QString();
    for (QChar c : code)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate()
            || QStringView(u"/\\:*?<>|\"").contains(c))
            return QString();
    return QStringLiteral("Text") + LocaleSysteme::majuscules(code) + QStringLiteral(".mdb");
}

bool BaseTexte::nomDeTableAta(const QString& nom)
{
    static const QRegularExpression motif(QStringLiteral("^[A-Za-z0-9]{1,4}$"));
    // 1 to 4 ASCII letters or digits, and never a name that estMaj takes for the MAJ table.
    return motif.match(nom).hasMatch() && !SchemaBase::estMaj(nom);
}
