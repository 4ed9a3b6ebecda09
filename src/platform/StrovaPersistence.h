#pragma once
// Strova's key/value store that survives restarts: an INI file under
// $XDG_CONFIG_HOME/Strova/. Every value keeps its type (numbers stay numbers, dates stay
// date values, lists and maps keep their shape), so what is read back is what was written.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QSettings;

class StrovaPersistence : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the store is StrovaModel.persistenceManager")

public:
    // The user's store: $XDG_CONFIG_HOME/Strova/Strova.ini.
    explicit StrovaPersistence(QObject *parent = nullptr);
    // A store in the given INI file.
    explicit StrovaPersistence(const QString &file, QObject *parent = nullptr);
    ~StrovaPersistence() override;

    // False when the file could not be read (then nothing should be applied from it).
    bool isOpen() const;
    QString fileName() const;

    bool contains(const QString &key) const;
    // The stored value with its type; an invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Empties the store (also on disk).
    Q_INVOKABLE void clear();
    // Writes pending changes to disk now.
    Q_INVOKABLE void sync();

private:
    QSettings *m_settings = nullptr;
};
