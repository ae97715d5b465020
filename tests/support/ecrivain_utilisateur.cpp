// ecrivain_utilisateur <genre> <native file>
// Replaces a file as the programs do, as whoever runs it (a test starts it
// as an ordinary user): <genre> is "lignes" (a course or a text file,
// FichierTexte::ecrireLignes), "octets" (FichierTexte::remplacerOctets),
// "liste" (a timing list, through the shared background writer) or
// "telecommande" (the player's remote-control file). Prints the error text
// on its first line, then the sentence the user would read: the remote
// control's reason (EchecTelecommande::pourLecteur) or the designer's
// (EchecEcriture::phrase). Exit code 0 when written, 1 when refused.
#include "EcrivainFond.h"
#include "EchecEcriture.h"
#include "EchecTelecommande.h"
#include "FichierTelecommande.h"
#include "FichierTexte.h"

#include <QCoreApplication>
#include <QTextStream>

#include <future>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray genre = argv[1];
    const QString natif = QString::fromLocal8Bit(argv[2]);
    const QStringList lignes{QStringLiteral("C:\\Tavelinx\\21"), QStringLiteral("A1")};
    QString erreur;
    bool ecrit = false;
    if (genre == "lignes") {
        ecrit = FichierTexte::ecrireLignes(natif, lignes, &erreur);
    } else if (genre == "octets") {
        ecrit = FichierTexte::remplacerOctets(natif, "nouveau", &erreur);
    } else if (genre == "liste") {
        std::promise<std::pair<bool, QString>> issue;
        EcrivainFond::commun().ecrire(natif, lignes, [&issue](bool ok, const QString& e) {
            issue.set_value({ok, e});
        });
        const auto [ok, e] = issue.get_future().get();
        ecrit = ok;
        erreur = e;
    } else if (genre == "telecommande") {
        ecrit = FichierTelecommande::ecrireNatif(natif, {QStringLiteral("21"), QStringLiteral("A1"), 2,
                                                         QStringLiteral("A2"), 0},
                                                 &erreur);
    } else {
        return 2;
    }
    QTextStream sortie(stdout);
    sortie << erreur << "\n"
           << (genre == "telecommande" ? EchecTelecommande::pourLecteur(natif, erreur)
                                       : EchecEcriture::phrase(natif, natif, erreur))
           << "\n";
    return ecrit ? 0 : 1;
}
