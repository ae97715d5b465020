/*
 * Holds the manual mode's loaded entries and works on its position: reculer() and avancer() only
 * move `etape`, and placer() then derives the shown entry, the next one and the bar's scale from
 * it. adopter() loads a course and sets the starting step from the entry followed until then.
 */
#include "ModeManuel.h"
#include "DerouleManuel.h"
#include "CarteLecteurs.h"
#include "DernierCours.h"
#include "NombreFichier.h"
#include "SuiviCours.h"

#include <QTimer>

ModeManuel::ModeManuel(QObject* parent)
    : QObject(parent)
    , m_minuterie(new QTimer(this))
{
    m_minuterie->setObjectName(QStringLiteral("Timer2"));
    m_minuterie->setInterval(2000);
}

void ModeManuel::charger(const DerouleManuel& deroule)
{
    m_entrees = deroule.entrees;
    m_nombre = int(deroule.entrees.size());
}

bool ModeManuel::reculer(PositionCours& position)
{
    const std::optional<double> etape = SuiviCours::nombre(position.etape);
    if (!etape)
        return false;
    const double e = *etape - 1;
    // Example: step 3 gives 2, and step 0.5 gives 0 rather than -0.5.
    position.etape = QString::number(e <= 0 ? 0 : e);
    return true;
}

bool ModeManuel::avancer(PositionCours& position)
{
    const std::optional<double> etape = SuiviCours::nombre(position.etape);
    const std::optional<double> vues = SuiviCours::nombre(position.vues);
    if (!etape || !vues)
        return false;
    const double e = *etape + 1;
    // The step is clamped to the entry count: with 10 views, step 10 stays 10.
    position.etape = QString::number(e > *vues ? *vues : e);
    return true;
}

void ModeManuel::placer(PositionCours& position) const
{
    const std::optional<double> vues = SuiviCours::nombre(position.vues);
    // A count of 0 in the position is replaced by the loaded course's size.
    if (vues && *vues == 0)
        position.vues = QString::number(m_nombre);
    if (const auto n = SuiviCours::nombre(position.vues))
        if (const auto pb = NombreFichier::entier16(*n))
            position.pbMax = *pb;
    const std::optional<double> etape = SuiviCours::nombre(position.etape);
    const std::optional<int> e = etape ? NombreFichier::entier16(*etape) : std::nullopt;
    // A step at the last slot fills `vue` only; steps out of range leave both untouched.
    if (e && *e >= 0 && *e + 1 < DerouleManuel::MaxEntrees)
        position.prochaine = entree(*e + 1);
    if (e && *e >= 0 && *e < DerouleManuel::MaxEntrees)
        position.vue = entree(*e);
}

QString ModeManuel::dossierDuCours(const QString& appNom, const QString& precedent)
{
    const QString cours = appNom.isEmpty() ? QString() : DernierCours::chemin(appNom);
    const qsizetype barre = cours.lastIndexOf(u'\\');
    // Only a drive path such as C:\Cours\a.crs qualifies, and its folder keeps the trailing
    // backslash, giving C:\Cours\.
    if (cours.size() >= 3 && cours.at(1) == u':' && barre >= 2)
        return cours.left(barre + 1);
    if (!precedent.isEmpty())
        return precedent;
    return QStringLiteral("C:\\");
}

std::optional<int> ModeManuel::etapeDepart(const QString& vue) const
{
    if (vue.trimmed().isEmpty())
        return std::nullopt;
    // A matching entry returns its index; a followed entry missing from the course starts at 0.
    for (int i = 0; i < m_nombre; ++i)
        if (m_entrees.at(i).compare(vue, Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

bool ModeManuel::adopter(const DerouleManuel& deroule, PositionCours& position)
{
    charger(deroule);
    // When there are too many entries, they are still loaded, but the position keeps its ATA code
    // and step.
    if (deroule.tropDeVues)
        return false;
    if (!deroule.ata.isEmpty())
        position.ata = deroule.ata;
    if (const std::optional<int> etape = etapeDepart(position.vue))
        position.etape = QString::number(*etape);
    return true;
}

bool ModeManuel::montrerAussitot(const PositionCours& position) const
{
    return m_nombre > 0 && !position.vue.trimmed().isEmpty();
}

QString ModeManuel::dossierNatif(const QString& appNom, const QString& precedentNatif)
{
    const QString natif = versNatif(dossierDuCours(appNom, versWindows(precedentNatif)));
    return natif.isEmpty() ? versNatif(QStringLiteral("C:\\")) : natif;
}
