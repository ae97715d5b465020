#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "LocaleSysteme.h"
#include "TamponMAJ.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <algorithm>

namespace {

const QString kMaj = QStringLiteral("MAJ");
constexpr qsizetype kTailleRpage = BaseTexte::tailleMaxEntree;

QString guillemets(const QString& nom)
{
    return u'"' + QString(nom).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool estMaj(const QString& nom)
{
    return nom.compare(kMaj, Qt::CaseInsensitive) == 0;
}

bool estAscii(const QString& texte)
{
    for (QChar c : texte)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString messagePasUneBase(const QString& chemin, const QString& detail = QString())
{
    QString m = QStringLiteral("Ce fichier n'est pas une base de donnée valide : %1").arg(chemin);
    if (!detail.isEmpty())
        m += QStringLiteral(" (%1)").arg(detail);
    return m;
}

QString messageTableAbsente(const QString& table)
{
    return QStringLiteral("La table %1 n'existe pas dans la base de donnée.").arg(table);
}

LigneTexte ligneLue(const QSqlQuery& q)
{
    LigneTexte l;
    l.id = q.value(0).toLongLong();
    l.rpage = q.value(1).toString();
    if (!q.value(2).isNull())
        l.texte = q.value(2).toString();
    return l;
}

QString messageOccupee(const QString& chemin)
{
    return QStringLiteral("La base de donnée %1 est utilisée par un autre programme. Réessayez quand il l'aura libérée.")
        .arg(chemin);
}

// The refusal of a change (`quoi`: "modifiée", "compactée"...) to a base
// that is read-only as a file.
QString messageLectureSeule(const QString& chemin, const QString& quoi)
{
    return QStringLiteral("La base de donnée %1 est en lecture seule : elle ne peut pas être %2.").arg(chemin, quoi);
}

// The SQLite result code Qt reports, as a number (0 when none).
int codeSqlite(const QSqlError& e)
{
    return e.nativeErrorCode().toInt();
}

// The name of the base's log, shared-memory or rollback file when it lies
// beside the base as a link, which the engine refuses to follow; empty
// when none does.
QString compagnonEnLien(const QString& chemin)
{
    const QString natif = QFileInfo(chemin).isAbsolute() ? chemin : BaseTexte::natif(chemin);
    if (natif.isEmpty())
        return QString();
    for (const QString& suffixe : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        if (QFileInfo(natif + suffixe).isSymLink())
            return QFileInfo(natif).fileName() + suffixe;
    return QString();
}

ErreurBase depuisSql(const QSqlError& e, const QString& quoi, const QString& chemin)
{
    const int code = codeSqlite(e) & 0xFF;
    const QString detail = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    switch (code) {
    case 5: // SQLITE_BUSY
        return {CodeBase::BaseOccupee, messageOccupee(chemin)};
    case 6: // SQLITE_LOCKED
        return {CodeBase::TableOccupee,
                QStringLiteral("%1 : la table est en cours d'utilisation (%2).").arg(quoi, detail)};
    case 8: // SQLITE_READONLY
        return {CodeBase::LectureSeule,
                QStringLiteral("%1 : la base de donnée %2 ne peut pas être modifiée (%3).").arg(quoi, chemin, detail)};
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return {CodeBase::PasUneBase, messagePasUneBase(chemin, detail)};
    case 14: // SQLITE_CANTOPEN
        if (const QString lien = compagnonEnLien(chemin); !lien.isEmpty())
            return {CodeBase::Autre,
                    QStringLiteral("%1 : le fichier %2 de la base de donnée %3 est un lien, qui n'est pas suivi.")
                        .arg(quoi, lien, chemin)};
        return {CodeBase::Autre,
                QStringLiteral("%1 : un fichier de la base de donnée %2 ne peut pas être ouvert.").arg(quoi, chemin)};
    case 13: // SQLITE_FULL
        return {CodeBase::Autre, QStringLiteral("%1 : disque plein (%2).").arg(quoi, chemin)};
    default:
        break;
    }
    if (detail.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
        return {CodeBase::TableAbsente, QStringLiteral("%1 : table absente (%2).").arg(quoi, detail)};
    return {CodeBase::Autre, QStringLiteral("%1 : %2 (%3).").arg(quoi, detail, chemin)};
}

// One connection of its own, closed and forgotten when it goes.
class Connexion {
public:
    Connexion() : m_nom(QStringLiteral("basetexte-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}
    ~Connexion() { fermer(); }
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_nom, false); }
    const QString& nom() const { return m_nom; }
    // Gives the connection up to its new owner, who closes it.
    QString liberer()
    {
        QString nom = m_nom;
        m_nom.clear();
        return nom;
    }

    ErreurBase ouvrir(const QString& natif, bool lectureSeule, int attenteMs)
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nom);
        base.setDatabaseName(natif);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteMs);
        if (lectureSeule)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        base.setConnectOptions(options);
        if (!base.open())
            return depuisSql(base.lastError(), QStringLiteral("Ouverture impossible"), natif);
        QSqlQuery q(base);
        // A base that comes from elsewhere runs none of its own code.
        q.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
        return {};
    }

    static void fermer(const QString& nom)
    {
        if (nom.isEmpty())
            return;
        {
            QSqlDatabase base = QSqlDatabase::database(nom, false);
            if (base.isValid())
                base.close();
        }
        QSqlDatabase::removeDatabase(nom);
    }

private:
    void fermer()
    {
        fermer(m_nom);
        m_nom.clear();
    }
    QString m_nom;
};

QStringList colonnes(const QSqlDatabase& db, const QString& table)
{
    QStringList noms;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(guillemets(table))))
        while (q.next())
            noms << q.value(1).toString().toLower();
    return noms;
}

