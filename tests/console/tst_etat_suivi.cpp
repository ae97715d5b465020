// What the console decides while it follows the course, without a window:
// sequences of the follow-up's events (ticks, text requests and their
// answers, failures, new views) and the decisions the window applies; the
// manual mode's steps at both ends; the current view's labels and boxes.
#include "EnvironnementTest.h"
#include "EtatSuivi.h"
#include "SuiviCours.h"

#include <QApplication>

namespace {
using Demande = EtatSuivi::Demande;

// Maps a script word to a request kind. Any word other than "suivi", "etape" or "clic" falls
// through to Rafraichir, including "rafraichir" itself.
Demande demandeDe(const QString& nom)
{
    if (nom == u"suivi")
        return Demande::Suivi;
    if (nom == u"etape")
        return Demande::Etape;
    if (nom == u"clic")
        return Demande::Clic;
    return Demande::Rafraichir;
}

// Gives the word that starts each line built by decrire. The return after the switch is reached
// only for a value outside the four enumerators.
QString nomDe(Demande d)
{
    switch (d) {
    case Demande::Suivi: return QStringLiteral("suivi");
    case Demande::Etape: return QStringLiteral("etape");
    case Demande::Clic: return QStringLiteral("clic");
    case Demande::Rafraichir: return QStringLiteral("rafraichir");
    }
    return {};
}

// Maps a failure word to a SuiviCours number. Any word other than "table", "absent" or "lecture"
// gives CheminIntrouvable; the data's "autre" relies on this and expects the reaction "replacer".
int numeroEchec(const QString& nom)
{
    if (nom == u"table")
        return SuiviCours::TableAbsente;
    if (nom == u"absent")
        return SuiviCours::FichierIntrouvable;
    if (nom == u"lecture")
        return SuiviCours::FinDeFichier;
    return SuiviCours::CheminIntrouvable;
}

// These words are the ones the expected decisions use: "force", "table", "absent" and "replacer".
QString nomDe(ReactionEchec::Reaction r)
{
    switch (r) {
    case ReactionEchec::Reaction::ModeForce: return QStringLiteral("force");
    case ReactionEchec::Reaction::PasDeTable: return QStringLiteral("table");
    case ReactionEchec::Reaction::LecteurAbsent: return QStringLiteral("absent");
    case ReactionEchec::Reaction::Replacer: return QStringLiteral("replacer");
    }
    return {};
}

// Builds one line: the request's name, then avant, échec, charger (or charger+diag), placer, focus
// and montrée, always in that order. For example, a read followed view gives "suivi avant=A
// charger+diag focus montrée=B". The expected strings in sequences_data depend on this order.
QString decrire(const EtatSuivi::Suite& suite)
{
    const EtatSuivi::Suite* s = &suite;
    QStringList m{nomDe(s->demande)};
    if (s->vueDavant)
        m << QStringLiteral("avant=") + *s->vueDavant;
    if (s->echec)
        m << QStringLiteral("échec");
    if (s->charger)
        m << (s->diagnostics ? QStringLiteral("charger+diag") : QStringLiteral("charger"));
    if (s->placer)
        m << QStringLiteral("placer");
    if (s->focus)
        m << QStringLiteral("focus");
    if (s->vueMontree)
        m << QStringLiteral("montrée=") + *s->vueMontree;
    return m.join(u' ');
}

// Plays the events, one a string, and tells what each decided:
//   "tic 1|0"                  a tick with the icons shown or not: "efface" when they go
//   "vue"                      a new view from the following
//   "demande QUI AVANT VUE"    a text asked for: "sablier" or "sans sablier"
//   "reponse ok|ko"            the last request's answer, read or failed: the suite
//                              (RechercheTexte delivers no other answer)
//   "echec GENRE [TEXTE]"      a failure while the panel shows TEXTE: its reaction and notice
QStringList jouer(EtatSuivi& etat, const QStringList& evenements)
{
    QStringList decisions;
    for (const QString& evenement : evenements) {
        // Words are split on single spaces, so a failure's panel text that contains spaces is
        // joined back together below.
        const QStringList m = evenement.split(u' ');
        const QString& quoi = m.at(0);
        if (quoi == u"tic") {
            // A decision is recorded only when tic returns true. A row whose ticks never clear the
            // icons therefore expects an empty list.
            if (etat.tic(m.at(1) == u"1"))
                decisions << QStringLiteral("efface");
        } else if (quoi == u"vue") {
            etat.nouvelleVue();
        } else if (quoi == u"demande") {
            const Demande d = demandeDe(m.at(1));
            // value() yields an empty string when a word is absent, so "demande etape" passes both
            // views empty.
            etat.demande(d, m.value(2), m.value(3));
            // sablier is static and depends only on the request kind. In the data, suivi and etape
            // show it; clic and rafraichir do not.
            decisions << (EtatSuivi::sablier(d) ? QStringLiteral("sablier") : QStringLiteral("sans sablier"));
        } else if (quoi == u"reponse") {
            // Only "ko" counts as a failed read; any other word counts as read.
            decisions << decrire(etat.reponse(m.at(1) == u"ko"));
        } else if (quoi == u"echec") {
            // With no text after the kind, the join gives an empty string. That is the panel state
            // under which the first "echec absent" writes its notice.
            const EtatSuivi::Echec e = etat.echec(numeroEchec(m.at(1)), m.mid(2).join(u' '));
            QString d = nomDe(e.reaction);
            // The notice is trimmed before it is compared. An empty notice adds nothing, as with
            // the second "echec absent", whose panel already shows the notice.
            if (!e.avis.isEmpty())
                d += QStringLiteral(" avis=") + e.avis.trimmed();
            // The trailing " vue" appears only when the failure marks the view before as the view
            // itself.
            if (e.vueDavantEstVue)
                d += QStringLiteral(" vue");
            decisions << d;
        }
    }
    return decisions;
}
}

