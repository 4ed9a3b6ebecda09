#pragma once
// What apps send to strova-feed without expecting an answer: device descriptions and
// feedback forms. Each is logged to stderr in one line and kept for the operator pages.
// Whatever a client sends, an entry stays small: each field at most kFieldChars
// characters, each entry at most kEntryBytes (the fields that do not fit are left out and
// the entry is marked "truncated"), each log line at most kLogChars characters, and only
// the newest kKept entries of each kind are kept.

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

class QJsonObject;

class FeedInbox
{
public:
    static constexpr int kFieldChars = 2000;
    static constexpr int kNameChars = 64;
    static constexpr int kEntryBytes = 16 * 1024;
    static constexpr int kLogChars = 2000;
    static constexpr int kLogValueChars = 300;
    static constexpr int kKept = 1000;

    using Fields = QList<QPair<QString, QString>>;
    void addDevice(const Fields &fields, qint64 t);
    void addFeedback(const Fields &fields, qint64 t);
    QByteArray devicesJson() const;
    QByteArray feedbackJson() const;
    int deviceCount() const { return int(m_devices.size()); }
    int feedbackCount() const { return int(m_feedback.size()); }

    // The log line of an entry (without the line end).
    static QByteArray logLine(const char *what, const Fields &fields);

private:
    static QJsonObject entry(const Fields &fields, qint64 t);
    static void log(const char *what, const Fields &fields);
    QJsonArray m_devices, m_feedback;
};
