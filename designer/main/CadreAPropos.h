#pragma once
#include <QDate>
#include <QGroupBox>

class QLabel;

// The designer's About frame (`APRopo`), laid over the view picture `Vue`:
// the title, the author, the airline, the date of the program file
// (`LabAP(3)`), the version (`LabelVersion`), the window's icon (`Image1`)
// and the link "Configuration avancée" (`Label16`), which opens the
// settings editor over the window. Shown and hidden by bascule(); a click
// on the frame or one of its labels hides it. The view picture is visible
// exactly while the frame is hidden. It opens over every frame of the
// window's upper level (the rarely used buttons' frame among them), not only
// over the picture.
class CadreAPropos : public QGroupBox {
    Q_OBJECT
public:
    // `vue`: the view picture the frame covers; `parent`: the widget that
    // holds the window's frames (the main window's central widget), of
    // which `vue` is a descendant.
    CadreAPropos(QWidget* vue, QWidget* parent);

    // "Version 3.0.5".
    static QString texteVersion(int majeure, int mineure, int revision);
    // The designer's version, as built.
    static QString versionProgramme();
    // The date of the designer's program file "Duzovodoridu.exe" in the
    // program folder (else of the running binary), as "dd mmmm yyyy".
    static QString dateProgramme();

    // `Ap`: fills the frame and shows it when hidden; hides it when shown.
    void bascule();
    // Hides the frame and shows the view picture.
    void ferme();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void ouvreRegistre();

    QWidget* m_vue = nullptr;
    QLabel* m_labelVersion = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_label16 = nullptr;
};
