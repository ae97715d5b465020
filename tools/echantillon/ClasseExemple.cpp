/*
 * Sets up the sample classroom in the current tree and its settings, driven by installer in a
 * fixed order: program folder and launchers first (a failure there stops everything), then the
 * help pages, chimes, view pictures, notice, course file, text database, timing list and trainer's
 * notes, and last the settings. Course and view paths are kept Windows-style under C:\<AppNom> and
 * turned native with versNatif wherever the disk is checked or written. Launchers and help pages
 * are rewritten on every run. Every other writer leaves an existing file alone, and reglerSiAbsent
 * only fills keys that have no value yet.
 */
#include "ClasseExemple.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Deroule.h"
#include "DossierProgramme.h"
#include "EcrivainRtf.h"
#include "FichierTexte.h"
#include "Horloge.h"
#include "ListeTiming.h"
#include "NotesServeur.h"
#include "RaisonSysteme.h"
#include "ReglagesRegistre.h"
#include "ServeurVuzaz.h"
#include "UtilisateursConsole.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <sys/stat.h>

namespace ClasseExemple {

namespace {

QString racine()
{
    // The Windows-style root that both cours() and dossierVues() are joined under, for example
    // "C:\Vuzaz" when the application name is Vuzaz.
    return QStringLiteral("C:\\") + DossierProgramme::nomApplication();
}

QString entreApostrophes(const QString& texte)
{
    // Shell single-quoting: each inner apostrophe becomes '\'' (close the quote, add an escaped
    // apostrophe, reopen), so it's becomes 'it'\''s' and the shell reads the text literally.
    return u'\'' + QString(texte).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// `appNom`, when given, is exported first: the player's launcher bears the
// application name under which the player keeps its settings.
bool ecrireLanceur(const QString& dossierNatif, const QString& nom, const QString& binaire,
                   const QString& appNom = QString())
{
    // Truncate makes each run replace the launcher whole, unlike the sample files, which are kept
    // once present.
    QFile f(dossierNatif + u'/' + nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream flux(&f);
    flux << "#!/bin/sh\n";
    if (!appNom.isEmpty())
        flux << "TAVELINX_APPNOM=" << entreApostrophes(appNom) << "\nexport TAVELINX_APPNOM\n";
    // exec replaces the shell with the program, and "$@" passes every argument through unchanged,
    // spaces included.
    flux << "exec " << entreApostrophes(binaire) << " \"$@\"\n";
    flux.flush();
    f.close();
    // The answer is that of setting mode 0755 (rwxr-xr-x) after the file is closed, so the
    // launcher can be run by name.
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther);
}

// A short chime: the notes (Hz) one after the other, each `duree` seconds,
// as 16-bit mono PCM at 22050 Hz, faded in and out so that it does not click.
bool ecrireSon(const QString& chemin, const QList<double>& notes, double duree)
{
    // An existing sound counts as written and is left as it is.
    if (QFileInfo::exists(chemin))
        return true;
    constexpr int frequence = 22050;
    // Samples per note, for example 22050 × 0.08 = 1764 for Son1.
    const int parNote = static_cast<int>(frequence * duree);
    QByteArray donnees;
    for (double note : notes) {
        for (int i = 0; i < parNote; ++i) {
            const double t = double(i) / frequence;
            // The envelope rises over the first 200 samples, falls over the last 800 and is 1 in
            // between. With parNote 1764, sample 100 gets 0.5 and sample 1364 gets (1764 − 1364) /
            // 800 = 0.5.
            const double enveloppe = std::min({1.0, i / 200.0, (parNote - i) / 800.0});
            // A peak of 9000 stays well inside the 16-bit range of ±32767.
            const auto echantillon = static_cast<qint16>(9000 * enveloppe * std::sin(2 * M_PI * note * t));
            char octets[2];
            qToLittleEndian(echantillon, octets);
            donnees.append(octets, 2);
        }
    }
    // Builds the standard 44-byte RIFF/WAVE header in front of the samples; every field is
    // little-endian.
    QByteArray wav;
    const auto entier32 = [&wav](quint32 v) { char o[4]; qToLittleEndian(v, o); wav.append(o, 4); };
    const auto entier16 = [&wav](quint16 v) { char o[2]; qToLittleEndian(v, o); wav.append(o, 2); };
    wav.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the sample data.
    entier32(quint32(36 + donnees.size()));
    wav.append("WAVEfmt ");
    entier32(16);
    entier16(1); // PCM
    entier16(1); // mono
    entier32(frequence);
    // Byte rate: 22050 samples per second × 2 bytes for mono 16-bit. Block alignment is 2 bytes
    // and the sample width is 16 bits.
    entier32(frequence * 2);
    entier16(2);
    entier16(16);
    wav.append("data");
    entier32(quint32(donnees.size()));
    wav.append(donnees);
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

void dessinerVue(const QString& chemin, const QString& titre, const QColor& fond, const QSize& taille)
{
    // A picture already there, perhaps the trainer's own, is kept.
    if (QFileInfo::exists(chemin))
        return;
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(QColor(230, 230, 240));
    // A margin of a tenth of the width: on 1024 × 768 it is 102, giving an 820 × 564 rounded
    // frame.
    const int m = taille.width() / 10;
    p.drawRoundedRect(QRect(m, m, taille.width() - 2 * m, taille.height() - 2 * m), 30, 30);
    p.setBrush(QColor(70, 110, 170));
    // A disc centred at three fifths of the height, radius an eighth of the width: (512, 460),
    // radius 128 on the screen size.
    p.drawEllipse(QPoint(taille.width() / 2, taille.height() * 3 / 5), taille.width() / 8, taille.width() / 8);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(taille.height() / 12);
    p.setFont(police);
    p.setPen(Qt::black);
    // The title is centred in a band a quarter of the height tall, starting at the margin.
    p.drawText(QRect(0, m, taille.width(), taille.height() / 4), Qt::AlignCenter, titre);
    p.end();
    image.save(chemin, "JPG", 85); // named without extension, as views are
}

// The instructor text of a view as the designer's editor stores it: the
// heading in bold and in its colour, then the body.
QString texteRtf(const Vue& v)
{
    // Builds a two-block rich-text document (the heading in Arial 16 bold and the view's ink
    // colour, then the body in Arial 12) and hands it to EcrivainRtf to get the stored RTF string.
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat titre;
    titre.setFontFamilies({QStringLiteral("Arial")});
    titre.setFontPointSize(16);
    titre.setFontWeight(QFont::Bold);
    titre.setForeground(v.encre);
    c.insertText(v.titre, titre);
    QTextCharFormat corps;
    corps.setFontFamilies({QStringLiteral("Arial")});
    corps.setFontPointSize(12);
    c.insertBlock();
    c.insertText(v.texte, corps);
    return EcrivainRtf::ecrire(document);
}

bool ecrireBase(QTextStream& journal)
{
    // With no native path, or a base already on disk, nothing is touched and the step counts as
    // done.
    const QString natif = versNatif(baseTextes());
    if (natif.isEmpty() || QFileInfo::exists(natif))
        return true;
    // Only CodeBase::Aucun from the creation counts as success.
    if (BaseTexte::CreeBase(baseTextes()).code != CodeBase::Aucun) {
        journal << "Base de textes impossible à créer : " << natif << "\n";
        return false;
    }
    BaseTexte base;
    bool ok = base.ouvrir(baseTextes());
    const QDateTime quand = Horloge::maintenant();
    for (const Vue& v : vues())
        ok = ok && base.AjouteTexte({QStringLiteral("21"), v.nom}, texteRtf(v), quand).has_value();
    if (!ok)
        journal << "Textes de l'instructeur impossibles à écrire dans " << natif << " : " << base.erreur().message
                << "\n";
    else
        journal << "Base de textes de l'instructeur : " << natif << " (" << baseTextes() << ")\n";
    return ok;
}

// The files that the sample's windows offer: a timing list beside the
// programs (where the player's and the console's list dialogs open) and the
// working copy of the trainer's notes.
void ecrireFichiersClasse(QTextStream& journal)
{
    // Three rows: chapter 21 with DureeChapitre, 24 with 14 and 36 with 3,5. The list is written
    // only when absent, and only a written file is told on the journal.
    const QString liste = versNatif(DossierProgramme::fichier(NomListeTiming));
    if (!QFileInfo::exists(liste)
        && FichierTexte::ecrireLignes(
            liste, ListeTiming::lignesFichier(QStringLiteral("Durées des cours de l'exemple"),
                                              {ListeTiming::ligne(QStringLiteral("21"), DureeChapitre),
                                               ListeTiming::ligne(QStringLiteral("24"), QStringLiteral("14")),
                                               ListeTiming::ligne(QStringLiteral("36"), QStringLiteral("3,5"))})))
        journal << "Liste de durées : " << liste << "\n";
    // The trainer's working notes for the user "SQD", holding a single note on view 0102 of
    // chapter 21.
    const QString notes = NotesServeur::copieDeTravail(QStringLiteral("SQD"));
    if (!QFileInfo::exists(notes)
        && FichierTexte::ecrireLignes(
            notes, {NotesServeur::enregistrement(QDateTime(QDate(2026, 12, 14), QTime(10, 30)), QStringLiteral("21"),
                                                 QStringLiteral("0102"),
                                                 QStringLiteral("Montrer la vanne de régulation sur la maquette."))}))
        journal << "Notes du formateur : " << notes << "\n";
}
}

QList<Vue> vues()
{
    // The four views of chapter 21. Their backgrounds differ only in hue (40, 80, 120, 160), each
    // with its own heading colour.
    return {
        {QStringLiteral("0101"), QStringLiteral("Le conditionnement d'air"),
         QStringLiteral("Présentez les deux groupes de conditionnement et leur rôle : pressurisation, ventilation "
                        "et régulation de la température de la cabine. Demandez aux stagiaires d'où vient l'air."),
         QColor::fromHsv(40, 60, 250), QColor(0, 70, 160)},
        {QStringLiteral("0102"), QStringLiteral("Le prélèvement d'air"),
         QStringLiteral("L'air chaud est prélevé sur les moteurs ou sur le groupe auxiliaire. Insistez sur la "
                        "vanne de régulation de débit et sur les sécurités de surchauffe."),
         QColor::fromHsv(80, 60, 250), QColor(150, 0, 60)},
        {QStringLiteral("0103"), QStringLiteral("Le groupe de refroidissement"),
         QStringLiteral("Suivez le trajet de l'air dans l'échangeur puis dans la turbine de refroidissement. "
                        "Faites repérer le séparateur d'eau sur la photo."),
         QColor::fromHsv(120, 60, 250), QColor(0, 110, 40)},
        {QStringLiteral("0104"), QStringLiteral("La régulation de température"),
         QStringLiteral("Le sélecteur du poste de pilotage commande la vanne de mélange. Terminez par la "
                        "notice de l'élève et les questions."),
         QColor::fromHsv(160, 60, 250), QColor(140, 70, 0)},
    };
}

QStringList entrees()
{
    // Besides the four views, P0101 and NOTICE.TXT are files installer creates in the views
    // folder; the two other entries carry their text after their prefix.
    return {QStringLiteral("0101"),
            QStringLiteral("0102"),
            QStringLiteral("P0101"),
            QStringLiteral("MESSAGEPause café dans dix minutes"),
            QStringLiteral("0103"),
            QStringLiteral("SPCBTRepérer les vannes du conditionnement d'air"),
            QStringLiteral("0104"),
            QStringLiteral("NOTICE.TXT")};
}

QString cours()
{
    // Windows-style, for the programs' settings; versNatif gives its path on disk.
    return CheminWindows::joindre(racine(), QStringLiteral("21 Moteur.SQD"));
}

QString dossierVues()
{
    return CheminWindows::joindre(racine(), QStringLiteral("21"));
}

QString baseTextes()
{
    // Used for the player's BD key, the console's user 1 bases and the designer's BD key, so all
    // three programs open the same base.
    return DossierProgramme::fichier(QStringLiteral("TextSQD.mdb"));
}

QString telecommande()
{
    return DossierProgramme::fichier(QStringLiteral("Instructeur.txt"));
}

QStringList reglerSiAbsent(QStringList* nonEcrits)
{
    // Every key is written only when unset. A key already set, even to an empty value, is kept and
    // is not reported.
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString appNom = DossierProgramme::nomApplication();
    QStringList ecrits;
    const auto regler = [&](const QString& application, const QString& section, const QString& cle,
                            const QString& valeur) {
        // A default no real setting is expected to hold: reading it back means the key is absent.
        static const QString absent = QStringLiteral("\x01");
        if (r.LitReglage(application, section, cle, absent) != absent)
            return false;
        // A failed write is named in nonEcrits as application/section/key, and the lambda answers
        // false like a kept key.
        if (!r.EcritReglage(application, section, cle, valeur)) {
            if (nonEcrits)
                *nonEcrits << application + u'/' + section + u'/' + cle;
            return false;
        }
        ecrits << application + u'/' + section + u'/' + cle;
        return true;
    };
    // The player and the console follow one remote-control file.
    regler(appNom, QStringLiteral("Chemin"), QStringLiteral("TeleInst"), telecommande());
    regler(appNom, QStringLiteral("Configuration"), QStringLiteral("Site"), SiteInjoignable);
    // The player's instruction panel reads the sample base.
    regler(appNom, QStringLiteral("Chemin"), QStringLiteral("BD"), baseTextes());
    // The course server of the player, which the console uses as well: on
    // this machine, where nothing answers, so that no question comes up and
    // nothing is ever sent elsewhere.
    // The shipped password goes with a server set here only (a trainer's
    // own server keeps its password, maybe in the keyring); it is left in
    // the owner-only store, and the programs move it into the desktop
    // keyring at its first reading, when one answers.
    if (regler(appNom, ServeurVuzaz::sectionEleve, ServeurVuzaz::cleHote, ServeurInjoignable))
        regler(appNom, ServeurVuzaz::sectionEleve, ServeurVuzaz::cleMotDePasse, QStringLiteral("846"));
    // Unlike the password, the identifier is filled whether or not the host was just written.
    regler(appNom, ServeurVuzaz::sectionEleve, ServeurVuzaz::cleIdentifiant, QStringLiteral("846"));
    // The planned duration of the sample chapter, for the timing follow-up
    // of both programs.
    regler(appNom, QStringLiteral("Config"), QStringLiteral("21"), DureeChapitre);
    // The console keeps its settings under its own application name and finds the player through
    // AppNom.
    const QString console = UtilisateursConsole::Application;
    regler(console, QStringLiteral("Chemin"), QStringLiteral("TeleInst"), telecommande());
    regler(console, QStringLiteral("Chemin"), QStringLiteral("AppNom"), appNom);
    // The views root given with a trailing backslash, for example "C:\Vuzaz\".
    regler(console, QStringLiteral("Chemin"), QStringLiteral("CheminVue"), racine() + u'\\');
    // The console's user 1 on the sample base, unless the console has users.
    if (r.ListeSections(console).filter(UtilisateursConsole::Section, Qt::CaseInsensitive).isEmpty()) {
        // Reached only when no console section name contains UtilisateursConsole::Section, in any
        // case (filter matches substrings). User 1 is then "SQD", with both bases pointing at the
        // sample base, the local one chosen, and user 1 made current.
        regler(console, UtilisateursConsole::Section, UtilisateursConsole::cle(QStringLiteral("Nom"), 1),
               QStringLiteral("SQD"));
        regler(console, UtilisateursConsole::Section, UtilisateursConsole::cle(QStringLiteral("BDloc"), 1),
               baseTextes());
        regler(console, UtilisateursConsole::Section, UtilisateursConsole::cle(QStringLiteral("BDres"), 1),
               baseTextes());
        regler(console, UtilisateursConsole::Section, UtilisateursConsole::cle(QStringLiteral("PosBD"), 1),
               QStringLiteral("loc"));
        regler(console, UtilisateursConsole::Section, QStringLiteral("Utilisateur"), QStringLiteral("1"));
    }
    regler(console, QStringLiteral("Config"), QStringLiteral("21"), DureeChapitre);
    // The designer: the sample base, the player and the folder of the courses.
    const QString concepteur = QStringLiteral("Duzovodoridu");
    regler(concepteur, QStringLiteral("Chemin"), QStringLiteral("AppNom"), appNom);
    regler(concepteur, QStringLiteral("Chemin"), QStringLiteral("BD"), baseTextes());
    // The designer points at the player's launcher in the program folder, the one that exports the
    // application name.
    regler(concepteur, QStringLiteral("Chemin"), QStringLiteral("CheminVuzaz"),
           DossierProgramme::fichier(appNom + QStringLiteral(".exe")));
    regler(concepteur, QStringLiteral("Chemin"), QStringLiteral("CheminOrg"), racine());
    // Only the keys written in this call; empty when everything was already set.
    return ecrits;
}

QStringList pagesAide()
{
    // The built-in help files, sorted by name; folders are left out.
    return QDir(QStringLiteral(":/aide")).entryList(QDir::Files, QDir::Name);
}

QString dossierImagesAide()
{
    const QString programmes = DossierProgramme::natif();
    // Empty when the program folder is unknown, so callers can tell there is nowhere to put
    // pictures.
    return programmes.isEmpty() ? QString() : programmes + QStringLiteral("/aide");
}

bool ecrireAide(QTextStream& journal)
{
    const QString programmes = DossierProgramme::natif();
    // A missing program folder, or an images folder that cannot be made, makes the answer false,
    // yet each page is still attempted.
    bool toutes = !programmes.isEmpty() && QDir().mkpath(dossierImagesAide());
    for (const QString& page : pagesAide()) {
        QFile source(QStringLiteral(":/aide/") + page);
        QSaveFile cible(programmes + u'/' + page);
        // The target is replaced only at commit, and only after the whole resource was written:
        // the byte count must equal the source size.
        const bool ecrite = source.open(QIODevice::ReadOnly) && cible.open(QIODevice::WriteOnly)
                            && cible.write(source.readAll()) == source.size() && cible.commit();
        if (!ecrite)
            journal << "Aide impossible à écrire : " << cible.fileName() << "\n";
        toutes = toutes && ecrite;
    }
    // The summary line is told only when every page and the images folder succeeded.
    if (toutes)
        journal << "Aide : " << pagesAide().join(QStringLiteral(", ")) << " dans " << programmes << "\n";
    return toutes;
}

void preparerDossiersDeBase(QTextStream& journal)
{
    const QString maison = QDir::homePath();
    const auto base = [&maison](const char* variable, const QString& parDefaut) {
        const QString valeur = qEnvironmentVariable(variable);
        // Only an absolute value of the variable is used; an empty or relative one falls back to
        // the default under the home folder.
        if (valeur.startsWith(u'/'))
            return QDir::cleanPath(valeur);
        // No home: nothing is made at the root.
        return maison == QDir::rootPath() ? QString() : QDir::cleanPath(maison + u'/' + parDefaut);
    };
    const QStringList bases{base("XDG_CONFIG_HOME", QStringLiteral(".config")),
                            base("XDG_DATA_HOME", QStringLiteral(".local/share")),
                            base("XDG_STATE_HOME", QStringLiteral(".local/state")),
                            base("XDG_CACHE_HOME", QStringLiteral(".cache"))};
    for (const QString& dossier : bases) {
        // The folders missing on its way, from the highest one down.
        QStringList manquants;
        // Climbs from the folder to its first existing ancestor, stopping at the root or an empty
        // path. Prepending puts the highest missing folder first: with ~/.local missing,
        // ~/.local/state gives [~/.local, ~/.local/state].
        for (QString d = dossier; !d.isEmpty() && d != QStringLiteral("/") && !QFileInfo::exists(d); d = QFileInfo(d).path())
            manquants.prepend(d);
        for (const QString& d : manquants) {
            const QByteArray n = QFile::encodeName(d);
            // Each level is made in turn with mkdir, since the parent must exist first.
            if (::mkdir(n.constData(), 0700) != 0) {
                const int code = errno;
                if (code == EEXIST)
                    continue; // made meanwhile: someone else's choice
                journal << "Dossier impossible à créer : " << d << " (" << RaisonSysteme::depuisErrno(code) << ")\n";
                // The deeper folders cannot be made without this one, so this base is given up
                // while the next bases are still tried.
                break;
            }
            // The umask may have narrowed the mode given to mkdir, so chmod sets exactly 0700
            // afterwards.
            if (::chmod(n.constData(), 0700) != 0) {
                const int code = errno;
                journal << "Dossier impossible à réserver à son propriétaire : " << d << " ("
                        << RaisonSysteme::depuisErrno(code) << ")\n";
                break;
            }
            journal << "Dossier créé, réservé à son propriétaire : " << d << "\n";
        }
    }
}

bool installer(const QString& binaires, QTextStream& journal)
{
    const QString appNom = DossierProgramme::nomApplication();
    const QString programmes = DossierProgramme::natif();
    // Without a program folder nothing else can be placed, so the set-up stops here.
    if (programmes.isEmpty() || !QDir().mkpath(programmes)) {
        journal << "Dossier des programmes impossible à créer : " << DossierProgramme::windows() << "\n";
        return false;
    }
    // The && stops at the first failed launcher. The player's launcher is named after the
    // application name and exports it, so the player reads its settings under that name.
    const bool lanceurs =
        ecrireLanceur(programmes, QStringLiteral("Duzovodoridu.exe"), binaires + QStringLiteral("/Duzovodoridu"))
        && ecrireLanceur(programmes, appNom + QStringLiteral(".exe"), binaires + QStringLiteral("/Vuzaz"), appNom)
        && ecrireLanceur(programmes, QStringLiteral("Instructeur.exe"), binaires + QStringLiteral("/Instructeur"));
    if (!lanceurs) {
        journal << "Lanceurs impossibles à écrire dans " << programmes << "\n";
        return false;
    }
    journal << "Dossier des programmes : " << programmes << " (" << DossierProgramme::windows() << ")\n"
            << "  lanceurs Duzovodoridu.exe, " << appNom << ".exe (le lecteur Vuzaz), Instructeur.exe\n";
    // A help page that cannot be written is told but does not make the set-up fail; the same holds
    // for the sounds, pictures, course, base and files below.
    ecrireAide(journal);
    // The player's sounds: 1 an action, 2 a program next or the last entry,
    // 3 the settings dialog, 4 the end of the course, a break, the strip's move.
    const QString sons = programmes + QStringLiteral("/xtras");
    QDir().mkpath(sons);
    const bool sonsEcrits = ecrireSon(sons + QStringLiteral("/Son1.WAV"), {880}, 0.08)
        && ecrireSon(sons + QStringLiteral("/Son2.WAV"), {660, 990}, 0.09)
        && ecrireSon(sons + QStringLiteral("/Son3.WAV"), {523, 659, 784}, 0.07)
        && ecrireSon(sons + QStringLiteral("/Son4.WAV"), {784, 659, 523}, 0.14);
    if (!sonsEcrits)
        journal << "Sons impossibles à écrire dans " << sons << "\n";

    const QString chapitreNatif = versNatif(dossierVues());
    QDir().mkpath(chapitreNatif);
    const QSize ecran(1024, 768);
    // Each view is drawn at the 1024 × 768 screen size, titled with its name. The photo is drawn
    // portrait, 600 × 800, on dark grey.
    for (const Vue& v : vues())
        dessinerVue(chapitreNatif + u'/' + v.nom, QStringLiteral("ATA 21 - Vue %1").arg(v.nom), v.fond, ecran);
    dessinerVue(chapitreNatif + QStringLiteral("/P0101"), QStringLiteral("Photo P0101"), QColor(40, 40, 40),
                QSize(600, 800));
    const QString notice = chapitreNatif + QStringLiteral("/NOTICE.TXT");
    if (!QFileInfo::exists(notice))
        FichierTexte::ecrireLignes(notice, {QStringLiteral("Conditionnement d'air : notice de l'élève.")});
    const QString fichier = cours();
    // The course is written only when absent, with Windows-style paths for its file and views
    // folder.
    if (!QFileInfo::exists(versNatif(fichier)))
        Deroule::ecrire(fichier, dossierVues(), entrees());
    journal << "Cours d'exemple : " << versNatif(fichier) << " (" << fichier << ")\n";

    ecrireBase(journal);
    ecrireFichiersClasse(journal);
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    // A store that is unusable or read-only is reported before any key is tried, so no setting is
    // half-written.
    if (!reglages.utilisable() || reglages.lectureSeule()) {
        journal << "Réglages impossibles à écrire : " << reglages.erreur() << "\n";
        return false;
    }
    QStringList nonEcrits;
    const QStringList ecrits = reglerSiAbsent(&nonEcrits);
    journal << "Réglages : " << reglages.fichier() << "\n";
    // Every key was attempted. Any failure makes the answer false, while the keys that were
    // written stay in place.
    if (!nonEcrits.isEmpty()) {
        journal << "Réglages impossibles à écrire (" << nonEcrits.join(QStringLiteral(", "))
                << ") : " << reglages.erreur() << "\n";
        return false;
    }
    if (ecrits.isEmpty())
        journal << "  déjà en place, rien n'est changé\n";
    for (const QString& e : ecrits)
        journal << "  écrit " << e << "\n";
    journal << "Fichier de télécommande du lecteur et de la console : " << telecommande() << "\n";
    return true;
}

}
