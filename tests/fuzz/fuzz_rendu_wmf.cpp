// libFuzzer target: the metafile renderer on any bytes, as a view file may
// hold them. Any crash, sanitizer report or input slower than libFuzzer's
// -timeout is a fault of the renderer.
#include "RenduWmf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Fonts need an application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "fuzz_rendu_wmf";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const QByteArray octets = QByteArray::fromRawData(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    RenduWmf::taille(octets);
    QString erreur;
    RenduWmf::dessiner(octets, &erreur);
    return 0;
}
