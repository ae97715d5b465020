/*
 * Takes PNG pictures of three windows on the sample course: the designer (Organisate), the player
 * (MonLatte) and the console (Instructeur). prendre sets up a Cadre, which swaps in boxes that
 * decline and a launcher that starts nothing, and fixes a 1024×768 screen and the programs' font;
 * the previous boxes, launcher and font come back when the Cadre ends. Each window is then built
 * and brought to its shown state, and saisir polls grabs until two in a row match and are not of
 * one colour. enregistrer goes through noms in order, saves each picture through QSaveFile and
 * logs one line per picture.
 */
#include "CapturesFenetres.h"
#include "ClasseExemple.h"
#include "DemarrageProgramme.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "FichierTelecommande.h"
#include "Instructeur.h"
#include "Lanceur.h"
#include "MonLatte.h"
#include "Organisate.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <QFont>
#include <QEventLoop>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>

namespace CapturesFenetres {

namespace {

    // Every box answered as a trainer who declines would, and told on the
    // error output, so that a capture never waits on a box nobody sees.
    class DialoguesDeclines : public Dialogues {
    public:
        // Picks the declining button each set allows: Ok when Ok is the only choice, Annuler
        // wherever cancel is offered, and Non for yes/no. The suggested default reply is ignored.
        Reponse message(QWidget*, const QString& texte, const QString& titre, Icone, Boutons boutons,
                        std::optional<Reponse>) override
        {
            dire(titre, texte);
            switch (boutons) {
            case Boutons::Ok: return Reponse::Ok;
            case Boutons::OkAnnuler: return Reponse::Annuler;
            case Boutons::OuiNon: return Reponse::Non;
            case Boutons::OuiNonAnnuler: return Reponse::Annuler;
            }
            // Reached only for a value outside the listed button sets.
            return Reponse::Annuler;
        }
        // nullopt stands for a cancelled input, just as the empty strings of the file and folder
        // choosers below stand for nothing chosen.
        std::optional<QString> saisie(QWidget*, const QString& invite, const QString& titre, const QString&,
                                      bool) override
        {
            dire(titre, invite);
            return std::nullopt;
        }
        QString ouvrirFichier(QWidget*, const QString& titre, const QString&, const QString&) override
        {
            dire(titre, QString());
            return QString();
        }
        QString enregistrerFichier(QWidget*, const QString& titre, const QString&, const QString&) override
        {
            dire(titre, QString());
            return QString();
        }
        QString choisirDossier(QWidget*, const QString& titre, const QString&) override
        {
            dire(titre, QString());
            return QString();
        }
        // The colour chooser and the beep are not reported on the error output.
        std::optional<QColor> choisirCouleur(QWidget*, const QColor&) override { return std::nullopt; }
        void bip() override {}

    private:
        static void dire(const QString& titre, const QString& texte)
        {
            // Newlines become spaces, so each declined box takes exactly one line of stderr.
            QTextStream(stderr) << "capture : boîte « " << titre << " » " << QString(texte).replace(u'\n', u' ')
                                << " : déclinée\n";
        }
    };

    // Nothing is started or opened on the desktop.
    class LanceurInerte : public Lanceur {
    public:
        // Returning false tells the caller that nothing was started or opened.
        bool demarrer(const QString&, const QStringList&, const QString&) override { return false; }
        bool ouvrirDocument(const QString&) override { return false; }
    };

    // The boxes and the launcher above, and the screen, for the time of one
    // capture; the previous ones come back after it.
    class Cadre {
    public:
        // The current boxes, launcher and font are recorded before the replacements are installed.
        // The destructor puts them back before m_dialogues and m_lanceur are destroyed, so nothing
        // still points at them.
        Cadre()
            : m_dialoguesAvant(&Dialogues::courant())
            , m_lanceurAvant(&Lanceur::courant())
            , m_policeAvant(QApplication::font())
        {
            Dialogues::installer(&m_dialogues);
            Lanceur::installer(&m_lanceur);
            Ecran::fixer(QSize(1024, 768));
            // Drawn in the font the programs set at their start, whatever
            // font the process taking the pictures has.
            QApplication::setFont(DemarrageProgramme::police());
        }
        ~Cadre()
        {
            QApplication::setFont(m_policeAvant);
            Dialogues::installer(m_dialoguesAvant);
            Lanceur::installer(m_lanceurAvant);
        }
        Cadre(const Cadre&) = delete;
        Cadre& operator=(const Cadre&) = delete;

    private:
        Dialogues* m_dialoguesAvant;
        Lanceur* m_lanceurAvant;
        QFont m_policeAvant;
        DialoguesDeclines m_dialogues;
        LanceurInerte m_lanceur;
    };

    // Samples every seventh pixel in both directions against pixel (0, 0); a 1024×768 picture gets
    // 147 × 110 checks. A difference falling between samples goes unseen. A null image counts as
    // uniform, so it is never accepted.
    bool uniforme(const QImage& image)
    {
        if (image.isNull())
            return true;
        const QRgb premier = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if (image.pixel(x, y) != premier)
                    return false;
        return true;
    }

