#pragma once
#include <QString>
#include <functional>

class QWidget;

// The two questions of the next view's web address, asked when the
// player's name or the site is not known: the player's name (stored in the
// console's settings, Chemin/Appnom), then the site (proposed from the
// player's setting Configuration/Site, stored there). An empty answer, Cancel
// included, starts again at the first question. The questions never run
// inside themselves (a box lets events in, a tick among them): such a call
// answers false at once; so does a call while `abandon` says the console
// closes.
class QuestionSite {
public:
    // The site the player's settings name now (Configuration/Site of
    // `appNom`): read again at each use, so that a site changed in the player
    // is followed without a restart. Empty when none is set.
    static QString siteActuel(const QString& appNom);

    // Asks until both are given; true when `appNom` and `site` hold them.
    bool demander(QWidget* parent, QString& appNom, QString& site, const std::function<bool()>& abandon);

    // Only the site, for the player `appNom`: asked until one is given.
    bool demanderSite(QWidget* parent, const QString& appNom, QString& site, const std::function<bool()>& abandon);

private:
    bool site(QWidget* parent, const QString& appNom, QString& site);
    bool m_enCours = false;
};
