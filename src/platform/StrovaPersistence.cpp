#include "platform/StrovaPersistence.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>

namespace {
// QSettings' INI form turns numbers and booleans into text. Each value is therefore kept
// as its QDataStream form, which carries the type.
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
        return raw; // written by hand or by an older build: take it as it is
    QByteArray bytes = raw.toByteArray();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(kStreamVersion);
    QVariant value;
    in >> value;
    if (in.status() != QDataStream::Ok)
        return {};
    return value;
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

QVariant StrovaPersistence::value(const QString &key) const
{
    if (!m_settings->contains(key))
        return {};
    return decode(m_settings->value(key));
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
