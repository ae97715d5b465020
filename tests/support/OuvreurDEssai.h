#pragma once
#include "Lanceur.h"

#include <QFile>
#include <QTemporaryDir>

// The desktop's opener stood in, for as long as this object lives, by a
// script `xdg-open` first on the PATH: it waits `attente` seconds (as
// `sleep` takes them), writes the document it was given into `trace()`,
// and exits with `sortie`. The system's own launcher is installed
// meanwhile, so that the programs go through the real opener's follow-up;
// the launcher before and the PATH come back at the end.
class OuvreurDEssai {
public:
    OuvreurDEssai(const QString& attente, int sortie, const QString& interprete = QStringLiteral("/bin/sh"))
        : m_path(qgetenv("PATH"))
        , m_precedent(&Lanceur::courant())
    {
        QFile script(m_dossier.filePath(QStringLiteral("xdg-open")));
        m_pret = script.open(QIODevice::WriteOnly)
                 && script.write(QStringLiteral("#!%4\nsleep %1\nprintf '%s' \"$1\" > '%2'\nexit %3\n")
                                     .arg(attente, trace(), QString::number(sortie), interprete)
                                     .toUtf8())
                        > 0;
        script.close();
        m_pret = m_pret && script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_dossier.path()) + ':' + m_path);
        Lanceur::installer(nullptr);
    }
    ~OuvreurDEssai()
    {
        qputenv("PATH", m_path);
        Lanceur::installer(m_precedent);
    }
    OuvreurDEssai(const OuvreurDEssai&) = delete;
    OuvreurDEssai& operator=(const OuvreurDEssai&) = delete;

    bool pret() const { return m_pret; }
    // Where the script notes the document, once its wait is over.
    QString trace() const { return m_dossier.filePath(QStringLiteral("ouvert")); }
    // A document in the script's folder, for a test that needs one.
    QString fichier(const QString& nom) const { return m_dossier.filePath(nom); }

private:
    QTemporaryDir m_dossier;
    QByteArray m_path;
    Lanceur* m_precedent;
    bool m_pret = false;
};
