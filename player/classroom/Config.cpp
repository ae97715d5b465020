#include "Config.h"

Config::Config(HoteFenetres& m)
    : FenetreLecteur(m, QStringLiteral("Config"), true, true)
{
    setWindowTitle(QStringLiteral("Timing"));
}
