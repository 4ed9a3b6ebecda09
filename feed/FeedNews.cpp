#include "FeedNews.h"

#include "FeedWire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

FeedNews::FeedNews(qint64 t)
{
    m_types = { { 1, QStringLiteral("Leagues") }, { 2, QStringLiteral("Transfers") },
                { 3, QStringLiteral("Cups") }, { 4, QStringLiteral("Interviews") } };
    const char *const headlines[] = {
        "Late winner keeps the title race open", "Keeper signs a three-year extension", "Coach praises young midfield",
        "Derby ends level after a wild second half", "Striker completes move before the deadline",
        "Injury list grows ahead of the weekend", "Cup holders out on penalties", "Captain: we still believe",
        "Record crowd for the opening match", "Defender banned for two matches", "Promoted side stuns the leaders",
        "Winger voted player of the month" };
    // midnight of the service day (UTC+8)
    const qint64 dayStart = t - (t + 8 * 3600) % 86400;
    for (int i = 0; i < 12; ++i) {
        Article a;
        a.id = 101 + i;
        a.category = 1 + i % 4;
        a.canDiscuss = i % 5 != 4;
        a.title = QString::fromLatin1(headlines[i]);
        a.summary = a.title + QStringLiteral(": the story in short.");
        a.content = a.title + QStringLiteral(". Full report, reactions from both camps and what comes next.");
        a.source = QStringLiteral("Strova News Desk");
        a.updated = dayStart - i * 5400 - 3600;
        m_articles << a;
    }
    m_comments[101] << Comment { QStringLiteral("fan88"), QStringLiteral("What a finish!"), dayStart - 1800 };
}

const FeedNews::Article *FeedNews::article(int id) const
{
    for (const Article &a : m_articles)
        if (a.id == id)
            return &a;
    return nullptr;
}

static QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

QByteArray FeedNews::articleJson(const Article &a, bool full) const
{
    QJsonObject o;
    o.insert(QStringLiteral("a"), a.canDiscuss ? 1 : 0);
    o.insert(QStringLiteral("b"), QStringLiteral("mbnews/pic/%1.png").arg(a.id));
    o.insert(QStringLiteral("c"), a.id);
    o.insert(QStringLiteral("d"), a.title);
    o.insert(QStringLiteral("e"), FeedWire::timeText(a.updated));
    o.insert(QStringLiteral("f"), int(m_comments.value(a.id).size()));
    o.insert(QStringLiteral("g"), a.source);
    if (full)
        o.insert(QStringLiteral("h"), a.content);
    o.insert(QStringLiteral("i"), a.summary);
    return json(o);
}

QByteArray FeedNews::types() const
{
    QJsonArray ms;
    for (auto it = m_types.cbegin(); it != m_types.cend(); ++it)
        ms.append(QJsonObject { { QStringLiteral("a"), it.key() }, { QStringLiteral("b"), it.value() } });
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

QByteArray FeedNews::top() const
{
    QJsonObject o;
    o.insert(QStringLiteral("m"), QJsonDocument::fromJson(articleJson(m_articles.first(), false)).object());
    return json(o);
}

QByteArray FeedNews::list(int category) const
{
    if (!m_types.contains(category))
        return QByteArray();
    QJsonArray ms;
    for (const Article &a : m_articles)
        if (a.category == category)
            ms.append(QJsonDocument::fromJson(articleJson(a, false)).object());
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

QByteArray FeedNews::info(int id) const
{
    const Article *a = article(id);
    if (!a)
        return QByteArray();
    return json(QJsonObject { { QStringLiteral("m"), QJsonDocument::fromJson(articleJson(*a, true)).object() } });
}

QByteArray FeedNews::reviews(int id) const
{
    if (!article(id))
        return QByteArray();
    QJsonArray ms;
    for (const Comment &c : m_comments.value(id))
        ms.append(QJsonObject { { QStringLiteral("b"), c.petname }, { QStringLiteral("c"), c.content },
                                { QStringLiteral("d"), FeedWire::timeText(c.at) } });
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

bool FeedNews::addComment(int id, const QString &petname, const QString &content, qint64 t)
{
    const Article *a = article(id);
    if (!a || !a->canDiscuss || content.trimmed().isEmpty())
        return false;
    QList<Comment> &list = m_comments[id];
    list << Comment { petname.left(40), content.left(2000), t };
    if (list.size() > kKept)
        list.removeFirst();
    ++m_revision;
    return true;
}

QList<int> FeedNews::categoryIds() const { return m_types.keys(); }

QList<int> FeedNews::articleIds() const
{
    QList<int> ids;
    for (const Article &a : m_articles)
        ids << a.id;
    return ids;
}
