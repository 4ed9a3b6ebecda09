#pragma once
// What apps send to strova-feed without expecting an answer: device descriptions and
// feedback forms. Each is logged to stderr in one line and kept for the operator pages.

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

class FeedInbox
{
public:
    using Fields = QList<QPair<QString, QString>>;
    void addDevice(const Fields &fields, qint64 t);
    void addFeedback(const Fields &fields, qint64 t);
    QByteArray devicesJson() const;
    QByteArray feedbackJson() const;
    int deviceCount() const { return int(m_devices.size()); }
    int feedbackCount() const { return int(m_feedback.size()); }

private:
    static QJsonObject entry(const Fields &fields, qint64 t);
    static void log(const char *what, const Fields &fields);
    QJsonArray m_devices, m_feedback;
};