// True when the rows of a table can be told by their row number: the table
// has one (it is not WITHOUT ROWID) and none of its own columns takes one of
// the names SQLite gives it (rowid, oid, _rowid_), which would then mean the
// column and no longer the row ("UPDATE ... WHERE rowid = 1" rewriting every
// row whose column holds 1).
bool lignesAdressables(const QSqlDatabase& db, const QString& table, const QStringList& champs)
{
    for (const QString& alias : {QStringLiteral("rowid"), QStringLiteral("oid"), QStringLiteral("_rowid_")})
        if (champs.contains(alias))
            return false;
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(guillemets(table)));
}

// Every table is a chapter table (Rpage, Texte) or the stamp table (MAJ),
// whose rows can be told by their row number; no view and no trigger.
ErreurBase verifierSchema(const QSqlDatabase& db, const QString& chemin)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return depuisSql(q.lastError(), QStringLiteral("Lecture impossible"), chemin);
    QList<QPair<QString, QString>> objets;
    while (q.next())
        objets.append({q.value(0).toString(), q.value(1).toString()});
    if (q.lastError().isValid())
        return depuisSql(q.lastError(), QStringLiteral("Lecture impossible"), chemin);
    q.finish();
    for (const auto& [type, nom] : objets) {
        if (type == QStringLiteral("index"))
            continue;
        if (type != QStringLiteral("table"))
            return {CodeBase::PasUneBase, messagePasUneBase(chemin, QStringLiteral("%1 %2").arg(type, nom))};
        const QStringList champs = colonnes(db, nom);
        const bool bonne = (estMaj(nom) ? champs.contains(QStringLiteral("maj"))
                                        : BaseTexte::nomDeTableAta(nom) && champs.contains(QStringLiteral("rpage"))
                                              && champs.contains(QStringLiteral("texte")))
            && lignesAdressables(db, nom, champs);
        if (!bonne)
            return {CodeBase::PasUneBase, messagePasUneBase(chemin, QStringLiteral("table %1").arg(nom))};
    }
    return {};
}
}

BaseTexte::~BaseTexte()
{
    fermer();
}

