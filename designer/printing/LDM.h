#pragma once
#include <QWidget>

class QCloseEvent;

// The teacher's book window ("Livre du maitre"). The printing of the
// teacher's book is not available in this version: the window says so and
// offers "&Retour" only. ferme() is emitted when it closes, however it
// closes; it deletes itself then.
class LDM : public QWidget {
    Q_OBJECT
public:
    explicit LDM(QWidget* parent = nullptr);

Q_SIGNALS:
    void ferme();

protected:
    void closeEvent(QCloseEvent* evenement) override;
};
