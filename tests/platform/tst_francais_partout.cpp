// The programs' real dialogs on a machine whose locale is not French
// (C.UTF-8): Qt's own texts, sizes, dates and file types in French, and a
// path typed in Windows form opens the file it names.
#include "DemarrageProgramme.h"
#include "DialoguesQt.h"
#include "EnvironnementTest.h"
#include "VerificationDisposition.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace {

// Words that only an English dialog shows.
const QStringList motsAnglais{QStringLiteral("Folder"),        QStringLiteral("bytes"),
                              QStringLiteral("KiB"),           QStringLiteral("Dec"),
                              QStringLiteral("Look in"),       QStringLiteral("File name"),
                              QStringLiteral("Files of type"), QStringLiteral("Cancel"),
                              QStringLiteral("Open"),          QStringLiteral("Size"),
                              QStringLiteral("Modified"),      QStringLiteral("Date Modified"),
                              QStringLiteral("plain text"),    QStringLiteral("text document"),
                              QStringLiteral("Yes"),           QStringLiteral("No"),
                              QStringLiteral("Name")};

// Every text the dialog shows: captions, lists, column heads and cells.
QStringList textesAffiches(const QWidget* d)
{
    // The window title comes first and every later text is appended in child-widget order, so a
    // failure message lists the texts roughly as the dialog holds them.
    QStringList t{d->windowTitle()};
    // Hidden labels, buttons and combo boxes are skipped, so only what the user can see is judged;
    // a visible combo box gives every item, not just the current one.
    for (const QLabel* l : d->findChildren<QLabel*>())
        if (l->isVisible())
            t << l->text();
    for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible())
            t << b->text();
    for (const QComboBox* c : d->findChildren<QComboBox*>())
        if (c->isVisible())
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
    // A tree view with no model gives nothing; otherwise each visible column adds its header and
    // then every row directly under the view's root index, so the shown folder's entries are
    // covered but not the contents of its subfolders.
    for (const QTreeView* v : d->findChildren<QTreeView*>()) {
        if (!v->isVisible() || !v->model())
            continue;
        const QAbstractItemModel* m = v->model();
        for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
            // A column the view hides can never fail the check, even if its header is English.
            if (v->isColumnHidden(c))
                continue;
            t << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(v->rootIndex()); ++r)
                t << m->index(r, c, v->rootIndex()).data().toString();
        }
    }
    return t;
}

// Gives one message for each pair of English word and text where the word appears whole; an empty
// result means the texts passed.
QStringList anglais(const QStringList& textes)
{
    QStringList trouves;
    for (const QString& texte : textes)
        for (const QString& mot : motsAnglais) {
            // The word is escaped and fenced with \b, so "No" fails on "No" or "&No" but not on
            // "Nom", where the next letter removes the word boundary.
            const QRegularExpression re(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(mot)));
            // Accelerator ampersands are removed first, so "&Cancel" is judged as "Cancel" and
            // matches.
            if (re.match(QString(texte).remove(u'&')).hasMatch())
                trouves << QStringLiteral("\"%1\" dans \"%2\"").arg(mot, texte);
        }
    return trouves;
}

}

class TstFrancaisPartout : public QObject {
    Q_OBJECT

