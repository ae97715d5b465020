#pragma once
// A real X desktop of the test's own whose monitors can be plugged and
// unplugged: TigerVNC's Xvnc on a free display, its RFB side on a private
// Unix socket only (no network). Its monitors are set as a VNC viewer sets
// them (bureau_vnc.py sends the RFB SetDesktopSize message), which the
// server turns into RandR outputs "VNC-0", "VNC-1"... side by side, as a
// classroom's projector and trainer's monitors are. Made before the
// application object, so that the test's own windows can live on it (Qt's
// X11 platform); the server stops with this object, and with the test's
// process however that ends (FinAvecEssai), as do the programs it started.
#include "FinAvecEssai.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <vector>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

class BureauVnc {
public:
    // No desktop when Xvnc cannot start; the reason in `erreur`.
    static std::unique_ptr<BureauVnc> demarrer(QString* erreur)
    {
        const QString xvnc = QStandardPaths::findExecutable(QStringLiteral("Xvnc"));
        if (xvnc.isEmpty()) {
            *erreur = QStringLiteral("Xvnc absent (paquet tigervnc-standalone-server : bash tools/setup.sh deps)");
            return nullptr;
        }
        auto b = std::unique_ptr<BureauVnc>(new BureauVnc);
        if (!b->m_dossier.isValid()) {
            *erreur = QStringLiteral("dossier temporaire impossible");
            return nullptr;
        }
        b->m_socket = b->m_dossier.filePath(QStringLiteral("rfb.sock"));
        int tube[2];
        if (pipe(tube) != 0) {
            *erreur = QStringLiteral("tube impossible");
            return nullptr;
        }
        const QByteArray programme = QFile::encodeName(xvnc);
        const QByteArray fd = QByteArray::number(tube[1]);
        const QByteArray socket = QFile::encodeName(b->m_socket);
        const pid_t parent = getpid();
        b->m_pid = fork();
        if (b->m_pid == 0) {
            FinAvecEssai::lierAuParent(parent);
            close(tube[0]);
            const int nul = ::open("/dev/null", O_WRONLY);
            if (nul >= 0) {
                dup2(nul, 1);
                dup2(nul, 2);
            }
            execl(programme.constData(), "Xvnc", "-displayfd", fd.constData(), "-geometry", "1024x768", "-depth", "24",
                  "-SecurityTypes", "None", "-rfbport", "-1", "-rfbunixpath", socket.constData(), "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tube[1]);
        if (b->m_pid < 0) {
            close(tube[0]);
            *erreur = QStringLiteral("Xvnc ne démarre pas");
            return nullptr;
        }
        // The server writes the number of the display it took, then a new line.
        QByteArray lu;
        char c = 0;
        while (::read(tube[0], &c, 1) == 1 && c != '\n')
            lu += c;
        close(tube[0]);
        bool ok = false;
        b->m_numero = lu.trimmed().toInt(&ok);
        if (!ok) {
            *erreur = QStringLiteral("Xvnc n'a pas annoncé son affichage");
            return nullptr;
        }
        return b;
    }
    ~BureauVnc()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int etat = 0;
            waitpid(m_pid, &etat, 0);
        }
    }

    QString affichage() const { return QStringLiteral(":%1").arg(m_numero); }
    // The server's process.
    qint64 pidServeur() const { return m_pid; }
    // Sets the monitors (one rectangle each, the first at 0, 0); false when
    // the server refused them or could not be reached.
    bool moniteurs(const QList<QRect>& ecrans) const
    {
        QStringList arguments{QStringLiteral(TAVELINX_TESTS_SUPPORT_DIR "/bureau_vnc.py"), m_socket};
        for (const QRect& r : ecrans)
            arguments << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("/usr/bin/python3"), arguments);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // Runs a program of the desktop (xdotool, openbox...) with this display;
    // its output, and whether it ended well in `ok`.
    QString executer(const QString& programme, const QStringList& arguments, bool* ok = nullptr) const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), affichage());
        p.setProcessEnvironment(e);
        p.start(programme, arguments);
        const bool fini = p.waitForFinished(10000);
        if (ok)
            *ok = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    // Iconifies a window as a window manager does (ICCCM: unmapped, its
    // WM_STATE IconicState), for a desktop without one, where a client's
    // own iconify request (WM_CHANGE_STATE) reaches no one. False when the
    // server refused it.
    bool iconifierSansGestionnaire(quint32 fenetre) const
    {
        const QByteArray nom = affichage().toLocal8Bit();
        xcb_connection_t* c = xcb_connect(nom.constData(), nullptr);
        bool ok = !xcb_connection_has_error(c);
        if (ok) {
            static const char etat[] = "WM_STATE";
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof etat - 1, etat), nullptr);
            ok = r != nullptr;
            if (ok) {
                const xcb_atom_t atome = r->atom;
                const quint32 valeur[2] = {3 /* IconicState */, 0 /* no icon window */};
                xcb_generic_error_t* e1 = xcb_request_check(c, xcb_unmap_window_checked(c, fenetre));
                xcb_generic_error_t* e2 = xcb_request_check(
                    c, xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, fenetre, atome, atome, 32, 2, valeur));
                ok = !e1 && !e2;
                free(e1);
                free(e2);
            }
            free(r);
        }
        xcb_disconnect(c);
        return ok;
    }
    // Starts a program that lives beside the test (a window manager, another
    // program's window) on this display; it ends with this object.
    QProcess* lancer(const QString& programme, const QStringList& arguments)
    {
        auto* p = new QProcess;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("DISPLAY"), affichage());
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p->setProcessEnvironment(e);
        p->setStandardOutputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        FinAvecEssai::lier(*p);
        p->start(programme, arguments);
        m_lances.emplace_back(p);
        return p;
    }
    void arreter(QProcess* p)
    {
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

private:
    BureauVnc() = default;
    struct Fin {
        void operator()(QProcess* p) const
        {
            p->kill();
            p->waitForFinished(5000);
            delete p;
        }
    };
    QTemporaryDir m_dossier;
    QString m_socket;
    pid_t m_pid = -1;
    int m_numero = -1;
    std::vector<std::unique_ptr<QProcess, Fin>> m_lances;
};
