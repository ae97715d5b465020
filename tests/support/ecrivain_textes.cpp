// ecrivain_textes <text database> <prefix> <count>
// Adds, rewrites and reads back <count> texts of its own in chapter 21 of a
// shared text database, and rewrites one text that every writer shares, as
// fast as it can, to check that programs writing at once lose nothing.
// Exit code 0 when every step succeeded and read back what it wrote.
#include "BaseTexte.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString prefixe = QString::fromLocal8Bit(argv[2]);
    const int nombre = QByteArray(argv[3]).toInt();
    BaseTexte base;
    QTextStream erreur(stderr);
    if (!base.ouvrir(QString::fromLocal8Bit(argv[1]), BaseTexte::Acces::LectureEcriture, 30000)) {
        erreur << base.erreur().message << "\n";
        return 3;
    }
    const QDateTime quand = QDateTime::currentDateTime();
    for (int i = 0; i < nombre; ++i) {
        const RequeteTexte vue{QStringLiteral("21"), prefixe + QString::number(i)};
        const QString premier = QStringLiteral("{\\rtf1 %1 premier}").arg(vue.entree);
        const QString second = QStringLiteral("{\\rtf1 %1 second}").arg(vue.entree);
        if (!base.AjouteTexte(vue, premier, quand)) {
            erreur << "ajout " << vue.entree << " : " << base.erreur().message << "\n";
            return 4;
        }
        if (!base.MetAJourTexte(vue, second, quand)) {
            erreur << "mise à jour " << vue.entree << " : " << base.erreur().message << "\n";
            return 5;
        }
        if (!base.AjouteTexte({QStringLiteral("21"), QStringLiteral("COMMUN")}, premier, quand)) {
            erreur << "commun : " << base.erreur().message << "\n";
            return 6;
        }
        const auto lu = base.trouveTexte(vue);
        if (!lu || lu->texte != second) {
            erreur << "relecture " << vue.entree << " : " << base.erreur().message << "\n";
            return 7;
        }
    }
    return 0;
}
