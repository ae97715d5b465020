#pragma once
#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <memory>

// Decodes the course's views and photos ahead of time, away from the user-
// interface thread, so that a move shows its picture without waiting for
// the disk or the decoder. Each picture is decoded straight at the size it
// is shown (a view at the view area's size, a photo at the screen's height
// in its own proportions) and kept by its file (native path, modification
// time and size) and that target, so a file changed on disk is decoded
// anew. The kept pictures are bounded in memory; decodings asked ahead and
// no longer wanted are dropped before they start. Used from the interface
// thread only.
class DecodeurVues {
public:
    enum class Mise { Etiree, Photo };
    struct Demande {
        QString chemin; // Windows or native path
        Mise mise = Mise::Etiree;
        QSize ecranTwips;
        double dpi = 96.0;
    };
    struct Image {
        QImage image; // null: missing file, no picture, or refused
        QSize naturelle;
    };

    DecodeurVues();
    ~DecodeurVues();

    // The picture of a request at its display size: the one decoded ahead,
    // else the decoding under way for it is awaited, else it is decoded now.
    Image image(const Demande& demande);
    // Starts decoding these pictures in the background; decodings under way
    // that are not asked for again are dropped before they start. Missing
    // files are passed over.
    void anticiper(const QList<Demande>& demandes);
    // True when the picture is decoded and kept (decodings finished in the
    // background are taken in first).
    bool pret(const Demande& demande);
    // Forgets every kept picture.
    void vider();
    // Ahead-of-time decoding on or off (on by default); off, every move
    // decodes its own picture.
    void definirAnticipation(bool active) { m_anticipation = active; }
    int nombreGardees() const { return m_gardees.count(); }
    // How many pictures were served from what was decoded ahead.
    int servisAvance() const { return m_servisAvance; }
    // Waits until every decoding started in the background has ended.
    void attendreAnticipations() { m_pool.waitForDone(); }

    // Decodes one request at its display size, on any thread.
    static Image decoder(const QString& natif, Mise mise, const QSize& ecranTwips, double dpi);
    // What the kept pictures may take in memory, in bytes.
    static constexpr qint64 octetsGardes = 192LL * 1024 * 1024;

private:
    struct Partage {
        QMutex verrou;
        QSet<QString> voulues;
    };
    // The key of a request, empty when its file does not exist; `natif` gets its native path.
    static QString cle(const Demande& demande, QString* natif);
    void recolter();
    void garder(const QString& cle, const Image& image);

    QThreadPool m_pool;
    std::shared_ptr<Partage> m_partage = std::make_shared<Partage>();
    QHash<QString, QFuture<Image>> m_enCours;
    QCache<QString, Image> m_gardees;
    bool m_anticipation = true;
    int m_servisAvance = 0;
};
