#include "FeedInbox.h"

#include "FeedWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

static constexpr int kKept = 1000; // the oldest are dropped beyond this

QJsonObject FeedInbox::entry(const Fields &fields, qint64 t)
{
    QJsonObject values;
    for (const auto &[name, value] : fields)
        values.insert(name.left(64), value.left(4000));
    return QJsonObject { { QStringLiteral("time"), FeedWire::timeText(t) }, { QStringLiteral("fields"), values } };
}

void FeedInbox::log(const char *what, const Fields &fields)
{
    QString line = QStringLiteral("strova-feed: %1").arg(QString::fromLatin1(what));
    for (const auto &[name, value] : fields) {
        // one line per entry, and nothing that a terminal would act on
        QString entry = name.left(64) + u'=' + value.left(300);
        for (QChar &c : entry)
            if (!c.isPrint())
                c = u' ';
        line += u' ' + entry;
    }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void FeedInbox::addDevice(const Fields &fields, qint64 t)
{
    log("device", fields);
    m_devices.append(entry(fields, t));
    if (m_devices.size() > kKept)
        m_devices.removeFirst();
}

void FeedInbox::addFeedback(const Fields &fields, qint64 t)
{
    log("feedback", fields);
    m_feedback.append(entry(fields, t));
    if (m_feedback.size() > kKept)
        m_feedback.removeFirst();
}

QByteArray FeedInbox::devicesJson() const { return QJsonDocument(m_devices).toJson(QJsonDocument::Compact); }
QByteArray FeedInbox::feedbackJson() const { return QJsonDocument(m_feedback).toJson(QJsonDocument::Compact); }
