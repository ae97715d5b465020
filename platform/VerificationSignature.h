#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QProcess;
class QTemporaryDir;

// Checks the detached OpenPGP signature of a downloaded file with `gpgv`
// against one keyring file (the keys the programs trust, shipped with
// them), in a child process watched by the event loop: the window never
// waits. gpgv reads no configuration of the user (a private empty home) and
// no keyring but the one given. A signature counts as good only when gpgv
// ends normally with 0 and reports a valid signature; a bad or missing
// signature, an unknown key, a gpgv that cannot start or takes longer than
// delaiMs() all count as not good. One check at a time.
class VerificationSignature : public QObject {
    Q_OBJECT
public:
    enum class Resultat {
        Valide,
        // gpgv answered: the signature is not good (bad, another key, none).
        Invalide,
        // No answer: gpgv missing, killed or too slow, or a file missing.
        Impossible
    };
    Q_ENUM(Resultat)

    explicit VerificationSignature(QObject* parent = nullptr);
    ~VerificationSignature() override;

    // Native paths. `termine` comes once, later, from the event loop.
    void verifier(const QString& fichier, const QString& signature, const QString& trousseau);
    bool enCours() const;

    // The longest a check may take: 60 s, which a test may change.
    static int& delaiMs();
    // The program run: "gpgv", found on the PATH.
    static QString& programme();

Q_SIGNALS:
    void termine(VerificationSignature::Resultat resultat);

private:
    void finir(Resultat resultat);
    QProcess* m_processus = nullptr;
    std::unique_ptr<QTemporaryDir> m_maison;
};
