// The designer's text database driven through its main window, against real
// text database files: the "Base" button and its choice, loading, updating
// and adding the instructor text of a view with the stamp, bad bases and
// texts, the new course, and the windows of the database maintenance and of
// the settings.
#include "BD.h"
#include "BaseActive.h"
#include "BaseTexte.h"
#include "CarteLecteurs.h"
#include "DialoguesScriptes.h"
#include "EcrivainRtf.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "EssaiConcepteur.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "Horloge.h"
#include "ListeFichiers.h"
#include "LecteurRtf.h"
#include "LitAppNom.h"
#include "ModeAffichageSimule.h"
#include "ListeDossiers.h"
#include "NouveauCours.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "Registre.h"
#include "Surv.h"
#include "TypeLecteur.h"
#include "VerrouBase.h"
#include "VerrouExclusif.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTimer>
#include <memory>

using namespace FichiersTest;

namespace {
// The designer's name in the settings, under which each setting of these cases is written.
const QString app = QStringLiteral("Duzovodoridu");
// The active text base as the settings store it, in Windows form. natifBase turns it into the file
// under the case's C: root.
const QString baseSQD = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb");
// The stamp the base is created with. A successful save replaces it in table MAJ with `tampon`.
const QString ancienTampon = QStringLiteral("01/02/2025 à 10:00:00");
// The time figerPoste freezes the clock at. `tampon` is this moment written as day/month/year "à"
// hours:minutes:seconds.
const QDateTime moment(QDate(2026, 12, 14), QTime(8, 15, 0));
const QString tampon = QStringLiteral("14/12/2026 à 08:15:00");
// The editor's background after a successful save (white) and after a failed one (pale red).
const QColor blanc(0xFF, 0xFF, 0xFF);
const QColor rougePale(0xFF, 0xE6, 0xE6);

QString natifBase(const QString& windows)
{
    // Drops the three characters of the drive ("C:\") and turns backslashes into slashes.
    // "C:\Tavelinx\Vuzaz\Programmes\TextSQD.mdb" becomes
    // natifC("Tavelinx/Vuzaz/Programmes/TextSQD.mdb"). The drive letter is ignored, so
    // "Q:\TextNON.mdb" also lands under the C: root.
    return natifC(QString(windows).mid(3).replace(u'\\', u'/'));
}

// Chapter 21: the rows of "VX1" and "V0100" come first, so that an entry
// taken as a pattern ("V*", "V?1") would reach them.
QList<FabriqueBaseTexte::Ligne> lignes21()
{
    using FabriqueBaseTexte::rtf;
    // Insertion order fixes the row ranks: VX1 is 0, V0100 is 1, V0101 is 2, V'01 is 3, V* is 4
    // and V?1 is 5. The rank column of uneEntreeNeToucheQueSaLigne and the index used in
    // chargerMettreAJourAjouter rely on this order.
    return {{"VX1", rtf("autre vue")},        {"V0100", rtf("encore une autre")}, {"V0101", rtf("Vanne principale")},
            {"V'01", rtf("texte apostrophe")}, {"V*", rtf("texte etoile")},        {"V?1", rtf("texte question")}};
}

QImage imageDe(const QPixmap& p)
{
    // Converting both sides to one pixel format lets an icon and a label's pixmap compare equal
    // when their pixels match, whatever format each was stored in.
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}
}

// Drives the designer's main window against real SQLite text bases. init writes two courses:
// chapter 21, whose six views include V0102 with no row in the base, and chapter 22. It also
// writes a view file that is no image, and a base holding table 21 and the old stamp, named as the
// active base in the settings.
class TstBaseConcepteur : public EssaiConcepteur {
    Q_OBJECT

    void regle(const QString& section, const QString& cle, const QString& valeur)
    {
        ReglagesRegistre::courant().EcritReglage(app, section, cle, valeur);
    }

    // The stored active base; "-" for none.
    void regleBase(const QString& reglage)
    {
        // "-" erases the key, so the designer starts with no base chosen at all rather than an
        // empty path.
        if (reglage == "-")
            ReglagesRegistre::courant().EffaceReglages(app, "Chemin", "BD");
        else
            regle("Chemin", "BD", reglage);
    }

