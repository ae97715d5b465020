#pragma once
#include <QDialog>
#include <QPointer>

class ListeFichiers;
class QLineEdit;
class QPushButton;
class VoletFichiers;

// The path finder ("Chemin"): the author browses the mapped drives to a
// file and copies its full path, in capitals, to the clipboard ("&Copier"),
// to type it into a course line; "&Lancer" starts it when the pattern is
// "*.exe". It opens in the designer's program folder with the pattern "*.*"
// and keeps nothing between openings. The main window stays hidden while it
// is open; leaving it in any way shows the main window again, and the
// window deletes itself. It is a window of its own (no parent), so that its
// controls never answer for the main window's of the same names.
class FormChemin : public QDialog {
    Q_OBJECT
public:
    // The pattern each extension option writes, from `Exten(0)` to `Exten(10)`.
    static const QList<std::pair<QString, QString>>& extensions(); // caption, pattern

    // `principale` is hidden by the caller and shown again when this closes.
    explicit FormChemin(QWidget* principale);

    // Shows the window centred on the main window's place.
    void charger();

private:
    void changeMotif(const QString& motif);
    void cliqueFichier(int ligne);
    void copie();
    void lance();
    void retour();

    QPointer<QWidget> m_principale;
    VoletFichiers* m_volet1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    QPushButton* m_copier = nullptr;
    QPushButton* m_lancer = nullptr;
    QPushButton* m_retour = nullptr;
};
