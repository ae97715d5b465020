#pragma once
#include "PassageEssai.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

class LienProprietaire;

// Decodes the next view's picture on a worker thread, so that a picture
// slow to decode never holds up the console's window or its follow-up
// tick. One request counts at a time: a new request, annuler() or the
// object's end cancels the one before, whose picture is never delivered (a
// decoding not yet started is skipped; one past its header is refused
// before the pixels are decoded, when the cancel comes by then). Its end
// does not wait for a decoding under way, which ends on its own
// (TravauxOrphelins keeps its thread) and delivers nothing.
class DecodageVue : public QObject {
    Q_OBJECT
public:
    explicit DecodageVue(QObject* parent = nullptr);
    ~DecodageVue() override;

    // Decodes the file `natif` (native path) at `taille` (its own size when
    // empty); `etiquette` comes back with the picture.
    void demander(const QString& natif, const QSize& taille, const QString& etiquette = QString());
    void annuler();
    // True from a request to the delivery of its picture.
    bool enCours() const { return m_courante != nullptr; }

    // Test hook: where the tests hold a decode on its worker, called with the file
    // before each decode.
    using Passage = PassageEssai<DecodageVue, const QString&>;

Q_SIGNALS:
    // The picture of the last request (null when the file is no picture
    // or could not be read).
    void decodee(const QImage& image, const QString& etiquette);

private:
    struct Requete {
        std::atomic<bool> annulee{false};
    };
    // Handed to TravauxOrphelins at the end.
    QThreadPool* m_pool;
    std::shared_ptr<LienProprietaire> m_lien;
    std::shared_ptr<Requete> m_courante;
};
