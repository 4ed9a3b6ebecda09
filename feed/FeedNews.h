#pragma once
// The news section of strova-feed: categories, articles with their pictures, and the
// comments readers post. Texts come in the three languages (index 0 zh_CN, 1 zh_TW,
// 2 en_US, as the reference names); a posted comment reads the same in every language.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

class FeedNews
{
public:
    // Articles are dated on the days before the service day of t.
    explicit FeedNews(qint64 t);

    // 0, 1 or 2 for "zh_CN", "zh_TW", "en_US"; 0 (the service's default) for anything else.
    static int languageIndex(const QString &language);

    QByteArray types(int language = 0) const;
    QByteArray top(int language = 0) const;
    QByteArray list(int category, int language = 0) const;    // empty for an unknown category
    QByteArray info(int article, int language = 0) const;     // empty for an unknown article
    QByteArray reviews(int article, int language = 0) const;  // empty for an unknown article
    // The article's picture (PNG), drawn at the first request; empty for an unknown article.
    QByteArray picture(int article) const;
    // Relative address of an article's picture below the service base URL.
    static QString picturePath(int article);
    // The base URL clients reach the service by ("http://host:port/"): every other article
    // names its picture by a full address on it, the rest by the relative one. Empty: all
    // relative.
    void setPictureBase(const QString &base);

    // Keeps a comment on an article that takes comments (the newest kKept of each); false
    // otherwise.
    static constexpr int kKept = 500;
    bool addComment(int article, const QString &petname, const QString &content, qint64 t);

    QList<int> categoryIds() const;
    QList<int> articleIds() const;
    int revision() const { return m_revision; }

private:
    struct Article
    {
        int id;
        int category;
        bool canDiscuss;
        QString title[3], summary[3], content[3];
        qint64 updated;
    };
    struct Comment { QString petname; QString content; qint64 at; };
    QByteArray articleJson(const Article &a, bool full, int language) const;
    const Article *article(int id) const;
    QMap<int, QString> m_types[3];
    QList<Article> m_articles;
    QMap<int, QList<Comment>> m_seeded[3];   // the service's own comments, by language
    QMap<int, QList<Comment>> m_comments;    // posted by readers
    QString m_pictureBase;
    mutable QHash<int, QByteArray> m_pictures;
    int m_revision = 0;
};
