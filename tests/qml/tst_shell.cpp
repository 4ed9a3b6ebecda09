// Qt Quick tests of the tab shell: navigators, kept and rebuilt screens, notices, the
// tab bar's visibility, the StrovaShell service, skins, the alert dialog and the
// application window. The QML files are in tests/qml/shell.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaConstant.h"
#include "globe/StrovaCore.h"
#include "globe/StrovaServer.h"
#include "platform/StrovaStyle.h"
#include "StrovaQuickTestSetup.h"
#include "platform/StrovaAlert.h"
#include "platform/StrovaApp.h"
#include "platform/StrovaLocale.h"
#include "StrovaFeed.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(StrovaPlugin)

// What the QML tests need from C++: the density class, the window variant, alerts
// with a recorded answer, a log of screen notices and file URLs of the test screens.
class ShellFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(QStringList events READ events NOTIFY eventsChanged)

public:
    QVariantList answers() const { return m_answers; }
    QStringList events() const { return m_events; }

    // The test screens write what happens to them here, in order.
    Q_INVOKABLE void log(const QString &event)
    {
        m_events.append(event);
        emit eventsChanged();
    }
    Q_INVOKABLE void clearEvents()
    {
        m_events.clear();
        emit eventsChanged();
    }
    Q_INVOKABLE void setWindowed(bool windowed) { StrovaApp::instance()->setWindowed(windowed); }

    Q_INVOKABLE void setLocale(const QString &locale) { StrovaLocale::setLocale(locale); }
    Q_INVOKABLE void setDpi(int dpi) { StrovaConstant::setDpi(dpi); }
    Q_INVOKABLE int dpi() const { return StrovaConstant::getDpi(); }
    Q_INVOKABLE void setBackgroundAlpha(const QVariant &alpha) { StrovaStyle::instance()->setBackgroundAlpha(alpha); }
    // Shows an alert through the service; the button pressed is appended to answers
    // as "<tag>:<index>".
    Q_INVOKABLE int alert(const QString &tag, const QString &title, const QString &text, const QStringList &buttons)
    {
        return StrovaAlert::instance()->show(title, text, buttons, StrovaCallback<int>(this, [this, tag](int button) {
            m_answers.append(tag + QLatin1Char(':') + QString::number(button));
            emit answersChanged();
        }));
    }
    Q_INVOKABLE void clearAnswers()
    {
        m_answers.clear();
        emit answersChanged();
    }
    Q_INVOKABLE QString screenUrl(const QString &name) const
    {
        return QUrl::fromLocalFile(QStringLiteral(STROVA_SOURCE_DIR "/tests/qml/shell/") + name + QStringLiteral(".qml")).toString();
    }

Q_SIGNALS:
    void answersChanged();
    void eventsChanged();

private:
    QVariantList m_answers;
    QStringList m_events;
};

class ShellSetup : public StrovaQuickTestSetup
{
    Q_OBJECT

protected:
    void prepare(QQmlEngine *) override
    {
        StrovaLocale::setLocale(StrovaConstant::EN_US);
        // The window test shows the real first screens: give them Strova's parts on the
        // bundled feed.
        StrovaCore::Options parts;
        parts.serviceUrl = StrovaFeed::startEmbedded(this);
        parts.databaseFile = StrovaDAOImpl::prepareDatabaseFile();
        m_core = std::make_unique<StrovaCore>(parts);
        StrovaApp::instance()->setServiceUrl(m_core->server()->baseUrl());
        qmlRegisterSingletonType<ShellFixture>("StrovaTest", 1, 0, "ShellFixture",
                                               [](QQmlEngine *, QJSEngine *) -> QObject * { return new ShellFixture; });
    }

    // The parts go while the application exists.
    void finish() override { m_core.reset(); }

private:
    std::unique_ptr<StrovaCore> m_core;
};

int main(int argc, char **argv)
{
    ShellSetup setup;
    return quick_test_main_with_setup(argc, argv, "shell", STROVA_SOURCE_DIR "/tests/qml/shell", &setup);
}

#include "tst_shell.moc"
