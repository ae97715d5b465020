#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// The four breaks of a training day and whether each was taken: the
// morning break (code "PM"), the meal ("PB"), the afternoon break ("PA")
// and the end of the day ("PD"), each at an hour given in decimal hours
// (9,5 is half past nine).
//
// Contract: a break is due when its hour is past and it is not marked done;
// when several are, the latest of the day is the one due. The clock is the
// program's (Horloge) unless another is given, so the rules can be checked
// at any moment. The announced break's code (`raison`) is held here until
// the break screen closes.
class Pauses {
public:
    enum Moment { Matin, Dejeuner, Soir, Depart };
    struct Heures {
        float matin = 9.5f;
        float dejeuner = 11.25f;
        float soir = 14.5f;
        float depart = 16.25f;
    };
    using Horloge = std::function<QDateTime()>;

    Pauses();
    explicit Pauses(Horloge horloge);

    const Heures& heures() const { return m_heures; }
    void definirHeures(const Heures& heures) { m_heures = heures; }
    float heure(Moment moment) const;

    bool faite(Moment moment) const { return m_faites[moment]; }
    void definirFaite(Moment moment, bool faite) { m_faites[moment] = faite; }
    // Each break marked done exactly when its hour is past (start-up).
    void marquerPassees();
    // All four marked done: no reminder comes any more.
    void marquerToutes();
    // Whether all four are done.
    bool toutesFaites() const;
    // Each break whose hour is past marked done as well (the break screen
    // closed); none is unmarked.
    void ajouterPassees();

    // The code of the break due now, empty when none is.
    QString due() const;

    // The break announced, by its code; empty when none is.
    const QString& raison() const { return m_raison; }
    void definirRaison(const QString& raison) { m_raison = raison; }

    // Whether the time of day of `maintenant` is past `heure` (decimal
    // hours), compared as fractions of a day in single precision.
    static bool heurePassee(float heure, const QDateTime& maintenant);
    bool passee(Moment moment) const;
    // The moment the rules are checked at: the clock given, or Horloge's.
    QDateTime maintenant() const { return m_horloge(); }

private:
    Horloge m_horloge;
    Heures m_heures;
    bool m_faites[4] = {false, false, false, false};
    QString m_raison;
};
