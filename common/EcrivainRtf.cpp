/*
 * Turns a QTextDocument into RTF in one pass over its blocks, held by Ecriture so the pass can be
 * split into steps. Each paragraph is appended to a body string, writing control words only for
 * what differs from the last run written (changerAspect keeps that last aspect), while fonts and
 * colours are numbered in order of first use. resultat puts the font and colour tables built
 * during the pass in front of the body, so it is complete only once avancer has passed the last
 * block. EcrivainRtf::ecrire runs every block at once; ParEtapes keeps one Ecriture alive between
 * calls.
 */
#include "EcrivainRtf.h"
#include "Cp1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <limits>
#include <optional>

namespace {

// What a run of characters looks like, as RTF can say it.
struct Aspect {
    QString police;
    // Half points: 24 is 12 pt.
    int demiPoints = 24;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    QColor couleur; // invalid: the automatic colour

    bool operator==(const Aspect&) const = default;
};

// A font name as the font table can hold it.
QString nomDePolice(const QString& famille)
{
    QString nom;
    for (QChar c : famille)
        if (c.unicode() >= 0x20 && c != u';' && c != u'{' && c != u'}' && c != u'\\')
            nom += c;
    return nom.trimmed();
}

Aspect aspectDe(const QTextCharFormat& f, const QFont& defaut)
{
    Aspect a;
    const QStringList familles = f.fontFamilies().toStringList();
    a.police = nomDePolice(familles.value(0));
    if (a.police.isEmpty())
        a.police = nomDePolice(defaut.family());
    double points = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : defaut.pointSizeF();
    // A missing or non-positive size falls back to 8.25 pt, which rounds to \fs17.
    if (points <= 0)
        points = 8.25;
    // 10.5 pt gives 21 half points; the range is held to 2 to 3276.
    a.demiPoints = qBound(2, qRound(points * 2), 3276);
    // Any weight above Normal counts as bold.
    a.gras = f.fontWeight() > QFont::Normal;
    a.italique = f.fontItalic();
    a.souligne = f.fontUnderline();
    a.barre = f.fontStrikeOut();
    if (f.foreground().style() != Qt::NoBrush) {
        const QColor c = f.foreground().color();
        // Alpha is dropped, so colours that differ only in transparency share one table entry.
        a.couleur = QColor(c.red(), c.green(), c.blue());
    }
    return a;
}

QString motAlignement(Qt::Alignment a)
{
    // Centre is tested first, then justify, then right; left and anything else give no word, so a
    // bare \pard means left.
    if (a & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    if (a & Qt::AlignJustify)
        return QStringLiteral("\\qj");
    if (a & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("\\qr");
    return QString();
}

// Text as 7-bit RTF.
void echapper(QString& sortie, const QString& texte, bool nomDePolice = false)
{
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        if (nomDePolice && (u == ';' || u == '{' || u == '}' || u == '\\'))
            continue;
        if (u == '\\' || u == '{' || u == '}') {
            sortie += u'\\';
            sortie += c;
        } else if (u == '\t') {
            sortie += QStringLiteral("\\tab ");
        } else if (u == 0x2028) {
            sortie += QStringLiteral("\\line ");
        } else if (u == u'\r' || u == u'\n' || u == 0x2029 || (nomDePolice && u < 0x20)) {
            continue;
        } else if (u < 0x20) {
            // Kept as text, as the reader keeps it from a plain text.
            sortie += QStringLiteral("\\'%1").arg(int(u), 2, 16, QLatin1Char('0'));
        } else if (u < 0x80) {
            sortie += c;
        } else if (Cp1252::representable(c)) {
            // The character's Windows-1252 byte: é becomes \'e9.
            const auto octet = static_cast<unsigned char>(Cp1252::encoder(QString(c)).at(0));
            sortie += QStringLiteral("\\'%1").arg(octet, 2, 16, QLatin1Char('0'));
        } else {
            sortie += QStringLiteral("\\u%1?").arg(int(static_cast<qint16>(u)));
        }
    }
}

class Ecriture {
public:
    explicit Ecriture(const QTextDocument& document)
        : m_defaut(document.defaultFont())
        , m_bloc(document.begin())
    {
    }

    // Writes up to `paragraphes` more paragraphs; true when all are written.
    bool avancer(int paragraphes);
    // The whole RTF, once avancer() has answered true.
    QString resultat() const;

private:
    void ecrireParagraphe(const QTextBlock& bloc);
    int numeroPolice(const QString& famille);
    int numeroCouleur(const QColor& couleur);
    QString changerAspect(const Aspect& voulu);

    QFont m_defaut;
    QStringList m_polices;
    QList<QColor> m_couleurs;
    std::optional<Aspect> m_courant;
    QTextBlock m_bloc;
    QString m_corps = QStringLiteral("\\viewkind4\\uc1");
    Qt::Alignment m_alignement = Qt::AlignLeft;
    bool m_premierBloc = true;
};

int Ecriture::numeroPolice(const QString& famille)
{
    // Numbers start at 0 in order of first use, so the first font used is the \deff0 default.
    qsizetype i = m_polices.indexOf(famille);
    if (i < 0) {
        m_polices.append(famille);
        i = m_polices.size() - 1;
    }
    return int(i);
}

int Ecriture::numeroCouleur(const QColor& couleur)
{
    // The automatic colour is entry 0, the empty first slot written as "{\colortbl ;", so stored
    // colours number from 1.
    if (!couleur.isValid())
        return 0;
    qsizetype i = m_couleurs.indexOf(couleur);
    if (i < 0) {
        m_couleurs.append(couleur);
        i = m_couleurs.size() - 1;
    }
    return int(i) + 1;
}

QString Ecriture::changerAspect(const Aspect& voulu)
{
    // The first run is compared with a default Aspect, so plain runs write nothing for bold and
    // the like, while font and size are always written and colour only when not automatic.
    const bool premier = !m_courant;
    const Aspect avant = m_courant.value_or(Aspect{});
    QString mots;
    const int couleur = numeroCouleur(voulu.couleur);
    if (premier ? couleur != 0 : voulu.couleur != avant.couleur)
        mots += QStringLiteral("\\cf%1").arg(couleur);
    if (voulu.gras != avant.gras)
        mots += voulu.gras ? QStringLiteral("\\b") : QStringLiteral("\\b0");
    if (voulu.italique != avant.italique)
        mots += voulu.italique ? QStringLiteral("\\i") : QStringLiteral("\\i0");
    if (voulu.souligne != avant.souligne)
        mots += voulu.souligne ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
    if (voulu.barre != avant.barre)
        mots += voulu.barre ? QStringLiteral("\\strike") : QStringLiteral("\\strike0");
    const int police = numeroPolice(voulu.police);
    if (premier || voulu.police != avant.police)
        mots += QStringLiteral("\\f%1").arg(police);
    if (premier || voulu.demiPoints != avant.demiPoints)
        mots += QStringLiteral("\\fs%1").arg(voulu.demiPoints);
    m_courant = voulu;
    return mots;
}

bool Ecriture::avancer(int paragraphes)
{
    // With 120 blocks, avancer(50) answers false, false, then true on the third call.
    for (int n = 0; n < paragraphes && m_bloc.isValid(); ++n) {
        ecrireParagraphe(m_bloc);
        m_bloc = m_bloc.next();
    }
    return !m_bloc.isValid();
}

void Ecriture::ecrireParagraphe(const QTextBlock& bloc)
{
    const QString mot = motAlignement(bloc.blockFormat().alignment());
    // Text right after a control word needs a blank to end the word.
    bool apresMot = false;
    // \pard is written for the first block and whenever the alignment word changes; two alignments
    // giving the same word do not reset the paragraph.
    if (m_premierBloc || mot != motAlignement(m_alignement)) {
        m_corps += QStringLiteral("\\pard") + mot;
        m_alignement = bloc.blockFormat().alignment();
        apresMot = true;
    }
    m_premierBloc = false;
    bool vide = true;
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // A picture is not kept; its stand-in character would come back as text.
        if (!fragment.isValid() || fragment.text().isEmpty() || fragment.charFormat().isImageFormat())
            continue;
        QString texte;
        echapper(texte, fragment.text());
        // A fragment holding only dropped characters, such as a stray CR, writes nothing and
        // changes no aspect.
        if (texte.isEmpty())
            continue;
        const QString mots = changerAspect(aspectDe(fragment.charFormat(), m_defaut));
        // A blank ends the last control word before text; it is needed after aspect words or a
        // fresh \pard, not when text simply continues.
        if (!mots.isEmpty() || apresMot)
            m_corps += mots + u' ';
        apresMot = false;
        m_corps += texte;
        vide = false;
    }
    if (vide)
        m_corps += changerAspect(aspectDe(bloc.charFormat(), m_defaut));
    // Each paragraph is closed, the last one too, as the rich text box does.
    m_corps += QStringLiteral("\\par\r\n");
}

QString Ecriture::resultat() const
{
    // \ansicpg1252 matches the \'hh bytes of echapper, and \deff0 names font 0 as the default.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl");
    for (qsizetype i = 0; i < m_polices.size(); ++i) {
        rtf += QStringLiteral("{\\f%1\\fnil\\fcharset0 ").arg(i);
        echapper(rtf, m_polices[i], true);
        rtf += QStringLiteral(";}");
    }
    rtf += QStringLiteral("}\r\n");
    if (!m_couleurs.isEmpty()) {
        // Written only when a run used a colour other than the automatic one.
        rtf += QStringLiteral("{\\colortbl ;");
        for (const QColor& c : m_couleurs)
            rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        rtf += QStringLiteral("}\r\n");
    }
    rtf += m_corps + QStringLiteral("}\r\n");
    return rtf;
}
}

QString EcrivainRtf::ecrire(const QTextDocument& document)
{
    Ecriture ecriture(document);
    // One step as large as an int allows writes every block, so avancer's answer is not needed.
    ecriture.avancer(std::numeric_limits<int>::max());
    return ecriture.resultat();
}

struct EcrivainRtf::ParEtapes::Etat {
    explicit Etat(const QTextDocument& document)
        : ecriture(document)
    {
    }
    Ecriture ecriture;
};

EcrivainRtf::ParEtapes::ParEtapes(const QTextDocument& document)
    : m_etat(std::make_unique<Etat>(document))
{
}

EcrivainRtf::ParEtapes::~ParEtapes() = default;

bool EcrivainRtf::ParEtapes::avancer(int paragraphes)
{
    return m_etat->ecriture.avancer(paragraphes);
}

QString EcrivainRtf::ParEtapes::resultat() const
{
    return m_etat->ecriture.resultat();
}
