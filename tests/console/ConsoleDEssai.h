#pragma once
// Fixtures of the console's tests: a private tree with text databases in
// the program folder, the console's settings, and a started console window.
#include "DialoguesScriptes.h"
#include "ListeFichiers.h"
#include "ControleDonnees.h"
#include "BarreEtapes.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FabriqueBaseTexte.h"
#include "FichiersTest.h"
#include "FichierTelecommande.h"
#include "Horloge.h"
#include "ImagesDEssai.h"
#include "Instructeur.h"
#include "ModeManuel.h"
#include "PanneauDiagnostic.h"
#include "PanneauTexte.h"
#include "RechercheTexte.h"
#include "SuiviTelecommande.h"
#include "ReglagesRegistre.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QDir>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>
#include <memory>

namespace ConsoleDEssai {

using namespace FichiersTest;

// ---- The window's controls, found by their object names ----

// The child of `f` named `nom`; the test fails at once when there is none.
template <typename T> T* nomme(const QObject& f, const QString& nom)
{
    T* objet = f.findChild<T*>(nom);
    if (!objet)
        qFatal("Pas de %s nommé %s", T::staticMetaObject.className(), qPrintable(nom));
    return objet;
}

// The console's controls and menu entries as the trainer sees them, each
// found by its object name ("PM(0)", "Util(3)" for the arrays' items).
inline ControlesInstructeur controles(const Instructeur& f)
{
    ControlesInstructeur c;
    c.Fond = nomme<QWidget>(f, "Fond");
    c.Picture1 = nomme<BarreEtapes>(f, "Picture1");
    c.LabErr = nomme<QLabel>(f, "LabErr");
    c.TMarge = nomme<QLineEdit>(f, "TMarge");
    c.Text1 = nomme<QTextEdit>(f, "Text1");
    c.Label3 = nomme<QLabel>(f, "Label3");
    c.Frame1 = nomme<QGroupBox>(f, "Frame1");
    c.Label1 = nomme<QLabel>(f, "Label1");
    c.AtaL = nomme<QLabel>(f, "AtaL");
    c.Label2 = nomme<QLabel>(f, "Label2");
    c.LabNumPage = nomme<QLabel>(f, "LabNumPage");
    c.Lman = nomme<QLabel>(f, "Lman");
    c.Label4 = nomme<QLabel>(f, "Label4");
    c.Image1 = nomme<QLabel>(f, "Image1");
    c.Image2 = nomme<QLabel>(f, "Image2");
    c.Image4 = nomme<QLabel>(f, "Image4");
    c.Frame3 = nomme<QGroupBox>(f, "Frame3");
    c.Image3 = nomme<QLabel>(f, "Image3");
    c.LabFin = nomme<QLabel>(f, "LabFin");
    c.Iweb = nomme<QLabel>(f, "Iweb");
    c.Text4 = nomme<QPlainTextEdit>(f, "Text4");
    c.Command4 = nomme<QPushButton>(f, "Command4");
    c.Text2 = nomme<QLineEdit>(f, "Text2");
    c.Frame4 = nomme<QGroupBox>(f, "Frame4");
    c.Text3 = nomme<QLineEdit>(f, "Text3");
    c.Frame2 = nomme<PanneauDiagnostic>(f, "Frame2");
    c.Data1 = nomme<ControleDonnees>(f, "Data1");
    c.File1 = nomme<ListeFichiers>(f, "File1");
    c.Mfich = nomme<QMenu>(f, "Mfich");
    c.MbdLoc = nomme<QAction>(f, "MbdLoc");
    c.MbdRes = nomme<QAction>(f, "MbdRes");
    c.MBdCh = nomme<QAction>(f, "MBdCh");
    c.NVERIFBASE = nomme<QAction>(f, "NVERIFBASE");
    c.MMAJ = nomme<QAction>(f, "MMAJ");
    c.Minst = nomme<QAction>(f, "Minst");
    c.Mc = nomme<QAction>(f, "Mc");
    c.Mmanuel = nomme<QAction>(f, "Mmanuel");
    c.Mcouleur = nomme<QMenu>(f, "Mcouleur");
    c.McouleurF = nomme<QAction>(f, "McouleurF");
    c.McouleurB = nomme<QAction>(f, "McouleurB");
    c.Mmarge = nomme<QMenu>(f, "Mmarge");
    c.MargePlus = nomme<QAction>(f, "MargePlus");
    c.MargeMoins = nomme<QAction>(f, "MargeMoins");
    c.Minfo = nomme<QAction>(f, "Minfo");
    c.Mabout = nomme<QAction>(f, "Mabout");
    c.MAIDE = nomme<QAction>(f, "MAIDE");
    c.Mreset = nomme<QAction>(f, "Mreset");
    c.Mnotes = nomme<QMenu>(f, "Mnotes");
    c.MnoteInser = nomme<QAction>(f, "MnoteInser");
    c.MnotesVoir = nomme<QAction>(f, "MnotesVoir");
    c.MnotesEffac = nomme<QAction>(f, "MnotesEffac");
    c.Mutil = nomme<QMenu>(f, "Mutil");
    c.MenuPresent = nomme<QMenu>(f, "MenuPresent");
    c.Mconfigauto = nomme<QAction>(f, "Mconfigauto");
    c.UtilConfig = nomme<QAction>(f, "UtilConfig");
    c.Mquitter = nomme<QAction>(f, "Mquitter");
    for (int i = 0; i < 2; ++i)
        c.PM[std::size_t(i)] = nomme<QLabel>(f, QStringLiteral("PM(%1)").arg(i));
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n)
        c.Util[std::size_t(n)] = nomme<QAction>(f, QStringLiteral("Util(%1)").arg(n));
    return c;
}