// A file whose first bytes are not those of an SQLite base is never given
// to the engine; an empty file is no base either.
ErreurBase BaseTexte::examinerEnTete(const QString& natif, const QString& chemin)
{
    const QFileInfo info(natif);
    if (natif.isEmpty() || !info.exists())
        return {CodeBase::FichierAbsent, QStringLiteral("Base de donnée introuvable : %1").arg(chemin)};
    if (!info.isFile())
        return {CodeBase::PasUneBase, messagePasUneBase(chemin)};
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return {CodeBase::Autre, QStringLiteral("Base de donnée illisible : %1 (%2)").arg(chemin, f.errorString())};
    const QByteArray entete = f.read(16);
    if (entete != QByteArray("SQLite format 3\0", 16))
        return {CodeBase::PasUneBase, messagePasUneBase(chemin)};
    return {};
}

// Read-only as a file attribute: the owner may not write it. The mode bits
// are what counts, not access(), which lets the administrator write anyway.
bool BaseTexte::fichierEnLectureSeule(const QString& natif)
{
    return !(QFileInfo(natif).permissions() & QFileDevice::WriteOwner);
}

ErreurBase BaseTexte::refusLectureSeule(const QString& chemin, const QString& quoi)
{
    return {CodeBase::LectureSeule, messageLectureSeule(chemin, quoi)};
}

ErreurBase BaseTexte::refusOccupee(const QString& chemin)
{
    return {CodeBase::BaseOccupee, messageOccupee(chemin)};
}

QString BaseTexte::natif(const QString& chemin)
{
    if (chemin.trimmed().isEmpty())
        return QString();
    return CarteLecteurs::courante().versNatif(chemin);
}

int& BaseTexte::attenteParDefaut()
{
    static int attente = 5000;
    return attente;
}

bool BaseTexte::ouvrir(const QString& chemin, Acces acces, int attenteMs)
{
    fermer();
    m_erreur = {};
    const QString cheminNatif = natif(chemin);
    if (ErreurBase e = examinerEnTete(cheminNatif, chemin)) {
        m_erreur = e;
        return false;
    }
    if (m_verrou.prendre(cheminNatif, VerrouBase::Genre::Partage, attenteMs) == VerrouBase::Resultat::Occupe)
        return echec(CodeBase::BaseOccupee, messageOccupee(chemin));
    Connexion connexion;
    ErreurBase e = connexion.ouvrir(cheminNatif, acces == Acces::LectureSeule, attenteMs);
    if (!e)
        e = verifierSchema(connexion.db(), chemin);
    if (e) {
        m_verrou.rendre();
        m_erreur = e;
        return false;
    }
    m_connexion = connexion.liberer();
    m_chemin = chemin;
    m_natif = cheminNatif;
    m_acces = acces;
    return true;
}

void BaseTexte::fermer()
{
    Connexion::fermer(m_connexion);
    m_connexion.clear();
    m_verrou.rendre();
    m_chemin.clear();
    m_natif.clear();
}

bool BaseTexte::echec(CodeBase code, const QString& message)
{
    m_erreur = {code, message};
    return false;
}

bool BaseTexte::echecSql(const QSqlQuery& q, const QString& quoi)
{
    m_erreur = depuisSql(q.lastError(), quoi, m_chemin);
    return false;
}

bool BaseTexte::exiger(bool ecriture)
{
    m_erreur = {};
    if (!ouverte())
        return echec(CodeBase::PasOuverte, QStringLiteral("Aucune base de donnée n'est ouverte."));
    if (ecriture && m_acces == Acces::LectureSeule)
        return echec(CodeBase::LectureSeule,
                     QStringLiteral("La base de donnée %1 est ouverte en lecture seule.").arg(m_chemin));
    if (ecriture && fichierEnLectureSeule(m_natif))
        return echec(CodeBase::LectureSeule, messageLectureSeule(m_chemin, QStringLiteral("modifiée")));
    return true;
}

