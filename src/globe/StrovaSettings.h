#pragma once
// Strova's settings, one line each in STROVA_SETTINGS below: its type, its name (the key in
// the settings file and the property screens bind to), its default, the values it allows
// and whether it is kept in the file. The property, its NOTIFY signal, its reading from the
// file, its writing back at each change and the check of its values all follow from that
// line; a new setting is one more line.
//
// The settings are read from the file when the object is built, so every part built after
// it (the favourites, the service client's language, the refresh timer, the screens) starts
// from what the user stored. A value that is there but does not decode as its type means
// the file is damaged (see damaged()); a value that decodes but is not allowed (a language
// Strova does not speak) leaves the default; a number out of range is brought into range.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class StrovaPersistence;

// The values a setting allows: a range for a number, a list of choices for a text.
struct StrovaSettingAllowed
{
    double low = 0;
    double high = 0;
    QStringList choices;

    static StrovaSettingAllowed any() { return {}; }
    static StrovaSettingAllowed range(double low, double high) { return {low, high, {}}; }
    static StrovaSettingAllowed oneOf(const QStringList &choices) { return {0, 0, choices}; }

    // The value as the setting keeps it (a number clamped into its range), or nothing
    // when the setting does not take it (NaN, a text that is none of the choices).
    std::optional<bool> check(bool value) const { return value; }
    std::optional<double> check(double value) const;
    std::optional<QString> check(const QString &value) const;
};

// clang-format off
#define STROVA_SETTINGS(SETTING)                                                                                     \
    /*      type     name / key          setter                default  allowed values                        kept */ \
    SETTING(bool,    hasVoice,           setHasVoice,          true,    any(),                                true)  \
    SETTING(bool,    beginGameWarn,      setBeginGameWarn,     true,    any(),                                true)  \
    SETTING(bool,    redYellowCardWarn,  setRedYellowCardWarn, true,    any(),                                true)  \
    SETTING(bool,    notifyFollowed,     setNotifyFollowed,    true,    any(),                                true)  \
    /* The refresh interval in seconds: a shorter one would flood the service, a longer    */                   \
    /* one would never refresh.                                                            */                   \
    SETTING(double,  fushTime,           setFushTime,          1.0,     range(1, 3600),                       true)  \
    SETTING(QString, language,           setLanguage,          "zh_CN", oneOf({"zh_CN", "zh_TW", "en_US"}),   true)
// clang-format on

#define STROVA_SETTING_PROPERTY(type, name, setter, byDefault, allowed, kept)                                      \
    Q_PROPERTY(type name READ name WRITE setter NOTIFY name##Changed)
#define STROVA_SETTING_ACCESS(type, name, setter, byDefault, allowed, kept)                                        \
    type name() const { return m_##name; }                                                                         \
    void setter(const type &value) { set(m_##name, value, kept, allowed, &StrovaSettings::name##Changed); }
#define STROVA_SETTING_SIGNAL(type, name, setter, byDefault, allowed, kept) void name##Changed();
#define STROVA_SETTING_MEMBER(type, name, setter, byDefault, allowed, kept) type m_##name = type(byDefault);
#define STROVA_SETTING_RESET(type, name, setter, byDefault, allowed, kept)                                         \
    if (m_##name != type(byDefault)) {                                                                             \
        m_##name = type(byDefault);                                                                                \
        emit name##Changed();                                                                                      \
    }

class StrovaSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the settings are StrovaModel.settings")
    STROVA_SETTINGS(STROVA_SETTING_PROPERTY)

public:
    // The key of the favourites (JSON text), kept by the shared model's list.
    static inline const QString FAVOURITES_KEY = QStringLiteral("myLikeLiveScore");

    // The settings stored in the file (which stays its caller's).
    explicit StrovaSettings(StrovaPersistence *file, QObject *parent = nullptr);

    STROVA_SETTINGS(STROVA_SETTING_ACCESS)

    StrovaPersistence *file() const { return m_file; }
    // Every key Strova keeps in the file: the settings kept and the favourites.
    static QStringList keys();

    // The favourites as the file holds them (an invalid value when there are none).
    QVariant storedFavourites() const;
    // Writes the favourites' text to the file now.
    void storeFavourites(const QString &text);
    // Writes every kept setting to the file now; keys Strova does not keep are dropped.
    void save();
    // Every setting back to its default, without writing (the file is being emptied).
    void resetToDefaults();

    // Whether the file read is damaged: a value there does not decode as its setting's
    // type, the favourites do not decode as a whole (see markDamaged), the file has
    // content but not one line Strova can read (a garbage file), a value of Strova's holds
    // a byte that is no text, or the file holds a setting in a line QSettings cannot name (under "[]", say). What
    // the rewrite would not keep as it stands is then in the copy.
    bool damaged() const { return m_damaged; }
    void markDamaged() { m_damaged = true; }

Q_SIGNALS:
    STROVA_SETTINGS(STROVA_SETTING_SIGNAL)
    // Any setting was changed by a screen or the command line (not by resetToDefaults).
    void edited();

private:
    using Allowed = StrovaSettingAllowed;
    static Allowed any() { return Allowed::any(); }
    static Allowed range(double low, double high) { return Allowed::range(low, high); }
    static Allowed oneOf(const QStringList &choices) { return Allowed::oneOf(choices); }

    // A value from a screen or the command line: checked, stored, written with every other
    // kept setting (the file always holds them all), then notified.
    template<typename T>
    void set(T &member, const T &value, bool kept, const Allowed &allowed, void (StrovaSettings::*changed)())
    {
        const std::optional<T> checked = allowed.check(value);
        if (!checked || *checked == member)
            return;
        member = *checked;
        if (kept)
            save();
        // The setting's NOTIFY signal (emitted by calling it).
        (this->*changed)();
        emit edited();
    }
    // A value from the file; false when the key is there but its value does not decode.
    template<typename T>
    bool load(T &member, const QString &key, const Allowed &allowed);
    void write(const QString &key, bool value);
    void write(const QString &key, double value);
    void write(const QString &key, const QString &value);

    StrovaPersistence *m_file = nullptr;
    bool m_damaged = false;
    STROVA_SETTINGS(STROVA_SETTING_MEMBER)
};
