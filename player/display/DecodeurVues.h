#pragma once
#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

// Decodes the course's views and photos away from the user-interface
// thread, ahead of time, so that a move shows its picture without waiting
// for the disk or the decoder. Each picture is decoded straight at the size
// it is shown (a view at the view area's size, a photo at the screen's
// height in its own proportions) and kept by its file (native path,
// modification time and size) and that target, so a file changed on disk is
// decoded anew.
//
// Contract: no picture is ever decoded on the calling thread, and nothing
// here waits on it: a picture asked for the screen comes as a future
// (see AttenteImage, which hands it to the window), ready at once when it
// was decoded ahead; a request for a picture under way joins that
// decoding. What is kept is costed in bytes and
// bounded by a handful of screen-size frames (imagesGardees); each call of
// anticiper lets go of the kept pictures it does not ask for, so kept and
// coming pictures together stay within those asked. Decodings asked ahead
// and no longer wanted are dropped before they start; every decoding still
// running is told to stop when the decoder goes, which does not wait for
// them: each ends on its own (TravauxOrphelins keeps its thread), its
// picture going with its future. Used from the interface thread only.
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
        QImage image; // null: missing file, no picture, refused or stopped
        QSize naturelle;
        bool annulee = false; // stopped before it was decoded
    };
    // How one file is decoded: the real decoder, or a test's. `annule`
    // turns true when the decoding is no longer wanted.
    using Decodage = std::function<Image(const QString& natif, Mise mise, const QSize& ecranTwips, double dpi,
                                         const std::atomic<bool>& annule)>;

    // `ecranPixels`: the screen the pictures are shown on, which sizes what
    // is kept; empty: the screen of the program (Ecran).
    explicit DecodeurVues(const QSize& ecranPixels = QSize());
    ~DecodeurVues();
    DecodeurVues(const DecodeurVues&) = delete;
    DecodeurVues& operator=(const DecodeurVues&) = delete;

    // A picture asked for the screen, on its way: its decoding and what
    // the decoder needs to take it in once it ends.
    struct Livraison {
        QFuture<Image> futur;
        QString cle; // empty: a missing file, or a file that is not kept
        std::shared_ptr<std::atomic<bool>> annule;
    };
    // The picture of a request at its display size: the one decoded ahead
    // (finished at once, as for a missing file), else the decoding under
    // way for it, else a decoding started first in line.
    Livraison demander(const Demande& demande);
    // The same for a file that is not kept (a view fetched from the web);
    // with `effacer`, the file is deleted once decoded or called off.
    Livraison demanderFichier(const QString& natif, const Demande& demande, bool effacer);
    // Takes in a finished delivery: its picture is kept. False when its
    // decoding was called off before it ran: it is to be asked again.
    bool recevoir(const Livraison& livraison, Image* image);
    // A delivery no longer waited for: its decoding stops, unless it was
    // asked ahead (the look-ahead then decides).
    void delaisser(const Livraison& livraison);
    // Starts decoding these pictures in the background, in this order;
    // decodings not started that are not asked for again are dropped, and
    // kept pictures not asked for are let go (look-ahead on). Missing files
    // are passed over.
    void anticiper(const QList<Demande>& demandes);
    // Ahead-of-time decoding on or off (on by default); off, every move
    // waits for its own picture.
    void definirAnticipation(bool active) { m_anticipation = active; }
    // The screen that sizes what is kept.
    void definirEcran(const QSize& ecranPixels);
    // Decodes with `decodage` from now on: the pictures kept and the
    // decodings under way, made the former way, are let go and called off.
    void definirDecodage(Decodage decodage);

    // Decodes one request at its display size, on any thread.
    static Image decoder(const QString& natif, Mise mise, const QSize& ecranTwips, double dpi);
    // How many screen-size frames are kept: the picture shown, the views one
    // and two steps away on each side, the first and the last.
    static constexpr int imagesGardees = 7;

private:
    struct Tache {
        QFuture<Image> futur;
        std::shared_ptr<std::atomic<bool>> annule;
        bool anticipee = false; // asked by the look-ahead, whoever started it
    };
    // The key of a request, empty when its file does not exist; `natif` gets its native path.
    static QString cle(const Demande& demande, QString* natif);
    Tache lancer(const QString& natif, const Demande& demande, int priorite, bool anticipee, bool effacer = false);
    void recolter();
    void garder(const QString& cle, const Image& image);
    // The decoding of a request (started when there is none): finished at
    // once when the picture is kept.
    QFuture<Image> futur(const Demande& demande, QString* cle);

    QThreadPool* m_pool;
    Decodage m_decodage;
    QHash<QString, Tache> m_enCours;
    QCache<QString, Image> m_gardees;
    bool m_anticipation = true;
};