bool BaseTexte::verifierNom(const QString& nom, bool majPermise)
{
    if (nomDeTableAta(nom) || (majPermise && estMaj(nom)))
        return true;
    return echec(CodeBase::NomDeTableInvalide,
                 QStringLiteral("« %1 » n'est pas un code ATA valable (1 à 4 lettres ou chiffres).").arg(nom));
}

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
    const QSqlDatabase db = QSqlDatabase::database(m_connexion, false);
    {
        QSqlQuery debut(db);
        if (!debut.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return echecSql(debut, QStringLiteral("Écriture impossible"));
    }
    bool ok = corps();
    if (ok) {
        QSqlQuery fin(db);
        if (!fin.exec(QStringLiteral("COMMIT")))
            ok = echecSql(fin, QStringLiteral("Écriture impossible"));
    }
    if (!ok) {
        QSqlQuery annule(db);
        annule.exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

bool BaseTexte::lignesSures(const QString& table)
{
    // Checked again inside the change's transaction: another program may
    // have changed the table since the base was opened.
    const QSqlDatabase db = QSqlDatabase::database(m_connexion, false);
    if (lignesAdressables(db, table, colonnes(db, table)))
        return true;
    return echec(CodeBase::PasUneBase, messagePasUneBase(m_chemin, QStringLiteral("table %1").arg(table)));
}

bool BaseTexte::tableExisteSql(const QString& nom, bool* existe)
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(nom);
    if (!q.exec())
        return echecSql(q, QStringLiteral("Lecture impossible"));
    *existe = q.next();
    return true;
}

std::optional<QStringList> BaseTexte::tables()
{
    if (!exiger(false))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"
                               " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE, name"))) {
        echecSql(q, QStringLiteral("Liste des tables impossible"));
        return std::nullopt;
    }
    QStringList noms;
    while (q.next())
        noms << q.value(0).toString();
    return noms;
}

std::optional<QList<TableComptee>> BaseTexte::tablesComptees(bool tablesDuMoteur)
{
    auto noms = tables();
    if (!noms)
        return std::nullopt;
    if (tablesDuMoteur) {
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"
                                   " AND name LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
            echecSql(q, QStringLiteral("Liste des tables impossible"));
            return std::nullopt;
        }
        while (q.next())
            noms->append(q.value(0).toString());
        std::stable_sort(noms->begin(), noms->end(), [](const QString& a, const QString& b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
    }
    QList<TableComptee> comptees;
    for (const QString& nom : *noms) {
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(guillemets(nom))) || !q.next()) {
            echecSql(q, QStringLiteral("Comptage de la table %1 impossible").arg(nom));
            return std::nullopt;
        }
        comptees.append({nom, q.value(0).toLongLong()});
    }
    return comptees;
}

bool BaseTexte::tablePresente(const QString& nom, bool majPermise)
{
    bool existe = false;
    if (!exiger(false) || !verifierNom(nom, majPermise) || !tableExisteSql(nom, &existe))
        return false;
    return existe || echec(CodeBase::TableAbsente, messageTableAbsente(nom));
}

bool BaseTexte::tableExiste(const QString& nom)
{
    bool existe = false;
    return exiger(false) && (nomDeTableAta(nom) || estMaj(nom)) && tableExisteSql(nom, &existe) && existe;
}

std::optional<qint64> BaseTexte::nombreDeLignes(const QString& table)
{
    if (!tablePresente(table, true))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(guillemets(table))) || !q.next()) {
        echecSql(q, QStringLiteral("Comptage de la table %1 impossible").arg(table));
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

bool BaseTexte::creerTableSql(const QString& nom)
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    const QString sql = estMaj(nom)
        ? QStringLiteral("CREATE TABLE \"MAJ\" (\"MAJ\" VARCHAR(100))")
        : QStringLiteral("CREATE TABLE %1 (\"Rpage\" VARCHAR(100), \"Texte\" TEXT)").arg(guillemets(nom));
    return q.exec(sql) || echecSql(q, QStringLiteral("Création de la table %1 impossible").arg(nom));
}

bool BaseTexte::CreeTableAta(const QString& nom, const std::optional<QDateTime>& tampon)
{
    if (!exiger(true) || !verifierNom(nom, false))
        return false;
    return transaction([&] {
        bool existe = false;
        if (!tableExisteSql(nom, &existe))
            return false;
        if (existe)
            return echec(CodeBase::TableExistante, QStringLiteral("La table %1 existe déjà.").arg(nom));
        return creerTableSql(nom) && (!tampon || ecrireTampon(TamponMAJ::pour(*tampon)));
    });
}

