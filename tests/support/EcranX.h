#pragma once
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real X server of the test's own (Debian's Xvfb) on a free display, with
// two screens of 1024 x 768, as a classroom has the player's screen and the
// trainer's. Programs started with environnement(n) show on screen n; what a
// screen shows is read back from its framebuffer (Xvfb keeps it in a file),
// and keys reach a program's window through the server (Debian's xdotool),
// as if typed. The server stops with this object, and with the test's
// process however that ends (FinAvecEssai).
class EcranX {
public:
    static constexpr int Largeur = 1024, Hauteur = 768;

    // No server when Xvfb could not start; the reason in `erreur`.
    static std::unique_ptr<EcranX> demarrer(QString* erreur = nullptr);
    ~EcranX();

    // The server's process.
    qint64 pidServeur() const { return m_serveur.processId(); }
    // ":<display>.<screen>"
    QString affichage(int ecran) const;
    // The environment of this process, with the display of screen `ecran`
    // and Qt's X11 platform.
    QProcessEnvironment environnement(int ecran) const;
    // What screen `ecran` shows now (RGB32); a null image when unreadable.
    QImage capture(int ecran) const;
    // The file in which the server keeps what screen `ecran` shows (XWD).
    QString fichierEcran(int ecran) const;

    // Gives the keyboard focus to the visible window of process `pid` (the
    // one titled `titre` when given) and types the key `nom` (an X key
    // name: "Right", "Escape", "q"...). False when the window or xdotool
    // could not be found.
    bool touche(qint64 pid, const QString& nom, const QString& titre = QString()) const;
    // Types the key `nom` into whatever window has the keyboard now, as
    // the trainer's next key goes, without choosing one.
    bool toucheAuClavier(const QString& nom) const;
    // The process whose window has the keyboard; 0 when none is known.
    qint64 pidDuClavier() const;
    // The visible windows of process `pid`, as xdotool finds them.
    QStringList fenetres(qint64 pid) const;
    // The titles of those windows, as the window manager gets them.
    QStringList titres(qint64 pid) const;

private:
    EcranX() = default;
    QString xdotool(const QStringList& arguments, bool* ok = nullptr) const;

    QTemporaryDir m_dossier;
    QProcess m_serveur;
    int m_numero = -1;
};
