#include "ShellFixture.h"

#include "globe/StrovaConstant.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "platform/StrovaStyle.h"

#include <QUrl>

void ShellFixture::log(const QString &event)
{
    m_events.append(event);
    emit eventsChanged();
}

void ShellFixture::clearEvents()
{
    m_events.clear();
    emit eventsChanged();
}

void ShellFixture::setWindowed(bool windowed)
{
    StrovaApp::instance()->setWindowed(windowed);
}

void ShellFixture::setLocale(const QString &locale)
{
    StrovaLocale::setLocale(locale);
}

void ShellFixture::setDpi(int dpi)
{
    StrovaConstant::setDpi(dpi);
}

int ShellFixture::dpi() const
{
    return StrovaConstant::getDpi();
}

void ShellFixture::setBackgroundAlpha(const QVariant &alpha)
{
    StrovaStyle::instance()->setBackgroundAlpha(alpha);
}

int ShellFixture::alert(const QString &tag, const QString &title, const QString &text, const QStringList &buttons)
{
    return StrovaAlert::instance()->show(title, text, buttons, StrovaCallback<int>(this, [this, tag](int button) {
        m_answers.append(tag + QLatin1Char(':') + QString::number(button));
        emit answersChanged();
    }));
}

void ShellFixture::clearAnswers()
{
    m_answers.clear();
    emit answersChanged();
}

QString ShellFixture::screenUrl(const QString &name) const
{
    return QUrl::fromLocalFile(QStringLiteral(STROVA_SOURCE_DIR "/tests/qml/shell/") + name + QStringLiteral(".qml")).toString();
}