inline const QString app = QStringLiteral("Instructeur");
inline const QString programmes = QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes");

inline void reglage(const QString& section, const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(app, section, cle, valeur);
}
inline QString litReglage(const QString& section, const QString& cle)
{
    return ReglagesRegistre::courant().LitReglage(app, section, cle);
}
inline QString utilisateur(const QString& mot, int n)
{
    return UtilisateursConsole::lit(mot, n);
}

// The native path of a file of the program folder.
inline QString natifProgrammes(const QString& nom)
{
    return natifC(QStringLiteral("Tavelinx/Vuzaz/Programmes/") + nom);
}

// A text database in the program folder, chapter 21 holding V0101 and V0102
// (a single blank, as an empty text is stored).
inline void base(const QString& nom, const QString& texteV0101 = QStringLiteral("Texte de la vue un"))
{
    QDir().mkpath(natifProgrammes(QString()));
    QVERIFY(FabriqueBaseTexte::creer(natifProgrammes(nom),
                                     {{QStringLiteral("21"),
                                       {{QStringLiteral("V0101"), FabriqueBaseTexte::rtf(texteV0101)},
                                        {QStringLiteral("V0102"), FabriqueBaseTexte::rtf(QStringLiteral(" "))}}}},
                                     QStringLiteral("14/12/2026 à 08:15:00")));
}

// A fresh tree: program folder, a 1024 x 768 screen, the player's name
// known (no question at start-up), no box expected yet.
inline void preparer()
{
    EnvironnementTest::nouveau();
    Ecran::fixer(QSize(1024, 768));
    DialoguesScriptes::installes().reinitialiser();
    QDir().mkpath(natifProgrammes(QString()));
    reglage(QStringLiteral("Chemin"), QStringLiteral("AppNom"), QStringLiteral("Tavelinx"));
}

// User n with its local database in the program folder, made current.
inline void utilisateurLocal(int n, const QString& nom, const QString& fichier)
{
    UtilisateursConsole::ecrit(QStringLiteral("Nom"), n, nom);
    UtilisateursConsole::ecrit(QStringLiteral("BDloc"), n, programmes + u'\\' + fichier);
    UtilisateursConsole::ecrit(QStringLiteral("PosBD"), n, QStringLiteral("loc"));
    reglage(QStringLiteral("Utilisateurs"), QStringLiteral("Utilisateur"), QString::number(n));
}

// A started console; the scripted boxes must have come.
inline std::unique_ptr<Instructeur> demarrer()
{
    auto f = std::make_unique<Instructeur>();
    f->Form_Load();
    return f;
}

// ---- Following a course ----

// The remote-control file the player writes and the console reads.
inline const QString teleInst = QStringLiteral("C:\\Tavelinx\\Instructeur.txt");
inline QString natifTeleInst()
{
    return natifC(QStringLiteral("Tavelinx/Instructeur.txt"));
}
// The five lines as the player writes them.
inline void position(const QString& ata, const QString& entree, int vues, const QString& suivante, int etape)
{
    QVERIFY(FichierTelecommande::ecrire(teleInst, {ata, entree, vues, suivante, etape}));
}
// The colour each view of chapter 21 shows in its picture (V101 to V105;
// views are named with at most 4 characters, longer entries have no picture).
inline QColor couleurVue(int n)
{
    static const QColor couleurs[] = {Qt::black, QColor(200, 30, 30), QColor(30, 170, 40), QColor(40, 60, 210),
                                      QColor(220, 200, 20), QColor(150, 40, 160)};
    return couleurs[n];
}
// The picture of view V10n, as a file of folder `dossier` (native).
inline void vue(const QString& dossier, int n)
{
    ImagesDEssai::ecrire(dossier + QStringLiteral("/V10%1").arg(n), QSize(60, 40), couleurVue(n), couleurVue(n),
                         "PNG");
}
// The picture of view V10n in the views folder C:\Tavelinx\21.
inline void vueLocale(int n)
{
    vue(natifC(QStringLiteral("Tavelinx/21")), n);
}
// The instructor text of view V10n.
inline QString texteVue(int n)
{
    return QStringLiteral("Texte de la vue %1").arg(n);
}
// A text database TextSQD.mdb for user 1, chapter 21 holding V101 to V104
// (V102 holding the single blank of an empty text) and chapter 22 empty;
// the remote-control file set; the views folder the product root.
inline void classe()
{
    preparer();
    QVERIFY(FabriqueBaseTexte::creer(
        natifProgrammes(QStringLiteral("TextSQD.mdb")),
        {{QStringLiteral("21"),
          {{QStringLiteral("V101"), FabriqueBaseTexte::rtf(texteVue(1))},
           {QStringLiteral("V102"), FabriqueBaseTexte::rtf(QStringLiteral(" "))},
           {QStringLiteral("V103"), FabriqueBaseTexte::rtf(texteVue(3))},
           {QStringLiteral("V104"), FabriqueBaseTexte::rtf(texteVue(4))}}},
         {QStringLiteral("22"), {}}},
        QStringLiteral("14/12/2026 à 08:15:00")));
    utilisateurLocal(1, QStringLiteral("SQD"), QStringLiteral("TextSQD.mdb"));
    reglage(QStringLiteral("Chemin"), QStringLiteral("TeleInst"), teleInst);
    QDir().mkpath(natifC(QStringLiteral("Tavelinx/21")));
}

