/*
 * Builds and drives the keyboard-shortcut reminder: a read-only rich-text panel written once at
 * construction by rediger, with three buttons shown only while the panel is. Help_Click toggles
 * the panel, sizing it to the screen and placing the buttons in a row near the bottom right;
 * suivre keeps the buttons' visibility in step with the panel. Printing takes the panel's plain
 * text and a grab of the window on the interface thread, then draws the pages on a QtConcurrent
 * worker held in m_impression; at destruction the job is handed to TravauxOrphelins. The actions
 * give the keyboard back to the player through the host.
 */
#include "AideClavier.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "HoteAide.h"
#include "IconesLecteur.h"
#include "ImagesBandeau.h"
#include "Impression.h"
#include "OuvreAide.h"
#include "Twips.h"

#include "TravauxOrphelins.h"
#include <algorithm>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QtConcurrent>

namespace {
// Design sizes, twips.
constexpr int LargeurCommand2 = 2370, LargeurBouton = 1980, HauteurBouton = 555;
// Left margin of the text panel in twips; Help_Click also takes it off the panel's width.
constexpr int GaucheTexte = 30;

// Navy used for the word "bleu" and for the underlined heading.
const QColor marine(0, 0, 128);
// Indent written at the start of each list paragraph.
const QString retrait = QStringLiteral("   ");

// One paragraph of 9 points in which what stands between '' pairs (the key
// and button names) is bold.
void ecrire(QTextCursor& c, const QString& texte, const QColor& couleur = QColor())
{
    QTextCharFormat normal;
    normal.setFontFamilies({QStringLiteral("Arial")});
    normal.setFontPointSize(9);
    if (couleur.isValid())
        normal.setForeground(couleur);
    QTextCharFormat gras = normal;
    gras.setFontWeight(QFont::Bold);
    // Splitting on '' puts the names at odd indexes: "a ''N'' b" gives ["a ", "N", " b"], and
    // index 1 is written bold with its quote marks put back, so the quotes stay visible.
    const QStringList morceaux = texte.split(QStringLiteral("''"));
    for (int i = 0; i < morceaux.size(); ++i) {
        if (i % 2 == 1)
            c.insertText(QStringLiteral("''") + morceaux[i] + QStringLiteral("''"), gras);
        else
            c.insertText(morceaux[i], normal);
    }
}

void image(QTextCursor& c, QTextDocument* d, const QString& nom, const QPixmap& pixmap)
{
    // The picture is stored in the document as a resource under an "aide:" URL, and the image
    // format refers to it by that name; the width and height are the pixmap's own pixel sizes.
    const QUrl url(QStringLiteral("aide:") + nom);
    d->addResource(QTextDocument::ImageResource, url, pixmap);
    QTextImageFormat f;
    f.setName(url.toString());
    f.setWidth(pixmap.width());
    f.setHeight(pixmap.height());
    c.insertImage(f);
}

void paragraphe(QTextCursor& c, Qt::Alignment alignement = Qt::AlignLeft)
{
    // Each call opens a new block, so text written after it starts a new paragraph with the given
    // alignment.
    QTextBlockFormat b;
    b.setAlignment(alignement);
    c.insertBlock(b);
}
}

AideClavier::AideClavier(HoteAide& hote, QObject* parent)
    : QObject(parent)
    , m_hote(hote)
{
    // Every widget here is a child of the host window and starts hidden.
    QWidget* f = hote.fenetre();
    Text1 = new QTextEdit(f);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // No focus, so the keyboard stays on the player's controls; the buttons are set the same way.
    Text1->setFocusPolicy(Qt::NoFocus);
    // The text is written once; each later show reuses it.
    rediger(Text1->document());
    Text1->move(Twips::versPixels(GaucheTexte), 0);
    Text1->hide();

    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(13.5);
    police.setBold(true);
    // The lambda holds the font by reference; it is only called within this constructor, while the
    // font exists.
    auto bouton = [f, &police](const char* nom, const QString& texte, int largeur) {
        auto* b = new QPushButton(texte, f);
        b->setObjectName(QString::fromLatin1(nom));
        b->setFont(police);
        b->setFocusPolicy(Qt::NoFocus);
        b->resize(Twips::versPixels(QSize(largeur, HauteurBouton)));
        b->hide();
        return b;
    };
    Command2 = bouton("Command2", QStringLiteral("Aide Complet"), LargeurCommand2);
    IMPAIDE = bouton("IMPAIDE", QStringLiteral("Imprimer"), LargeurBouton);
    RETAide = bouton("RETAide", QStringLiteral("Retour"), LargeurBouton);
    // Opens the full help on the "Vuzaz" topic, then gives the keyboard back.
    connect(Command2, &QPushButton::clicked, this, [this] {
        OuvreAide(QStringLiteral("Vuzaz"), m_hote.fenetre());
        m_hote.rendreClavier();
    });
    connect(IMPAIDE, &QPushButton::clicked, this, &AideClavier::IMPAIDE_Click);
    connect(RETAide, &QPushButton::clicked, this, &AideClavier::RETAide_Click);
}

