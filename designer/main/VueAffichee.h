#pragma once
#include <QImage>
#include <QObject>
#include <QString>

class ChargementVue;
class QLabel;
class QWidget;

// The picture on show in the designer's main window (`Vue`), decoded off
// the window's thread by ChargementVue: the window asks for a file and
// goes on answering; the picture shows when its decode ends, and a newer
// request (or `effacer`) drops what an older one brings.
// - A view refused unread (no ordinary file, too big) leaves the picture
//   empty and `Vue` names the entry with the reason; a missing file or one
//   that is no picture leaves it empty and blank.
// - The course server's copy (`montrerServeur`) shows with its mark `Iweb`;
//   when it is no picture, the local picture shows again, unmarked. The
//   copy is deleted once read, or once another request replaces it.
// The labels belong to the window; this object is the window's child.
class VueAffichee : public QObject {
    Q_OBJECT
public:
    VueAffichee(QLabel* vue, QWidget* iweb, QObject* parent);
    ~VueAffichee() override;

    void montrer(const QString& chemin);
    void montrerServeur(const QString& copie, const QString& locale);
    // An empty picture, and no decode under way answered.
    void effacer();
    // The picture on show (null when none).
    QImage image() const { return m_image; }
    // True from a request until its picture shows.
    bool enCours() const;

Q_SIGNALS:
    // A request's picture is on show (or its empty place).
    void montree();

private:
    void chargee(const QString& chemin, const QImage& image, const QString& refus);
    void oublieCopie();

    QLabel* m_vue;
    QWidget* m_iweb;
    ChargementVue* m_chargement;
    QImage m_image;
    QString m_copie;  // the server's copy being decoded
    QString m_locale; // the local picture to show when the copy is none
};
