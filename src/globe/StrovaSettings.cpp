#include "globe/StrovaSettings.h"

#include "platform/StrovaLog.h"
#include "platform/StrovaPersistence.h"

#include <algorithm>
#include <cmath>

std::optional<double> StrovaSettingAllowed::check(double value) const
{
    if (std::isnan(value))
        return std::nullopt;
    if (low < high)
        return std::clamp(value, low, high);
    return value;
}

std::optional<QString> StrovaSettingAllowed::check(const QString &value) const
{
    if (!choices.isEmpty() && !choices.contains(value))
        return std::nullopt;
    return value;
}

namespace {
// A stored value as the type of its setting: nothing when it is absent or not of that type.
template<typename T>
std::optional<T> readAs(const StrovaPersistence &file, const QString &key);
template<>
std::optional<bool> readAs<bool>(const StrovaPersistence &file, const QString &key)
{
    return file.flag(key);
}
template<>
std::optional<double> readAs<double>(const StrovaPersistence &file, const QString &key)
{
    return file.number(key);
}
template<>
std::optional<QString> readAs<QString>(const StrovaPersistence &file, const QString &key)
{
    return file.text(key);
}
} // namespace

#define STROVA_SETTING_LOAD(type, name, setter, byDefault, allowed, kept)                                          \
    if (kept && !load(m_##name, QStringLiteral(#name), allowed))                                                   \
        m_damaged = true;
#define STROVA_SETTING_WRITE(type, name, setter, byDefault, allowed, kept)                                         \
    if (kept)                                                                                                      \
        write(QStringLiteral(#name), m_##name);
#define STROVA_SETTING_KEY(type, name, setter, byDefault, allowed, kept)                                           \
    if (kept)                                                                                                      \
        out.append(QStringLiteral(#name));

StrovaSettings::StrovaSettings(StrovaPersistence *file, QObject *parent) : QObject(parent), m_file(file)
{
    if (!m_file->isOpen()) {
        qCInfo(lcModel).noquote() << "settings file" << m_file->fileName() << "unreadable; defaults used";
        return;
    }
    qCDebug(lcModel).noquote() << "settings from" << m_file->fileName();
    STROVA_SETTINGS(STROVA_SETTING_LOAD)
    const QStringList known = keys();
    const QStringList stored = m_file->keys();
    if (m_file->fileHasContent()
        && std::none_of(stored.cbegin(), stored.cend(), [&known](const QString &key) { return known.contains(key); }))
        m_damaged = true;
    // What the rewrite cannot keep as the file has it: a byte that is no text in one of
    // Strova's values (QSettings reads it as U+FFFD, and would write that back), or one of
    // Strova's settings in a line QSettings cannot name (it would be dropped unread). A
    // line of another key goes at the rewrite whatever it holds.
    if (!m_file->fileIsText() && std::any_of(known.cbegin(), known.cend(), [this](const QString &key) {
            const std::optional<QString> text = m_file->text(key);
            return text && text->contains(QChar::ReplacementCharacter);
        })) {
        qCInfo(lcModel).noquote() << "settings file" << m_file->fileName() << "holds a value that is not UTF-8 text";
        m_damaged = true;
    }
    const QStringList unreachable = m_file->unreachableKeys();
    if (std::any_of(unreachable.cbegin(), unreachable.cend(), [&known](const QString &key) { return known.contains(key); })) {
        qCInfo(lcModel).noquote() << "settings file" << m_file->fileName() << "holds a setting in a line without a name";
        m_damaged = true;
    }
}

template<typename T>
bool StrovaSettings::load(T &member, const QString &key, const Allowed &allowed)
{
    if (!m_file->contains(key))
        return true;
    const std::optional<T> stored = readAs<T>(*m_file, key);
    if (!stored) {
        qCInfo(lcModel).noquote() << "setting" << key << "does not decode; default used";
        return false;
    }
    // A value the setting does not take leaves the default; a number out of range is
    // brought into it.
    if (const std::optional<T> checked = allowed.check(*stored))
        member = *checked;
    return true;
}

QStringList StrovaSettings::keys()
{
    QStringList out;
    STROVA_SETTINGS(STROVA_SETTING_KEY)
    out.append(FAVOURITES_KEY);
    return out;
}

QVariant StrovaSettings::storedFavourites() const
{
    return m_file->value(FAVOURITES_KEY);
}

void StrovaSettings::storeFavourites(const QString &text)
{
    m_file->setText(FAVOURITES_KEY, text);
    m_file->sync();
}

void StrovaSettings::resetToDefaults()
{
    STROVA_SETTINGS(STROVA_SETTING_RESET)
}

void StrovaSettings::save()
{
    STROVA_SETTINGS(STROVA_SETTING_WRITE)
    m_file->keepOnly(keys());
    m_file->sync();
}

void StrovaSettings::write(const QString &key, bool value)
{
    m_file->setFlag(key, value);
}

void StrovaSettings::write(const QString &key, double value)
{
    m_file->setNumber(key, value);
}

void StrovaSettings::write(const QString &key, const QString &value)
{
    m_file->setText(key, value);
}
