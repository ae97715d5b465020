#pragma once
#include <QDialog>
#include <array>

class QLineEdit;

// "Configuration des utilisateurs": the names of the console's ten users
// and the paths of their local and network text databases, typed by hand.
// "&Retour" stores the ten rows as they stand (empty ones included, nothing
// checked) and closes; the title-bar button closes without storing.
class ConfigUtil : public QDialog {
    Q_OBJECT
public:
    explicit ConfigUtil(QWidget* parent = nullptr);

    // Fills the rows from the settings.
    void Form_Load();
    // "&Retour".
    void Command1_Click();

    std::array<QLineEdit*, 11> Nom{};   // 1 to 10
    std::array<QLineEdit*, 11> BDLOC{};
    std::array<QLineEdit*, 11> BDRES{};
};
