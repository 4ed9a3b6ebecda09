#include "platform/StrovaPersistence.h"

#include <QDataStream>
#include <QIODevice>
#include <QLocale>
#include <QSettings>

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
}

StrovaPersistence::StrovaPersistence(const QString &file, QObject *parent)
    : QObject(parent), m_settings(new QSettings(file, QSettings::IniFormat, this))
{
}

StrovaPersistence::~StrovaPersistence()
{
    m_settings->sync();
}

bool StrovaPersistence::isOpen() const
{
    return m_settings->status() == QSettings::NoError;
}

QString StrovaPersistence::fileName() const
{
    return m_settings->fileName();
}

bool StrovaPersistence::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QVariant StrovaPersistence::read(const QString &key, bool *plain) const
{
    *plain = false;
    if (!m_settings->contains(key))
        return {};
    const QVariant raw = m_settings->value(key);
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
    m_settings->setValue(key, text);
}

void StrovaPersistence::setFlag(const QString &key, bool flag)
{
    m_settings->setValue(key, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

void StrovaPersistence::setNumber(const QString &key, double number)
{
    m_settings->setValue(key, QString::number(number, 'g', QLocale::FloatingPointShortest));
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
    m_settings->setValue(key, encode(value));
}

void StrovaPersistence::remove(const QString &key)
{
    m_settings->remove(key);
}

void StrovaPersistence::clear()
{
    m_settings->clear();
    m_settings->sync();
}

void StrovaPersistence::sync()
{
    m_settings->sync();
}