bool BaseTexte::SupprimeTable(const QString& nom)
{
    if (!exiger(true) || !verifierNom(nom, true))
        return false;
    return transaction([&] {
        bool existe = false;
        if (!tableExisteSql(nom, &existe))
            return false;
        if (!existe)
            return echec(CodeBase::TableAbsente,
                         messageTableAbsente(nom));
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        return q.exec(QStringLiteral("DROP TABLE %1").arg(guillemets(nom)))
            || echecSql(q, QStringLiteral("Suppression de la table %1 impossible").arg(nom));
    });
}

// The entry's first row: no inner value when the table has none.
std::optional<std::optional<LigneTexte>> BaseTexte::ligneDe(const RequeteTexte& requete)
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    const QString table = guillemets(requete.ata);
    // SQLite folds the case of ASCII letters only: an entry with other
    // letters is compared here, row by row, as the program folds case.
    const bool ascii = estAscii(requete.entree);
    if (ascii) {
        q.prepare(QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 WHERE Rpage = ? COLLATE NOCASE ORDER BY rowid LIMIT 1")
                      .arg(table));
        q.addBindValue(requete.entree);
    } else {
        q.prepare(QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 ORDER BY rowid").arg(table));
    }
    if (!q.exec()) {
        echecSql(q, QStringLiteral("Lecture du texte impossible"));
        return std::nullopt;
    }
    while (q.next()) {
        const QString rpage = q.value(1).toString();
        if (!ascii && rpage.compare(requete.entree, Qt::CaseInsensitive) != 0)
            continue;
        return std::optional<LigneTexte>(ligneLue(q));
    }
    if (q.lastError().isValid()) {
        echecSql(q, QStringLiteral("Lecture du texte impossible"));
        return std::nullopt;
    }
    return std::optional<LigneTexte>();
}

