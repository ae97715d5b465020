#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Text keys and items in the order they were added. A key is held once:
// adding a key already present is refused and changes nothing. Keys are
// compared exactly, case included.
class DictionnaireOrdonne {
public:
    bool ajouter(const QString& cle, const QString& element);
    bool contient(const QString& cle) const;
    // The item of a key, an empty text when the key is absent.
    QString element(const QString& cle) const;
    QStringList cles() const;
    const QList<QPair<QString, QString>>& paires() const { return m_paires; }
    qsizetype taille() const { return m_paires.size(); }
    bool estVide() const { return m_paires.isEmpty(); }
    void vider()
    {
        m_paires.clear();
        m_index.clear();
    }

private:
    QList<QPair<QString, QString>> m_paires;
    QHash<QString, qsizetype> m_index;
};
