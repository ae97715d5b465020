/*
 * Starts the course designer on the open course and ends the player once one starts. It tries the
 * stored path first, then the copy beside the player, then a file the trainer picks. The
 * remote-control file is cleared before any attempt. echecAvant allows at most two failed starts,
 * so after a failure the search or the dialog runs once more at most.
 */
#include "LanceDuzovodoridu.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Lanceur.h"
#include "LigneCommande.h"
#include "ReglagesRegistre.h"

#include <QFileInfo>

void LanceDuzovodoridu(QWidget* fenetre, const QString& cours, const std::function<void()>& effacerTelecommande,
                       const std::function<void()>& terminer)
{
    effacerTelecommande();
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    const QString section = QStringLiteral("ChemOrg");
    const QStringList arguments = cours.isEmpty() ? QStringList() : QStringList{cours};
    // demarre succeeds only when the native path names an existing file and the launcher reports
    // the start. The course is the sole argument, or there is none when cours is empty.
    auto demarre = [&](const QString& programme) {
        const QString natif = LigneCommande::programmeNatif(programme);
        return !natif.isEmpty() && QFileInfo(natif).isFile() && Lanceur::courant().demarrer(natif, arguments);
    };

    const QString stocke = r.LitReglage(app, section, section);
    bool echecAvant = false;
    // The stored value is tried only when its last four characters read .EXE in any case, so an
    // empty setting goes straight to the search.
    if (stocke.right(4).toUpper() == u".EXE") {
        if (demarre(stocke)) {
            terminer();
            return;
        }
        echecAvant = true;
    }
    for (;;) {
        const QString voisin = DossierProgramme::fichier(QStringLiteral("duzovodoridu.exe"));
        const QString natifVoisin = versNatif(voisin);
        QString programme;
        if (!natifVoisin.isEmpty() && QFileInfo(natifVoisin).isFile()) {
            programme = voisin;
        } else {
            const QString choisi = Dialogues::courant().ouvrirFichier(
                fenetre, QStringLiteral("Trouvez moi Duzovodoridu.exe"),
                DossierProgramme::natif() + QStringLiteral("/Duzovodoridu.exe"),
                QStringLiteral("Programme Duzovodoridu (*.Exe)|*.exe"));
            programme = choisi.isEmpty() ? QString() : versWindows(choisi);
            if (programme.isEmpty())
                programme = choisi; // outside the drives: kept as chosen
        }
        // Whatever was found or chosen is stored before the start attempt, so a cancelled dialog
        // leaves an empty setting behind.
        r.EcritReglage(app, section, section, programme);
        if (programme.isEmpty())
            return;
        if (demarre(programme)) {
            terminer();
            return;
        }
        // After a second failure the attempts end without ending the player.
        if (echecAvant)
            return;
        echecAvant = true;
    }
}
