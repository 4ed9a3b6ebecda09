#include "platform/StrovaLocale.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>

namespace {
struct LocaleState
{
    QString locale;
    QTranslator *translator = nullptr;
    QList<QPointer<QQmlEngine>> engines;
};

LocaleState &state()
{
    static LocaleState s;
    return s;
}
}

QString StrovaLocale::translationFile(const QString &locale)
{
    return QStringLiteral(":/i18n/strova_%1.qm").arg(locale);
}

bool StrovaLocale::setLocale(const QString &locale)
{
    LocaleState &s = state();
    s.locale = locale;
    if (s.translator) {
        QCoreApplication::removeTranslator(s.translator);
        delete s.translator;
        s.translator = nullptr;
    }
    auto *translator = new QTranslator;
    const bool loaded = translator->load(translationFile(locale));
    if (loaded) {
        s.translator = translator;
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    for (const QPointer<QQmlEngine> &engine : std::as_const(s.engines))
        if (engine)
            engine->retranslate();
    return loaded;
}

QString StrovaLocale::locale()
{
    return state().locale;
}

QLocale StrovaLocale::qlocale()
{
    const QString name = state().locale;
    return name.isEmpty() ? QLocale(QLocale::Chinese, QLocale::China) : QLocale(name);
}

void StrovaLocale::registerEngine(QQmlEngine *engine)
{
    LocaleState &s = state();
    s.engines.removeAll(QPointer<QQmlEngine>());
    if (engine && !s.engines.contains(engine))
        s.engines.append(engine);
}
