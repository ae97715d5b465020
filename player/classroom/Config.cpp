#include "Config.h"

Config::Config(MonLatte& m)
    : FenetreLecteur(m, QStringLiteral("Config"), true, true)
{
    setWindowTitle(QStringLiteral("Timing"));
}