AideClavier::~AideClavier()
{
    // The print job owns its printer, its text and its picture: it ends on
    // its own.
    TravauxOrphelins::adopter(m_impression);
}

void AideClavier::suivre()
{
    // Buttons are shown exactly when the panel is, and raised when shown so they stay above it.
    for (QPushButton* b : {Command2, IMPAIDE, RETAide}) {
        b->setVisible(Text1->isVisible());
        if (b->isVisible())
            b->raise();
    }
}

void AideClavier::Help_Click()
{
    // The tooltip frame is hidden both when the panel closes and when it opens.
    m_hote.cacherBulle();
    // A second click on Help closes the panel.
    if (Text1->isVisible()) {
        Text1->hide();
        m_hote.rendreClavier();
        suivre();
        return;
    }
    // A playing film is hidden before the panel covers the screen.
    m_hote.cacherFilm();
    const QSize ecran = Ecran::tailleTwips();
    // As wide as the screen from its left margin: its right edge stays on show.
    Text1->resize(Twips::versPixels(QSize(ecran.width() - GaucheTexte, ecran.height())));
    // The buttons in a row ending 200 twips from the right edge, 500 twips
    // above the bottom: "Aide Complet", "Imprimer", "Retour".
    const int largeur = ecran.width(), hauteur = ecran.height();
    // With a 15360 x 11520 twip screen: gauche = 15360 − 3960 − 200 = 11200 and haut = 11520 − 555
    // − 500 = 10465; Command2 spans 8830–11200, IMPAIDE 11200–13180, RETAide 13180–15160, ending
    // 200 twips from the edge.
    const int gauche = largeur - 2 * LargeurBouton - 200, haut = hauteur - HauteurBouton - 500;
    IMPAIDE->setGeometry(Twips::versPixels(gauche, haut, LargeurBouton, HauteurBouton));
    RETAide->setGeometry(Twips::versPixels(gauche + LargeurBouton, haut, LargeurBouton, HauteurBouton));
    Command2->setGeometry(Twips::versPixels(gauche - LargeurCommand2, haut, LargeurCommand2, HauteurBouton));
    Text1->show();
    // The panel is raised before suivre, so the buttons raised there end up above it.
    Text1->raise();
    suivre();
    m_hote.rendreClavier();
}

void AideClavier::RETAide_Click()
{
    Text1->hide();
    suivre();
    m_hote.rendreClavier();
}

