#pragma once
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// A TCP server on 127.0.0.1 and a free port that takes every connection and
// never answers a byte: what a server that hangs looks like to a client.
// Connections are completed by the system even while the test is busy.
class ServeurMuet {
public:
    ServeurMuet()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t longueur = sizeof a;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::listen(m_socket, 64) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &longueur) != 0)
            return;
        ::fcntl(m_socket, F_SETFL, ::fcntl(m_socket, F_GETFL) | O_NONBLOCK);
        m_port = ntohs(a.sin_port);
    }
    ~ServeurMuet()
    {
        for (int c : m_connexions)
            if (c >= 0)
                ::close(c);
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ServeurMuet(const ServeurMuet&) = delete;
    ServeurMuet& operator=(const ServeurMuet&) = delete;

    // 0 when the server could not start.
    int port() const { return m_port; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    // How many connections came so far (they stay open, unanswered).
    int connexions()
    {
        for (int c; (c = ::accept(m_socket, nullptr, nullptr)) >= 0;)
            m_connexions.append(c);
        return int(m_connexions.size());
    }

    // Returns once `n` connections have come, false when they have not come
    // within `ms`. Blocks the calling thread, which may be another than the
    // test's while the test's thread uses nothing of the server.
    bool attendreConnexions(int n, int ms = 30000)
    {
        while (connexions() < n) {
            pollfd attente{m_socket, POLLIN, 0};
            if (::poll(&attente, 1, ms) <= 0)
                return connexions() >= n;
        }
        return true;
    }

    // How many of the connections so far the client has closed (it gave up
    // waiting, or was stopped).
    int fermees()
    {
        connexions();
        int n = 0;
        for (int c : std::as_const(m_connexions)) {
            if (c < 0)
                continue;
            // What the client sent is read (and left unanswered) first:
            // then an end of stream tells a connection it closed.
            char tampon[4096];
            ssize_t lu = 0;
            while ((lu = ::recv(c, tampon, sizeof tampon, MSG_DONTWAIT)) > 0) {
            }
            if (lu == 0)
                ++n;
        }
        return n;
    }

    // Closes every connection come so far, as a server that gives up on
    // its clients: each client sees the end of its connection at once,
    // where a silent one would wait for its time-out. They still count in
    // connexions(); fermees() no longer sees them.
    void couper()
    {
        connexions();
        for (int& c : m_connexions) {
            if (c >= 0)
                ::close(c);
            c = -1;
        }
    }

private:
    int m_socket = -1;
    int m_port = 0;
    QList<int> m_connexions;
};
