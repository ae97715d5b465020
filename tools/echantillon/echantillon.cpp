// tavelinx-echantillon <folder of the built programs>
//
// Fills the program folder C:\<AppNom>\Vuzaz\Programmes with launchers named
// as the programs know each other (Duzovodoridu.exe, <AppNom>.exe for the
// player, Instructeur.exe) and with the player's sounds xtras\Son1.WAV to
// Son4.WAV, and, when they are missing, writes a sample chapter
// C:\<AppNom>\21 of views and photos with a course file naming them.
// Prints the native folders it used.

#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Deroule.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QtEndian>

#include <cmath>

namespace {

QString entreApostrophes(const QString& texte)
{
    return u'\'' + QString(texte).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// `appNom`, when given, is exported first: the player's launcher bears the
// application name under which the player keeps its settings.
bool ecrireLanceur(const QString& dossierNatif, const QString& nom, const QString& binaire,
                   const QString& appNom = QString())
{
    QFile f(dossierNatif + u'/' + nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream flux(&f);
    flux << "#!/bin/sh\n";
    if (!appNom.isEmpty())
        flux << "TAVELINX_APPNOM=" << entreApostrophes(appNom) << "\nexport TAVELINX_APPNOM\n";
    flux << "exec " << entreApostrophes(binaire) << " \"$@\"\n";
    flux.flush();
    f.close();
    return f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::ExeOther);
}

// A short chime: the notes (Hz) one after the other, each `duree` seconds,
// as 16-bit mono PCM at 22050 Hz, faded in and out so that it does not click.
bool ecrireSon(const QString& chemin, const QList<double>& notes, double duree)
{
    if (QFileInfo::exists(chemin))
        return true;
    constexpr int frequence = 22050;
    const int parNote = static_cast<int>(frequence * duree);
    QByteArray donnees;
    for (double note : notes) {
        for (int i = 0; i < parNote; ++i) {
            const double t = double(i) / frequence;
            const double enveloppe = std::min({1.0, i / 200.0, (parNote - i) / 800.0});
            const auto echantillon = static_cast<qint16>(9000 * enveloppe * std::sin(2 * M_PI * note * t));
            char octets[2];
            qToLittleEndian(echantillon, octets);
            donnees.append(octets, 2);
        }
    }
    QByteArray wav;
    const auto entier32 = [&wav](quint32 v) { char o[4]; qToLittleEndian(v, o); wav.append(o, 4); };
    const auto entier16 = [&wav](quint16 v) { char o[2]; qToLittleEndian(v, o); wav.append(o, 2); };
    wav.append("RIFF");
    entier32(quint32(36 + donnees.size()));
    wav.append("WAVEfmt ");
    entier32(16);
    entier16(1); // PCM
    entier16(1); // mono
    entier32(frequence);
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
    if (QFileInfo::exists(chemin))
        return;
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 6));
    p.setBrush(QColor(230, 230, 240));
    const int m = taille.width() / 10;
    p.drawRoundedRect(QRect(m, m, taille.width() - 2 * m, taille.height() - 2 * m), 30, 30);
    p.setBrush(QColor(70, 110, 170));
    p.drawEllipse(QPoint(taille.width() / 2, taille.height() * 3 / 5), taille.width() / 8, taille.width() / 8);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(taille.height() / 12);
    p.setFont(police);
    p.setPen(Qt::black);
    p.drawText(QRect(0, m, taille.width(), taille.height() / 4), Qt::AlignCenter, titre);
    p.end();
    image.save(chemin, "JPG", 85); // named without extension, as views are
}

}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: tavelinx-echantillon <dossier des programmes construits>\n";
        return 2;
    }
    const QString binaires = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString appNom = DossierProgramme::nomApplication();

    const QString programmes = DossierProgramme::natif();
    if (programmes.isEmpty() || !QDir().mkpath(programmes)) {
        QTextStream(stderr) << "Dossier des programmes impossible à créer : " << DossierProgramme::windows() << "\n";
        return 1;
    }
    const bool lanceurs = ecrireLanceur(programmes, QStringLiteral("Duzovodoridu.exe"), binaires + QStringLiteral("/Duzovodoridu"))
        && ecrireLanceur(programmes, appNom + QStringLiteral(".exe"), binaires + QStringLiteral("/Vuzaz"), appNom)
        && ecrireLanceur(programmes, QStringLiteral("Instructeur.exe"), binaires + QStringLiteral("/Instructeur"));
    if (!lanceurs) {
        QTextStream(stderr) << "Lanceurs impossibles à écrire dans " << programmes << "\n";
        return 1;
    }
    // The player's sounds: 1 an action, 2 a program next or the last entry,
    // 3 the settings dialog, 4 the end of the course, a break, the strip's move.
    const QString sons = programmes + QStringLiteral("/xtras");
    QDir().mkpath(sons);
    const bool sonsEcrits = ecrireSon(sons + QStringLiteral("/Son1.WAV"), {880}, 0.08)
        && ecrireSon(sons + QStringLiteral("/Son2.WAV"), {660, 990}, 0.09)
        && ecrireSon(sons + QStringLiteral("/Son3.WAV"), {523, 659, 784}, 0.07)
        && ecrireSon(sons + QStringLiteral("/Son4.WAV"), {784, 659, 523}, 0.14);
    if (!sonsEcrits)
        QTextStream(stderr) << "Sons impossibles à écrire dans " << sons << "\n";

    const QString racine = QStringLiteral("C:\\") + appNom;
    const QString chapitre = CheminWindows::joindre(racine, QStringLiteral("21"));
    const QString chapitreNatif = versNatif(chapitre);
    QDir().mkpath(chapitreNatif);
    const QSize ecran(1024, 768);
    for (int i = 1; i <= 4; ++i) {
        const QString nom = QStringLiteral("V01%1").arg(i, 2, 10, QLatin1Char('0'));
        dessinerVue(chapitreNatif + u'/' + nom, QStringLiteral("ATA 21 - Vue %1").arg(nom),
                    QColor::fromHsv(40 * i, 60, 250), ecran);
    }
    dessinerVue(chapitreNatif + QStringLiteral("/P0101"), QStringLiteral("Photo P0101"), QColor(40, 40, 40),
                QSize(600, 800));
    const QString notice = chapitreNatif + QStringLiteral("/NOTICE.TXT");
    if (!QFileInfo::exists(notice))
        FichierTexte::ecrireLignes(notice, {QStringLiteral("Conditionnement d'air : notice de l'élève.")});

    const QString cours = CheminWindows::joindre(racine, QStringLiteral("21 Moteur.SQD"));
    if (!QFileInfo::exists(versNatif(cours))) {
        Deroule::ecrire(cours, chapitre,
                        {QStringLiteral("V0101"), QStringLiteral("V0102"), QStringLiteral("P0101"),
                         QStringLiteral("MESSAGEPause café dans dix minutes"), QStringLiteral("V0103"),
                         QStringLiteral("SPCBTRepérer les vannes du conditionnement d'air"),
                         QStringLiteral("V0104"), QStringLiteral("NOTICE.TXT")});
    }
    QTextStream(stdout) << "Dossier des programmes : " << programmes << "\n"
                        << "Cours d'exemple : " << versNatif(cours) << " (" << cours << ")\n";
    return 0;
}
