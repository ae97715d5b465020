#pragma once
#include "PositionCours.h"

#include <QObject>
#include <QStringList>
#include <optional>

struct DerouleManuel;
class QTimer;

// The console's manual mode: the trainer steps through a course file of
// his choice instead of following the player. It holds the entries read and
// the refresh timer of the mode; the steps move a PositionCours.
class ModeManuel : public QObject {
    Q_OBJECT
public:
    explicit ModeManuel(QObject* parent = nullptr);

    // The refresh timer of the mode ("Timer2", every 2 s).
    QTimer* minuterie() const { return m_minuterie; }

    // The entries of the course read (slots 0 to 600) and their number; no
    // course is loaded while the number is 0.
    int nombre() const { return m_nombre; }
    QString entree(int index) const { return m_entrees.value(index); }
    // Keeps the entries of a course read; forget() drops them.
    void charger(const DerouleManuel& deroule);
    void oublier() { m_nombre = 0; }

    // One step back (never below 0) or forward (never past the number of
    // entries) on `position.etape`; false, with nothing moved, when a
    // number needed is not one.
    static bool reculer(PositionCours& position);
    static bool avancer(PositionCours& position);
    // The position at its step: the number of entries of the loaded course
    // when the position has none, the bar's scale, the entry of the step and
    // the next one (each only when the step names a slot).
    void placer(PositionCours& position) const;

    // Where the course dialog opens, Windows form: the folder of the
    // course the player `appNom` has open (its DernOuv/DernChem), else
    // `precedent` (the dialog's last folder), else the root of drive C:.
    static QString dossierDuCours(const QString& appNom, const QString& precedent);
    // The same folder, native, for the file dialog (`precedentNatif` the
    // dialog's last folder, native); the root of drive C: when the course's
    // folder maps to nothing.
    static QString dossierNatif(const QString& appNom, const QString& precedentNatif);
    // The step a course just loaded starts at: that of the entry `vue`
    // followed until then (compared without regard to case), else the
    // first; none when no entry was followed.
    std::optional<int> etapeDepart(const QString& vue) const;
    // Keeps the course read and makes it the one followed: its ATA code
    // (when line 1 gives one) and the step of the entry followed until then
    // (etapeDepart). False, with the position untouched, when the course
    // holds too many entries (only the first ones are kept).
    bool adopter(const DerouleManuel& deroule, PositionCours& position);
    // Whether the followed entry's step in the course just chosen shows at
    // once: a course is loaded and an entry was being followed.
    bool montrerAussitot(const PositionCours& position) const;

private:
    QTimer* m_minuterie;
    QStringList m_entrees;
    int m_nombre = 0;
};
