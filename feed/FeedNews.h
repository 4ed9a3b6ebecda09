#pragma once
// The news section of strova-feed: categories, articles and the comments readers post.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

class FeedNews
{
public:
    // Articles are dated on the days before the service day of t.
    explicit FeedNews(qint64 t);

    QByteArray types() const;
    QByteArray top() const;
    QByteArray list(int category) const;    // empty for an unknown category
    QByteArray info(int article) const;     // empty for an unknown article
    QByteArray reviews(int article) const;  // empty for an unknown article
    // Keeps a comment on an article that takes comments (the newest kKept of each); false
    // otherwise.
    static constexpr int kKept = 500;
    bool addComment(int article, const QString &petname, const QString &content, qint64 t);

    QList<int> categoryIds() const;
    QList<int> articleIds() const;
    int revision() const { return m_revision; }

private:
    struct Article { int id; int category; bool canDiscuss; QString title; QString summary; QString content; QString source; qint64 updated; };
    struct Comment { QString petname; QString content; qint64 at; };
    QByteArray articleJson(const Article &a, bool full) const;
    const Article *article(int id) const;
    QMap<int, QString> m_types;
    QList<Article> m_articles;
    QMap<int, QList<Comment>> m_comments;
    int m_revision = 0;
};
