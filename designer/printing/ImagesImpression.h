#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>

class ChargementVue;

// The pictures of a print run's pages, decoded off the window's thread at
// the size a page takes them (PageImprimee::taille): the page that prints
// waits for its own picture, and the next page's is decoded meanwhile. The
// window goes on answering while a page waits; nothing here reads a file on
// the window's thread, so a view that is a named pipe or a device holds
// nothing (ChargementVue refuses it unread, with the sentence that names it).
// - `attendre` answers once, from the event loop or at once when the
//   picture is already decoded; `abandonner` answers the page waiting with
//   no picture at all (a stop of the run), and drops every decode.
// - At most the waited picture and the next one are kept or decoding.
// - Destroyed, it answers nothing more. User-interface thread only.
class ImagesImpression : public QObject {
    Q_OBJECT
public:
    explicit ImagesImpression(QObject* parent = nullptr);
    ~ImagesImpression() override;

    struct Image {
        QImage image;    // null when the file is missing, no picture or refused
        QSize naturelle; // the picture's own size, empty when there is none
        QString refus;   // the sentence naming a view refused unread
    };
    // `image` is null when the wait was given up.
    using Suite = std::function<void(const Image* image)>;

    // The picture of `chemin` (Windows or native path) for the page that
    // prints now, `suivant` (may be empty) decoded ahead for the next one.
    // A wait still pending is given up first.
    void attendre(const QString& chemin, const QString& suivant, Suite suite);
    // Gives up the page waiting (its suite gets no picture) and every decode.
    void abandonner();
    bool enAttente() const { return bool(m_suite); }

private:
    void preparer(const QString& chemin);
    void decodee(const QString& chemin, const QImage& image, const QSize& naturelle, const QString& refus);

    QHash<QString, ChargementVue*> m_decodages;
    QHash<QString, Image> m_prets;
    QString m_attendu;
    Suite m_suite;
};
