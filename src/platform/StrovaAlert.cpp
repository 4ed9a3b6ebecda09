#include "platform/StrovaAlert.h"

#include <QQmlEngine>

StrovaAlert *StrovaAlert::instance()
{
    static StrovaAlert *alert = new StrovaAlert;
    return alert;
}

StrovaAlert *StrovaAlert::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

int StrovaAlert::show(const QString &title, const QString &text, const QStringList &buttons,
                      StrovaCallback<int> closed, const QString &copyText)
{
    const int id = m_nextId++;
    ++m_shownCount;
    m_lastTitle = title;
    m_lastText = text;
    m_lastCopyText = copyText;
    if (closed)
        m_pending.insert(id, std::move(closed));
    emit alertRequested(id, title, text, buttons.isEmpty() ? QStringList{okButton()} : buttons, copyText);
    return id;
}

QString StrovaAlert::okButton()
{
    //% "OK"
    return qtTrId("Button.OK");
}

QString StrovaAlert::yesButton()
{
    //% "Yes"
    return qtTrId("Button.Yes");
}

QString StrovaAlert::noButton()
{
    //% "No"
    return qtTrId("Button.No");
}

void StrovaAlert::answer(int id, int button)
{
    // take() first: the callback runs at most once even if it shows another alert.
    const StrovaCallback<int> closed = m_pending.take(id);
    closed(button);
}