    // The window's picture once `pret` holds and two grabs 150 ms apart are
    // the same and not of one colour; null past `attenteMs`.
    QImage saisir(QWidget* fenetre, const std::function<bool()>& pret, int attenteMs)
    {
        // The deadline starts before the loop. The first grab comes only after the first 150 ms
        // tick.
        const QDeadlineTimer fin(attenteMs);
        QImage precedente;
        QEventLoop boucle;
        QTimer pas;
        pas.setInterval(150);
        QImage resultat;
        QObject::connect(&pas, &QTimer::timeout, &boucle, [&] {
            if (fin.hasExpired()) {
                boucle.quit();
                return;
            }
            // While the window is hidden or not ready, precedente is left alone, so both matching
            // grabs must be taken while it is ready.
            if (!fenetre->isVisible() || !pret())
                return;
            const QImage image = fenetre->grab().toImage();
            if (!uniforme(image) && image == precedente) {
                resultat = image;
                boucle.quit();
                return;
            }
            // A uniform grab still becomes the reference, even though it can never be the result.
            precedente = image;
        });
        pas.start();
        // Runs the window's events until a stable picture is found or the deadline passes; on
        // expiry resultat is still null.
        boucle.exec();
        return resultat;
    }

    QImage concepteur(int attenteMs)
    {
        Organisate fenetre;
        // If the course cannot be started, a null picture is returned without any wait.
        if (!fenetre.demarrer(ClasseExemple::cours()))
            return QImage();
        // The instructor text shown, and the course's first entry chosen
        // as the author does: its picture and its text come up.
        if (auto* texte = fenetre.findChild<QPushButton*>(QStringLiteral("CTexte")))
            texte->click();
        if (auto* liste = fenetre.findChild<QListWidget*>(QStringLiteral("List1")); liste && liste->count() > 0) {
            const QPoint ou = liste->visualItemRect(liste->item(0)).center();
            // A press and then a release are sent straight to the viewport at the centre of item
            // 0, with both local and global positions, as a real click would be.
            for (const QEvent::Type genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent clic(genre, ou, liste->viewport()->mapToGlobal(ou), Qt::LeftButton,
                                 genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(liste->viewport(), &clic);
            }
        }
        // The readiness test always passes, so the stability of the grabs alone decides.
        return saisir(
            &fenetre, [] { return true; }, attenteMs);
    }

    QImage lecteur(int attenteMs)
    {
        // The player's end-of-program action is set to do nothing before the window is built.
        MonLatte::definirFinProgramme([] {});
        MonLatte fenetre({ClasseExemple::cours()});
        fenetre.Form_Load();
        // Nothing here calls show, so saisir only gets a picture if Form_Load has made the window
        // visible.
        if (fenetre.termine())
            return QImage();
        return saisir(
            &fenetre, [] { return true; }, attenteMs);
    }

    QImage console(int attenteMs)
    {
        // The player at the course's first view, as it tells the console.
        const QStringList entrees = ClasseExemple::entrees();
        // The remote-control file is written before the console loads. value(0) and value(1) give
        // empty strings when the course has fewer entries.
        FichierTelecommande::ecrire(ClasseExemple::telecommande(),
                                    {QStringLiteral("21"), entrees.value(0), int(entrees.size()), entrees.value(1), 0});
        Instructeur fenetre;
        fenetre.Form_Load();
        if (fenetre.termine())
            return QImage();
        fenetre.show();
        auto* texte = fenetre.findChild<QTextEdit*>(QStringLiteral("Text1"));
        // The window counts as ready once Text1 holds non-blank text. If Text1 is missing, it
        // never becomes ready, and the result is null after the wait.
        return saisir(
            &fenetre, [texte] { return texte && !texte->toPlainText().trimmed().isEmpty(); }, attenteMs);
    }

}

QStringList noms()
{
    // prendre matches names against these positions, so the order ties each name to its window.
    return {QStringLiteral("Duzovodoridu.png"), QStringLiteral("Vuzaz.png"), QStringLiteral("Instructeur.png")};
}

QImage prendre(const QString& nom, int attenteMs)
{
    // The Cadre outlives the window, which is local to the called function and destroyed first. An
    // unknown name still gets a Cadre and returns a null image.
    const Cadre cadre;
    if (nom == noms().at(0))
        return concepteur(attenteMs);
    if (nom == noms().at(1))
        return lecteur(attenteMs);
    if (nom == noms().at(2))
        return console(attenteMs);
    return QImage();
}

bool enregistrer(const QString& dossierNatif, QTextStream& journal)
{
    bool toutes = true;
    for (const QString& nom : noms()) {
        const QImage image = prendre(nom, 8000);
        QSaveFile f(dossierNatif + u'/' + nom);
        // A null image never opens the file. QSaveFile replaces the target only on commit, so an
        // existing picture stays as it was when a capture or a write fails.
        const bool ecrite = !image.isNull() && f.open(QIODevice::WriteOnly) && image.save(&f, "PNG") && f.commit();
        if (ecrite)
            journal << "  image " << f.fileName() << " (" << image.width() << " x " << image.height() << ")\n";
        else
            journal << "  image " << f.fileName() << " impossible à prendre\n";
        // Flushed after each picture, so the log shows progress during waits of up to 8 s each.
        journal.flush();
        // The loop goes on after a failure, so every name gets its line, and the result is true
        // only if every picture was written.
        toutes = toutes && ecrite;
    }
    return toutes;
}

}
