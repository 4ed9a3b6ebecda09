#pragma once
// The locale chain of Strova's texts: exactly one translation (strova_<locale>.qm from
// the resources) is installed at a time; switching it retranslates every registered
// QML engine, so bound qsTrId() texts follow at once.

#include <QLocale>
#include <QString>

class QQmlEngine;

class StrovaLocale
{
public:
    // Installs the translation of "zh_CN", "zh_TW" or "en_US" in place of the current one.
    // Returns false when no translation exists for it (then no translation is installed).
    static bool setLocale(const QString &locale);
    static QString locale();
    // The QLocale of the current language, for dates and weekday names.
    static QLocale qlocale();
    // The resource the translation of a locale is read from.
    static QString translationFile(const QString &locale);

    // Engines that must retranslate on a switch (forgotten when destroyed).
    static void registerEngine(QQmlEngine *engine);
};
