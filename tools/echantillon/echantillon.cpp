// tavelinx-echantillon <folder of the built programs>
//
// Fills the program folder C:\<AppNom>\Vuzaz\Programmes with launchers named
// as the programs know each other (Duzovodoridu.exe, <AppNom>.exe for the
// player, Instructeur.exe), and, when they are missing, writes a sample
// chapter C:\<AppNom>\21 of views and photos with a course file naming them.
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
