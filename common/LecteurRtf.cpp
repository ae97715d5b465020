/*
 * Turns RTF into a QTextDocument in a single scan: executer walks the characters, saving the
 * current Etat on each '{' and restoring it on '}', passes control words to motDeControle and
 * control symbols to symbole, and sends each text character through caractere, which routes it by
 * destination to the font table, the colour table, nowhere, or the document. Text gathers in a
 * buffer under the state of its first character and is inserted by vider when that state changes
 * or a paragraph ends. A paragraph end only marks a block as pending, so a final \par adds no
 * empty block.
 */
#include "LecteurRtf.h"
#include "Cp1252.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <utility>
#include <vector>

namespace {

// Where the characters of the current group go; nested groups inherit it through the saved Etat.
enum class Destination { Texte, TablePolices, TableCouleurs, Ignorer };

// The state an RTF group carries: pushed on '{' and restored on '}', so any change made inside a
// group ends with it.
struct Etat {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
    int police = -1; // -1: the default font (\deff)
    // Half points, as \fs gives them: 24 is 12 points.
    int demiPoints = 24;
    int couleur = 0;
    Qt::Alignment alignement = Qt::AlignLeft;
    int uc = 1;
    Destination destination = Destination::Texte;

    // Only what goes into the character format is compared; alignment, uc and destination may
    // differ without splitting the text buffer.
    bool memeCaracteres(const Etat& e) const
    {
        return gras == e.gras && italique == e.italique && souligne == e.souligne && barre == e.barre
            && police == e.police && demiPoints == e.demiPoints && couleur == e.couleur;
    }
};

// Groups skipped whole, even without \*.
const QSet<QString>& destinationsIgnorees()
{
    static const char* const liste[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "footnote", "fldinst", "pntext", "pntxta", "pntxtb", "listtable", "listoverridetable",
        "revtbl", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "generator", "nonshppict", "shp", "shpinst", "bkmkstart", "bkmkend", "userprops", "docvar", "annotation",
        "atnid", "atnauthor", "atrfstart", "atrfend", "template", "fldtype", "xe", "tc", "txe", "mmathPr",
        "pgdsctbl", "listtext", "objdata", "result", "blipuid", "picprop", "panose", "falt", "fontemb", "fontfile"};
    static const QSet<QString> noms = [] {
        QSet<QString> s;
        for (const char* nom : liste)
            s.insert(QLatin1StringView(nom));
        return s;
    }();
    return noms;
}

// Control words that stand for one character; \tab and \cell both give a tab, \line a line
// separator, which QTextDocument shows as a break inside the paragraph.
const QHash<QString, char16_t>& caracteresNommes()
{
    static const std::pair<const char*, char16_t> paires[] = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"bullet", 0x2022}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
        {"tab", u'\t'}, {"cell", u'\t'}, {"line", 0x2028}};
    static const QHash<QString, char16_t> noms = [] {
        QHash<QString, char16_t> h;
        for (const auto& [nom, c] : paires)
            h.insert(QLatin1StringView(nom), c);
        return h;
    }();
    return noms;
}

