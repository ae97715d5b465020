#pragma once
#include "LimitesCours.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// The course the player runs and where it stands: the course file, its
// views folder (line 1), its entries (at most MaxEntrees), the current
// entry `etap` and the last button move (for the double click that repeats
// it).
//
// Contract: every move lands through one rule, clamped to the course: the
// target index is taken between the first entry and the last, and a move
// that had to be held back by an end of the course is told as such
// (`butee`). With no entry nothing moves. `etap` always names an entry of
// the course (0 when it has none); etapeChangee tells every change.
class NavigationCours : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxEntrees = LimitesCours::MaxEntrees;

    enum class Mouvement { Suivante, Precedente, PlusDeux, MoinsDeux, Premiere, Derniere };
    // The last move made by a button (the strip or the mouse): 0 none, 1
    // back, 2 forward, as the double click repeats it.
    enum class Bouton { Aucun = 0, Recule = 1, Avance = 2 };
    struct Arrivee {
        int etap = 0;
        bool butee = false;  // held back by the first or the last entry
        bool change = false; // etap is not where it was
    };
    // What a course change may have to give back.
    struct Cours {
        QString fichier, chemin;
        QStringList entrees;
        int etap = 0;
    };

    explicit NavigationCours(QObject* parent = nullptr);

    // Reads a course file (Windows form or native) through the course
    // reader: when it has at least one entry, the course becomes it (its
    // views folder with "vuzaz" written "Vuzaz"), at its first entry, and
    // the answer is how many entries the file holds up to MaxEntrees;
    // otherwise nothing changes and the answer is 0. `illisible`, when
    // given, tells a file that could not be opened or read.
    int charger(const QString& fichier, bool* illisible = nullptr);
    // The course given whole (entries past MaxEntrees dropped), at its
    // first entry.
    void definirCours(const QString& fichier, const QString& chemin, const QStringList& entrees);
    Cours cours() const;
    void retablir(const Cours& cours);
    // No entry any more (the views folder and the file stay).
    void vider();

    const QString& fichier() const { return m_fichier; }
    void definirFichier(const QString& fichier) { m_fichier = fichier; }
    const QString& chemin() const { return m_chemin; }
    const QStringList& entrees() const { return m_entrees; }
    int vues() const { return int(m_entrees.size()); }
    // Entry i; empty outside the course.
    QString entree(int i) const;
    bool dansCours(int i) const { return i >= 0 && i < vues(); }

    int etap() const { return m_etap; }
    // Sets the current entry, clamped to the course.
    void definirEtap(int etap);

    // Where a move from the current entry lands; no value with no entry, or
    // for Derniere when the course holds nothing but a next course. The
    // last entry, for Derniere, is the one before a closing next course
    // ("OUVRIR").
    std::optional<Arrivee> arrivee(Mouvement mouvement) const;
    // The same to an index (clamped to the course).
    std::optional<Arrivee> arriveeA(int index) const;
    // Makes the move: etap becomes the arrival, which is answered.
    std::optional<Arrivee> deplacer(Mouvement mouvement);
    std::optional<Arrivee> allerA(int index);

    Bouton dernierBouton() const { return m_dernierBouton; }
    void definirDernierBouton(Bouton bouton) { m_dernierBouton = bouton; }
    // The move a repeat makes: the last button move, if any.
    std::optional<Mouvement> repetition() const;

    // The entries the next move can reach from `etap` (+1, -1, +2, -2, the
    // first and the last), nearest first, each once, `etap` itself left out.
    QList<int> atteignables() const;

signals:
    void etapeChangee(int etap);

private:
    std::optional<Arrivee> vers(int cible) const;

    QString m_fichier;
    QString m_chemin;
    QStringList m_entrees;
    int m_etap = 0;
    Bouton m_dernierBouton = Bouton::Aucun;
};
