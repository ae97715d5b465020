#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Starts programs and opens documents for the programs: never through a
// shell. The program installs the real one; tests install a recorder.
class Lanceur {
public:
    virtual ~Lanceur() = default;
    // Starts a program (a native path, or a name found on the PATH) with its
    // arguments, detached. False when it could not be started.
    virtual bool demarrer(const QString& programme, const QStringList& arguments,
                          const QString& dossierTravail = QString()) = 0;
    // Opens a document (native path) with the desktop's default application.
    virtual bool ouvrirDocument(const QString& cheminNatif) = 0;
    // The same, and followed until the desktop's opener ends. When it fails
    // (no application for the document, one that cannot start, an action
    // that failed, an opener that could not start), whenever that comes
    // within `suiviOuvreurMs()`, `refus` runs later on the caller's thread;
    // the caller never waits for the opener. An opener still running then
    // is taken as having shown the document. When the opener waited for the
    // application (as xdg-open does outside a desktop environment: it ran a
    // second or more and then succeeded, or it ended, however, past that
    // bound), `fin` runs later on the caller's thread once it ended, the
    // document's window closed; an opener that succeeded at once only handed
    // the document over, and `fin` does not run. False, with no call of
    // `refus` or `fin`, when nothing could be asked to open it.
    virtual bool ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus,
                                     const std::function<void()>& fin = {})
    {
        (void)refus;
        (void)fin;
        return ouvrirDocument(cheminNatif);
    }

    // Opens a web or mail address ("mailto:...") with the desktop's handler
    // of its scheme. False when nothing could be asked to open it.
    virtual bool ouvrirAdresse(const QString& adresse)
    {
        (void)adresse;
        return false;
    }

    static Lanceur& courant();
    // The caller keeps ownership; nullptr goes back to the real launcher.
    static void installer(Lanceur* lanceur);
};

class LanceurSysteme : public Lanceur {
public:
    bool demarrer(const QString& programme, const QStringList& arguments,
                  const QString& dossierTravail) override;
    bool ouvrirDocument(const QString& cheminNatif) override;
    // Through the desktop's opener (xdg-open, package xdg-utils).
    bool ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus,
                             const std::function<void()>& fin = {}) override;
    bool ouvrirAdresse(const QString& adresse) override;

    // An opener that succeeded after this long was waiting for the application.
    static constexpr qint64 attenteApplicationMs = 1000;
    // How long an opener's failure is still told as a document not shown
    // (60 s; a test may shorten it). Past it, the opener was showing it.
    static int suiviOuvreurMs();
    static void definirSuiviOuvreurMs(int ms);
    // Openers asked by ouvrirDocumentSuivi whose end has not been handled
    // yet (on any Lanceur): none once every verdict is in.
    static int ouvreursEnCours();
};