    // Widgets are found by object name in the designer's window.
    QListWidget* list1() { return c<QListWidget>("List1"); }
    QTextEdit* textA() { return c<QTextEdit>("TextA"); }
    QPushButton* bouton(const QString& nom) { return c<QPushButton>(nom); }
    void clic(const QString& nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); }
    QColor fondTexte() { return textA()->palette().color(QPalette::Base); }

    void ouvrir(const QString& cours)
    {
        QVERIFY(cliquerElement(c<ListeFichiers>("File1"), cours));
        QVERIFY(list1()->count() > 0);
    }
    void choisir(const QString& entree) { QVERIFY(cliquerElement(list1(), entree)); }
    // Which save button the editor offers: "AJOUTE", "UP  DATE" or "".
    QString sauvegardeOfferte()
    {
        // Command18 is the update button and Command19 the add button. When both are visible the
        // answer is "les deux", so any case that expects a single button fails.
        const bool maj = bouton("Command18")->isVisible();
        const bool ajout = bouton("Command19")->isVisible();
        if (maj && ajout)
            return "les deux";
        return maj ? "UP  DATE" : ajout ? "AJOUTE" : "";
    }

    QString base() { return natifBase(baseSQD); }
    QStringList lignes(const QString& table = "21")
    {
        // Each row comes back as "Rpage|Texte"; uneEntreeNeToucheQueSaLigne builds that same form.
        // Ordering by rowid keeps insertion order, so ranks match lignes21.
        return FabriqueBaseTexte::requete(base(), QStringLiteral("SELECT Rpage, Texte FROM \"%1\" ORDER BY rowid").arg(table));
    }
    QStringList tampons() { return FabriqueBaseTexte::requete(base(), "SELECT MAJ FROM MAJ"); }
    QStringList tables()
    {
        // The text bases are SQLite files, so sqlite_schema lists their tables.
        return FabriqueBaseTexte::requete(base(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
    }
    QString texteStocke(const QString& entree)
    {
        const QStringList t = FabriqueBaseTexte::requete(base(), "SELECT Texte FROM \"21\" WHERE Rpage = ?", {entree});
        // Exactly one row gives its text. Any other count gives "<n lignes>", so a missing row
        // ("<0 lignes>") or a duplicate row shows up in a comparison instead of passing unnoticed.
        return t.size() == 1 ? t.first() : QStringLiteral("<%1 lignes>").arg(t.size());
    }

private Q_SLOTS:
    void initTestCase()
    {
        installerAffichage();
        // A base held by another program is given up on after 300 ms, not 5 s.
        BaseTexte::attenteParDefaut() = 300;
    }
    void cleanupTestCase() { retirerAffichage(); }

    void init()
    {
        // The clock is frozen right after the designer is prepared, so every save in the case
        // stamps `tampon`, unless the case moves the clock itself.
        preparerConcepteur();
        figerPoste(moment);
        QDir().mkpath(natifC("Tavelinx/22"));
        ecrireOctets(natifC("Tavelinx/21/V0101"), "pas une image");
        // An SQD course: its first line is the views folder, then one view per line, with CRLF
        // between lines. V'01, V* and V?1 carry characters that SQL could read as a quote or a
        // wildcard.
        ecrireOctets(natifC("Tavelinx/21 Moteur.SQD"), "C:\\Tavelinx\\21\r\nV0101\r\nV0102\r\nV'01\r\nV*\r\nV?1\r\n");
        ecrireOctets(natifC("Tavelinx/22 Train.SQD"), "C:\\Tavelinx\\22\r\nV2201\r\nV2202\r\n");
        // The base holds table 21 with lignes21's rows, and the old stamp.
        QVERIFY(FabriqueBaseTexte::creer(base(), {{"21", lignes21()}}, ancienTampon));
        regle("Chemin", "CheminOrg", "C:\\Tavelinx");
        // TextVisible set to Oui shows the text editor as soon as the window starts.
        regle("Chemin", "TextVisible", "Oui");
        regle("Chemin", "BD", baseSQD);
    }
    void cleanup()
    {
        nettoyerConcepteur();
        libererPoste();
    }

    // ---- The "Base" button --------------------------------------------------

    void boutonBase_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("protege");
        QTest::addColumn<TypeLecteur::Type>("lecteur");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<bool>("avertissement");
        QTest::addColumn<QString>("image"); // empty: none
        // The legend is the three letters between "Text" and ".mdb", exactly as written. It is
        // bold only when they match the protected code in the same case. In these rows the warning
        // comes only for the unprotected base on a removable drive, and the icon follows the
        // drive: Image3 for fixed, Image4 for removable, Image2 for network, none for CD.
        QTest::newRow("la base protégée, disque fixe")
            << "TextABC.mdb" << "ABC" << TypeLecteur::Type::Fixe << "ABC" << true << false << "Image3";
        QTest::newRow("une autre base, lecteur amovible")
            << "TextXYZ.mdb" << "ABC" << TypeLecteur::Type::Amovible << "XYZ" << false << true << "Image4";
        QTest::newRow("code en minuscules, réseau")
            << "Textabc.mdb" << "ABC" << TypeLecteur::Type::Reseau << "abc" << false << false << "Image2";
        QTest::newRow("sans protection, lecteur de CD")
            << "TextSQD.mdb" << "" << TypeLecteur::Type::CdRom << "SQD" << false << false << "";
    }
    void boutonBase()
    {
        QFETCH(QString, nom);
        QFETCH(QString, protege);
        QFETCH(TypeLecteur::Type, lecteur);
        QFETCH(QString, legende);
        QFETCH(bool, gras);
        QFETCH(bool, avertissement);
        QFETCH(QString, image);
        const QString chemin = "C:\\Tavelinx\\Vuzaz\\Programmes\\" + nom;
        QVERIFY(FabriqueBaseTexte::creer(natifBase(chemin), {{"21", lignes21()}}, ancienTampon));
        regle("Chemin", "BD", chemin);
        if (!protege.isEmpty())
            regle("Secu", "Code", protege);
        // Sets the drive type the designer will be told the base lies on.
        TypeLecteur::fixer(lecteur);
        if (avertissement)
            dialogues().attendreMessage("La base de donnée de travail n'est pas celle que vous avez protégée dans le "
                                        "module ''Base de donnée''... Veuillez vous assurer que vous désirez vous servir "
                                        "de la base '' TEXTXYZ.mdb '' pour éviter tout risque d'erreur !!!!");
        demarrer();
        VERIFIER_DIALOGUES();
        if (avertissement) {
            QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Exclamation);
            QVERIFY(dialogues().vues.first().titre.isEmpty());
        }
        QPushButton* base = bouton("Command17");
        QCOMPARE(base->text(), legende);
        QCOMPARE(base->font().bold(), gras);
        QCOMPARE(base->toolTip(), "Emplacement de la base de donnée Texte utilisée. Les trois lettres correspondent à "
                                  "son propriétaire.");
        if (image.isEmpty()) {
            QVERIFY(base->icon().isNull());
        } else {
            // The icons are taken from labels that stay hidden in the window, so the button's icon
            // is compared with the label's pixmap at the same size.
            const QPixmap attendue = c<QLabel>(image)->pixmap();
            QVERIFY(!attendue.isNull());
            QVERIFY(!c<QLabel>(image)->isVisible());
            QCOMPARE(imageDe(base->icon().pixmap(attendue.size())), imageDe(attendue));
        }
        // LabMAJ shows the stamp read from the base's MAJ table.
        QCOMPARE(c<QLabel>("LabMAJ")->text(), ancienTampon);
        QVERIFY(bouton("CTexte")->isEnabled());
        QCOMPARE(f->db(), chemin);
    }

    void pasDeBaseUtilisable_data()
    {
        QTest::addColumn<QString>("reglage");     // Chemin/BD; "-" for none
        QTest::addColumn<QByteArray>("contenu");  // the file's bytes; "-" for no file
        QTest::addColumn<QString>("message");     // empty: no box
        // With no setting, a missing file or an unknown drive, the designer starts silently with
        // no base. A file that is not SQLite brings a box naming the path. So does one that begins
        // with SQLite's 16-byte header and then holds 2000 bytes of filler.
        QTest::newRow("aucune base choisie") << "-" << QByteArray("-") << "";
        QTest::newRow("fichier absent") << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextNON.mdb" << QByteArray("-") << "";
        QTest::newRow("lecteur inconnu") << "Q:\\TextNON.mdb" << QByteArray("-") << "";
        QTest::newRow("pas une base de donnée")
            << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextBAD.mdb" << QByteArray("C:\\Tavelinx\\21\r\nV0101\r\n")
            << "n'est pas une base de donnée valide";
        QTest::newRow("base abîmée") << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextBAD.mdb"
                                     << QByteArray("SQLite format 3\0", 16) + QByteArray(2000, 'Z')
                                     << "n'est pas une base de donnée valide";
    }
    void pasDeBaseUtilisable()
    {
        QFETCH(QString, reglage);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, message);
        regleBase(reglage);
        if (contenu != "-")
            ecrireOctets(natifBase(reglage), contenu);
        if (!message.isEmpty())
            dialogues().attendreMessage(message);
        demarrer();
        VERIFIER_DIALOGUES();
        if (!message.isEmpty()) {
            QCOMPARE(dialogues().vues.first().titre, "Base de donnée texte");
            // The box names the path exactly as the setting holds it.
            QVERIFY(dialogues().vues.first().texte.contains(reglage));
        }
        QCOMPARE(bouton("Command17")->text(), "Base");
        QVERIFY(bouton("Command17")->icon().isNull());
        QVERIFY(!bouton("CTexte")->isEnabled());
        QVERIFY(c<QLabel>("LabMAJ")->text().isEmpty());
        // Opening the bad file must leave its bytes as they were. This is checked again after the
        // refused add.
        if (contenu != "-")
            QCOMPARE(lireOctets(natifBase(reglage)), contenu);
        // The editor, shown at start, loads nothing and offers an add that
        // tells why it cannot be made.
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        VERIFIER_DIALOGUES();
        QVERIFY(textA()->toPlainText().isEmpty());
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        dialogues().attendreMessage("Donnée non enregistrée");
        // The add fails with a critical box and a pale background. AJOUTE stays offered, so the
        // text can still be saved once a base is chosen.
        clic("Command19");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().icone, Dialogues::Icone::Critique);
        QCOMPARE(fondTexte(), rougePale);
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        if (contenu != "-")
            QCOMPARE(lireOctets(natifBase(reglage)), contenu);
    }

    void nouvelleBaseVide()
    {
        // A base freshly made by CreeBase: the button shows NEW, the editor can be switched on,
        // and no stamp is shown.
        regle("Chemin", "BD", "C:\\Tavelinx\\Vuzaz\\Programmes\\TextNEW.mdb");
        QVERIFY(!BaseTexte::CreeBase("C:\\Tavelinx\\Vuzaz\\Programmes\\TextNEW.mdb"));
        demarrer();
        VERIFIER_DIALOGUES();
        QCOMPARE(bouton("Command17")->text(), "NEW");
        QVERIFY(bouton("CTexte")->isEnabled());
        QVERIFY(c<QLabel>("LabMAJ")->text().isEmpty());
    }

    // ---- Choosing the base ------------------------------------------------

    void choisirUneAutreBase()
    {
        const QString autre = "C:\\Tavelinx\\Autres\\TextABC.mdb";
        QVERIFY(FabriqueBaseTexte::creer(natifBase(autre), {{"21", {{"V0101", FabriqueBaseTexte::rtf("texte de ABC")}}}},
                                         "03/03/2026 à 09:30:00"));
        // The editor starts hidden, so no save button is offered even with a view selected.
        regle("Chemin", "TextVisible", "Non");
        TypeLecteur::fixer(TypeLecteur::Type::Reseau);
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        QVERIFY(!textA()->isVisible());
        QCOMPARE(sauvegardeOfferte(), "");

        // The scripted file dialog answers with the native path of the other base.
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, natifBase(autre));
        clic("Command17");
        VERIFIER_DIALOGUES();
        const DialoguesScriptes::Boite& dialogue = dialogues().vues.first();
        // The filter is given as "description|pattern".
        QCOMPARE(dialogue.texte, "Vuzaz (*.Mdb)|*.Mdb");
        // The dialog opens in the folder of the base in use.
        QCOMPARE(QDir(dialogue.defaut), QDir(natifC("Tavelinx/Vuzaz/Programmes")));
        // The choice is stored back in Windows form, and both the window and its Data1 switch to
        // it.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "BD"), autre);
        QCOMPARE(f->db(), autre);
        QCOMPARE(f->Data1().nomBase(), autre);
        QCOMPARE(bouton("Command17")->text(), "ABC");
        // The network drive gives Image2 as the icon.
        QCOMPARE(imageDe(bouton("Command17")->icon().pixmap(32, 32)), imageDe(c<QLabel>("Image2")->pixmap()));
        QCOMPARE(c<QLabel>("LabMAJ")->text(), "03/03/2026 à 09:30:00");
        // The hidden editor comes up with the selected view's text of the new base.
        QVERIFY(textA()->isVisible());
        QCOMPARE(textA()->toPlainText(), "texte de ABC");
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");

        // A cancelled dialog changes nothing; it opens in the new base's folder.
        dialogues().reinitialiser();
        // An empty answer stands for a cancelled dialog.
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        clic("Command17");
        VERIFIER_DIALOGUES();
        QCOMPARE(QDir(dialogues().vues.first().defaut), QDir(natifC("Tavelinx/Autres")));
        QCOMPARE(f->db(), autre);
        QCOMPARE(bouton("Command17")->text(), "ABC");
    }

    void dossierDuChoix_data()
    {
        QTest::addColumn<QString>("reglage"); // "-": none
        QTest::addColumn<QString>("dossier"); // relative to C:, "-": none
        // The dialog starts in the stored base's folder. A path too short to have one ("a.mdb")
        // and a missing setting both give no start folder.
        QTest::newRow("base enregistrée") << baseSQD << "Tavelinx/Vuzaz/Programmes";
        QTest::newRow("chemin trop court") << "a.mdb" << "-";
        QTest::newRow("aucun réglage") << "-" << "-";
    }
    void dossierDuChoix()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, dossier);
        regleBase(reglage);
        demarrer();
        dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, QString());
        clic("Command17");
        VERIFIER_DIALOGUES();
        if (dossier == "-")
            QVERIFY(dialogues().vues.first().defaut.isEmpty());
        else
            QCOMPARE(QDir(dialogues().vues.first().defaut), QDir(natifC(dossier)));
    }

    void choixRefuse_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("message");
        // A plain text file, an SQLite file with an unknown table, and a valid base held by
        // another program are all refused with a box.
        QTest::newRow("fichier texte") << "texte" << "n'est pas une base de donnée valide";
        QTest::newRow("autre base SQLite") << "autre" << "n'est pas une base de donnée valide";
        QTest::newRow("base tenue par un autre programme") << "verrou" << "utilisée par un autre programme";
    }
    void choixRefuse()
    {
        QFETCH(QString, genre);
        QFETCH(QString, message);
        const QString choisi = natifC("Tavelinx/Autres/TextBAD.mdb");
        if (genre == "texte") {
            ecrireOctets(choisi, "C:\\Tavelinx\\21\r\nV0101\r\n");
        } else {
            // A valid base with table 21. For "autre", the extra table "clients" makes it a file
            // the designer refuses.
            QVERIFY(FabriqueBaseTexte::creer(choisi, {{"21", {{"V0101", FabriqueBaseTexte::rtf("ailleurs")}}}}));
            if (genre == "autre")
                QVERIFY(FabriqueBaseTexte::requete(choisi, "CREATE TABLE clients (nom TEXT)").isEmpty());
        }
        // The refused file's bytes before the choice, checked afterwards to show that choosing it
        // wrote nothing.
        const QByteArray avant = lireOctets(choisi);
        demarrer();
        ouvrir("21 Moteur.SQD");
        {
            // An empty path takes no lock. For "verrou" the file stays locked until the end of
            // this block, which covers the click and the dialogs the click runs.
            VerrouExclusif verrou(genre == "verrou" ? choisi : QString());
            QVERIFY(genre != "verrou" || verrou.pris);
            dialogues().attendreFichier(DialoguesScriptes::Genre::OuvrirFichier, choisi);
            dialogues().attendreMessage(message);
            clic("Command17");
        }
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().titre, "Base de donnée texte");
        // The active base stays, and keeps working.
        QCOMPARE(ReglagesRegistre::courant().LitReglage(app, "Chemin", "BD"), baseSQD);
        QCOMPARE(f->db(), baseSQD);
        QCOMPARE(bouton("Command17")->text(), "SQD");
        QVERIFY(bouton("CTexte")->isEnabled());
        choisir("V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QCOMPARE(lireOctets(choisi), avant);
    }

    // ---- Loading, updating and adding texts -------------------------------

    void chargerMettreAJourAjouter()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        // No view is selected yet, so no save is offered.
        QCOMPARE(sauvegardeOfferte(), "");
        choisir("V0101");
        VERIFIER_DIALOGUES();
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QVERIFY(!textA()->isReadOnly());
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        QCOMPARE(bouton("Command18")->text(), "UP  DATE");
        QCOMPARE(bouton("Command18")->toolTip(), "Met à jour l'enregistrement de cette vue...");
        // The chapter comes from the last part of the views folder, here C:\Tavelinx\21.
        QCOMPARE(f->base().Ata(), "21");

        // "UP  DATE": the row holds the editor's RTF, the base the stamp of now.
        const QStringList avant = lignes();
        clic("Command18");
        VERIFIER_DIALOGUES();
        // The stored text must be exactly the editor's document as EcrivainRtf writes it.
        const QString attendu = EcrivainRtf::ecrire(*textA()->document());
        QCOMPARE(texteStocke("V0101"), attendu);
        QVERIFY(attendu.contains("Vanne principale"));
        QCOMPARE(tampons(), QStringList{tampon});
        QCOMPARE(c<QLabel>("LabMAJ")->text(), tampon);
        QCOMPARE(fondTexte(), blanc);
        // After a save, focus goes back to the list of views.
        QCOMPARE(QApplication::focusWidget(), list1());
        QCOMPARE(f->Data1().source(), SourceEnregistrements::maj());
        QStringList apres = lignes();
        // Only V0101's row, at rank 2, may differ. Every other row must be untouched.
        apres[2] = avant[2];
        QCOMPARE(apres, avant);

        // A view without a row: an empty editor and "AJOUTE".
        choisir("V0102");
        VERIFIER_DIALOGUES();
        QVERIFY(textA()->toPlainText().isEmpty());
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        QCOMPARE(bouton("Command19")->toolTip(), "Ajoute cet enregistrement dans la base de donnée pour cette vue.");
        // Moving the clock 75 seconds turns 08:15:00 into 08:16:15, the stamp the add must write.
        Horloge::fixer(moment.addSecs(75));
        clic("Command19");
        VERIFIER_DIALOGUES();
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        // An empty editor is stored as the RTF of an empty document read back and written again.
        QTextDocument vide;
        LecteurRtf::charger(&vide, QString());
        QCOMPARE(texteStocke("V0102"), EcrivainRtf::ecrire(vide));
        QCOMPARE(tampons(), QStringList{"14/12/2026 à 08:16:15"});
        QCOMPARE(c<QLabel>("LabMAJ")->text(), "14/12/2026 à 08:16:15");
        // Saving again rewrites that row: a view never gets a second one.
        clic("Command18");
        // A second save of V0102 updates its row instead of adding another one.
        QCOMPARE(FabriqueBaseTexte::requete(base(), "SELECT count(*) FROM \"21\" WHERE Rpage = 'V0102'"), QStringList{"1"});

        // A view chosen among the available ones empties the editor: no save
        // then applies, so the entry's text cannot be emptied by mistake.
        QVERIFY(cliquerElement(c<ListeFichiers>("File2"), "V0101"));
        QVERIFY(textA()->toPlainText().isEmpty());
        QCOMPARE(sauvegardeOfferte(), "");
        choisir("V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        choisir("V0102");

        // Hiding the editor hides both buttons; showing it loads the view again.
        clic("CTexte");
        QVERIFY(!textA()->isVisible());
        QCOMPARE(sauvegardeOfferte(), "");
        clic("CTexte");
        QVERIFY(textA()->isVisible());
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        VERIFIER_DIALOGUES();
    }

    // The new base has no table 22. The first add creates it, reports it in an information box,
    // and stores the row and the stamp.
    void premierAjoutCreeLaTable()
    {
        const QString nouvelle = "C:\\Tavelinx\\Vuzaz\\Programmes\\TextNEW.mdb";
        QVERIFY(!BaseTexte::CreeBase(nouvelle));
        regle("Chemin", "BD", nouvelle);
        demarrer();
        ouvrir("22 Train.SQD");
        choisir("V2201");
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        dialogues().attendreMessage("La Table 22 a été créée");
        clic("Command19");
        VERIFIER_DIALOGUES();
        const DialoguesScriptes::Boite& boite = dialogues().vues.first();
        QCOMPARE(boite.texte, "La Table 22 a été créée");
        QCOMPARE(boite.titre, "Information");
        QCOMPARE(boite.icone, Dialogues::Icone::Aucune);
        QCOMPARE(boite.boutons, Dialogues::Boutons::Ok);
        const QString natif = natifBase(nouvelle);
        QCOMPARE(FabriqueBaseTexte::requete(natif, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
                 (QStringList{"22", "MAJ"}));
        QCOMPARE(FabriqueBaseTexte::requete(natif, "SELECT Rpage FROM \"22\""), QStringList{"V2201"});
        QCOMPARE(FabriqueBaseTexte::requete(natif, "SELECT MAJ FROM MAJ"), QStringList{tampon});
        QCOMPARE(c<QLabel>("LabMAJ")->text(), tampon);
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        // The next view of the chapter finds the table.
        choisir("V2202");
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        clic("Command19");
        VERIFIER_DIALOGUES();
        QCOMPARE(FabriqueBaseTexte::requete(natif, "SELECT Rpage FROM \"22\" ORDER BY rowid"),
                 (QStringList{"V2201", "V2202"}));
        // MAJ still has a single row: a later save replaces the stamp instead of adding one.
        QCOMPARE(FabriqueBaseTexte::requete(natif, "SELECT count(*) FROM MAJ"), QStringList{"1"});
    }

    void uneEntreeNeToucheQueSaLigne_data()
    {
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("rang");
        // Each entry holds a quote or a wildcard character. The rank is its row in lignes21, so
        // the save must reach exactly that row and no other.
        QTest::newRow("apostrophe") << "V'01" << "texte apostrophe" << 3;
        QTest::newRow("étoile") << "V*" << "texte etoile" << 4;
        QTest::newRow("point d'interrogation") << "V?1" << "texte question" << 5;
    }
    void uneEntreeNeToucheQueSaLigne()
    {
        QFETCH(QString, entree);
        QFETCH(QString, texte);
        QFETCH(int, rang);
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir(entree);
        QCOMPARE(textA()->toPlainText(), texte);
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        const QStringList avant = lignes();
        clic("Command18");
        VERIFIER_DIALOGUES();
        QStringList apres = lignes();
        QCOMPARE(apres[rang], entree + "|" + EcrivainRtf::ecrire(*textA()->document()));
        apres[rang] = avant[rang];
        QCOMPARE(apres, avant);
        QCOMPARE(tampons(), QStringList{tampon});
    }

    // ---- Failures -----------------------------------------------------------

    void miseAJourRateeResteAEnregistrer()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        // Another program removes the row under the designer's feet.
        QVERIFY(FabriqueBaseTexte::requete(base(), "DELETE FROM \"21\" WHERE Rpage = 'V0101'").isEmpty());
        dialogues().attendreMessage("Donnée non enregistrée");
        clic("Command18");
        VERIFIER_DIALOGUES();
        // The failure also sounds a single beep.
        QCOMPARE(dialogues().bips, 1);
        QCOMPARE(dialogues().vues.first().icone, Dialogues::Icone::Critique);
        QVERIFY(dialogues().vues.first().texte.contains("Aucun texte pour la vue V0101"));
        QCOMPARE(fondTexte(), rougePale);
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QCOMPARE(tampons(), QStringList{ancienTampon});
        QCOMPARE(c<QLabel>("LabMAJ")->text(), ancienTampon);
        // The update did not add the row back.
        QCOMPARE(texteStocke("V0101"), "<0 lignes>");
    }

    void baseTenueParUnAutreProgramme()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        // The stored text is read before the lock, so it can be checked afterwards as unchanged.
        const QString stocke = texteStocke("V0101");
        {
            // An exclusive lock on the base file for this block. Both the save and the reading of
            // a view meet it and must report it.
            VerrouExclusif verrou(base());
            QVERIFY(verrou.pris);
            dialogues().attendreMessage("Donnée non enregistrée");
            clic("Command18");
            VERIFIER_DIALOGUES();
            QVERIFY(dialogues().vues.last().texte.contains("utilisée par un autre programme"));
            QCOMPARE(fondTexte(), rougePale);
            // A view read while the base is held: a message, and no save is
            // offered that could put an empty text over the stored one.
            dialogues().attendreMessage("utilisée par un autre programme");
            choisir("V0102");
            VERIFIER_DIALOGUES();
            QVERIFY(dialogues().vues.last().texte.contains("Le texte de la vue « V0102 » n'a pas pu être lu."));
            QCOMPARE(sauvegardeOfferte(), "");
        }
        QCOMPARE(texteStocke("V0101"), stocke);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        // Once released, the text saves.
        choisir("V0101");
        clic("Command18");
        VERIFIER_DIALOGUES();
        QCOMPARE(fondTexte(), blanc);
        QCOMPARE(tampons(), QStringList{tampon});
    }

    // The base moved away, or replaced by another base, while a text is
    // edited: the save is refused and the box says what happened to the
    // base, in French; the text stays to be saved, nothing is written.
    void baseQuitteePendantLEdition_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::newRow("base déplacée") << "déplacée"
                                       << "a été déplacée ou supprimée depuis son ouverture : elle ne peut plus "
                                          "être modifiée.";
        QTest::newRow("base remplacée") << "remplacée"
                                        << "a été remplacée par un autre fichier depuis son ouverture : elle ne peut "
                                           "plus être modifiée.";
    }
    void baseQuitteePendantLEdition()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        const QString ailleurs = natifC("Ailleurs.mdb");
        if (cas == "déplacée") {
            QVERIFY(QFile::rename(base(), ailleurs));
        } else {
            // A copy of it renamed over it, as a program replacing it does.
            QVERIFY(QFile::copy(base(), ailleurs));
            // On POSIX, rename puts the copy in place of the base, so the path now names a
            // different file from the one the designer opened.
            QCOMPARE(std::rename(QFile::encodeName(ailleurs).constData(), QFile::encodeName(base()).constData()), 0);
        }
        // Where the bytes that must stay unchanged now live: the moved file, or the file now at
        // the base's path.
        const QString fichier = cas == "déplacée" ? ailleurs : base();
        const QByteArray avant = lireOctets(fichier);
        dialogues().attendreMessage("Donnée non enregistrée");
        clic("Command18");
        VERIFIER_DIALOGUES();
        const QString texte = dialogues().vues.last().texte;
        QVERIFY2(texte.contains(raison), qPrintable(texte));
        // The box must give the reason above, not a read-only error.
        QVERIFY2(!texte.contains("lecture seule") && !texte.contains("readonly"), qPrintable(texte));
        QCOMPARE(fondTexte(), rougePale);
        QCOMPARE(lireOctets(fichier), avant);
    }

    void ajoutImpossible()
    {
        // A views folder whose last component is no ATA code that can name a table.
        QDir().mkpath(natifC("Tavelinx/2.1"));
        // The course's views folder ends in "2.1", which cannot serve as a table name.
        ecrireOctets(natifC("Tavelinx/Essai.SQD"), "C:\\Tavelinx\\2.1\r\nV0101\r\n");
        demarrer();
        ouvrir("Essai.SQD");
        choisir("V0101");
        VERIFIER_DIALOGUES();
        QCOMPARE(sauvegardeOfferte(), "AJOUTE");
        dialogues().attendreMessage("Donnée non enregistrée");
        clic("Command19");
        VERIFIER_DIALOGUES();
        // A single box, and neither a table nor a stamp is written.
        QCOMPARE(dialogues().vues.size(), 1);
        QVERIFY(dialogues().vues.first().texte.contains("« 2.1 » n'est pas un code ATA valable"));
        QCOMPARE(fondTexte(), rougePale);
        QCOMPARE(tables(), (QStringList{"21", "MAJ"}));
        QCOMPARE(tampons(), QStringList{ancienTampon});
    }

    void texteEndommage()
    {
        // RTF cut off in the middle of a word, with no closing brace.
        const QString abime = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 "
                              "Vanne \\b princi";
        QVERIFY(FabriqueBaseTexte::requete(base(), "UPDATE \"21\" SET Texte = ? WHERE Rpage = 'V0101'", {abime}).isEmpty());
        demarrer();
        ouvrir("21 Moteur.SQD");
        dialogues().attendreMessage("Le texte de la vue « V0101 » est endommagé");
        choisir("V0101");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.first().titre, "Texte endommagé");
        // The readable part of the damaged text is still shown and can be edited.
        QCOMPARE(textA()->toPlainText(), "Vanne princi");
        QCOMPARE(sauvegardeOfferte(), "UP  DATE");
        // Saving it asks first; No keeps the stored text.
        dialogues().attendreMessage("est endommagé : l'enregistrer le remplacera", Dialogues::Reponse::Non);
        clic("Command18");
        VERIFIER_DIALOGUES();
        QCOMPARE(dialogues().vues.last().parDefaut, Dialogues::Reponse::Non);
        QCOMPARE(texteStocke("V0101"), abime);
        QCOMPARE(tampons(), QStringList{ancienTampon});
        dialogues().attendreMessage("est endommagé : l'enregistrer le remplacera", Dialogues::Reponse::Oui);
        clic("Command18");
        VERIFIER_DIALOGUES();
        QCOMPARE(texteStocke("V0101"), EcrivainRtf::ecrire(*textA()->document()));
        QCOMPARE(tampons(), QStringList{tampon});
        // Once replaced, it saves without a question.
        clic("Command18");
        VERIFIER_DIALOGUES();
    }

    void texteVideGagneUnBlanc()
    {
        // The active base is driven directly, with no window, by opening the path stored in the
        // settings.
        BaseActive active(app);
        active.ouvrir(baseSQD);
        // ChargeTexte takes the views folder, the course and the view. Its result carries the RTF
        // found for that view.
        QVERIFY(active.ChargeTexte("C:\\Tavelinx\\21", "C:\\Tavelinx\\21 Moteur.SQD", "V0101").rtf);
        // The RTF an empty text is replaced with: a paragraph holding one space.
        const QString blanc = BaseActive::avecBlanc(QString());
        QVERIFY(blanc.startsWith("{\\rtf1"));
        QVERIFY(blanc.contains(" \\par"));

        // "UP  DATE" of an empty text: refused, then written with a blank.
        const BaseActive::Resultat maj = active.MetAJourTexte("V0101", QString());
        // The update reports that a blank was added, and returns the RTF it stored.
        QVERIFY(maj.fait);
        QVERIFY(maj.blancAjoute);
        QCOMPARE(maj.rtf, blanc);
        QCOMPARE(texteStocke("V0101"), blanc);
        // "AJOUTE" of an empty text stores a single blank.
        active.ChargeTexte("C:\\Tavelinx\\21", "C:\\Tavelinx\\21 Moteur.SQD", "V0102");
        // V0102 has no row, so the save on offer is an add. After the add it becomes an update.
        QCOMPARE(active.sauvegarde(), BaseActive::Sauvegarde::Ajout);
        const BaseActive::Resultat ajout = active.AjouteTexte("V0102", QString());
        QVERIFY(ajout.fait);
        QCOMPARE(texteStocke("V0102"), blanc);
        QCOMPARE(active.sauvegarde(), BaseActive::Sauvegarde::MiseAJour);
        // An empty entry cannot be stored, blank or not; nothing is written.
        Horloge::fixer(moment.addDays(1));
        const BaseActive::Resultat vide = active.AjouteTexte(QString(), "x");
        QVERIFY(!vide.fait);
        QCOMPARE(vide.erreur.code, CodeBase::ChaineVide);
        QCOMPARE(tampons(), QStringList{tampon});
    }

    // ---- New course ---------------------------------------------------------

    static QStringList lignesDossiers(const ListeDossiers* liste)
    {
        // The texts of the list's items, in their order.
        QStringList lignes;
        for (int i = 0; i < liste->count(); ++i)
            lignes.append(liste->item(i)->text());
        return lignes;
    }
    void nouveauCours_data()
    {
        QTest::addColumn<QString>("dossierCours"); // CheminOrg
        QTest::addColumn<QString>("appNom");
        QTest::addColumn<QVariant>("ata");   // null: Cancel
        QTest::addColumn<QVariant>("titre"); // null: Cancel
        QTest::addColumn<QString>("fichier"); // relative to C:, empty: none
        QTest::addColumn<QString>("ligne");   // the course's only line
        QTest::addColumn<QString>("table");   // the table created, empty: none
        QTest::addColumn<bool>("refuse");
        // A null QVariant makes the scripted input box answer Cancel.
        const QVariant annule;
        // The SQD is made in CheminOrg as "code title.SQD". Its one line is the chapter folder
        // under the product's root, and that folder is created. A table is added only for a new
        // chapter whose code can name one.
        QTest::newRow("nouveau chapitre") << "C:\\Tavelinx" << "" << QVariant("24") << QVariant("Train") << "Tavelinx/24 Train.SQD"
                                          << "C:\\Tavelinx\\24" << "24" << false;
        QTest::newRow("chapitre existant, titre proposé")
            << "C:\\Tavelinx" << "" << QVariant("21") << QVariant("A Renommer") << "Tavelinx/21 A Renommer.SQD"
            << "C:\\Tavelinx\\21" << "" << false;
        QTest::newRow("titre annulé") << "C:\\Tavelinx" << "" << QVariant("21") << annule << "Tavelinx/21 .SQD"
                                      << "C:\\Tavelinx\\21" << "" << false;
        QTest::newRow("sous-dossier du produit") << "C:\\TAVELINX\\22" << "" << QVariant("25") << QVariant("Freins")
                                                 << "Tavelinx/22/25 Freins.SQD" << "C:\\Tavelinx\\25" << "25" << false;
        QTest::newRow("hors du produit") << "C:\\Cours" << "Aviaz" << QVariant("24") << QVariant("Train")
                                         << "Cours/24 Train.SQD" << "C:\\Aviaz\\24" << "24" << false;
        // The folder and the course are made, but "ABCDE" is too long for a table, so none is
        // added.
        QTest::newRow("code trop long pour une table")
            << "C:\\Tavelinx" << "" << QVariant("ABCDE") << QVariant("Long") << "Tavelinx/ABCDE Long.SQD"
            << "C:\\Tavelinx\\ABCDE" << "" << false;
        QTest::newRow("code annulé") << "C:\\Tavelinx" << "" << annule << QVariant("Train") << "" << "" << "" << false;
        // Codes or titles that climb out of the folder, contain a slash or equal ".." bring a box
        // and make nothing.
        QTest::newRow("code qui remonte") << "C:\\Tavelinx" << "" << QVariant("..\\24") << QVariant("Train") << "" << ""
                                          << "" << true;
        QTest::newRow("titre avec une barre") << "C:\\Tavelinx" << "" << QVariant("24") << QVariant("Train/Freins") << ""
                                              << "" << "" << true;
        QTest::newRow("points de suspension dans le titre")
            << "C:\\Tavelinx" << "" << QVariant("24") << QVariant("Freins... suite") << "Tavelinx/24 Freins... suite.SQD"
            << "C:\\Tavelinx\\24" << "24" << false;
        QTest::newRow("code « .. »") << "C:\\Tavelinx" << "" << QVariant("..") << QVariant("Train") << "" << "" << ""
                                     << true;
    }
    void nouveauCours()
    {
        QFETCH(QString, dossierCours);
        QFETCH(QString, appNom);
        QFETCH(QVariant, ata);
        QFETCH(QVariant, titre);
        QFETCH(QString, fichier);
        QFETCH(QString, ligne);
        QFETCH(QString, table);
        QFETCH(bool, refuse);
        QDir().mkpath(natifC("Cours"));
        regle("Chemin", "CheminOrg", dossierCours);
        regle("Chemin", "AppNom", appNom);
        // Listings taken before the click, to prove that a cancelled or refused course creates
        // nothing.
        const QStringList avant = QDir(EnvironnementTest::racineC()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList dansTavelinx = QDir(natifC("Tavelinx")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        demarrer();
        dialogues().attendreSaisie("Ata... (Maximum trois chiffres)",
                                   ata.isNull() ? std::nullopt : std::optional<QString>(ata.toString()));
        dialogues().attendreSaisie("Titre du cours",
                                   titre.isNull() ? std::nullopt : std::optional<QString>(titre.toString()));
        if (refuse)
            dialogues().attendreMessage("ils ne peuvent contenir ni « \\ » ni « / », ni être « .. »");
        clic("Cré");
        VERIFIER_DIALOGUES();
        // The two questions always come, with their titles and their defaults "21" and "A
        // Renommer", whatever the answers are.
        QCOMPARE(dialogues().vues[0].titre, "Dans quel Ata ?");
        QCOMPARE(dialogues().vues[0].defaut, "21");
        QCOMPARE(dialogues().vues[1].titre, "Comment s'appelle cette présentation ?");
        QCOMPARE(dialogues().vues[1].defaut, "A Renommer");
        if (fichier.isEmpty()) {
            // Nothing made anywhere.
            QCOMPARE(QDir(EnvironnementTest::racineC()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
            QCOMPARE(QDir(natifC("Tavelinx")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), dansTavelinx);
            QCOMPARE(tables(), (QStringList{"21", "MAJ"}));
        } else {
            // The course file holds the chapter folder followed by CRLF, in Latin-1.
            QCOMPARE(lireOctets(natifC(fichier)), (ligne + "\r\n").toLatin1());
            QVERIFY(QFileInfo(versNatif(ligne)).isDir());
            // The new course appears in File1, but nothing is selected there.
            QVERIFY(c<ListeFichiers>("File1")->findItems(QFileInfo(fichier).fileName(), Qt::MatchExactly).size() == 1);
            QVERIFY(c<ListeFichiers>("File1")->fichier().isEmpty());
            // The folder list shows the folders on disk, the new chapter's
            // among them when it was made there.
            auto* dossiers = c<ListeDossiers>("Dir1");
            // A fresh list read from the same path shows what is on disk. Dir1 must match it, new
            // chapter folder included.
            ListeDossiers relue;
            QVERIFY(relue.setChemin(dossiers->chemin()));
            QCOMPARE(lignesDossiers(dossiers), lignesDossiers(&relue));
        }
        if (table.isEmpty()) {
            QCOMPARE(tables(), (QStringList{"21", "MAJ"}));
            QCOMPARE(lignes().size(), lignes21().size());
            QCOMPARE(tampons(), QStringList{ancienTampon});
        } else {
            QCOMPARE(tables(), (QStringList{"21", table, "MAJ"}));
            QCOMPARE(lignes(table), QStringList());
            // An empty table changes no text: the stamp stays, so the server's
            // copy of the same texts is not taken for an older one.
            QCOMPARE(tampons(), QStringList{ancienTampon});
            QCOMPARE(c<QLabel>("LabMAJ")->text(), ancienTampon);
        }
        // The new course is neither opened nor selected.
        QVERIFY(f->editeur().fichierSQD().isEmpty());
        QVERIFY(!f->editeur().modif());
    }

    void nouveauCoursSurUnCoursExistant()
    {
        demarrer();
        const QByteArray ancien = lireOctets(natifC("Tavelinx/22 Train.SQD"));
        // The same course is asked for twice, with "train" in lower case. Non keeps the old file.
        // Oui empties it down to its folder line. Both times Non is the default.
        for (const auto reponse : {Dialogues::Reponse::Non, Dialogues::Reponse::Oui}) {
            dialogues().reinitialiser();
            dialogues().attendreSaisie("Ata...", QString("22"));
            dialogues().attendreSaisie("Titre du cours", QString("train"));
            dialogues().attendreMessage("Le cours « 22 train.SQD » existe déjà. Voulez-vous le remplacer par un cours vide ?",
                                        reponse);
            clic("Cré");
            VERIFIER_DIALOGUES();
            QCOMPARE(dialogues().vues.last().parDefaut, Dialogues::Reponse::Non);
            QCOMPARE(lireOctets(natifC("Tavelinx/22 Train.SQD")),
                     reponse == Dialogues::Reponse::Non ? ancien : QByteArray("C:\\Tavelinx\\22\r\n"));
        }
        // The existing file keeps its name and case, and no second SQD appears.
        QCOMPARE(QDir(natifC("Tavelinx")).entryList({"*.SQD"}, QDir::Files), (QStringList{"21 Moteur.SQD", "22 Train.SQD"}));
    }

    void racineDuProduit_data()
    {
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("appNom");
        QTest::addColumn<QString>("racine");
        QTest::newRow("le produit") << "C:\\Tavelinx" << "" << "C:\\Tavelinx";
        QTest::newRow("plus bas, autre casse") << "D:\\copie\\tavelinx\\21\\Cours" << "" << "D:\\copie\\tavelinx";
        QTest::newRow("barre finale") << "C:\\Tavelinx\\" << "" << "C:\\Tavelinx";
        QTest::newRow("nom qui commence pareil") << "C:\\TavelinxAncien\\Cours" << "Tavelinx" << "C:\\Tavelinx";
        QTest::newRow("hors du produit") << "D:\\Cours" << "Aviaz" << "C:\\Aviaz";
        QTest::newRow("nom inconnu") << "C:\\" << "" << "C:\\Tavelinx";
        QTest::newRow("nom dans un nom de dossier") << "D:\\Copie de Tavelinx\\Cours" << "Tavelinx"
                                                    << "D:\\Copie de Tavelinx";
        QTest::newRow("nom du lecteur") << "E:\\Formation Aviaz 2\\Cours" << "Aviaz" << "E:\\Formation Aviaz";
        QTest::newRow("premier des deux") << "D:\\Tavelinx\\21\\Tavelinx" << "" << "D:\\Tavelinx";
    }
    void racineDuProduit()
    {
        QFETCH(QString, dossier);
        QFETCH(QString, appNom);
        QFETCH(QString, racine);
        QCOMPARE(NouveauCours::racineProduit(dossier, appNom), racine);
    }

    // ---- Windows of the database maintenance and of the settings ---------

    void baseFermeePendantLaMiseAJour()
    {
        demarrer();
        ouvrir("21 Moteur.SQD");
        choisir("V0101");
        QVERIFY(f->Data1().ouverte());
        // The designer holds the base open after reading a view.
        QVERIFY(VerrouBase::baseEnUsage(base()));
        // The folder update tool may copy the base file: the designer lets it go.
        clicCadrePlus(f.get(), "Maj");
        QPointer<Surv> outil;
        // The tool is found as a visible Surv top-level window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Surv*>(w); s && s->isVisible())
                outil = s;
        QVERIFY(outil);
        QVERIFY(!f->Data1().ouverte());
        QVERIFY(!VerrouBase::baseEnUsage(base()));
        outil->close();
        // Closing the tool shows the designer again.
        QTRY_VERIFY(f->isVisible());
        // Back on the same base, which opens at its next use.
        QCOMPARE(f->Data1().nomBase(), baseSQD);
        // Picking another view and then V0101 again makes the designer reopen the base on its next
        // read.
        choisir("V0102");
        choisir("V0101");
        QCOMPARE(textA()->toPlainText(), "Vanne principale");
        QVERIFY(f->Data1().ouverte());
        VERIFIER_DIALOGUES();
    }

    void fenetreDeMaintenance()
    {
        demarrer();
        // What the window was while it was up (it is gone once closed).
        QString titre;
        bool modale = false;
        bool curseurRendu = false;
        bool principaleVisible = false;
        QTimer attente;
        // Opening the maintenance window blocks the click until that window closes. This 10 ms
        // timer polls for the modal BD window, notes its title, modality, cursor and main window
        // state, then clicks its Command1 button.
        connect(&attente, &QTimer::timeout, this, [&] {
            auto* vue = qobject_cast<BD*>(QApplication::activeModalWidget());
            if (!vue)
                return;
            attente.stop();
            titre = vue->windowTitle();
            modale = vue->isModal();
            curseurRendu = QApplication::overrideCursor() == nullptr;
            principaleVisible = f->isVisible();
            QTest::mouseClick(vue->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        attente.start(10);
        // Whatever happens, no modal window outlives the test.
        QTimer::singleShot(5000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        // The click returns only after the polling timer has closed the maintenance window.
        clic("Command20");
        QCOMPARE(titre, "Base de donnée texte");
        QVERIFY(modale);
        QVERIFY(curseurRendu);
        QVERIFY(principaleVisible);
        QVERIFY(f->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // No BD window is left as a child of the main window once it is closed.
        QVERIFY(!f->findChild<BD*>());
        QCOMPARE(bouton("Command20")->toolTip(), "Entretien et gestion des bases de données.");
    }

    void editeurDesReglages()
    {
        demarrer();
        sAppNom() = "Tavelinx";
        // The settings editor opens non-modal and maximised, and shows the in-memory player name
        // in TApp.
        QPointer<Registre> editeur = Registre::ouvrir(f.get());
        QVERIFY(QTest::qWaitForWindowExposed(editeur));
        QCOMPARE(editeur->windowTitle(), "Configuration");
        QCOMPARE(editeur->findChild<QLineEdit*>("TApp")->text(), "Tavelinx");
        QVERIFY(editeur->windowState() & Qt::WindowMaximized);
        QVERIFY(!editeur->isModal());
        QVERIFY(f->isVisible());
        QTest::mouseClick(editeur->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // Command1 closes the editor, and the editor is deleted, which nulls the QPointer.
        QTRY_VERIFY(!editeur);
    }
};

TAVELINX_TEST_MAIN(TstBaseConcepteur)
#include "tst_base_concepteur.moc"