// The classroom of classe() at 14:05:09 on 14/12/2026, with a site that
// answers nothing unless the test says otherwise. The test gives the clock
// back (Horloge::fixer with a null time) when it ends.
inline void classeSuivie()
{
    classe();
    Horloge::fixer(QDateTime(QDate(2026, 12, 14), QTime(14, 5, 9)));
    ReglagesRegistre::courant().EcritReglage(QStringLiteral("Tavelinx"), QStringLiteral("Configuration"),
                                             QStringLiteral("site"), QStringLiteral("http://127.0.0.1:1/"));
}

// A started console whose follow-up ticks the test runs itself.
inline std::unique_ptr<Instructeur> demarrerSansSuivi()
{
    auto f = demarrer();
    f->suivi()->minuterie()->stop();
    return f;
}

// Waits until the text asked for last has come (the window reads it off
// its thread); false when it has not come within `ms`.
inline bool attendreTexte(Instructeur& f, int ms = 10000)
{
    return QTest::qWaitFor([&f] { return !f.texteVue()->enCours(); }, ms);
}
// One follow-up tick, up to what its read of the remote-control file told
// (the window reads the file off its thread); the text it asked for may
// still be on its way. False when the read has not ended within `ms`.
inline bool tique(Instructeur& f, int ms = 10000)
{
    f.Timer1_Timer();
    return QTest::qWaitFor([&f] { return !f.suivi()->enCours(); }, ms);
}
// One follow-up tick and the text it asked for, if any.
inline void tic(Instructeur& f)
{
    QVERIFY(tique(f));
    QVERIFY(attendreTexte(f));
}
// The 2 s refresh of manual mode and the text it asked for.
inline void rafraichir(Instructeur& f)
{
    f.Timer2_Timer();
    QVERIFY(attendreTexte(f));
}

// Twips of a widget's left edge in its parent.
inline int gaucheTwips(const QWidget* w)
{
    return Twips::depuisPixels(w->x());
}

// How many pixels of the widget as drawn are near `couleur`: what the
// trainer sees of a text written in that colour.
inline int pixelsDeCouleur(QWidget* w, const QColor& couleur)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - couleur.red()) + std::abs(c.green() - couleur.green())
                    + std::abs(c.blue() - couleur.blue())
                < 90)
                ++n;
        }
    return n;
}

// The captions of `racine` that the trainer sees cut: a label's or a
// button's text wider or taller than its box, a frame's title wider than
// the frame or with a control over its lower edge. Boxes that elide their
// text on purpose (CaseElidee) and word-wrapped labels are left out.
inline QStringList libellesCoupes(QWidget* racine)
{
    QStringList coupes;
    auto montre = [racine](const QWidget* w) { return w->isVisibleTo(racine) && w->width() > 0; };
    for (QLabel* l : racine->findChildren<QLabel*>()) {
        if (!montre(l) || l->text().isEmpty() || l->wordWrap() || l->inherits("CaseElidee"))
            continue;
        const QFontMetrics fm(l->font());
        const QRect dedans = l->contentsRect();
        if (fm.horizontalAdvance(l->text()) + 2 * l->margin() > dedans.width() || fm.height() > dedans.height())
            coupes << l->objectName() + u'=' + l->text();
    }
    for (QPushButton* b : racine->findChildren<QPushButton*>()) {
        if (!montre(b) || b->text().isEmpty())
            continue;
        const QFontMetrics fm(b->font());
        const QString texte = QString(b->text()).remove(u'&');
        if (fm.horizontalAdvance(texte) + 8 > b->width() || fm.height() + 4 > b->height())
            coupes << b->objectName() + u'=' + texte;
    }
    for (QGroupBox* g : racine->findChildren<QGroupBox*>()) {
        if (!montre(g) || g->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        if (titre.right() >= g->width())
            coupes << g->objectName() + u'=' + g->title();
        for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (montre(w) && !w->testAttribute(Qt::WA_TranslucentBackground) && w->geometry().intersects(titre))
                coupes << g->objectName() + u'=' + g->title() + QStringLiteral(" sous ") + w->objectName();
    }
    return coupes;
}
}
