// A list that keeps its lines whole (NomsEntiers): a line too long for the
// list even at its smallest type is drawn on as many lines as its row was
// sized for, so that the lines fill the row (no blank line left under
// them) and no word is lost. What the list draws is read from its own
// painting, recorded through a paint device of the test.
#include "EnvironnementTest.h"
#include "NomsEntiers.h"

#include <QListWidget>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>
#include <climits>

namespace {
// A paint engine that draws nothing and notes each piece of text drawn:
// its baseline in the device's coordinates and its characters.
class MoteurTexte : public QPaintEngine {
public:
    MoteurTexte()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    // Baseline -> the texts drawn on it, in order.
    QMap<int, QStringList> lignes;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& texte) override
    {
        const QPointF ici = painter()->deviceTransform().map(p);
        lignes[qRound(ici.y())] << texte.text();
    }
    Type type() const override { return QPaintEngine::User; }
};

// A surface of the size of a widget, at the screen's resolution.
class SurfaceTexte : public QPaintDevice {
public:
    explicit SurfaceTexte(const QSize& taille)
        : m_taille(taille)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_moteur; }
    MoteurTexte& moteur() { return m_moteur; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_taille.width();
        case PdmHeight: return m_taille.height();
        case PdmWidthMM: return m_taille.width() * 254 / 960;
        case PdmHeightMM: return m_taille.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_taille;
    mutable MoteurTexte m_moteur;
};
}

class TstLignesRepliees : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { EnvironnementTest::nouveau(); }

    // Each row: the list's width and a line too long for it, with words of
    // many lengths, a path without a blank (broken anywhere) included.
    void lignesQuiRemplissentLaRangee_data()
    {
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QString>("texte");
        const QString message = QStringLiteral(
            "Transfert interrompu : le serveur ne répond plus depuis trente secondes, la vue "
            "C:\\Tavelinx\\21\\Moteur\\V0102.bmp sera envoyée de nouveau à la prochaine connexion de la "
            "classe ; les autres vues du déroulé sont déjà sur le poste du stagiaire numéro douze.");
        for (const int largeur : {140, 180, 230, 300, 420})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(largeur))) << largeur << message;
        QTest::newRow("un mot sans blanc") << 200 << QString(400, u'm');
    }
    void lignesQuiRemplissentLaRangee()
    {
        QFETCH(int, largeur);
        QFETCH(QString, texte);
        QListWidget liste;
        liste.resize(largeur, 400);
        NomsEntiers::suivre(&liste);
        liste.addItem(QStringLiteral("Vue"));
        liste.addItem(texte);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        const QRect courte = liste.visualItemRect(liste.item(0));
        QTRY_VERIFY(liste.visualItemRect(liste.item(1)).height() > courte.height());
        const QRect rangee = liste.visualItemRect(liste.item(1));

        SurfaceTexte surface(liste.viewport()->size());
        {
            QPainter peintre(&surface);
            liste.viewport()->render(&peintre);
        }
        QStringList mots;
        QList<int> lignes;
        const auto& dessin = surface.moteur().lignes;
        for (auto l = dessin.cbegin(); l != dessin.cend(); ++l)
            if (l.key() > rangee.top() && l.key() <= rangee.bottom()) {
                lignes << l.key();
                mots << l.value().join(QString());
            }
        // Every character drawn, in order.
        QCOMPARE(mots.join(QString()).remove(u' '), QString(texte).remove(u' '));

        // As many lines as the row holds: its height less that of a row of
        // one line, in lines of the list's type as they are laid out, and
        // one more.
        const QFontMetrics mesure(liste.font());
        const int ligne =
            mesure.boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("Vue")).height();
        const int tenues = 1 + qRound(double(rangee.height() - courte.height()) / ligne);
        QVERIFY2(lignes.size() == tenues,
                 qPrintable(QStringLiteral("%1 lignes dessinées dans une rangée de %2 lignes (%3 px)")
                                .arg(lignes.size())
                                .arg(tenues)
                                .arg(rangee.height())));
        // And they fill it: less than a line's height left blank.
        const int haut = lignes.first() - mesure.ascent();
        const int bas = lignes.last() + mesure.descent();
        QVERIFY2(rangee.height() - (bas - haut) < ligne,
                 qPrintable(QStringLiteral("lignes de %1 à %2 dans la rangée de %3 à %4")
                                .arg(haut)
                                .arg(bas)
                                .arg(rangee.top())
                                .arg(rangee.bottom())));
    }
};

TAVELINX_TEST_MAIN(TstLignesRepliees)
#include "tst_lignes_repliees.moc"
