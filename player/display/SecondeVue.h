#pragma once
#include <QObject>
#include <QString>
#include <functional>

class AttenteImage;
class HotePage;
class QLabel;
class QSize;

// The second view: one picture of the views folder that the trainer calls
// up over the course at any moment (key 2) and leaves again (key 2, or a
// press on it) without losing the place in the course. Its controls live
// on the player's window: the picture Vue2, stretched over the view area,
// and the icon Deuze with the view's name LabDeuze under it, shown while a
// second view is chosen. The first key 2 asks for the name on the keypad,
// again and again until the file is in the views folder or the trainer
// cancels; a click on the icon chooses another name, or, cancelled, switches
// the second view off. The picture is decoded off the window's thread:
// Vue2 shows at once, its picture and the icon once decoded; leaving the
// second view, or any display of an entry, drops a picture still awaited.
//
// States: none chosen (icon hidden), chosen and hidden (icon shown, Vue2
// hidden), chosen and on screen (Vue2 shown, the view Vue hidden). Any
// display of an entry hides Vue2 and shows Vue.
class SecondeVue : public QObject {
    Q_OBJECT
public:
    // Builds the controls on the host's window.
    explicit SecondeVue(HotePage& hote, QObject* parent = nullptr);

    QLabel* Vue2 = nullptr;
    QLabel* Deuze = nullptr;
    QLabel* LabDeuze = nullptr;
    // The name of the second view inside the views folder.
    QString Im2;
    // "Rien", or "Stop" once the keypad was cancelled.
    QString Tag = QStringLiteral("Rien");

    // The icon and its label at the top right of a screen of this size (twips).
    void placer(const QSize& ecranTwips);
    // Key 2.
    void DeuxiemeVue();
    // Click of the icon.
    void Deuze_Click();
    // Back to the current entry: Vue2 hidden, the view shown, the page
    // label, the background and the announcement of the current entry.
    void retourEntree();
    // Vue2 hidden, its picture no longer awaited (a display of an entry).
    void cacher();

Q_SIGNALS:
    // A key 2 or a click of the icon has ended its work (a picture still
    // decoding comes after it).
    void finie();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The keypad in second-view mode, again while the name names no file;
    // then `suite` with true on a choice, false on a cancel.
    void choisir(std::function<void(bool)> suite);
    // Shows the second view, its picture decoded anew when `charger`.
    void montrer(bool charger);
    // The icon, its label, the page label and the strip once Vue2 shows
    // its picture.
    void montree();
    // Black for a photo or a program entry, else white.
    void fondPour(const QString& nom);

    HotePage& m_hote;
    AttenteImage* m_attente = nullptr;
};
