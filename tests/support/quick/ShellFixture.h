#pragma once
// ShellFixture of the StrovaTest QML module, for the tests of the tab shell: the density
// class, the window variant, alerts with a recorded answer, a log of screen notices and
// file URLs of the test screens. One per engine.

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ShellFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(QStringList events READ events NOTIFY eventsChanged)

public:
    QVariantList answers() const { return m_answers; }
    QStringList events() const { return m_events; }

    // The test screens write what happens to them here, in order.
    Q_INVOKABLE void log(const QString &event);
    Q_INVOKABLE void clearEvents();
    Q_INVOKABLE void setWindowed(bool windowed);

    Q_INVOKABLE void setLocale(const QString &locale);
    Q_INVOKABLE void setDpi(int dpi);
    Q_INVOKABLE int dpi() const;
    Q_INVOKABLE void setBackgroundAlpha(const QVariant &alpha);
    // Shows an alert through the service; the button pressed is appended to answers
    // as "<tag>:<index>".
    Q_INVOKABLE int alert(const QString &tag, const QString &title, const QString &text, const QStringList &buttons);
    Q_INVOKABLE void clearAnswers();
    Q_INVOKABLE QString screenUrl(const QString &name) const;

Q_SIGNALS:
    void answersChanged();
    void eventsChanged();

private:
    QVariantList m_answers;
    QStringList m_events;
};
