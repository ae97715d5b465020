#pragma once
#include "JoueurSons.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// The sound player of the tests: records the files the programs would have
// played (native paths), in order.
class SonsEnregistres : public JoueurSons {
public:
    QStringList joues;

    void jouer(const QString& cheminNatif) override { joues.append(cheminNatif); }
    // The numbers of the player's sounds played ("...Son<n>.WAV"), in order.
    QList<int> numeros() const
    {
        static const QRegularExpression son(QStringLiteral("Son(\\d+)\\.WAV$"), QRegularExpression::CaseInsensitiveOption);
        QList<int> n;
        for (const QString& j : joues) {
            const QRegularExpressionMatch m = son.match(j);
            n.append(m.hasMatch() ? m.captured(1).toInt() : -1);
        }
        return n;
    }
    void reinitialiser() { joues.clear(); }
    static SonsEnregistres& installe() { return dynamic_cast<SonsEnregistres&>(JoueurSons::courant()); }
};
