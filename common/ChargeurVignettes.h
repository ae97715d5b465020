#pragma once
#include "PassageEssai.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <functional>
#include <memory>

class LienProprietaire;

// Decodes the thumbnails of a grid (the designer's preview, the player's)
// away from the user-interface thread, several at a time, each one at the
// size of its cell through the shared picture loader (so a huge picture
// never takes its own size in memory, and one the loader refuses stays
// empty). A new series drops what the former one had not yet delivered;
// the pictures come back through vignette() on the thread that owns the
// loader, as each one is ready, then finie() once the whole series has come
// back. Destroying the loader does not wait for the decodings under way:
// each ends on its own with what it was given (TravauxOrphelins keeps their
// threads), delivering nothing more.
class ChargeurVignettes : public QObject {
    Q_OBJECT
public:
    explicit ChargeurVignettes(QObject* parent = nullptr);
    ~ChargeurVignettes() override;

    struct Demande {
        int cellule = 0;
        QString chemin; // Windows or native path of the picture
        QSize taille;   // the cell's size in pixels
    };
    // Starts a series; an empty series ends at once.
    void charger(const QList<Demande>& demandes);
    // Drops what is not delivered yet.
    void abandonner();
    // Whether a series is under way.
    bool occupe() const { return m_restantes > 0; }

    // The size a thumbnail is decoded at for a cell of `cellule` pixels: the
    // cell's size, never larger than the picture itself; empty when either is.
    static QSize tailleVignette(const QSize& naturelle, const QSize& cellule);

    // Test hook: where the tests hold a decode on its worker, called with the
    // picture's path before each decode.
    using Passage = PassageEssai<ChargeurVignettes, const QString&>;

Q_SIGNALS:
    // `image` is null when the file is missing, is no picture or was refused.
    void vignette(int cellule, const QImage& image);
    void finie();

private:
    void recue(quint64 serie, int cellule, const QImage& image);

    // Handed to TravauxOrphelins at the end.
    QThreadPool* m_pool;
    std::shared_ptr<LienProprietaire> m_lien;
    quint64 m_serie = 0;
    int m_restantes = 0;
    std::shared_ptr<std::atomic<quint64>> m_serieCourante;
};
