#pragma once
#include <QFrame>
#include <functional>
#include <memory>

class EchangesServeur;
class InstalleurMisesAJour;
class QLabel;
class QPushButton;
namespace Telechargement {
struct Options;
}

// The frame "Versions des programmes" (`Frame5`) and the version check of
// the designer's start: the version file of the course server is fetched
// on the server worker (the window never waits, and nothing is asked or
// shown when no site is set or the site does not answer), its dates are set
// beside those of the programs of the program folder, and, when one program
// is older, the frame shows with its installed date in red, with a beep.
// "Fermer et installer les mises à jours" fetches the installer and starts
// it once its signature is good (InstalleurMisesAJour); the designer then
// ends. A version file that cannot be read is told and compares nothing.
class CadreVersions : public QFrame {
    Q_OBJECT
public:
    // `travailNonEnregistre` answers whether the course has unsaved work
    // (asked about before the installer ends the designer); `terminer` ends
    // the designer at once, with no other question.
    CadreVersions(std::function<bool()> travailNonEnregistre, std::function<void()> terminer,
                  QWidget* parent = nullptr);
    ~CadreVersions() override;

    // The check of the start: `appNom` is the player's application name as
    // read from the settings (never asked here).
    void VerifieVersions(const QString& appNom);
    // `Command26`: 0 fetches and starts the installer, 1 hides the frame.
    void InstalleMisesAJour(int index);
    // True while the check or the installer talks with the server.
    bool occupe() const;

    // The limits of the version file's fetch (a test may shorten them).
    static Telechargement::Options& optionsWeb();

private:
    void versionRecue(bool reussi, const QString& fichier);

    std::function<bool()> m_travailNonEnregistre;
    std::function<void()> m_terminer;
    std::unique_ptr<EchangesServeur> m_echanges;
    int m_numero = 0;
    QString m_appNom;
    InstalleurMisesAJour* m_installeur;
    QLabel* m_labV[6];
    QPushButton* m_command26[2];
};
