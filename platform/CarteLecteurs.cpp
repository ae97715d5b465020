/*
 * Builds the program's drive map once, from the environment, the settings store and a default
 * folder for C:, then turns Windows paths into native paths and back. versNatif splits a Windows
 * path into a drive folder and a stack of components, dropping "." and popping "..", and resoudre
 * walks that stack on disk, matching each component without regard to case. infosNatives does the
 * same for many names of one folder, listing the folder at most once. versWindows goes back by
 * picking the longest mapped folder that holds the path. The mutex covers only the shared map's
 * making and dropping.
 */
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ReglagesRegistre.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <memory>
#include <mutex>

namespace {
// The program's map, made by the first thread that asks for it (the
// window's, at the start, or any worker when a test has dropped it), and
// by that thread alone: the lock covers its making and its dropping.
struct Courante {
    // Held only while courante() builds the map and while reinitialiserCourante() drops it; calls
    // made on the returned map take no lock.
    std::mutex verrou;
    std::unique_ptr<CarteLecteurs> carte;
};

Courante& instanceCourante()
{
    // A function-local static: built on the first call, and its initialisation is thread-safe
    // under C++11.
    static Courante instance;
    return instance;
}

// Makes the folder absolute against the current folder, then removes ".", ".." and doubled
// separators, so folders can be compared as plain text in versWindows.
QString nettoyer(const QString& dossier)
{
    return QDir::cleanPath(QDir(dossier).absolutePath());
}
}

QString CarteLecteurs::racineParDefautC()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tavelinx/C");
}

// For each letter from A to Z the environment wins over the setting. Only C: falls back to a
// default folder, which is created on disk so that lookups under it find a real folder. A letter
// with no source stays out of the map, so racine() gives empty for it.
CarteLecteurs::CarteLecteurs()
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    for (char16_t l = u'A'; l <= u'Z'; ++l) {
        const QChar lettre(l);
        // For example TAVELINX_DRIVE_D holds the native folder of D:.
        QString dossier = qEnvironmentVariable(qPrintable(QStringLiteral("TAVELINX_DRIVE_") + lettre));
        if (dossier.isEmpty())
            dossier = reglages.LitReglage(QStringLiteral("Plateforme"), QStringLiteral("Lecteurs"), lettre);
        if (dossier.isEmpty() && lettre == u'C') {
            dossier = racineParDefautC();
            QDir().mkpath(dossier);
        }
        if (!dossier.isEmpty())
            m_racines.insert(lettre, nettoyer(dossier));
    }
}

CarteLecteurs& CarteLecteurs::courante()
{
    Courante& instance = instanceCourante();
    const std::lock_guard<std::mutex> garde(instance.verrou);
    // The first caller builds the map, and with it reads the settings through ReglagesRegistre on
    // its own thread.
    if (!instance.carte)
        instance.carte = std::make_unique<CarteLecteurs>();
    return *instance.carte;
}

void CarteLecteurs::reinitialiserCourante()
{
    Courante& instance = instanceCourante();
    const std::lock_guard<std::mutex> garde(instance.verrou);
    // A reference taken from courante() before this call refers to the dropped map; the next
    // courante() builds a new one.
    instance.carte.reset();
}

QString CarteLecteurs::racine(QChar lettre) const
{
    // Letters are stored in capitals, so "d" finds the folder of D.
    return m_racines.value(lettre.toUpper());
}

QList<QChar> CarteLecteurs::lettres() const
{
    return m_racines.keys();
}

// Replaces whatever folder the letter had, whichever source gave it.
void CarteLecteurs::definir(QChar lettre, const QString& dossierNatif)
{
    m_racines.insert(lettre.toUpper(), nettoyer(dossierNatif));
}

// Takes each component as written when it exists, else the first entry of the current folder whose
// case-folded name matches. Once a component is missing, every later one is appended as written
// and the disk is no longer listed. Example: root /data/C holding "Tavelinx" and components
// {"TAVELINX", "x.txt"}: the direct test fails, the listing finds "Tavelinx", and "x.txt" is then
// tested under /data/C/Tavelinx.
QString CarteLecteurs::resoudre(const QString& racine, const QStringList& composants)
{
    QString courant = racine;
    // Tells whether `courant` is a real folder; it starts false when the root itself is missing,
    // so no listing is ever made.
    bool existe = QFileInfo(racine).isDir();
    for (const QString& composant : composants) {
        const QString direct = courant + u'/' + composant;
        if (!existe || QFileInfo::exists(direct)) {
            courant = direct;
            // Once false it stays false, so components after a missing one are never looked up.
            existe = existe && QFileInfo::exists(direct);
            continue;
        }
        const QString plie = composant.toCaseFolded();
        QString trouve;
        const QStringList noms = QDir(courant).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& n : noms) {
            if (n.toCaseFolded() == plie) {
                trouve = n;
                break;
            }
        }
        // No match: the name is kept as written, as for a file not created yet, and the rest of
        // the path follows it unchecked.
        if (trouve.isEmpty()) {
            courant = direct;
            existe = false;
        } else {
            courant += u'/' + trouve;
        }
    }
    return courant;
}