std::optional<LigneTexte> BaseTexte::trouveTexte(const RequeteTexte& requete)
{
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
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 ORDER BY rowid").arg(guillemets(table)))) {
        echecSql(q, QStringLiteral("Lecture de la table %1 impossible").arg(table));
        return std::nullopt;
    }
    QList<LigneTexte> toutes;
    while (q.next())
        toutes.append(ligneLue(q));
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
        if (!existe) {
            if (!ajout || !creerTable)
                return echec(CodeBase::TableAbsente,
                             messageTableAbsente(requete.ata));
            if (!creerTableSql(requete.ata))
                return false;
            fait.tableCreee = true;
        }
        if (!lignesSures(requete.ata))
            return false;
        const auto trouvee = ligneDe(requete);
        if (!trouvee)
            return false;
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        if (*trouvee) {
            fait.ligneExistait = ajout;
            q.prepare(QStringLiteral("UPDATE %1 SET Rpage = ?, Texte = ? WHERE rowid = ?").arg(guillemets(requete.ata)));
            q.addBindValue(requete.entree);
            q.addBindValue(rtf);
            q.addBindValue((*trouvee)->id);
            if (!q.exec())
                return echecSql(q, QStringLiteral("Donnée non enregistrée"));
            fait.ligne.id = (*trouvee)->id;
        } else {
            if (!ajout)
                return echec(CodeBase::PasDeLigne,
                             QStringLiteral("Aucun texte pour la vue %1 dans la table %2.").arg(requete.entree, requete.ata));
            q.prepare(QStringLiteral("INSERT INTO %1 (Rpage, Texte) VALUES (?, ?)").arg(guillemets(requete.ata)));
            q.addBindValue(requete.entree);
            q.addBindValue(rtf);
            if (!q.exec())
                return echecSql(q, QStringLiteral("Donnée non enregistrée"));
            fait.ligne.id = q.lastInsertId().toLongLong();
        }
        fait.ligne.rpage = requete.entree;
        fait.ligne.texte = rtf;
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
    for (const Recle& r : recles)
        if (!verifierChamps(RequeteTexte{table, r.nouvelle}, QStringLiteral(" ")))
            return std::nullopt;
    int recles_ = 0;
    bool refus = false;
    const bool ok = transaction([&] {
        bool existe = false;
        if (!tableExisteSql(table, &existe))
            return false;
        if (existe) {
            if (!lignesSures(table))
                return false;
            // One statement on the table, its values bound.
            auto executer = [&](const QString& sql, const QVariantList& valeurs) {
                QSqlQuery q(QSqlDatabase::database(m_connexion, false));
                q.prepare(sql.arg(guillemets(table)));
                for (const QVariant& v : valeurs)
                    q.addBindValue(v);
                return q.exec() || echecSql(q, QStringLiteral("Donnée non enregistrée"));
            };
            for (const Recle& r : recles) {
                if (r.remplaceCible) {
                    for (;;) {
                        const auto cible = ligneDe(RequeteTexte{table, r.nouvelle});
                        if (!cible)
                            return false;
                        if (!*cible)
                            break;
                        if (!executer(QStringLiteral("DELETE FROM %1 WHERE rowid = ?"), {(*cible)->id}))
                            return false;
                    }
                }
                const auto trouvee = ligneDe(RequeteTexte{table, r.ancienne});
                if (!trouvee)
                    return false;
                if (!*trouvee)
                    continue;
                if (!executer(QStringLiteral("UPDATE %1 SET Rpage = ? WHERE rowid = ?"), {r.nouvelle, (*trouvee)->id}))
                    return false;
                ++recles_;
            }
        }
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
    return enregistrer(requete, rtf, quand, false, false);
}

std::optional<BaseTexte::Enregistrement> BaseTexte::AjouteTexte(const RequeteTexte& requete, const QString& rtf,
                                                                const QDateTime& quand, bool creerTable)
{
    return enregistrer(requete, rtf, quand, true, creerTable);
}

bool BaseTexte::ecrireTampon(const QString& tampon)
{
    bool existe = false;
    if (!tableExisteSql(kMaj, &existe))
        return false;
    if (!existe && !creerTableSql(kMaj))
        return false;
    if (!lignesSures(kMaj))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    q.prepare(QStringLiteral("UPDATE \"MAJ\" SET \"MAJ\" = ? WHERE rowid = (SELECT min(rowid) FROM \"MAJ\")"));
    q.addBindValue(tampon);
    if (!q.exec())
        return echecSql(q, QStringLiteral("Écriture de la date de mise à jour impossible"));
    if (q.numRowsAffected() > 0)
        return true;
    // A table MAJ without its row gets it back.
    QSqlQuery ajout(QSqlDatabase::database(m_connexion, false));
    ajout.prepare(QStringLiteral("INSERT INTO \"MAJ\" (\"MAJ\") VALUES (?)"));
    ajout.addBindValue(tampon);
    return ajout.exec() || echecSql(ajout, QStringLiteral("Écriture de la date de mise à jour impossible"));
}

std::optional<QString> BaseTexte::LitMAJ()
{
    bool existe = false;
    if (!exiger(false) || !tableExisteSql(kMaj, &existe))
        return std::nullopt;
    if (!existe) {
        echec(CodeBase::TableAbsente, QStringLiteral("Dernière mise à jour inconnue : la base n'a pas de table MAJ."));
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(QStringLiteral("SELECT \"MAJ\" FROM \"MAJ\" ORDER BY rowid LIMIT 1"))) {
        echecSql(q, QStringLiteral("Lecture de la date de mise à jour impossible"));
        return std::nullopt;
    }
    if (!q.next()) {
        echec(CodeBase::PasDeLigne, QStringLiteral("Dernière mise à jour inconnue."));
        return std::nullopt;
    }
    if (q.value(0).isNull()) {
        echec(CodeBase::TexteNul, QStringLiteral("Dernière mise à jour inconnue."));
        return std::nullopt;
    }
    return q.value(0).toString();
}

bool BaseTexte::MarqueMAJ(const QDateTime& quand)
{
    if (!exiger(true))
        return false;
    return transaction([&] { return ecrireTampon(TamponMAJ::pour(quand)); });
}

ErreurBase BaseTexte::examiner(const QString& chemin)
{
    const QString cheminNatif = natif(chemin);
    if (ErreurBase e = examinerEnTete(cheminNatif, chemin))
        return e;
    Connexion connexion;
    if (ErreurBase e = connexion.ouvrir(cheminNatif, true, 2000))
        return e;
    QSqlQuery q(connexion.db());
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return depuisSql(q.lastError(), QStringLiteral("Vérification impossible"), chemin);
    const QString verdict = q.next() ? q.value(0).toString() : QString();
    q.finish();
    if (verdict != QStringLiteral("ok"))
        return {CodeBase::PasUneBase, messagePasUneBase(chemin, verdict)};
    return verifierSchema(connexion.db(), chemin);
}

ErreurBase BaseTexte::CreeBase(const QString& chemin)
{
    const QString cheminNatif = natif(chemin);
    if (cheminNatif.isEmpty())
        return {CodeBase::FichierAbsent, QStringLiteral("Chemin de base de donnée impossible : %1").arg(chemin)};
    if (QFileInfo::exists(cheminNatif))
        return {CodeBase::FichierExistant,
                QStringLiteral("Cette base existe, je ne veux pas la supprimer : %1").arg(chemin)};
    QDir().mkpath(QFileInfo(cheminNatif).absolutePath());
    {
        QFile f(cheminNatif);
        // NewOnly: made here or not at all, never over a file that just came.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (f.exists())
                return {CodeBase::FichierExistant,
                        QStringLiteral("Cette base existe, je ne veux pas la supprimer : %1").arg(chemin)};
            return {CodeBase::Autre,
                    QStringLiteral("Base de donnée impossible à créer : %1 (%2)").arg(chemin, f.errorString())};
        }
    }
    ErreurBase e;
    {
        Connexion connexion;
        e = connexion.ouvrir(cheminNatif, false, 2000);
        if (!e) {
            // Writes the header: the file is a base, empty, from now on.
            QSqlQuery q(connexion.db());
            if (!q.exec(QStringLiteral("PRAGMA user_version = 1")))
                e = depuisSql(q.lastError(), QStringLiteral("Base de donnée impossible à créer"), chemin);
        }
    }
    if (!e)
        e = examinerEnTete(cheminNatif, chemin);
    if (e)
        QFile::remove(cheminNatif);
    return e;
}