class TstEtatSuivi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sequences_data()
    {
        QTest::addColumn<QStringList>("evenements");
        QTest::addColumn<QStringList>("decisions");

        // The whole decision expected for a no-table failure: the reaction, its notice and the "
        // vue" flag.
        const QString table = QStringLiteral(
            "table avis=La base de donnée ne contient pas d'informations concernant ce cours !!! vue");
        const QString lancez = QStringLiteral("absent avis=Lancez le programme Vuzaz...");

        // A followed view's read answer loads the text with diagnostics and shows the entry.
        QTest::newRow("followed view: text loaded, entry shown")
            << QStringList{"vue", "demande suivi A B", "reponse ok"}
            << QStringList{"sablier", "suivi avant=A charger+diag focus montrée=B"};
        QTest::newRow("followed view: failed read only told")
            << QStringList{"vue", "demande suivi A B", "reponse ko"} << QStringList{"sablier", "suivi avant=A échec"};
        QTest::newRow("manual step, click, refresh")
            << QStringList{"demande etape", "reponse ok",         "demande clic",
                           "reponse ok",    "demande rafraichir", "reponse ok"}
            << QStringList{"sablier",      "etape charger focus", "sans sablier", "clic charger placer",
                           "sans sablier", "rafraichir charger"};
        // The answer reports B and C, the second request's views, not the first request's A and B.
        QTest::newRow("a newer request replaces the one awaited")
            << QStringList{"vue", "demande suivi A B", "vue", "demande suivi B C", "reponse ok"}
            << QStringList{"sablier", "sablier", "suivi avant=B charger+diag focus montrée=C"};
        QTest::newRow("player gone twice: the notice is not written again")
            << QStringList{"echec absent", "echec absent Lancez le programme Vuzaz..."}
            << QStringList{lancez, "absent"};
        QTest::newRow("player gone then back: the new view's text shows")
            << QStringList{"demande suivi A B", "echec absent", "vue", "demande suivi B C", "reponse ok"}
            << QStringList{"sablier", lancez, "sablier", "suivi avant=B charger+diag focus montrée=C"};
        // The answer carries no "charger", so the text is not loaded and the no-table notice
        // stays. The entry is still shown.
        QTest::newRow("no table: the notice stays over the view's text")
            << QStringList{"vue", "demande suivi A B", "echec table", "reponse ok"}
            << QStringList{"sablier", table, "suivi avant=A focus montrée=B"};
        // After the next "vue", "charger+diag" comes back, so a new view ends the no-table state.
        QTest::newRow("no table then a new view: its text loads again")
            << QStringList{"vue", "demande suivi A B", "echec table", "reponse ok",
                           "vue", "demande suivi B C", "reponse ok"}
            << QStringList{"sablier", table, "suivi avant=A focus montrée=B", "sablier",
                           "suivi avant=B charger+diag focus montrée=C"};
        // A click is not held back by the no-table state: its answer still loads and places the
        // text.
        QTest::newRow("no table: a click still loads the text")
            << QStringList{"echec table", "demande clic", "reponse ok"}
            << QStringList{table, "sans sablier", "clic charger placer"};
        // "lecture" gives force and "autre" gives replacer. Neither drops the pending request, so
        // its answer is still complete.
        QTest::newRow("read failure and other failures keep the request")
            << QStringList{"demande suivi A B", "echec lecture", "echec autre", "reponse ok"}
            << QStringList{"sablier", "force", "replacer", "suivi avant=A charger+diag focus montrée=B"};
        // Twenty-one shown ticks: the icons go on the 20th. The 21st starts a new count, so only
        // one "efface" is expected.
        QTest::newRow("icons go after 20 ticks shown") << (QStringList(19, QStringLiteral("tic 1")) << "tic 1"
                                                                                                    << "tic 1")
                                                       << QStringList{"efface"};
        // The two hidden ticks leave the count at 19, so the icons go on the next shown tick, the
        // 20th shown.
        QTest::newRow("ticks without icons do not count") << (QStringList(19, QStringLiteral("tic 1")) << "tic 0"
                                                                                                       << "tic 0"
                                                                                                       << "tic 1")
                                                          << QStringList{"efface"};
        // Forty shown ticks clear the icons twice, at the 20th and the 40th.
        QTest::newRow("the count starts again after the icons went")
            << QStringList(40, QStringLiteral("tic 1")) << QStringList{"efface", "efface"};
        QTest::newRow("19 ticks: the icons stay") << QStringList(19, QStringLiteral("tic 1")) << QStringList{};
    }
    void sequences()
    {
        QFETCH(QStringList, evenements);
        QFETCH(QStringList, decisions);
        // A fresh state for each row, so no count or pending request carries over between rows.
        EtatSuivi etat;
        QCOMPARE(jouer(etat, evenements), decisions);
    }

    void pas_data()
    {
        QTest::addColumn<bool>("manuel");
        QTest::addColumn<bool>("enAvant");
        QTest::addColumn<QString>("etape");
        QTest::addColumn<QString>("vues");
        QTest::addColumn<bool>("montre");
        QTest::addColumn<QString>("apres");
        // etape and vues are strings, as PositionCours holds them. montre is what pas returns, and
        // apres is the step left in p.
        QTest::newRow("forward") << true << true << "3"
                                 << "10" << true << "4";
        QTest::newRow("back") << true << false << "3"
                              << "10" << true << "2";
        // At step 10 of 10, forward keeps the step at 10 yet still returns true.
        QTest::newRow("forward at the last step stays") << true << true << "10"
                                                        << "10" << true << "10";
        QTest::newRow("back at the first step stays") << true << false << "0"
                                                      << "10" << true << "0";
        QTest::newRow("back from 1 to 0") << true << false << "1"
                                          << "10" << true << "0";
        QTest::newRow("outside manual mode") << false << true << "3"
                                             << "10" << false << "3";
        QTest::newRow("outside manual mode, back") << false << false << "3"
                                                   << "10" << false << "3";
        // An empty step returns false and stays empty. An empty number of entries blocks only
        // forward moves; the row below shows that back still goes from 3 to 2.
        QTest::newRow("no step number") << true << true << ""
                                        << "10" << false << "";
        QTest::newRow("no number of entries") << true << true << "3"
                                              << "" << false << "3";
        QTest::newRow("back needs no number of entries") << true << false << "3"
                                                         << "" << true << "2";
    }
    void pas()
    {
        QFETCH(bool, manuel);
        QFETCH(bool, enAvant);
        QFETCH(QString, etape);
        QFETCH(QString, vues);
        QFETCH(bool, montre);
        QFETCH(QString, apres);
        PositionCours p;
        p.etape = etape;
        p.vues = vues;
        QCOMPARE(EtatSuivi::pas(manuel, enAvant, p), montre);
        QCOMPARE(p.etape, apres);
    }

    // entrer succeeds only when not already entered, and sortir allows the next entrer.
    void etapeUneFois()
    {
        EtatSuivi etat;
        QVERIFY(etat.entrer());
        QVERIFY(!etat.entrer());
        etat.sortir();
        QVERIFY(etat.entrer());
    }

    void vue_data()
    {
        QTest::addColumn<QString>("prochaine");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<bool>("rouge");
        // The box shows "0042" or "MSG01" whole, shows nothing after the last entry, and keeps
        // only the last three characters of "EXO0012", in red.
        QTest::newRow("a view") << "0042" << int(ProchaineVue::Genre::Image) << "0042" << false;
        QTest::newRow("after the last entry") << "" << int(ProchaineVue::Genre::Fin) << "" << false;
        QTest::newRow("a message, 5 characters") << "MSG01" << int(ProchaineVue::Genre::SansImage) << "MSG01" << false;
        QTest::newRow("an exercise, its last 3 in red")
            << "EXO0012" << int(ProchaineVue::Genre::SansImage) << "012" << true;
    }
    void vue()
    {
        QFETCH(QString, prochaine);
        QFETCH(int, genre);
        QFETCH(QString, boite);
        QFETCH(bool, rouge);
        PositionCours p;
        // ata and vue are fixed so that every row also checks that page and ata pass through
        // unchanged, whatever the next entry is.
        p.ata = QStringLiteral("32");
        p.vue = QStringLiteral("0041");
        p.prochaine = prochaine;
        const EtatSuivi::Vue v = EtatSuivi::vue(p);
        QCOMPARE(v.page, QStringLiteral("0041"));
        QCOMPARE(v.ata, QStringLiteral("32"));
        QCOMPARE(int(v.genre), genre);
        QCOMPARE(v.boite.texte, boite);
        // Only the test for red is made; any other colour simply compares as not red.
        QCOMPARE(v.boite.couleur == QColor(Qt::red), rouge);
    }

    void etapeBarre_data()
    {
        QTest::addColumn<QString>("etape");
        QTest::addColumn<int>("barre");
        // The step text is trimmed before it is read. Text that is not a number, or is empty,
        // gives 0.
        QTest::newRow("a number") << "7" << 7;
        QTest::newRow("spaces around") << "  12 " << 12;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void etapeBarre()
    {
        QFETCH(QString, etape);
        QFETCH(int, barre);
        QCOMPARE(EtatSuivi::etapeBarre(etape), barre);
    }

    void marqueManuel_data()
    {
        QTest::addColumn<bool>("manuel");
        QTest::addColumn<bool>("parLecture");
        QTest::addColumn<bool>("orange");
        // A value comes back only when the mode is manual and was forced by a read failure, and it
        // then equals OrangeManuel.
        QTest::newRow("forced by a read failure") << true << true << true;
        QTest::newRow("entered for another reason") << true << false << false;
        QTest::newRow("left") << false << true << false;
    }
    void marqueManuel()
    {
        QFETCH(bool, manuel);
        QFETCH(bool, parLecture);
        QFETCH(bool, orange);
        const std::optional<qint64> c = EtatSuivi::marqueManuel(manuel, parLecture);
        QCOMPARE(c.has_value(), orange);
        if (c)
            QCOMPARE(*c, EtatSuivi::OrangeManuel);
    }
};

TAVELINX_TEST_MAIN(TstEtatSuivi)
#include "tst_etat_suivi.moc"
