// renumerotation_enfant renumerote <cours> <base|-> <pas> <plus|moins> <entrées> <arrêt>
// renumerotation_enfant reprend <dossier des vues, natif>
//
// Another designer renumbering a views folder, as a second program (or,
// with a state folder of its own, another user) does it: "renumerote" reads
// the course file (Windows path), plans the renumbering of the entries
// named (separated by commas) and runs it step by step on the base given
// (native path, "-" for none). At the stop named ("renommage:N" before move
// N, "validation" with the rows re-keyed and the transaction open, "aucun")
// it prints "pause" and waits for a line on its input before going on, so
// that a test can act while it holds the folder, or kill it there. It ends
// printing "fait", or "refus <why>" / "echec <why>". "reprend" completes or
// undoes the runs of its state folder and prints each outcome's message.
#include "BaseTexte.h"
#include "Deroule.h"
#include "ExecutionRenumerotation.h"
#include "JournalRenumerotation.h"
#include "PlanRenumerotation.h"
#include "RenumerotationVues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
void dire(const QString& ligne)
{
    std::printf("%s\n", ligne.toUtf8().constData());
    std::fflush(stdout);
}

int renumeroter(const QStringList& args)
{
    if (args.size() < 6)
        return 2;
    const QString fichier = args[0];
    const Deroule::Lecture lecture = Deroule::lire(fichier);
    if (lecture.illisible)
        return 3;
    const QString chemin = lecture.deroule.chemin;
    const QStringList entrees = lecture.deroule.entrees;
    QList<int> selection;
    for (const QString& nom : args[4].split(u','))
        if (const qsizetype i = entrees.indexOf(nom); i >= 0)
            selection << int(i);
    const QStringList fichiers =
        QDir(BaseTexte::natif(chemin)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const PlanRenumerotation plan = PlanRenumerotation::deroule(
        fichiers, entrees, selection, args[2].toInt(),
        args[3] == QStringLiteral("moins") ? PlanRenumerotation::Sens::Moins : PlanRenumerotation::Sens::Plus,
        [](const QString&) { return false; });
    BaseTexte base;
    if (args[1] != QStringLiteral("-") && !base.ouvrir(args[1]))
        return 4;

    const QString arret = args[5];
    RenumerotationVues::PassageArret::fixer([arret](RenumerotationVues::Point p, int n, bool& arreter) {
        const bool ici = (p == RenumerotationVues::Point::Renommage
                          && arret == QStringLiteral("renommage:") + QString::number(n))
                         || (p == RenumerotationVues::Point::Validation && arret == QStringLiteral("validation"));
        if (ici) {
            dire(QStringLiteral("pause"));
            char ligne[16];
            arreter = !std::fgets(ligne, sizeof ligne, stdin);
        }
    });
    ExecutionRenumerotation execution(plan, chemin, AtaDuChemin(chemin), base.ouverte() ? &base : nullptr,
                                      {fichier, chemin, plan.entrees});
    if (!execution.preparer()) {
        dire(QStringLiteral("refus ") + execution.bilan().erreur);
        return 1;
    }
    for (int i = 0; i < execution.etapes(); ++i)
        if (!execution.etape(i)) {
            dire(QStringLiteral("echec ") + execution.bilan().erreur);
            return 1;
        }
    dire(QStringLiteral("fait"));
    return 0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString mode = args.takeFirst();
    if (mode == QStringLiteral("renumerote"))
        return renumeroter(args);
    if (mode == QStringLiteral("reprend") && !args.isEmpty()) {
        for (const JournalRenumerotation::Reprise& r : JournalRenumerotation::reprendre(args[0]))
            dire(JournalRenumerotation::message(r));
        dire(QStringLiteral("fait"));
        return 0;
    }
    return 2;
}
