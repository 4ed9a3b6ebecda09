#include "FeedLiveFeed.h"

#include "FeedWire.h"

#include <QJsonArray>
#include <QJsonDocument>

FeedLiveFeed::FeedLiveFeed(int firstVersion) : m_first(firstVersion), m_version(firstVersion - 1) {}

bool FeedLiveFeed::publish(const QList<QPair<const FeedMatch *, FeedMatchStatus>> &today)
{
    QJsonArray changed;
    for (const auto &[m, s] : today) {
        const auto it = m_published.constFind(m->livesourceid);
        if (it != m_published.constEnd() && *it == s)
            continue;
        m_published.insert(m->livesourceid, s);
        changed.append(FeedWire::matchObject(*m, s));
    }
    if (changed.isEmpty() && m_version >= m_first)
        return false;
    ++m_version;
    m_increments.insert(m_version, QJsonDocument(changed).toJson(QJsonDocument::Compact));
    return true;
}

QByteArray FeedLiveFeed::versionFile() const
{
    QJsonObject o;
    o.insert(QStringLiteral("fileid"), m_version);
    o.insert(QStringLiteral("filesize"), m_increments.value(m_version).size());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
