// The rules beside the player's window, without a window: the pictures
// asked of the decoder before and around a display (the entry shown first,
// then those a move can reach, views always, photos only while photos are
// shown, nothing for the other kinds of entry), the places of the window's
// own controls on screens of several sizes, the position written in the
// remote-control file, what each move asks of the window, and the busy
// pointer.
#include "AnticipationVues.h"
#include "DeplacementsLecteur.h"
#include "HoteDeplacements.h"
#include "Pauses.h"
#include "PointeurOccupe.h"
#include "Sablier.h"
#include "DispositionLecteur.h"
#include "NavigationCours.h"
#include "PositionTelecommande.h"

#include <QGuiApplication>
#include <QtTest>

namespace {
// The window as the moves see it: what they ask, in order.
class HoteEssai : public HoteDeplacements {
public:
    // Each call the moves make is pushed here as a label, in call order; the "appels" column of
    // the rows compares against this list, so each label's wording must match the data exactly.
    QStringList appels;
    // The value termine() returns; rows with fin set expect no call at all and the step left where
    // it started.
    bool fin = false;
    bool termine() const override { return fin; }
    // Suivante is recorded as "cadre Plus" and every other movement as "cadre Moins", so rows for
    // Precedente expect the latter.
    void encadrer(NavigationCours::Mouvement m) override
    {
        appels << (m == NavigationCours::Mouvement::Suivante ? "cadre Plus" : "cadre Moins");
    }
    void effacerCadres() override { appels << "sans cadres"; }
    void annoncerPause() override { appels << "annonce pause"; }
    void fermerPause() override { appels << "ferme pause"; }
    // The folded-band form is the one the single-step moves produce; rows build it from
    // montreReplie.
    void afficherDeplacement(bool replie) override { appels << (replie ? "montre, bandeau replié" : "montre"); }
    void afficher() override { appels << "affiche"; }
    void enregistrerPage() override { appels << "enregistre page"; }
    void rendreClavier() override { appels << "clavier"; }
};
// Gestures travel through the data as plain ints and are cast back with Geste(geste) in
// deplacements, so both sides must keep this same enum order.
enum Geste { Suivante, Precedente, PlusDeux, MoinsDeux, Premiere, Derniere };
}

