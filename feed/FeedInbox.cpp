#include "FeedInbox.h"

#include "FeedWire.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

// The first n characters of s, without half of a surrogate pair at the end.
static QString capped(const QString &s, qsizetype n)
{
    if (s.size() <= n)
        return s;
    QString out = s.left(n);
    if (!out.isEmpty() && out.back().isHighSurrogate())
        out.chop(1);
    return out;
}

QJsonObject FeedInbox::entry(const Fields &fields, qint64 t)
{
    QJsonObject values;
    qsizetype bytes = 0;
    bool truncated = false;
    for (const auto &[name, value] : fields) {
        const QString n = capped(name, kNameChars);
        const QString v = capped(value, kFieldChars);
        truncated = truncated || n.size() < name.size() || v.size() < value.size();
        // the size the field takes in the entry's JSON, give or take the escapes
        const qsizetype size = n.toUtf8().size() + v.toUtf8().size() + 6;
        if (bytes + size > kEntryBytes) {
            truncated = true;
            break;
        }
        bytes += size;
        values.insert(n, v);
    }
    QJsonObject e { { QStringLiteral("time"), FeedWire::timeText(t) }, { QStringLiteral("fields"), values } };
    if (truncated)
        e.insert(QStringLiteral("truncated"), true);
    return e;
}

QByteArray FeedInbox::logLine(const char *what, const Fields &fields)
{
    QString line = QStringLiteral("strova-feed: %1").arg(QString::fromLatin1(what));
    for (const auto &[name, value] : fields) {
        if (line.size() >= kLogChars)
            break;
        line += u' ' + capped(name, kNameChars) + u'=' + capped(value, kLogValueChars);
    }
    if (line.size() > kLogChars) {
        line = capped(line, kLogChars - 4);
        line += QStringLiteral(" ...");
    }
    // one line per entry, and nothing that a terminal would act on
    for (QChar &c : line)
        if (!c.isPrint())
            c = u' ';
    return line.toLocal8Bit();
}

void FeedInbox::log(const char *what, const Fields &fields)
{
    std::fprintf(stderr, "%s\n", logLine(what, fields).constData());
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
