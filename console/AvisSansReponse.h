#pragma once
#include <QLabel>

// The notice over the console's progress bar while the remote-control file
// does not answer: "Le fichier de télécommande ne répond pas", in red on
// white across the whole bar, which it hides (the bar, like the view and
// the text under it, is the last one read). It covers its parent, the bar,
// following its size, in a font that fits the bar's height; hidden until
// montrer(true). The window's thread only.
class AvisSansReponse : public QLabel {
    Q_OBJECT
public:
    explicit AvisSansReponse(QWidget* barre);

    // Shows the notice over the bar, or takes it away.
    void montrer(bool sansReponse);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Covers the bar, the text fitted to its size.
    void couvrir();
};