void AideClavier::IMPAIDE_Click()
{
    // Only one print job at a time; a click while one runs is ignored.
    if (m_impression.isRunning())
        return;
    // The text's lines without the pictures, and the image of the window
    // showing the reminder, taken here; the job is printed elsewhere.
    QString texte = Text1->toPlainText();
    // In the plain text each inline picture stands as an object replacement character, removed
    // here.
    texte.remove(QChar::ObjectReplacementCharacter);
    // With no printer, the trainer is told and nothing is printed.
    QString erreur;
    std::shared_ptr<QPrinter> p = Impression::imprimante(QStringLiteral("Rappel des raccourcis clavier"), &erreur);
    if (!p) {
        Dialogues::courant().message(m_hote.fenetre(), erreur, QString(), Dialogues::Icone::Aucune);
        m_hote.rendreClavier();
        return;
    }
    // The window is grabbed here on the interface thread, since widgets must not be used from the
    // worker; the job copies the printer pointer, the text and the image.
    const QImage ecran = m_hote.fenetre()->grab().toImage();
    m_impression = QtConcurrent::run([p, texte, ecran] {
        // Pages are printed in landscape.
        p->setPageOrientation(QPageLayout::Landscape);
        QPainter g;
        // If painting cannot start on the printer, the job ends without printing.
        if (!g.begin(p.get()))
            return;
        QFont police(QStringLiteral("Arial"));
        police.setPointSize(9);
        g.setFont(police);
        // Page area in device pixels at the printer's resolution.
        const QRect page = p->pageLayout().paintRectPixels(p->resolution());
        const int interligne = g.fontMetrics().lineSpacing();
        // A line longer than the page's width goes on over the next lines.
        constexpr int aLaLigne = Qt::AlignLeft | Qt::TextWordWrap;
        int y = 0;
        for (const QString& ligne : texte.split(u'\n')) {
            // Each line takes at least one line spacing, so empty lines still move down; a wrapped
            // line takes the height of its wrapped block.
            const int hauteur = std::max(
                interligne, g.boundingRect(QRect(0, 0, page.width(), page.height()), aLaLigne, ligne).height());
            // A new page starts only when something is already on the page, so a line taller than
            // the page is drawn alone rather than after an empty page.
            if (y > 0 && y + hauteur > page.height()) {
                p->newPage();
                y = 0;
            }
            g.drawText(QRect(0, y, page.width(), hauteur), aLaLigne, ligne);
            y += hauteur;
        }
        if (!ecran.isNull()) {
            p->newPage();
            // The window image goes on its own page, scaled to fit with its proportions kept: 1024
            // x 768 on a 3000 x 2000 page gives 2666 x 2000, drawn at the top left.
            const QSize taille = ecran.size().scaled(page.size(), Qt::KeepAspectRatio);
            g.drawImage(QRect(QPoint(0, 0), taille), ecran);
        }
        g.end();
    });
}