class TstReglesLecteur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the views folder, the course entries, the step shown, whether photos are
    // shown, and the requests expected in order, each written as the name under the folder plus E
    // for stretched or P for photo.
    void demandes_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QStringList>("entrees");
        QTest::addColumn<int>("etap");
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QStringList>("attendues"); // entry, then E (stretched) or P (photo)
        const QString dossier = QStringLiteral("C:\\Tavelinx\\21");
        const QStringList six = {"V101", "V102", "V103", "V104", "V105", "V106"};
        // With step 2 the expected order is index 2, then 3, 1, 4, 0, 5: the shown entry first,
        // then its neighbours alternately forward and back, widening.
        QTest::newRow("vue montrée puis voisines dans l'ordre des mouvements")
            << dossier << six << 2 << true << QStringList{"V103 E", "V104 E", "V102 E", "V105 E", "V101 E", "V106 E"};
        // At index 0 only V101, V102, V103 and the last entry V106 are expected; nothing lies
        // before the first entry.
        QTest::newRow("première entrée : rien avant elle")
            << dossier << six << 0 << true << QStringList{"V101 E", "V102 E", "V103 E", "V106 E"};
        const QStringList genres = {"V101", "P102", "V103", "FILM1", "MESSAGE x", "SPCBT y"};
        // Only the V and P entries give requests here; FILM1, MESSAGE and SPCBT give none, and
        // P102 alone is asked with the photo fit.
        QTest::newRow("photos montrées : mise en proportion")
            << dossier << genres << 0 << true << QStringList{"V101 E", "P102 P", "V103 E"};
        // The same entries with photos hidden lose P102 and keep the two views.
        QTest::newRow("photos cachées : aucune photo")
            << dossier << genres << 0 << false << QStringList{"V101 E", "V103 E"};
        QTest::newRow("programme, renvoi, film, message, exercice : aucune image")
            << dossier << QStringList{"C:prog.exe", "OUVRIR 22.SQD", "FILM2", "MESSAGE y", "SPCBT z"} << 2 << true
            << QStringList{};
        // The existence check below answers true only for names ending in notice.pdf, so the
        // present document gets no request while absent.pdf is asked as a stretched view.
        QTest::newRow("document présent : aucune image ; absent : vue")
            << dossier << QStringList{"notice.pdf", "absent.pdf"} << 0 << true << QStringList{"absent.pdf E"};
        // With photos hidden, schema.JPG is still asked as a view, while P2.bmp gets no request.
        QTest::newRow("image nommée avec son extension")
            << dossier << QStringList{"schema.JPG", "P2.bmp"} << 0 << false << QStringList{"schema.JPG E"};
        // An empty folder path gives no request at all, even with six entries and photos shown.
        QTest::newRow("sans dossier de vues : rien") << QString() << six << 1 << true << QStringList{};
    }
    // Each request must lie under the views folder and carry the screen size and dpi passed in;
    // its name is rebuilt relative to the folder for comparison.
    void demandes()
    {
        QFETCH(QString, chemin);
        QFETCH(QStringList, entrees);
        QFETCH(int, etap);
        QFETCH(bool, photos);
        QFETCH(QStringList, attendues);
        NavigationCours cours;
        cours.definirCours(QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD"), chemin, entrees);
        cours.definirEtap(etap);
        // 15360 x 11520 twips, the 1024 x 768 screen used in places_data.
        const QSize ecran(15360, 11520);
        // Existence check handed to demandes: true only for paths ending in notice.pdf, so no real
        // file is touched.
        const auto existe = [](const QString& f) { return f.endsWith(QStringLiteral("notice.pdf")); };
        const QList<DecodeurVues::Demande> d = AnticipationVues::demandes(cours, photos, ecran, 120.0, existe);
        QStringList vues;
        for (const DecodeurVues::Demande& x : d) {
            QVERIFY(x.chemin.startsWith(chemin + u'\\'));
            QCOMPARE(x.ecranTwips, ecran);
            QCOMPARE(x.dpi, 120.0);
            // The folder "C:\Tavelinx\21" is 14 characters, so mid(15) turns "C:\Tavelinx\21\V103"
            // into "V103" before the fit letter is added.
            vues << x.chemin.mid(chemin.size() + 1) + (x.mise == DecodeurVues::Mise::Photo ? " P" : " E");
        }
        QCOMPARE(vues, attendues);
    }

    // Each row gives the course file, views folder, step and kept code, then the code expected on
    // display, the code written, the current entry and the next one.
    void position_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<int>("etap");
        QTest::addColumn<QString>("actuel");
        QTest::addColumn<QString>("affiche"); // the code shown after the entry
        QTest::addColumn<QString>("ata");     // the code written
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("suivante");
        const QString sqd = QStringLiteral("C:\\Tavelinx\\21 Moteur.SQD");
        // The folder name "32" is all digits, so it is both the code shown and the code written.
        QTest::newRow("code du dossier de vues") << sqd << "C:\\Tavelinx\\32" << 1 << ""
                                                 << "32"
                                                 << "32"
                                                 << "V102"
                                                 << "V103";
        // A folder code of 3210 wins over the kept code 21.
        QTest::newRow("le dossier l'emporte sur le code gardé") << sqd << "C:\\Tavelinx\\3210" << 0 << "21"
                                                                << "3210"
                                                                << "3210"
                                                                << "V101"
                                                                << "V102";
        // A folder with no code, "Moteurs", falls back on the kept code 49.
        QTest::newRow("dossier sans code : le code gardé") << sqd << "C:\\Tavelinx\\Moteurs" << 1 << "49"
                                                           << "49"
                                                           << "49"
                                                           << "V102"
                                                           << "V103";
        // With neither, nothing is shown, yet the written code comes from the course file name "21
        // Moteur.SQD", giving 21.
        QTest::newRow("ni l'un ni l'autre : le nom du fichier de cours") << sqd << "C:\\Tavelinx\\Moteurs" << 1 << ""
                                                                         << ""
                                                                         << "21"
                                                                         << "V102"
                                                                         << "V103";
        // At step 2, the last of three entries, the next entry is empty.
        QTest::newRow("dernière entrée : pas de suivante") << sqd << "C:\\Tavelinx\\32" << 2 << ""
                                                           << "32"
                                                           << "32"
                                                           << "V103"
                                                           << "";
    }
    // The code returned by ataAffiche is fed into position, so what is written depends on what was
    // shown; the entry count is always 3 here and the step is echoed back.
    void position()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, chemin);
        QFETCH(int, etap);
        QFETCH(QString, actuel);
        NavigationCours cours;
        cours.definirCours(fichier, chemin, {"V101", "V102", "V103"});
        cours.definirEtap(etap);
        const QString affiche = PositionTelecommande::ataAffiche(cours, actuel);
        QTEST(affiche, "affiche");
        const FichierTelecommande::Position p = PositionTelecommande::position(cours, affiche);
        QTEST(p.ata, "ata");
        QTEST(p.entree, "entree");
        QTEST(p.suivante, "suivante");
        QCOMPARE(p.vues, 3);
        QCOMPARE(p.etape, etap);
    }

    // A negative view count builds that many entries with the last replaced by "OUVRIR 22.SQD";
    // the pause column is either "due" or a reason string handed to Pauses.
    void deplacements_data()
    {
        QTest::addColumn<int>("vues"); // the last one "OUVRIR ..." when negative
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("geste");
        QTest::addColumn<QString>("pause"); // "due": the morning break is due; else the reason held
        QTest::addColumn<bool>("fin");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<QStringList>("appels");
        const QStringList montreReplie = {"montre, bandeau replié", "sans cadres"};
        // From index 2 of 5 a step forward reaches 3: frame, then the folded display, then frames
        // cleared.
        QTest::newRow("suivante") << 5 << 2 << int(Suivante) << "" << false << 3
                                  << QStringList{"cadre Plus"} + montreReplie;
        // Index 4 is the last of five, so the step stays put and only the frames are cleared after
        // the frame call.
        QTest::newRow("suivante à la dernière : cadres ôtés")
            << 5 << 4 << int(Suivante) << "" << false << 4 << QStringList{"cadre Plus", "sans cadres"};
        // The due break is announced and the step stays at 2; deplacements then expects the reason
        // "PM" held.
        QTest::newRow("suivante, pause due : annoncée, rien ne bouge")
            << 5 << 2 << int(Suivante) << "due" << false << 2 << QStringList{"cadre Plus", "annonce pause"};
        // With reason "PM" already held, the break screen is closed before moving to 3.
        QTest::newRow("suivante après une pause annoncée : écran de pause fermé")
            << 5 << 2 << int(Suivante) << "PM" << false << 3 << QStringList{"cadre Plus", "ferme pause"} + montreReplie;
        QTest::newRow("précédente") << 5 << 2 << int(Precedente) << "" << false << 1
                                    << QStringList{"cadre Moins"} + montreReplie;
        QTest::newRow("précédente à la première : cadres ôtés")
            << 5 << 0 << int(Precedente) << "" << false << 0 << QStringList{"cadre Moins", "sans cadres"};
        // Going back never announces a break, even a due one.
        QTest::newRow("précédente sans pause même due")
            << 5 << 2 << int(Precedente) << "due" << false << 1 << QStringList{"cadre Moins"} + montreReplie;
        // Two-step moves record only the unfolded display, no frames: 1 goes to 3.
        QTest::newRow("deux en avant") << 5 << 1 << int(PlusDeux) << "" << false << 3 << QStringList{"montre"};
        // From 3 of 5 only index 4 is reachable; the keyboard is given back before the display.
        QTest::newRow("deux en avant, retenu par la fin : clavier rendu")
            << 5 << 3 << int(PlusDeux) << "" << false << 4 << QStringList{"clavier", "montre"};
        QTest::newRow("deux en arrière") << 5 << 3 << int(MoinsDeux) << "" << false << 1 << QStringList{"montre"};
        // Landing on index 0 gives the keyboard back even though the full two steps were made.
        QTest::newRow("deux en arrière jusqu'à la première : clavier rendu")
            << 5 << 2 << int(MoinsDeux) << "" << false << 0 << QStringList{"clavier", "montre"};
        QTest::newRow("deux en arrière, retenu par le début")
            << 5 << 1 << int(MoinsDeux) << "" << false << 0 << QStringList{"clavier", "montre"};
        QTest::newRow("première") << 5 << 3 << int(Premiere) << "" << false << 0 << QStringList{"affiche"};
        // The page is recorded before the display, and index 4 of five is reached.
        QTest::newRow("dernière : page enregistrée d'abord")
            << 5 << 1 << int(Derniere) << "" << false << 4 << QStringList{"enregistre page", "affiche"};
        // With the last entry being "OUVRIR 22.SQD", the last move stops at index 3, just before
        // it.
        QTest::newRow("dernière avant un cours suivant")
            << -5 << 1 << int(Derniere) << "" << false << 3 << QStringList{"enregistre page", "affiche"};
        // With no entries the page is still recorded but nothing is shown, and derniere must
        // return false.
        QTest::newRow("cours vide : page enregistrée, rien montré")
            << 0 << 0 << int(Derniere) << "" << false << 0 << QStringList{"enregistre page"};
        QTest::newRow("cours vide : suivante")
            << 0 << 0 << int(Suivante) << "" << false << 0 << QStringList{"cadre Plus", "sans cadres"};
        // One row per gesture, numbered by its int value, all with the player ended: no call and
        // no move from 2.
        for (Geste g : {Suivante, Precedente, PlusDeux, MoinsDeux, Premiere, Derniere})
            QTest::addRow("lecteur terminé : rien (%d)", int(g))
                << 5 << 2 << int(g) << "" << true << 2 << QStringList{};
    }
    void deplacements()
    {
        QFETCH(int, vues);
        QFETCH(int, depart);
        QFETCH(int, geste);
        QFETCH(QString, pause);
        QFETCH(bool, fin);
        QStringList entrees;
        // Entries are named V101 upward; a count of zero gives an empty course.
        for (int i = 0; i < std::abs(vues); ++i)
            entrees << QStringLiteral("V%1").arg(101 + i);
        if (vues < 0)
            entrees.last() = "OUVRIR 22.SQD";
        NavigationCours cours;
        cours.definirCours("C:\\Tavelinx\\21 Moteur.SQD", "C:\\Tavelinx\\21", entrees);
        cours.definirEtap(depart);
        // At ten: the morning break is due unless it is marked done.
        Pauses pauses([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        // Everything is marked first, so in "due" rows only the morning break is reopened; other
        // rows just hold the given reason.
        pauses.marquerToutes();
        if (pause == "due")
            pauses.definirFaite(Pauses::Matin, false);
        else
            pauses.definirRaison(pause);
        HoteEssai hote;
        hote.fin = fin;
        DeplacementsLecteur d(hote, cours, pauses);
        switch (Geste(geste)) {
        case Suivante: d.suivante(); break;
        case Precedente: d.precedente(); break;
        case PlusDeux: d.plusDeux(); break;
        case MoinsDeux: d.moinsDeux(); break;
        case Premiere: d.premiere(); break;
        case Derniere: {
            // derniere's result must agree with whether "affiche" was recorded, which the
            // empty-course row makes false.
            const bool montree = d.derniere();
            QCOMPARE(montree, hote.appels.contains("affiche"));
            break;
        }
        }
        QTEST(hote.appels, "appels");
        QTEST(cours.etap(), "arrivee");
        // A due break leaves reason "PM" only after Suivante; every other gesture leaves it empty.
        if (pause == "due")
            QCOMPARE(pauses.raison(), geste == Suivante ? QStringLiteral("PM") : QString());
    }

    void pointeurOccupe_data()
    {
        QTest::addColumn<QList<bool>>("demandes");
        // Each list is the sequence of montrer calls on one PointeurOccupe.
        QTest::addColumn<bool>("occupe"); // a busy pointer over the program after them
        QTest::newRow("occupé") << QList<bool>{true} << true;
        QTest::newRow("occupé puis rendu") << QList<bool>{true, false} << false;
        // Calls do not stack: two requests are undone by a single release.
        QTest::newRow("occupé deux fois puis rendu une fois") << QList<bool>{true, true, false} << false;
        // A release with nothing shown leaves no override cursor.
        QTest::newRow("rendu sans avoir été occupé") << QList<bool>{false} << false;
        QTest::newRow("rendu puis occupé") << QList<bool>{true, false, true} << true;
    }
    void pointeurOccupe()
    {
        QFETCH(QList<bool>, demandes);
        QFETCH(bool, occupe);
        {
            // Scoped so its destructor runs before the check that the cursor is gone.
            PointeurOccupe pointeur;
            for (bool d : demandes)
                pointeur.montrer(d);
            const QCursor* p = QGuiApplication::overrideCursor();
            QCOMPARE(p != nullptr, occupe);
            if (p)
                QCOMPARE(p->shape(), Qt::BusyCursor);
        }
        // It goes with its owner.
        QVERIFY(!QGuiApplication::overrideCursor());
        // A pointer held by another part of the program stays with it, shown
        // again once the player's is given back.
        {
            // Held as another owner of the override cursor; once the player releases its own, the
            // wait cursor of this one must show again.
            const Sablier autre;
            PointeurOccupe pointeur;
            pointeur.montrer(true);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
            pointeur.montrer(false);
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // Both owners gone at the end of scope, no override cursor remains.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // All places are in twips; the expected rectangles keep the band 855 high at the bottom, Iweb
    // 30 from the right, PTiming 10 above the bottom, Frame2 ending 200 above it, and Ldeplace
    // centred.
    void places_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::addColumn<QRect>("vue");
        QTest::addColumn<QRect>("SENSE");
        QTest::addColumn<QRect>("PTiming");
        QTest::addColumn<QRect>("Iweb");
        QTest::addColumn<QRect>("Ldeplace");
        QTest::addColumn<QRect>("Frame2");
        // 1024 x 768 and 1920 x 1080 pixels at 96 dpi (15 twips a pixel).
        QTest::newRow("1024 x 768") << QSize(15360, 11520) << QRect(0, 0, 15360, 10635) << QRect(0, 10665, 15360, 855)
                                    << QRect(10, 11210, 300, 300) << QRect(15150, 30, 180, 180)
                                    << QRect(4973, 5303, 5415, 915) << QRect(0, 9265, 4950, 2055);
        // Centring checks: 11693 + 5415/2 is about 14400, half of 28800, and 7643 + 915/2 is about
        // 8100, half of 16200.
        QTest::newRow("1920 x 1080") << QSize(28800, 16200) << QRect(0, 0, 28800, 15315) << QRect(0, 15345, 28800, 855)
                                     << QRect(10, 15890, 300, 300) << QRect(28590, 30, 180, 180)
                                     << QRect(11693, 7643, 5415, 915) << QRect(0, 13945, 4950, 2055);
    }
    void places()
    {
        QFETCH(QSize, ecran);
        const DispositionLecteur::Places p = DispositionLecteur::places(ecran);
        QTEST(p.Vue, "vue");
        QTEST(p.SENSE, "SENSE");
        QTEST(p.PTiming, "PTiming");
        QTEST(p.Iweb, "Iweb");
        QTEST(p.Ldeplace, "Ldeplace");
        QTEST(p.Frame2, "Frame2");
        // Every one on the screen, the view above the bottom band.
        for (const QRect& r : {p.Vue, p.SENSE, p.PTiming, p.Iweb, p.Ldeplace, p.Frame2})
            QVERIFY(QRect(QPoint(0, 0), ecran).contains(r));
        // QRect::bottom is top + height - 1, so a view 10635 high ends at 10634, below the band's
        // top 10665.
        QVERIFY(p.Vue.bottom() < p.SENSE.top());
    }
};

// Creates the application object that QGuiApplication::overrideCursor in pointeurOccupe relies on.
QTEST_MAIN(TstReglesLecteur)
#include "tst_regles_lecteur.moc"
