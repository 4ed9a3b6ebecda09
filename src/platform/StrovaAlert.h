#pragma once
// Modal alerts as a service: C++ asks for one, the shell's QML shows it and reports the
// button back. Tests observe alertRequested (or shownCount / lastText) and answer.

#include "platform/StrovaCallback.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class StrovaAlert : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static StrovaAlert *instance();
    static StrovaAlert *create(QQmlEngine *, QJSEngine *);

    // buttons: labels in order, in the user's language (okButton(), or yesButton() and
    // noButton()); none means OK alone. closed gets the index pressed. copyText (an
    // address, say) is shown under the text as selectable text with a Copy button.
    int show(const QString &title, const QString &text,
              const QStringList &buttons = {}, StrovaCallback<int> closed = {},
              const QString &copyText = {});
    // The alert buttons' labels in the language shown now.
    static QString okButton();
    static QString yesButton();
    static QString noButton();

    Q_INVOKABLE void answer(int id, int button);

    int shownCount() const { return m_shownCount; }
    QString lastTitle() const { return m_lastTitle; }
    QString lastText() const { return m_lastText; }
    QString lastCopyText() const { return m_lastCopyText; }

Q_SIGNALS:
    void alertRequested(int id, const QString &title, const QString &text, const QStringList &buttons,
                        const QString &copyText);

private:
    explicit StrovaAlert(QObject *parent = nullptr) : QObject(parent) {}

    int m_nextId = 1;
    int m_shownCount = 0;
    QString m_lastTitle;
    QString m_lastText;
    QString m_lastCopyText;
    QHash<int, StrovaCallback<int>> m_pending;
};
