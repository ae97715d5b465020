// Writes the fuzzing seeds of the metafile renderer: one small metafile for
// each kind of record it knows, into the folder given on the command line.
#include "EcrivainWmf.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

namespace {
// Pairs a seed's file name with a callback that appends that seed's own records to a writer
// already holding the common opening records.
struct Graine {
    const char* nom;
    std::function<void(EcrivainWmf&)> enregistrements;
};

// Pads a string with one zero byte when its length is odd, so it fills whole 16-bit words: "Vanne"
// (5 bytes) becomes 6 bytes, while a 4-byte string comes back unchanged.
QByteArray texte(const QByteArray& t)
{
    return t.size() % 2 ? t + '\0' : t;
}
}

// Exit codes: 2 when the folder argument is missing or extra, 1 when the folder or a seed file
// cannot be made or written, 0 otherwise.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: graines_wmf <dossier>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    // mkpath makes every missing parent and also succeeds when the folder already exists, so a
    // rerun into the same folder works, its files being overwritten by the WriteOnly opens below.
    if (!QDir().mkpath(dossier.path()))
        return 1;
    // One bitmap, captured by value in each bitmap seed's lambda, so those seeds all carry the
    // same image bytes.
    const QByteArray bitmap = EcrivainWmf::dib(4, 3, 0, 0, 255);
    const QList<Graine> graines{
        {"origine", [](EcrivainWmf& w) { w.enregistrement(0x020B, {10, 20}); }},
        {"deplace_origine", [](EcrivainWmf& w) { w.enregistrement(0x020F, {-5, 7}); }},
        {"echelle", [](EcrivainWmf& w) { w.enregistrement(0x0410, {2, 1, 3, 2}); }},
        {"fond", [](EcrivainWmf& w) {
             w.enregistrement(0x0201, EcrivainWmf::couleur(0, 128, 0));
             w.enregistrement(0x0102, {2});
         }},
        {"couleur_texte", [](EcrivainWmf& w) { w.enregistrement(0x0209, EcrivainWmf::couleur(255, 0, 0)); }},
        {"alignement", [](EcrivainWmf& w) { w.enregistrement(0x012E, {6 | 24 | 1}); }},
        {"remplissage", [](EcrivainWmf& w) { w.enregistrement(0x0106, {2}); }},
        {"stylo", [](EcrivainWmf& w) {
             w.enregistrement(0x02FA, QList<qint16>{1, 3, 0} + EcrivainWmf::couleur(0, 0, 255));
             w.enregistrement(0x012D, {2});
             w.rectangle(10, 10, 80, 60);
         }},
        {"brosse_hachee", [](EcrivainWmf& w) {
             w.enregistrement(0x02FC, QList<qint16>{2} + EcrivainWmf::couleur(0, 0, 255) + QList<qint16>{3});
             w.enregistrement(0x012D, {2});
             w.rectangle(10, 10, 80, 60);
         }},
        {"brosse_motif", [bitmap](EcrivainWmf& w) {
             w.enregistrement(0x0142, {5, 0}, bitmap);
             w.enregistrement(0x012D, {2});
             w.rectangle(10, 10, 80, 60);
         }},
        {"police_texte", [](EcrivainWmf& w) {
             w.police(-12, 700, "Arial");
             w.enregistrement(0x012D, {2});
             // Text characters are packed two per 16-bit word with the first in the low byte: 'V'
             // | ('U' << 8) puts 'V' before 'U'.
             w.enregistrement(0x0521, {4, 'V' | ('U' << 8), 'E' | ('!' << 8), 30, 5});
         }},
        {"texte_etendu", [](EcrivainWmf& w) {
             // The string goes through texte() so the trailing bytes fill whole words.
             w.enregistrement(0x0A32, {20, 10, 5, 0x0006, 5, 15, 60, 40}, texte("Vanne"));
         }},
        {"objets_divers", [](EcrivainWmf& w) {
             w.enregistrement(0x00F7, {0x0300, 1, 0, 0});
             w.enregistrement(0x01F9, {});
             w.enregistrement(0x06FF, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
             w.enregistrement(0x01F0, {2});
             w.enregistrement(0x012D, {3});
         }},
        {"sauve_restaure", [](EcrivainWmf& w) {
             w.enregistrement(0x001E, {});
             w.enregistrement(0x0416, {60, 80, 10, 10});
             w.rectangle(0, 0, 100, 100);
             w.enregistrement(0x0127, {-1});
         }},
        {"exclusion", [](EcrivainWmf& w) {
             w.enregistrement(0x0415, {40, 40, 20, 20});
             w.rectangle(0, 0, 100, 100);
             w.enregistrement(0x012C, {0});
         }},
        {"lignes", [](EcrivainWmf& w) {
             w.enregistrement(0x0214, {5, 5});
             w.enregistrement(0x0213, {90, 90});
             // couleur's result is turned into a QList<qint16> first so that + joins it with the
             // coordinates after it.
             w.enregistrement(0x041F, QList<qint16>(EcrivainWmf::couleur(255, 0, 0)) + QList<qint16>{50, 50});
         }},
        {"formes", [](EcrivainWmf& w) {
             w.enregistrement(0x061C, {10, 10, 90, 90, 20, 20});
             w.enregistrement(0x0418, {60, 60, 10, 10});
         }},
        {"arcs", [](EcrivainWmf& w) {
             w.enregistrement(0x0817, {50, 90, 10, 50, 90, 90, 10, 10});
             w.enregistrement(0x081A, {90, 50, 50, 10, 80, 80, 20, 20});
             w.enregistrement(0x0830, {10, 10, 90, 90, 70, 70, 30, 30});
         }},
        {"polygones", [](EcrivainWmf& w) {
             w.enregistrement(0x0324, {3, 10, 10, 90, 10, 50, 90});
             w.enregistrement(0x0325, {3, 10, 90, 90, 90, 50, 10});
             w.enregistrement(0x0538, {2, 3, 3, 0, 0, 40, 0, 20, 40, 50, 50, 90, 50, 70, 90});
         }},
        {"motif", [](EcrivainWmf& w) {
             w.enregistrement(0x061D, QList<qint16>(EcrivainWmf::couleur(0x21, 0, 0xF0)) + QList<qint16>{40, 40, 10, 10});
             w.enregistrement(0x0B41, QList<qint16>(EcrivainWmf::couleur(0x42, 0, 0)) + QList<qint16>{0, 0, 20, 20, 50, 50});
             w.enregistrement(0x0940, QList<qint16>(EcrivainWmf::couleur(0x62, 0, 0xFF)) + QList<qint16>{0, 0, 10, 10, 70, 70});
         }},
        {"stretchdib", [bitmap](EcrivainWmf& w) {
             w.enregistrement(0x0F43, {0x0020, 0x00CC, 0, 3, 4, 0, 0, 50, 50, 10, 10}, bitmap);
         }},
        {"dibstretchblt", [bitmap](EcrivainWmf& w) {
             w.enregistrement(0x0B41, {0x0020, 0x00CC, 3, 4, 0, 0, 40, 40, 20, 20}, bitmap);
         }},
        {"dibbitblt", [bitmap](EcrivainWmf& w) {
             w.enregistrement(0x0940, {0x0020, 0x00CC, 0, 0, 3, 4, 30, 30}, bitmap);
         }},
        {"setdibitstodevice", [bitmap](EcrivainWmf& w) {
             w.enregistrement(0x0D33, {0, 3, 0, 0, 0, 3, 4, 40, 40}, bitmap);
         }},
    };
    int n = 0;
    for (const Graine& g : graines) {
        // Each seed is written twice, once with placable true as ".p.wmf" and once false as
        // ".wmf", e.g. stylo.p.wmf and stylo.wmf; with the 24 seeds listed, a full run writes 48
        // files.
        for (bool placable : {true, false}) {
            // A fresh writer per file, so no record of one seed reaches another seed's file.
            EcrivainWmf w;
            // Every file starts with these same opening records before the seed's own, so the
            // seeds differ only in what their lambda adds.
            w.enregistrement(0x020C, {100, 100});
            w.brosse(255, 0, 0);
            w.enregistrement(0x02FA, QList<qint16>{0, 1, 0} + EcrivainWmf::couleur(0, 0, 0));
            w.enregistrement(0x012D, {0});
            w.enregistrement(0x012D, {1});
            g.enregistrements(w);
            QFile f(dossier.filePath(QString::fromLatin1(g.nom) + (placable ? QStringLiteral(".p.wmf") : QStringLiteral(".wmf"))));
            // A failure to open or write any file stops the run with 1, leaving the files already
            // written in place.
            if (!f.open(QIODevice::WriteOnly) || f.write(w.octets(placable, QRect(0, 0, 100, 100), 96)) < 0)
                return 1;
            ++n;
        }
    }
    // n counts files written, two per seed, not seeds.
    std::printf("%d graines\n", n);
    return 0;
}