void AideClavier::rediger(QTextDocument* d)
{
    // The document is cleared first, so writing it again starts from an empty text.
    d->clear();
    QTextCursor c(d);
    // The title: centred, bold, underlined, on yellow, 11 points.
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    QTextCharFormat titre;
    titre.setFontFamilies({QStringLiteral("Arial")});
    titre.setFontPointSize(11);
    titre.setFontWeight(QFont::Bold);
    titre.setFontUnderline(true);
    titre.setBackground(Qt::yellow);
    c.insertText(QStringLiteral("Rappel des raccourcis clavier du logiciel Diapolaris."), titre);

    const auto ligne = [&c](const QString& texte) {
        paragraphe(c);
        if (!texte.isEmpty())
            ecrire(c, retrait + texte);
    };
    // Pictures beside the buttons' lines are squares of 300 twips, given in pixels.
    const int cote = Twips::versPixels(300);
    const QSize taille(cote, cote);
    // A button's line: indent, its picture scaled into the square with its proportions kept, then
    // its text.
    const auto bouton = [&c, d, cote](const QString& nom, const QPixmap& pixmap, const QString& texte) {
        paragraphe(c);
        ecrire(c, retrait);
        image(c, d, nom, pixmap.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        ecrire(c, texte);
    };

    // Empty paragraphs serve as spacing between groups of lines.
    ligne(QString());
    ligne(QStringLiteral("- Bouton ''Nouveau'' pour changer de cours (Idem touche ''N'' )."));
    ligne(QStringLiteral("- Bouton ''Configuration / Quitter'' pour quitter (en enregistrant votre position) ou "
                         "modifier la configuration du programme (Touche ''Q'')"));
    ligne(QStringLiteral("- Bouton ''Curseur'' pour laisser la flèche visible, ou rendre le pointeur sur l'écran "
                         "invisible. (même effet que touche ''C'')"));
    ligne(QStringLiteral("- Bouton ''Revenir'' Pour afficher la page enregistrée en Mémoire. (Touche ''R'')"));
    bouton(QStringLiteral("Debut"), ImagesBandeau::image(0, false, taille),
           QStringLiteral(".... Pour revenir au tout début de ce cours (même effet que touche ''HOME'')"));
    bouton(QStringLiteral("Moins"), IconesLecteur::ico(0, cote),
           QStringLiteral(".... Pour reculer d'une vue (même effet que click du bouton Gauche ou flèche gauche)"));
    bouton(QStringLiteral("Plus"), IconesLecteur::ico(1, cote),
           QStringLiteral(".... Pour avancer d'une vue (même effet que click du bouton Droit ou flèche droite ou "
                          "barre espace)"));
    bouton(QStringLiteral("MMoins"), ImagesBandeau::image(1, false, taille),
           QStringLiteral(".... Pour reculer de deux vues (Idem touche '' - '')"));
    bouton(QStringLiteral("PPlus"), ImagesBandeau::image(2, false, taille),
           QStringLiteral(".... Pour sauter la vue prochaine (Idem touche '' + '')"));
    bouton(QStringLiteral("Dern"), ImagesBandeau::image(3, false, taille),
           QStringLiteral(".... Pour aller à la dernière vue du cours (même effet que touche ''END'')."));
    ligne(QString());
    ligne(QStringLiteral("- La touche ''B'' vous Lancera le logiciel de béquille (Instructeur)"));
    ligne(QStringLiteral("- La touche ''2'' vous permettra de sélectionner une deuxième vue que vous pourrez appeler "
                         "régulièrement à l'aide de la touche « 2 »."));
    // Built by hand because the picture sits in the middle of the sentence.
    paragraphe(c);
    ecrire(c, retrait + QStringLiteral("- Cliquez  sur l'image "));
    image(c, d, QStringLiteral("Deuze"), IconesLecteur::deuxiemeVue(cote));
    ecrire(c, QStringLiteral(" en haut à droite pour changer cette deuxième vue ou annuler cette fonction."));
    ligne(QStringLiteral("- La touche ''P'' vous sélectionnera une page, si cette page est dans le cours, on y "
                         "sautera, si elle est dans un cours de niveau supérieur, on la verra en restant au même "
                         "niveau dans le cours que l'on suit."));
    paragraphe(c);
    ecrire(c, retrait + QStringLiteral("- Vous pouvez également cliquer sur le numéro de la page ("));
    // Only the word "bleu" takes the navy colour; the text around it keeps the default colour.
    ecrire(c, QStringLiteral("bleu"), marine);
    ecrire(c, QStringLiteral(") ce qui vous montrera les 12 dernières vues du cours (en cliquant ensuite sur cette vue "
                             "vous l'agrandirez) appuyez sur la touche ''Retour'' pour retourner au cours. Ou sur la "
                             "touche ''Merci'' depuis cette vue pour revenir directement."));
    ligne(QString());
    ligne(QStringLiteral("- La touche ''O'' vous Lancera le logiciel d'Organisation de cours. (Duzovodoridu)"));
    ligne(QStringLiteral("- La touche ''S'' Active ou désactive l'émission vers les postes stagiaires."));
    ligne(QStringLiteral("- La touche ''H'' vous donnera l'heure... Idem si vous cliquez en haut à gauche de "
                         "l'écran."));
    ligne(QStringLiteral("- La touche ''F'' vous permettra de régler vos options vidéo."));
    ligne(QStringLiteral("- La touche ''ESC'' (ou Echap) pour quitter simplement et rapidement."));
    ligne(QStringLiteral("- La touche ''D'' vous aidera à positionner vos boutons (Avec les flèches et « Maj » pour "
                         "accélérer. ensuite ''D''pour finir."));
    ligne(QString());
    // The heading is inserted directly rather than through ecrire, so it is 9-point navy Arial,
    // underlined, with no bold names.
    paragraphe(c);
    QTextCharFormat souligne;
    souligne.setFontFamilies({QStringLiteral("Arial")});
    souligne.setFontPointSize(9);
    souligne.setForeground(marine);
    souligne.setFontUnderline(true);
    c.insertText(QStringLiteral("Si vous n'avez pas de deuxième écran:"), souligne);
    ligne(QStringLiteral("- La touche ''I'' vous montrera le texte instructeur associé à la vue. (cliquer dans ce "
                         "texte pour sélectionner une base de donnée)."));
    ligne(QStringLiteral("- La touche ''T'' vous permettra d'accéder au module de suivi timing."));
}
