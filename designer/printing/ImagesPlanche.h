#pragma once
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class ChargeurVignettes;

// The six pictures of one contact sheet, decoded away from the
// user-interface thread through the shared thumbnail loader, each at no
// more than one size (so that neither a huge picture nor a long course
// holds more than six reduced pictures). A place is empty when the sheet
// has no entry there, waiting until its picture comes back, then ready, or
// unreadable (a missing file, no picture, a picture the loader refuses, or
// an entry that cannot name a file of the views folder). Loading another
// sheet drops what the former one had not delivered.
class ImagesPlanche : public QObject {
    Q_OBJECT
public:
    enum class Etat { Vide, EnAttente, Prete, Illisible };

    ImagesPlanche(const QSize& taille, QObject* parent = nullptr);

    // Starts sheet `page` (from 0) of `entrees`, views in `dossier`
    // (Windows form). The same sheet asked for again is kept as it is.
    void charger(const QString& dossier, const QStringList& entrees, int page);
    // The sheet loaded or loading; -1 before the first.
    int page() const { return m_page; }
    // Whether every place has come back (or was empty).
    bool complete() const { return m_attendues == 0; }
    Etat etat(int k) const { return m_etats.value(k, Etat::Vide); }
    // The six pictures, null where a place is not ready.
    const QList<QImage>& images() const { return m_images; }

Q_SIGNALS:
    // Place k (0 to 5) has come back, ready or unreadable.
    void placeChargee(int k);
    // The whole sheet has come back.
    void completee();

private:
    void recue(int k, const QImage& image);

    QSize m_taille;
    ChargeurVignettes* m_chargeur;
    QString m_dossier;
    int m_page = -1;
    int m_attendues = 0;
    QList<Etat> m_etats;
    QList<QImage> m_images;
};