// The value of one hexadecimal digit, -1 for anything else, so both digits of \'hh can be checked
// before use.
int hexa(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// One reading of one RTF text into one document: holds the scan position, the group stack, the
// font and colour tables and the pending text, and is run once through executer.
class Lecture {
public:
    Lecture(const QString& rtf, QTextDocument* document) : m_rtf(rtf), m_curseur(document) {}

    LecteurRtf::Bilan executer();

private:
    void motDeControle(const QString& mot, bool aParametre, int parametre);
    void symbole(QChar c);
    // `echappe`: given as \'hh or \uN, where a control character is text.
    void caractere(QChar c, bool echappe = false);
    void ajouter(char16_t c);
    void finDeParagraphe();
    void vider();
    void finDeGroupe();
    void finDuTexte();
    QTextCharFormat formatDe(const Etat& e) const;
    void anomalie(const QString& quoi)
    {
        if (m_bilan.complet) {
            m_bilan.complet = false;
            m_bilan.anomalie = quoi;
        }
    }

    // A reference: the string must outlive the Lecture, which lire ensures by keeping it in a
    // local.
    const QString& m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_curseur;
    std::vector<Etat> m_pile;
    Etat m_etat;
    int m_profondeurEnTrop = 0; // groups past the depth limit, all ignored
    int m_aSauter = 0;          // fallback characters of a \u still to skip
    // The font number given by \deff, used when a run's font is -1 or absent from the table.
    int m_policeDefaut = 0;
    QMap<int, QString> m_polices;
    // The font-table entry being read: its number from \f and its name gathered up to ';'.
    int m_policeEnCours = 0;
    QString m_nomEnCours;
    QList<QColor> m_couleurs; // entry 0, when there, is the automatic colour
    // -1: the component was not given for the colour entry being read; all three at -1 gives the
    // automatic colour.
    int m_rouge = -1, m_vert = -1, m_bleu = -1;
    // Text not yet inserted, all of it in the character state m_etatTampon.
    QString m_tampon;
    Etat m_etatTampon;
    // Set when a paragraph ended; the next text or paragraph end inserts the block, so nothing
    // follows the last \par.
    bool m_paragrapheEnAttente = false;
    LecteurRtf::Bilan m_bilan;
};

// Groups deeper than this are counted in m_profondeurEnTrop and their content dropped, which keeps
// the state stack bounded.
constexpr int kProfondeurMax = 256;

QTextCharFormat Lecture::formatDe(const Etat& e) const
{
    QTextCharFormat f;
    // Example: \f3 with no font 3 in the table falls back to the \deff font.
    const int police = e.police >= 0 && m_polices.contains(e.police) ? e.police : m_policeDefaut;
    QString famille = m_polices.value(police);
    // Control characters are removed and blanks trimmed; an empty result sets no family, so the
    // document's default font applies.
    famille.removeIf([](QChar c) { return c.unicode() < 0x20; });
    famille = famille.trimmed();
    if (!famille.isEmpty())
        f.setFontFamilies(QStringList{famille});
    f.setFontPointSize(e.demiPoints / 2.0);
    f.setFontWeight(e.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(e.italique);
    f.setFontUnderline(e.souligne);
    f.setFontStrikeOut(e.barre);
    // Index 0, an index past the table or an invalid entry sets no foreground, leaving the default
    // text colour.
    if (e.couleur > 0 && e.couleur < m_couleurs.size() && m_couleurs[e.couleur].isValid())
        f.setForeground(m_couleurs[e.couleur]);
    return f;
}

void Lecture::vider()
{
    if (m_tampon.isEmpty())
        return;
    // ajouter flushes before the state changes, so every buffered character shares m_etatTampon's
    // format.
    m_curseur.insertText(m_tampon, formatDe(m_etatTampon));
    m_tampon.clear();
}

void Lecture::ajouter(char16_t c)
{
    if (m_etat.destination != Destination::Texte)
        return;
    // The block of the previous paragraph end is made only now that text follows it.
    if (m_paragrapheEnAttente) {
        m_curseur.insertBlock();
        m_paragrapheEnAttente = false;
    }
    // A change of bold, font, size or colour writes out the run so far before a new one starts.
    if (!m_tampon.isEmpty() && !m_etatTampon.memeCaracteres(m_etat))
        vider();
    if (m_tampon.isEmpty())
        m_etatTampon = m_etat;
    m_tampon.append(QChar(c));
}

void Lecture::caractere(QChar c, bool echappe)
{
    if (m_aSauter > 0) {
        --m_aSauter;
        return;
    }
    switch (m_etat.destination) {
    case Destination::Ignorer:
        return;
    case Destination::TablePolices:
        // Each ';' ends one font entry: "{\f0 Arial;}" stores "Arial" under 0.
        if (c == u';') {
            m_polices.insert(m_policeEnCours, m_nomEnCours.trimmed());
            m_nomEnCours.clear();
        } else {
            m_nomEnCours.append(c);
        }
        return;
    case Destination::TableCouleurs:
        // Each ';' ends one colour entry: "\red255\green0\blue0;" appends red, a lone ';' appends
        // an invalid QColor, and a component left out among given ones becomes 0 through qBound.
        if (c == u';') {
            m_couleurs.append(m_rouge < 0 && m_vert < 0 && m_bleu < 0
                                  ? QColor()
                                  : QColor(qBound(0, m_rouge, 255), qBound(0, m_vert, 255), qBound(0, m_bleu, 255)));
            m_rouge = m_vert = m_bleu = -1;
        }
        return;
    case Destination::Texte:
        break;
    }
    // A raw control character is layout of the file, never text; one
    // written as a character is kept (a plain text brought in holds them),
    // but a line end, which would split the paragraph.
    if (c.unicode() < 0x20 && c != u'\t' && (!echappe || c == u'\r' || c == u'\n'))
        return;
    ajouter(c.unicode());
}

void Lecture::finDeParagraphe()
{
    if (m_etat.destination != Destination::Texte)
        return;
    if (m_paragrapheEnAttente) {
        m_curseur.insertBlock();
        m_paragrapheEnAttente = false;
    }
    vider();
    QTextBlockFormat format = m_curseur.blockFormat();
    format.setAlignment(m_etat.alignement);
    m_curseur.setBlockFormat(format);
    // A block holding only its separator is empty; it takes the character format in force, so the
    // empty line keeps that font and size.
    if (m_curseur.block().length() <= 1)
        m_curseur.setBlockCharFormat(formatDe(m_etat));
    // The block that follows is inserted only if more text or another paragraph end comes.
    m_paragrapheEnAttente = true;
}

void Lecture::finDeGroupe()
{
    // A font entry left without its ';' is stored when its group closes.
    if (m_etat.destination == Destination::TablePolices && !m_nomEnCours.trimmed().isEmpty()) {
        m_polices.insert(m_policeEnCours, m_nomEnCours.trimmed());
        m_nomEnCours.clear();
    }
}

void Lecture::symbole(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
    case u'{':
    case u'}':
        caractere(c);
        break;
    case u'~':
        caractere(QChar(0x00A0));
        break;
    case u'_':
        caractere(QChar(0x2011));
        break;
    case u'*':
        // The ignored state ends with the current group, when its saved Etat comes back.
        m_etat.destination = Destination::Ignorer;
        break;
    case u'\r':
    case u'\n':
        finDeParagraphe();
        break;
    case u'\t':
        caractere(c);
        break;
    default: // \- (optional hyphen), \: and the unknown ones
        break;
    }
}

void Lecture::motDeControle(const QString& mot, bool aParametre, int parametre)
{
    // A flag word sets its flag when it has no parameter or a non-zero one: \b sets bold, \b0
    // clears it.
    const bool actif = !aParametre || parametre != 0;
    Etat& e = m_etat;
    // \binN is handled before the ignored-group check, so its N raw characters are jumped over
    // even there; a negative N skips nothing.
    if (mot == QStringLiteral("bin")) {
        // Binary data: skipped whole, whatever it holds, braces included.
        m_pos = qMin(m_rtf.size(), m_pos + qMax(0, parametre));
        return;
    }
    // Inside an ignored group only its end matters.
    if (e.destination == Destination::Ignorer)
        return;
    if (mot == QStringLiteral("fonttbl")) {
        e.destination = Destination::TablePolices;
        return;
    }
    if (mot == QStringLiteral("colortbl")) {
        e.destination = Destination::TableCouleurs;
        return;
    }
    if (destinationsIgnorees().contains(mot)) {
        e.destination = Destination::Ignorer;
        return;
    }
    // Inside the font table only \f matters: it stores the previous name, if any, and starts entry
    // N.
    if (e.destination == Destination::TablePolices) {
        if (mot == QStringLiteral("f")) {
            if (!m_nomEnCours.trimmed().isEmpty())
                m_polices.insert(m_policeEnCours, m_nomEnCours.trimmed());
            m_nomEnCours.clear();
            m_policeEnCours = parametre;
        }
        return;
    }
    if (e.destination == Destination::TableCouleurs) {
        if (mot == QStringLiteral("red"))
            m_rouge = parametre;
        else if (mot == QStringLiteral("green"))
            m_vert = parametre;
        else if (mot == QStringLiteral("blue"))
            m_bleu = parametre;
        return;
    }
    if (mot == QStringLiteral("par") || mot == QStringLiteral("row") || mot == QStringLiteral("page")
        || mot == QStringLiteral("sect")) {
        finDeParagraphe();
    } else if (mot == QStringLiteral("u")) {
        int code = parametre;
        if (code < 0)
            code += 65536;
        // Cleared first so the character itself is not taken as a fallback to skip.
        m_aSauter = 0;
        if (code > 0 && code < 65536)
            caractere(QChar(char16_t(code)), true);
        // The characters that stand for it in older readers come next.
        m_aSauter = qBound(0, e.uc, 10);
        return;
    } else if (const auto nomme = caracteresNommes().constFind(mot); nomme != caracteresNommes().constEnd()) {
        caractere(QChar(*nomme));
        return;
    } else if (mot == QStringLiteral("uc")) {
        e.uc = qBound(0, parametre, 10);
    } else if (mot == QStringLiteral("b")) {
        e.gras = actif;
    } else if (mot == QStringLiteral("i")) {
        e.italique = actif;
    } else if (mot == QStringLiteral("ulnone")) {
        e.souligne = false;
    } else if (mot.startsWith(QStringLiteral("ul")) && mot != QStringLiteral("ulc")) {
        e.souligne = actif;
    } else if (mot == QStringLiteral("strike") || mot == QStringLiteral("striked")) {
        e.barre = actif;
    } else if (mot == QStringLiteral("f")) {
        e.police = parametre;
    } else if (mot == QStringLiteral("fs")) {
        // \fs alone restores 24 half points; a value is bounded to 2..3276, that is 1 to 1638
        // points.
        e.demiPoints = aParametre ? qBound(2, parametre, 3276) : 24;
    } else if (mot == QStringLiteral("cf")) {
        e.couleur = parametre;
    } else if (mot == QStringLiteral("plain")) {
        e.gras = e.italique = e.souligne = e.barre = false;
        e.police = -1;
        e.demiPoints = 24;
        e.couleur = 0;
    } else if (mot == QStringLiteral("pard")) {
        // \pard resets only the alignment, the one paragraph property kept.
        e.alignement = Qt::AlignLeft;
    } else if (mot == QStringLiteral("ql")) {
        e.alignement = Qt::AlignLeft;
    } else if (mot == QStringLiteral("qc")) {
        e.alignement = Qt::AlignHCenter;
    } else if (mot == QStringLiteral("qr")) {
        e.alignement = Qt::AlignRight;
    } else if (mot == QStringLiteral("qj")) {
        e.alignement = Qt::AlignJustify;
    } else if (mot == QStringLiteral("deff")) {
        m_policeDefaut = parametre;
    }
    // Everything else (\rtf1, \ansi, \viewkind4, spacing...) changes nothing here.
}

LecteurRtf::Bilan Lecture::executer()
{
    const qsizetype n = m_rtf.size();
    bool fini = false;
    while (m_pos < n && !fini) {
        const QChar c = m_rtf[m_pos++];
        if (c == u'{') {
            // Past the limit every further '{' only deepens the excess; the anomaly is recorded at
            // the first.
            if (m_profondeurEnTrop > 0 || m_pile.size() >= kProfondeurMax) {
                if (m_profondeurEnTrop == 0)
                    anomalie(QStringLiteral("groupes imbriqués trop profondément"));
                ++m_profondeurEnTrop;
                continue;
            }
            m_pile.push_back(m_etat);
            continue;
        }
        if (c == u'}') {
            // A '}' first closes excess groups, whose content was dropped.
            if (m_profondeurEnTrop > 0) {
                --m_profondeurEnTrop;
                continue;
            }
            // Called before the state is restored, while the destination is still that of the
            // closing group.
            finDeGroupe();
            // A '}' with no open group is recorded and skipped; reading goes on.
            if (m_pile.empty()) {
                anomalie(QStringLiteral("accolade fermante en trop"));
                continue;
            }
            // The group that opened the text ends: so does the text.
            if (m_pile.size() == 1) {
                finDuTexte();
                fini = true;
            }
            m_etat = m_pile.back();
            m_pile.pop_back();
            m_aSauter = 0;
            continue;
        }
        if (m_profondeurEnTrop > 0)
            continue;
        if (c == u'\\') {
            if (m_pos >= n) {
                anomalie(QStringLiteral("texte coupé après une barre oblique inverse"));
                break;
            }
            const QChar s = m_rtf[m_pos];
            // A control word is up to 32 ASCII letters then an optional parameter; any other
            // character after the backslash is a control symbol.
            if (s.isLetter() && s.unicode() < 0x80) {
                const qsizetype debut = m_pos;
                while (m_pos < n && m_pos - debut < 32 && m_rtf[m_pos].unicode() < 0x80 && m_rtf[m_pos].isLetter())
                    ++m_pos;
                const QString mot = m_rtf.mid(debut, m_pos - debut);
                bool aParametre = false;
                qint64 parametre = 0;
                bool negatif = false;
                // '-' counts as a sign only when a digit follows it.
                if (m_pos < n && m_rtf[m_pos] == u'-' && m_pos + 1 < n && m_rtf[m_pos + 1].isDigit()) {
                    negatif = true;
                    ++m_pos;
                }
                int chiffres = 0;
                // Digits past the tenth are consumed but not added, and the value is then clamped
                // to the int range: \fs99999999999 gives 2147483647, which \fs then bounds to
                // 3276.
                while (m_pos < n && m_rtf[m_pos].unicode() >= '0' && m_rtf[m_pos].unicode() <= '9') {
                    if (chiffres < 10)
                        parametre = parametre * 10 + (m_rtf[m_pos].unicode() - '0');
                    ++chiffres;
                    ++m_pos;
                    aParametre = true;
                }
                parametre = qBound(qint64(-2147483647), negatif ? -parametre : parametre, qint64(2147483647));
                // One space after a control word is its delimiter, not text.
                if (m_pos < n && m_rtf[m_pos] == u' ')
                    ++m_pos;
                motDeControle(mot, aParametre, int(parametre));
            } else if (s == u'\'') {
                ++m_pos;
                // Both digits are checked as present and hexadecimal; on failure up to two
                // characters are skipped and reading goes on.
                const int h = m_pos < n ? hexa(m_rtf[m_pos]) : -1;
                const int l = m_pos + 1 < n ? hexa(m_rtf[m_pos + 1]) : -1;
                if (h < 0 || l < 0) {
                    anomalie(QStringLiteral("caractère \\' incomplet"));
                    m_pos = qMin(n, m_pos + 2);
                    continue;
                }
                m_pos += 2;
                // h*16+l builds the byte: \'e9 gives 14*16+9 = 233, decoded as Windows-1252.
                const QString decode = Cp1252::decoder(QByteArray(1, char(h * 16 + l)));
                caractere(decode.at(0), true);
            } else {
                ++m_pos;
                symbole(s);
            }
            continue;
        }
        // Raw line ends and NUL are layout of the file; only \par, or a backslash before a line
        // end, ends a paragraph.
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            continue;
        caractere(c);
    }
    // Input ending before the outer '}' is flagged, and what was read is still written out.
    if (!fini) {
        anomalie(QStringLiteral("texte coupé avant sa fin"));
        finDuTexte();
    }
    return m_bilan;
}

// The last paragraph, when no \par closed it, takes the alignment in force.
void Lecture::finDuTexte()
{
    // After a \par the block format is already set and no block is pending insertion, so nothing
    // is added.
    if (m_paragrapheEnAttente)
        return;
    vider();
    QTextBlockFormat format = m_curseur.blockFormat();
    format.setAlignment(m_etat.alignement);
    m_curseur.setBlockFormat(format);
}

// Non-RTF text: each line, whatever its end (CRLF, CR or LF), becomes one paragraph, with NULs
// removed, in the document's default format.
void lireTexteSimple(const QString& texte, QTextDocument* document)
{
    QTextCursor curseur(document);
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QStringList lignes = t.split(u'\n');
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            curseur.insertBlock();
        QString ligne = lignes[i];
        ligne.remove(QChar(0));
        curseur.insertText(ligne);
    }
}

}

LecteurRtf::Bilan LecteurRtf::lire(const QString& rtf, QTextDocument* document)
{
    // Cleared in every case, so no old content stays, even when the new text is damaged.
    document->clear();
    qsizetype debut = 0;
    while (debut < rtf.size() && rtf[debut].isSpace())
        ++debut;
    // Leading blanks are skipped before looking for "{\rtf"; anything else is shown as plain text
    // and reported complete.
    if (!rtf.mid(debut, 5).startsWith(QStringLiteral("{\\rtf"))) {
        lireTexteSimple(rtf, document);
        return {};
    }
    // corps lives until lire returns, as the Lecture's reference to it needs.
    const QString corps = rtf.mid(debut);
    Lecture lecture(corps, document);
    return lecture.executer();
}

LecteurRtf::Bilan LecteurRtf::charger(QTextDocument* document, const QString& rtf)
{
    document->setDefaultFont(policeParDefaut());
    return lire(rtf, document);
}

QFont LecteurRtf::policeParDefaut()
{
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(8.25);
    return police;
}