    QString m_programmes;

private slots:
    // Runs once before the first test function, handing the application and this test's name to
    // DemarrageProgramme::preparer.
    void initTestCase() { DemarrageProgramme::preparer(*qApp, QStringLiteral("tst_francais_partout")); }
    void init()
    {
        // Each test function starts from a fresh environment, then drive C: gets the Programmes
        // folder with a Sons subfolder, NOTICE.txt and an empty TextSQD.mdb, the entries the tests
        // below list and open.
        EnvironnementTest::nouveau();
        m_programmes = EnvironnementTest::racineC() + QStringLiteral("/Tavelinx/Vuzaz/Programmes");
        QDir().mkpath(m_programmes + QStringLiteral("/Sons"));
        QFile f(m_programmes + QStringLiteral("/NOTICE.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 3000 bytes is 2.93 KiB, which a French dialog writes as "2,9 ko", one of the texts
        // checked in dialoguesEnFrancais.
        f.write(QByteArray(3000, 'a'));
        // The data goes to disk before the modification time is set; written later, on close, it
        // would change that time again.
        f.flush();
        // A fixed modification time, so the detail view's date cell has one known French text to
        // look for.
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 3), QTime(9, 0)), QFileDevice::FileModificationTime));
        f.close();
        // Opened only to create the empty file; the QFile destructor closes it when init returns.
        QFile base(m_programmes + QStringLiteral("/TextSQD.mdb"));
        QVERIFY(base.open(QIODevice::WriteOnly));
    }

    // The file dialog and a question box, as the programs open them.
    void dialoguesEnFrancais()
    {
        DialoguesQt reels;
        QStringList textes;
        bool vu = false;
        // ouvrirFichier blocks in the dialog's own modal loop, so the dialog is inspected from
        // this timer, which looks every 50 ms for the active modal QFileDialog.
        QTimer guet;
        guet.setInterval(50);
        connect(&guet, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* vue = d ? d->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
            // The file model fills in asynchronously; below three rows (Sons, NOTICE.txt,
            // TextSQD.mdb) the texts would lack the entries checked below, so the tick waits.
            if (!vue || vue->model()->rowCount(vue->rootIndex()) < 3)
                return;
            // The detail view shows sizes, types and dates.
            if (auto* detail = d->findChild<QAbstractButton*>(QStringLiteral("detailModeButton")); detail && !vu) {
                detail->click();
                vu = true;
                return;
            }
            // Stopped before the dialog is closed, so no later tick reads a dialog that is gone.
            guet.stop();
            textes = textesAffiches(d);
            d->reject();
        });
        guet.start();
        reels.ouvrirFichier(nullptr, QStringLiteral("Choisissez une base"),
                            QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes"), QStringLiteral("Tout (*.*)|*.*"));
        // An empty list means no tick reached the loaded dialog before ouvrirFichier returned.
        QVERIFY(!textes.isEmpty());
        QVERIFY2(anglais(textes).isEmpty(), qPrintable(anglais(textes).join(u'\n')));
        // The folder, the size and the date of NOTICE.txt as a French machine writes them.
        for (const QString& attendu :
             {QStringLiteral("Dossier"), QStringLiteral("2,9 ko"), QStringLiteral("03/12/2026 09:00")})
            QVERIFY2(textes.contains(attendu), qPrintable(attendu + QStringLiteral(" absent de ") + textes.join(u'|')));

        QStringList boite;
        // A zero-delay shot runs once message has entered the box's modal loop, so the active
        // modal widget is the box itself.
        QTimer::singleShot(0, this, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b)
                return;
            boite = textesAffiches(b);
            b->button(QMessageBox::No)->click();
        });
        // std::nullopt passes no default answer, unlike vraiesBoitesQt, where Reponse::Non makes
        // No the default button.
        reels.message(nullptr, QStringLiteral("Effacer ?"), QStringLiteral("Attention"), Dialogues::Icone::Question,
                      Dialogues::Boutons::OuiNonAnnuler, std::nullopt);
        QVERIFY(!boite.isEmpty());
        QVERIFY2(anglais(boite).isEmpty(), qPrintable(anglais(boite).join(u'\n')));
    }

    // A question box shows its whole title and its French buttons.
    void questionEntiere()
    {
        DialoguesQt reels;
        QStringList fautes, boutons;
        QTimer::singleShot(0, this, [&] {
            auto* boite = QApplication::activeModalWidget();
            if (!boite)
                return;
            // Waiting for the window to be exposed gives the layout real sizes before it is
            // measured; a failing QVERIFY here leaves only the lambda, not the test function.
            QVERIFY(QTest::qWaitForWindowExposed(boite));
            // The long title is what is checked: verifier returns one text per layout fault, so an
            // empty list means the box shows it whole.
            fautes = VerificationDisposition().verifier(boite);
            for (const QAbstractButton* b : boite->findChildren<QAbstractButton*>())
                boutons << b->text();
            static_cast<QDialog*>(boite)->reject();
        });
        reels.saisie(nullptr, QStringLiteral("Nom du nouveau cours :"),
                     QStringLiteral("Dans quel dossier se trouvent les vues de ce cours, pour quel Ata ?"), QString(),
                     false);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
        QVERIFY2(anglais(boutons).isEmpty(), qPrintable(boutons.join(u'|')));
    }

    // A path typed as the programs show paths opens the file or folder it names.
    void cheminWindowsTape_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("attendu"); // under drive C:
        // Differs from the file on disk only in case, so the dialog must still reach TextSQD.mdb.
        QTest::newRow("fichier") << "C:\\Tavelinx\\Vuzaz\\Programmes\\TextSQD.mdb"
                                 << "Tavelinx/Vuzaz/Programmes/TextSQD.mdb";
        QTest::newRow("casse de Windows") << "c:\\TAVELINX\\vuzaz\\Programmes\\textsqd.MDB"
                                          << "Tavelinx/Vuzaz/Programmes/TextSQD.mdb";
        // An empty expected path marks a folder, which is entered rather than chosen.
        QTest::newRow("dossier") << "C:\\Tavelinx\\Vuzaz\\Programmes\\Sons"
                                 << "";
    }
    void cheminWindowsTape()
    {
        QFETCH(QString, tape);
        QFETCH(QString, attendu);
        DialoguesQt reels;
        // The single path to type; on the tick after it is taken the list is empty and the dialog
        // is closed.
        QStringList saisies{tape};
        QStringList montres;
        QTimer guet;
        guet.setInterval(50);
        connect(&guet, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Until the dialog and its file name field exist, ticks do nothing.
            auto* nom = d ? d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!nom)
                return;
            if (saisies.isEmpty()) {
                guet.stop();
                d->reject();
                return;
            }
            nom->setText(saisies.takeFirst());
            QTest::keyClick(nom, Qt::Key_Return);
            // After Return, the look-in combo and whatever remains in the name field are recorded,
            // so a folder typed shows up as the combo's text.
            if (auto* combo = d->findChild<QComboBox*>(QStringLiteral("lookInCombo")))
                montres << combo->currentText() << nom->text();
        });
        guet.start();
        // A file typed is accepted and its path returned; for a folder the dialog is rejected
        // later and the result is not used.
        const QString choisi = reels.ouvrirFichier(nullptr, QStringLiteral("Base"), QStringLiteral("C:\\Tavelinx"),
                                                   QStringLiteral("Tout (*.*)|*.*"));
        guet.stop();
        if (attendu.isEmpty()) {
            // A folder typed is entered, shown in Windows form.
            QVERIFY2(montres.contains(QStringLiteral("C:\\Tavelinx\\Vuzaz\\Programmes\\Sons")),
                     qPrintable(montres.join(u'|')));
        } else {
            // Canonical paths compare the files themselves, so a path typed in any case must come
            // back naming the real TextSQD.mdb.
            QCOMPARE(QFileInfo(choisi).canonicalFilePath(),
                     QFileInfo(EnvironnementTest::racineC() + u'/' + attendu).canonicalFilePath());
        }
        // No recorded text may contain the home folder or start with '/', so the dialog only ever
        // shows drive-letter paths.
        const QString maison = QDir::homePath();
        for (const QString& m : montres)
            QVERIFY2(!m.contains(maison) && !m.startsWith(u'/'), qPrintable(m));
    }
};

int main(int argc, char* argv[])
{
    // A machine whose locale says nothing of French.
    qputenv("LANG", "C.UTF-8");
    // LC_ALL overrides every LC_* category and LANGUAGE is removed, so nothing from the machine
    // running the test can bring French in.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    // The environment is set up before the QApplication exists, so the application starts already
    // seeing it.
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    // A fixed 96 DPI keeps text sizes, and so the layout checks, independent of the screen the
    // test runs on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstFrancaisPartout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_francais_partout.moc"
