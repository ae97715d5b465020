#pragma once
#include <QDialog>

class ListeDossiers;
class ListeLecteurs;
class QLabel;
class QLineEdit;
class QPushButton;

// "Chemin des vues.": the console's root folder of the views (the parent of
// the chapter folders), chosen with a drive list and a folder list or typed
// in the path box. "OK" gives the box's text as it stands, neither tested
// nor completed; the title-bar button gives nothing.
class ChemVues : public QDialog {
    Q_OBJECT
public:
    // `cheminVue`: the current root shown at opening.
    explicit ChemVues(const QString& cheminVue, const QIcon& icone, QWidget* parent = nullptr);

    // The chosen root, once "OK" was pressed.
    QString cheminVue() const { return m_cheminVue; }

    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click();

    QLabel* Label1 = nullptr;
    ListeLecteurs* Drive1 = nullptr;
    ListeDossiers* Dir1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void Form_Load(const QString& cheminVue);
    QString m_cheminVue;
};
