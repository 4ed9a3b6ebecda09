#pragma once
// Strova's key/value store that survives restarts: an INI file under
// $XDG_CONFIG_HOME/Strova/ that a person can read and edit. Strova's own settings are
// plain values, one line each ("hasVoice=false", "fushTime=2.5", "language=en_US"), read
// back with an explicit conversion to the kind asked for. Files of earlier builds hold
// typed values (a QDataStream blob per key, or QSettings' @Variant form); the readers
// take those too.
//
// A file that cannot be read is never written either (that would overwrite what the
// user has with defaults): the store then keeps its values in memory for the run.

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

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

    // False when the file could not be read (then nothing should be applied from it). A
    // file that is damaged part way (cut off) still reads: every line before the damage.
    bool isOpen() const;
    // Whether what is set can reach the file: it was read, and it and its folder can be
    // written. Becomes false when a save fails.
    bool isWritable() const;
    QString fileName() const;

    bool contains(const QString &key) const;
    // Every key the store holds.
    QStringList keys() const;
    // Whether the file on disk has any content.
    bool fileHasContent() const;
    // Whether the file on disk is UTF-8 text throughout. QSettings reads a byte that is no
    // text as U+FFFD, so a file with one cannot be written back as it was.
    bool fileIsText() const;
    // The keys the file holds in a form QSettings lists but cannot read or write by name,
    // each by the name QSettings takes it for: a key in a group without a name ("[]"), a
    // name with a leading, trailing or doubled '/' (written with '\\' in the file).
    QStringList unreachableKeys() const;
    // Copies the file as it is on disk beside it, as "<name>.damaged-<yyyy-MM-dd>" (a
    // number after it when that name is taken), before anything is written over it. The
    // copy's path; empty when it could not be made.
    QString copyAside(const QDate &day) const;
    // From now on nothing reaches the file: the values stay in memory for the run (a
    // damaged file that could not be copied aside is kept as it is).
    void keepInMemory();

    // Plain values.
    void setText(const QString &key, const QString &text);
    // "true" or "false".
    void setFlag(const QString &key, bool flag);
    // The shortest decimal form that reads back as the same number ("1", "2.5", "nan").
    void setNumber(const QString &key, double number);
    // A plain value as a flag ("true"/"false", "1"/"0", any case), a number or a text;
    // a typed value of an older file as before: any value as a flag, a number of any
    // width, a text. Nothing when the key is absent or its value is not of that kind.
    std::optional<bool> flag(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    std::optional<QString> text(const QString &key) const;

    // A value in its typed form, which keeps its type (numbers stay numbers, dates stay
    // date values, lists and maps keep their shape) but which a person cannot read.
    void setValue(const QString &key, const QVariant &value);
    // The stored value: a typed value with its type, a plain value as its text; an
    // invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    void remove(const QString &key);
    // Drops every key but these, the unreachable ones too, so the next write holds
    // nothing else.
    void keepOnly(const QStringList &keys);
    // Empties the store (also on disk).
    Q_INVOKABLE void clear();
    // Writes pending changes to disk now.
    Q_INVOKABLE void sync();

Q_SIGNALS:
    // A save did not reach the file.
    void saveFailed();

private:
    void opened();
    void setRaw(const QString &key, const QVariant &value);

    // The stored value, and whether it was written as a plain value.
    QVariant read(const QString &key, bool *plain) const;

    // Whether values go to and come from the file (else m_memory).
    bool usesFile() const { return m_readable && !m_inMemory; }

    QSettings *m_settings = nullptr;
    bool m_readable = false;
    bool m_inMemory = false;
    bool m_writable = false;
    // The values of a run whose file could not be read.
    QVariantMap m_memory;
};
