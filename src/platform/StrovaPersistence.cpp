#include "platform/StrovaPersistence.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>

namespace {
// QSettings' INI form turns numbers and booleans into text. The typed form therefore keeps
// a value as its QDataStream form, which carries the type.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QByteArray encode(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << value;
    return bytes;
}

QVariant decode(const QVariant &raw)
{
    if (raw.typeId() != QMetaType::QByteArray)
        return raw; // a plain value, or QSettings' own @Variant form: take it as it is
    QByteArray bytes = raw.toByteArray();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(kStreamVersion);
    QVariant value;
    in >> value;
    if (in.status() != QDataStream::Ok)
        return {};
    return value;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}
}

StrovaPersistence::StrovaPersistence(QObject *parent)
    : QObject(parent),
      m_settings(new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Strova"),
                               QStringLiteral("Strova"), this))
{
    opened();
}

StrovaPersistence::StrovaPersistence(const QString &file, QObject *parent)
    : QObject(parent), m_settings(new QSettings(file, QSettings::IniFormat, this))
{
    opened();
}

StrovaPersistence::~StrovaPersistence()
{
    sync();
}

// Whether a folder takes new files (a save writes a temporary file and a lock file beside
// the settings), tried with a file of its own; a folder still to be made counts as its
// nearest existing parent.
static bool folderWritable(const QString &path)
{
    QFileInfo folder(path);
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return false;
    QTemporaryFile probe(folder.absoluteFilePath() + QStringLiteral("/.strova-XXXXXX"));
    return probe.open();
}

void StrovaPersistence::opened()
{
    // A format error (a file cut off, a damaged line) leaves every key before it
    // readable; only a file that cannot be read at all is given up.
    m_readable = m_settings->status() != QSettings::AccessError;
    m_writable = m_readable && m_settings->isWritable()
                 && folderWritable(QFileInfo(m_settings->fileName()).absolutePath());
}

bool StrovaPersistence::isOpen() const
{
    return m_readable;
}

bool StrovaPersistence::isWritable() const
{
    return m_writable;
}

QString StrovaPersistence::fileName() const
{
    return m_settings->fileName();
}

bool StrovaPersistence::contains(const QString &key) const
{
    return m_readable ? m_settings->contains(key) : m_memory.contains(key);
}

QVariant StrovaPersistence::read(const QString &key, bool *plain) const
{
    *plain = false;
    if (!contains(key))
        return {};
    const QVariant raw = m_readable ? m_settings->value(key) : m_memory.value(key);
    // QSettings hands a plain line back as its text (a list of texts when it has commas
    // outside quotes); a typed value comes back as its blob or its @Variant value.
    *plain = raw.typeId() == QMetaType::QString || raw.typeId() == QMetaType::QStringList;
    if (raw.typeId() == QMetaType::QStringList)
        return raw.toStringList().join(QLatin1Char(','));
    return decode(raw);
}

QVariant StrovaPersistence::value(const QString &key) const
{
    bool plain = false;
    return read(key, &plain);
}

void StrovaPersistence::setText(const QString &key, const QString &text)
{
    setRaw(key, text);
}

void StrovaPersistence::setFlag(const QString &key, bool flag)
{
    setRaw(key, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

void StrovaPersistence::setNumber(const QString &key, double number)
{
    setRaw(key, QString::number(number, 'g', QLocale::FloatingPointShortest));
}

void StrovaPersistence::setRaw(const QString &key, const QVariant &value)
{
    if (m_readable)
        m_settings->setValue(key, value);
    else
        m_memory.insert(key, value);
}

std::optional<bool> StrovaPersistence::flag(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (!v.isValid())
        return std::nullopt;
    if (!plain)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> StrovaPersistence::number(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (!plain)
        return isNumber(v) ? std::optional<double>(v.toDouble()) : std::nullopt;
    // Decimal point only, no group separators: "2,500" is no number.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double n = c.toDouble(v.toString().trimmed(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<QString> StrovaPersistence::text(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (plain || v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

void StrovaPersistence::setValue(const QString &key, const QVariant &value)
{
    setRaw(key, encode(value));
}

void StrovaPersistence::remove(const QString &key)
{
    if (m_readable)
        m_settings->remove(key);
    else
        m_memory.remove(key);
}

void StrovaPersistence::clear()
{
    m_memory.clear();
    if (!m_readable)
        return;
    m_settings->clear();
    sync();
}

void StrovaPersistence::sync()
{
    if (!m_readable)
        return;
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError) {
        m_writable = false;
        emit saveFailed();
    }
}
