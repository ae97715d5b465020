#pragma once
#include "Sablier.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

class ChargementVue;
class QImage;
class QLabel;
class QPushButton;

// A photo of a course shown alone on a black screen: the window has no
// border, fills the screen and stays out of the taskbar. Each time it
// becomes active it loads `CheminImage` off the window's thread and lays it
// out at the full height of the screen, proportions kept, centred across:
// a picture wider than the screen's proportions runs over both sides, a
// missing or unreadable one leaves the screen black. A click closes it.
class GrandeImage : public QWidget {
    Q_OBJECT
public:
    explicit GrandeImage(QWidget* parent = nullptr);
    ~GrandeImage() override;

    // The full path (Windows or native) of the picture, set before Show.
    QString CheminImage;

    // Where a picture of size `image` goes on a screen of size `ecran`:
    // the screen's height, the picture's proportions, centred across. An
    // empty rectangle for an empty size.
    static QRect placement(const QSize& image, const QSize& ecran);

Q_SIGNALS:
    // The picture is laid out (or found unreadable) after an activation.
    void imageAffichee();

protected:
    bool event(QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    // Shows the decoded picture at its place on the screen.
    void montrer(const QImage& image, const QSize& naturelle);
    void afficher();
    void libereSablier();

    QLabel* m_itemP = nullptr;
    ChargementVue* m_chargement = nullptr;
    std::optional<Sablier> m_sablier;
    friend void AfficheGrandeImage(const QString& chemin, QPushButton* bouton);
};

// The photo buttons of the designer's main window: the hourglass, the
// button hidden, and the photo at `chemin` shown full screen, not modal,
// the main window staying behind it.
void AfficheGrandeImage(const QString& chemin, QPushButton* bouton);
