// The signature check of downloaded files with gpgv: good only for a file
// signed by a key of the keyring given; a foreign key, a changed file, a
// signature that is none, a missing file or keyring, a gpgv that cannot
// start or never ends are all refused, and the event loop runs meanwhile.
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "VerificationSignature.h"

#include <QApplication>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace FichiersTest;
using Resultat = VerificationSignature::Resultat;

// `m_dossier` lives as long as the test object, so files written for one row stay on disk for the
// later rows.
class TstVerificationSignature : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;

    // QFINDTESTDATA looks the name up relative to the test's source and build folders.
    QString donnee(const QString& nom) { return QFINDTESTDATA("../designer/donnees/" + nom); }

private Q_SLOTS:
    void verification_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<Resultat>("attendu");
        QTest::newRow("bonne") << "bonne" << Resultat::Valide;
        QTest::newRow("autre clé") << "autre" << Resultat::Invalide;
        QTest::newRow("fichier changé") << "change" << Resultat::Invalide;
        QTest::newRow("pas une signature") << "bidon" << Resultat::Invalide;
        // An existing but empty keyring is refused as invalid. A keyring path with no file behind
        // it gives Impossible instead.
        QTest::newRow("trousseau vide") << "trousseau vide" << Resultat::Invalide;
        QTest::newRow("trousseau absent") << "sans trousseau" << Resultat::Impossible;
        QTest::newRow("gpgv absent") << "sans gpgv" << Resultat::Impossible;
        QTest::newRow("gpgv sans fin") << "lent" << Resultat::Impossible;
    }
    void verification()
    {
        QFETCH(QString, cas);
        QFETCH(Resultat, attendu);
        QString fichier = donnee("Diapolaris.exe");
        QString signature = donnee("Diapolaris.exe.sig");
        QString trousseau = donnee("MisesAJour.gpg");
        const QString programme = VerificationSignature::programme();
        const int delai = VerificationSignature::delaiMs();
        // `programme()` and `delaiMs()` return assignable references. The guard restores the saved
        // values even when a QCOMPARE leaves early, so a row's fake gpgv or short delay never
        // reaches the next row.
        const auto remettre = qScopeGuard([programme, delai] {
            VerificationSignature::programme() = programme;
            VerificationSignature::delaiMs() = delai;
        });
        if (cas == "autre") {
            signature = donnee("Diapolaris.exe.autre.sig");
        } else if (cas == "change") {
            fichier = m_dossier.filePath("change");
            // One newline byte appended to a copy of the genuine file is enough to make the good
            // signature fail.
            ecrireOctets(fichier, lireOctets(donnee("Diapolaris.exe")) + "\n");
        } else if (cas == "bidon") {
            signature = m_dossier.filePath("bidon.sig");
            // An armoured signature block with an empty body.
            ecrireOctets(signature, "-----BEGIN PGP SIGNATURE-----\n\n-----END PGP SIGNATURE-----\n");
        } else if (cas == "trousseau vide") {
            trousseau = m_dossier.filePath("vide.gpg");
            ecrireOctets(trousseau, "");
        } else if (cas == "sans trousseau") {
            trousseau = m_dossier.filePath("absent.gpg");
        } else if (cas == "sans gpgv") {
            VerificationSignature::programme() = m_dossier.filePath("gpgv-absent");
        } else if (cas == "lent") {
            const QString lent = m_dossier.filePath("gpgv-lent");
            // The fake gpgv sleeps 30 s, longer than the 20 s the spy waits. Only the 300 ms delay
            // set below can therefore end this row, with Impossible.
            ecrireOctets(lent, "#!/bin/sh\nexec sleep 30\n");
            // Owner read and execute rights let the script run as a program.
            QFile::setPermissions(lent, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            VerificationSignature::programme() = lent;
            VerificationSignature::delaiMs() = 300;
        }
        VerificationSignature verification;
        QSignalSpy fin(&verification, &VerificationSignature::termine);
        verification.verifier(fichier, signature, trousseau);
        // Never answered from inside the call.
        QCOMPARE(fin.count(), 0);
        QVERIFY(fin.wait(20000));
        // Exactly one `termine` is emitted, never a second one for the same check.
        QCOMPARE(fin.count(), 1);
        QCOMPARE(fin.first().first().value<Resultat>(), attendu);
        // After `termine`, the object no longer reports a check in progress.
        QVERIFY(!verification.enCours());
    }
};

TAVELINX_TEST_MAIN(TstVerificationSignature)
#include "tst_verification_signature.moc"