ErreurBase BaseTexte::copieCompacte(const QString& natif, const QString& chemin, const QString& copie)
{
    Connexion connexion;
    ErreurBase e = connexion.ouvrir(natif, false, attenteParDefaut());
    if (!e)
        e = verifierSchema(connexion.db(), chemin);
    if (!e) {
        QSqlQuery q(connexion.db());
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(copie);
        if (!q.exec())
            e = depuisSql(q.lastError(), QStringLiteral("Compactage impossible"), chemin);
    }
    return e;
}

bool BaseTexte::echecTableAbsente(const QString& nom)
{
    return echec(CodeBase::TableAbsente, messageTableAbsente(nom));
}

bool BaseTexte::ajouterLigneSql(const QString& table, const QString& rpage, const std::optional<QString>& texte,
                                const QString& quoi)
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    q.prepare(QStringLiteral("INSERT INTO %1 (Rpage, Texte) VALUES (?, ?)").arg(guillemets(table)));
    q.addBindValue(rpage);
    q.addBindValue(texte ? QVariant(*texte) : QVariant());
    return q.exec() || echecSql(q, quoi);
}

bool BaseTexte::reecrireLigneSql(const QString& table, qint64 id, const QString& rpage, const QString& texte,
                                 const QString& quoi)
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    q.prepare(QStringLiteral("UPDATE %1 SET Rpage = ?, Texte = ? WHERE rowid = ?").arg(guillemets(table)));
    q.addBindValue(rpage);
    q.addBindValue(texte);
    q.addBindValue(id);
    return q.exec() || echecSql(q, quoi);
}

QString BaseTexte::CodeProprietaire(const QString& chemin)
{
    if (chemin.size() < 7)
        return QString();
    return chemin.mid(chemin.size() - 7, 3);
}

QString BaseTexte::nomFichierBase(const QString& code)
{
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
    return motif.match(nom).hasMatch() && !estMaj(nom);
}