// The checks run in order: empty text or text holding NUL gives empty; one leading "/" marks a
// native absolute path, which comes back only cleaned; two leading separators of either kind mark
// a network share.
QString CarteLecteurs::versNatif(const QString& cheminWindows, const QString& base) const
{
    QString chemin = cheminWindows;
    if (chemin.isEmpty() || chemin.contains(QChar(0)))
        return QString();
    if (chemin.startsWith(u'/') && !chemin.startsWith(QStringLiteral("//")))
        return QDir::cleanPath(chemin);
    if (chemin.startsWith(QStringLiteral("\\\\")) || chemin.startsWith(QStringLiteral("//")))
        return QString(); // network share: no drive to map it to

    QString racine;
    QStringList pile;
    // "D:\a" starts from D's folder with "\a" left to split. "D:a" also starts from D's folder,
    // since mid(2) leaves "a".
    if (CheminWindows::aUnLecteur(chemin)) {
        racine = this->racine(chemin[0]);
        if (racine.isEmpty())
            return QString();
        chemin = chemin.mid(2);
    } else if (chemin.startsWith(u'\\') || chemin.startsWith(u'/')) {
        racine = this->racine(u'C');
    } else {
        racine = nettoyer(base.isEmpty() ? QDir::currentPath() : base);
    }

    // Either separator splits and empty pieces are dropped. ".." only pops the stack, so it can
    // never climb above the drive folder: "C:\..\..\x" gives <C's folder>/x.
    const QStringList morceaux = chemin.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    for (const QString& m : morceaux) {
        if (m == u'.')
            continue;
        if (m == QStringLiteral("..")) {
            if (!pile.isEmpty())
                pile.removeLast();
            continue;
        }
        pile.append(m);
    }
    return resoudre(racine, pile);
}

// Keeps the order of `noms`; a name that cannot be mapped gives an empty path at its place.
QStringList CarteLecteurs::versNatifs(const QString& dossierWindows, const QStringList& noms) const
{
    QStringList natifs;
    natifs.reserve(noms.size());
    for (const QFileInfo& info : infosNatives(dossierWindows, noms))
        natifs << info.filePath();
    return natifs;
}

QList<QFileInfo> CarteLecteurs::infosNatives(const QString& dossierWindows, const QStringList& noms) const
{
    QList<QFileInfo> infos;
    infos.reserve(noms.size());
    const auto uneParUne = [&](const QString& nom) {
        const QString natif = versNatif(CheminWindows::joindre(dossierWindows, nom));
        // An empty file information stands for a name versNatif cannot map, so that positions
        // still match `noms`.
        infos << (natif.isEmpty() ? QFileInfo() : QFileInfo(natif));
    };
    // Only a folder on a drive takes the shortcut; any other form of path
    // (native, relative, network) goes through versNatif name by name.
    const QString dossier = CheminWindows::aUnLecteur(dossierWindows) ? versNatif(dossierWindows) : QString();
    if (dossier.isEmpty()) {
        for (const QString& nom : noms)
            uneParUne(nom);
        return infos;
    }
    // When the folder is missing, every simple name is taken as written and the folder is never
    // listed.
    const bool existe = QFileInfo::exists(dossier);
    // The folder's entries by folded name, the first in name order winning,
    // as the lookup of one name finds it; read at the first name that needs it.
    QHash<QString, QString> plies;
    bool lu = false;
    for (const QString& nom : noms) {
        // A name that could leave the folder, or names a sub-path, goes through the full lookup,
        // which handles ".", ".." and separators.
        const bool simple = !nom.isEmpty() && nom != u'.' && nom != QStringLiteral("..") && !nom.contains(u'\\')
                            && !nom.contains(u'/') && !nom.contains(QChar(0));
        if (!simple) {
            uneParUne(nom);
            continue;
        }
        QFileInfo direct(dossier + u'/' + nom);
        // A name that exists as written is kept without listing the folder.
        if (!existe || direct.exists()) {
            infos << direct;
            continue;
        }
        if (!lu) {
            lu = true;
            const QStringList entrees = QDir(dossier).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            plies.reserve(entrees.size());
            for (const QString& n : entrees) {
                const QString cle = n.toCaseFolded();
                // The listing is in name order, so the first of several names that differ only in
                // case is kept.
                if (!plies.contains(cle))
                    plies.insert(cle, n);
            }
        }
        const auto trouve = plies.constFind(nom.toCaseFolded());
        // A name with no match is kept as written, as versNatif would keep it.
        infos << (trouve == plies.cend() ? direct : QFileInfo(dossier + u'/' + *trouve));
    }
    return infos;
}

// Picks, among the mapped folders that hold the path, the one with the longest text, so a folder
// nested inside another maps to the inner letter. Example: C=/data/C and D=/data/C/d: /data/C/d/x
// gives "D:\x".
QString CarteLecteurs::versWindows(const QString& cheminNatif) const
{
    const QString chemin = nettoyer(cheminNatif);
    QChar meilleure;
    qsizetype longueur = -1;
    for (auto it = m_racines.cbegin(); it != m_racines.cend(); ++it) {
        const QString& r = it.value();
        // The folder is tested with a trailing "/", so /data/Cx is not inside /data/C; a folder
        // that already ends in "/" (the root "/") is used as it is.
        const bool dedans = chemin == r || chemin.startsWith(r.endsWith(u'/') ? r : r + u'/');
        if (dedans && r.size() > longueur) {
            meilleure = it.key();
            longueur = r.size();
        }
    }
    if (longueur < 0)
        return QString();
    // When the path is the folder itself, nothing is left and the result is the bare root, such as
    // "C:\".
    QString reste = chemin.mid(longueur);
    if (reste.startsWith(u'/'))
        reste.remove(0, 1);
    reste.replace(u'/', u'\\');
    return QString(meilleure) + QStringLiteral(":\\") + reste;
}

// Both shorthands go through the shared map, building it on first use.
QString versNatif(const QString& cheminWindows)
{
    return CarteLecteurs::courante().versNatif(cheminWindows);
}

QString versWindows(const QString& cheminNatif)
{
    return CarteLecteurs::courante().versWindows(cheminNatif);
}
