#pragma once
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class DecodageVue;
class TelechargementFond;

// The picture of the next view in the console's "Prochaine vue" frame: a
// file of the views folder, else the view fetched from the web site in the
// background; either one decoded off the window's thread. Whatever the
// frame should show is told by `image` (a null picture empties it); `web`
// says that the picture came from the site (the window's web mark). A new
// request, effacer() or arreter() drops what is under way, so a picture
// meant for an earlier view never shows.
class ImageProchaineVue : public QObject {
    Q_OBJECT
public:
    explicit ImageProchaineVue(QObject* parent = nullptr);

    TelechargementFond* telechargement() const { return m_telechargement; }
    DecodageVue* decodage() const { return m_decodage; }
    // The web address of the next view last asked for.
    QString adresseImage() const { return m_adresseImage; }

    // The frame empty, nothing under way.
    void effacer();
    // The picture of the file `natif` of the views folder at `taille`. A
    // picture of another file goes at once; the same file is decoded again
    // (it may have changed) and replaced when ready, without a blank between.
    void montrerFichier(const QString& natif, const QSize& taille);
    // The view fetched from `requete` (empty: not a web address, or names
    // that would reach elsewhere: the frame empties); `adresse` is its plain
    // web address. A picture fetched from there already shown, or on its
    // way, is not fetched again.
    void montrerAdresse(const QString& adresse, const QString& requete, const QSize& taille);
    // Drops what is under way and the fetched file: the console closes.
    void arreter();

    // The downloaded picture of the next view (a private temporary file,
    // deleted when the console closes).
    static QString fichierTMPI();

Q_SIGNALS:
    void image(const QImage& image, bool web);

private:
    void telechargee(const QString& requete, const QString& fichier);
    void decodee(const QImage& image, const QString& requete);
    void montrer(const QImage& image, bool web);

    TelechargementFond* m_telechargement;
    DecodageVue* m_decodage;
    QString m_adresseImage;
    QSize m_taille;
    // The request or the file whose picture is shown, empty when none; the
    // file whose decoding was asked last.
    QString m_requeteMontree;
    QString m_localMontre;
    QString m_localDemande;
};
