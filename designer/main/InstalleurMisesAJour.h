#pragma once
#include "VerificationSignature.h"

#include <QObject>
#include <QString>
#include <memory>

class EchangesServeur;
class QTemporaryDir;

// The update installer of the course server, fetched and started only once
// its signature is good: the installer (Site + "/Diapolaris.exe") and its
// detached signature (the same + ".sig") are fetched on the server worker
// into a new folder that only the user can open; gpgv checks the signature
// against the keyring shipped with the programs (VerificationSignature);
// only then is the installer made executable and started (Lanceur, no
// shell). On any failure the folder and what it holds are deleted, nothing
// runs, and `echec` tells why in the author's words. The window never
// waits. One installation at a time.
class InstalleurMisesAJour : public QObject {
    Q_OBJECT
public:
    explicit InstalleurMisesAJour(QObject* parent = nullptr);
    ~InstalleurMisesAJour() override;

    // `trousseau`: the keyring file (native path).
    void demarrer(const QString& site, const QString& trousseau);
    bool enCours() const { return m_etape != Etape::Aucune; }

    // The keyring of the updates: the designer's setting
    // Chemin/TrousseauMisesAJour, by default "MisesAJour.gpg" of the program
    // folder (Windows form).
    static QString trousseau();

Q_SIGNALS:
    // The installer runs: the designer is to end.
    void lance();
    // Nothing runs; the message says why.
    void echec(const QString& message);

private:
    enum class Etape { Aucune, Telechargement, Verification };
    void telecharge(int numero, bool reussi);
    void verifie(VerificationSignature::Resultat resultat);
    void echouer(const QString& message);
    void lacherEchanges();

    Etape m_etape = Etape::Aucune;
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<EchangesServeur> m_echanges;
    VerificationSignature m_verification;
    QString m_trousseau;
    QString m_installeur;
    QString m_signature;
    int m_numeroInstalleur = 0;
    int m_numeroSignature = 0;
    bool m_installeurRecu = false;
    bool m_signatureRecue = false;
    int m_attendus = 0;
};
