#pragma once
// The model of Strova's news screens. The headlines page: the categories, the head news
// and the headlines of the chosen category, with pull to refresh. The article page: one
// article with its paragraphs, its comments, and the form to post a comment. Each page
// makes its own model and uses its half; the texts of loading, empty and failed states
// come in the user's language.

#include "platform/StrovaObjectList.h"
#include "vo/NewsType.h"
#include "vo/StrovaNews.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>

class QTimer;
class StrovaServer;

class NewsViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // The headlines page.
    // The categories (NewsType), in the service's order.
    Q_PROPERTY(StrovaObjectList *categories READ categories CONSTANT)
    // The chosen category's index in categories; -1 before the categories are in.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    // The head news, or null while there is none.
    Q_PROPERTY(StrovaNews *headNews READ headNews NOTIFY headNewsChanged)
    // The headlines (StrovaNews) of the chosen category.
    Q_PROPERTY(StrovaObjectList *headlines READ headlines CONSTANT)
    Q_PROPERTY(Status headlinesStatus READ headlinesStatus NOTIFY headlinesStatusChanged)
    // What the page says instead of, or above, the headlines; "" when they are shown.
    Q_PROPERTY(QString headlinesMessage READ headlinesMessage NOTIFY textsChanged)
    // A load or refresh of the page is under way (the pull-to-refresh indicator).
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

    // The article page.
    // The article, or null until it is in.
    Q_PROPERTY(StrovaNews *article READ article NOTIFY articleChanged)
    Q_PROPERTY(Status articleStatus READ articleStatus NOTIFY articleStatusChanged)
    Q_PROPERTY(QString articleMessage READ articleMessage NOTIFY textsChanged)
    // The article's text as paragraphs: one per line of the text, blank lines dropped.
    Q_PROPERTY(QStringList articleParagraphs READ articleParagraphs NOTIFY articleChanged)
    // The update time in the device's time, as Strova writes a day and its time in the
    // current language ("Wed 4 Mar 2026 22:05"); "" without one.
    Q_PROPERTY(QString articleTime READ articleTime NOTIFY articleChanged)
    // The source for the article's picture, "" to keep the placeholder.
    Q_PROPERTY(QString articlePicture READ articlePicture NOTIFY articleChanged)
    // Whether the article takes comments (the form shows).
    Q_PROPERTY(bool takesComments READ takesComments NOTIFY articleChanged)
    // The comments (Comment) on the article, in the service's order.
    Q_PROPERTY(StrovaObjectList *comments READ comments CONSTANT)
    Q_PROPERTY(Status commentsStatus READ commentsStatus NOTIFY commentsStatusChanged)
    Q_PROPERTY(QString commentsMessage READ commentsMessage NOTIFY textsChanged)

    // The comment form: nickname and text as typed. The text stays when a post fails
    // and is emptied once the service took it.
    Q_PROPERTY(QString nickname READ nickname WRITE setNickname NOTIFY nicknameChanged)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(int maxNicknameLength READ maxNicknameLength CONSTANT)
    Q_PROPERTY(int maxCommentLength READ maxCommentLength CONSTANT)
    // Idle, Loading (being sent), Ready (taken), Failed (not sent; say so, keep the text).
    Q_PROPERTY(Status postStatus READ postStatus NOTIFY postStatusChanged)
    Q_PROPERTY(QString postMessage READ postMessage NOTIFY textsChanged)
    // The send button: an article that takes comments, a text within the limit, no post
    // under way.
    Q_PROPERTY(bool canPost READ canPost NOTIFY canPostChanged)

public:
    enum Status { Idle, Loading, Ready, Empty, Failed };
    Q_ENUM(Status)

    static constexpr int MAX_NICKNAME_LENGTH = 40;
    // Comments go in the query of a GET; this keeps the address within what web servers take.
    static constexpr int MAX_COMMENT_LENGTH = 500;
    // A post without an answer by then counts as failed.
    static constexpr int POST_TIMEOUT_MS = 20000;

    // A page made by QML asks its QML engine's shared model's service, in the user's
    // language (see classBegin).
    explicit NewsViewModel(QObject *parent = nullptr);
    // A page on the given client's service (which must outlive the page).
    explicit NewsViewModel(StrovaServer *server, QObject *parent = nullptr);
    ~NewsViewModel() override;

    // A screen's object takes its QML engine's shared model here.
    void classBegin() override;
    void componentComplete() override {}

    StrovaObjectList *categories() const { return m_categories; }
    int currentIndex() const { return m_currentIndex; }
    // Choosing a category shows its headlines: the list empties and they are fetched.
    void setCurrentIndex(int index);
    StrovaNews *headNews() const { return m_headNews.data(); }
    StrovaObjectList *headlines() const { return m_headlines; }
    Status headlinesStatus() const { return m_headlinesStatus; }
    QString headlinesMessage() const;
    bool refreshing() const { return m_refreshing; }

    StrovaNews *article() const { return m_article.data(); }
    Status articleStatus() const { return m_articleStatus; }
    QString articleMessage() const;
    QStringList articleParagraphs() const;
    QString articleTime() const;
    QString articlePicture() const;
    bool takesComments() const;
    StrovaObjectList *comments() const { return m_comments; }
    Status commentsStatus() const { return m_commentsStatus; }
    QString commentsMessage() const;

    QString nickname() const { return m_nickname; }
    void setNickname(const QString &nickname);
    QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    int maxNicknameLength() const { return MAX_NICKNAME_LENGTH; }
    int maxCommentLength() const { return MAX_COMMENT_LENGTH; }
    Status postStatus() const { return m_postStatus; }
    QString postMessage() const;
    bool canPost() const;

    // The headlines page, first shown and pulled to refresh: the categories and the head
    // news, and the chosen category's headlines (the first category's once the categories
    // are in), all at once. The rows on screen stay until the new ones are in.
    Q_INVOKABLE void refresh();
    // The article page: the article and its comments.
    Q_INVOKABLE void openArticle(int newsId);
    Q_INVOKABLE void reloadComments();
    // Sends the form's comment on the open article; a comment the service took shows
    // once the comments are loaded again, which follows at once, and the article's
    // comment count is asked for anew.
    Q_INVOKABLE void postComment();

    // The image source for a news picture address, or "" to keep the placeholder.
    Q_INVOKABLE QString pictureSource(const QString &address) const;
    // The time of a headline (StrovaNews) or a comment (Comment) in the device's time,
    // written as articleTime; "" without one.
    Q_INVOKABLE QString timeText(QObject *record) const;
    // A paragraph list of a text: one per line, blanks around each cut, empty ones dropped.
    static QStringList paragraphs(const QString &text);

    StrovaServer *strovaServer() const { return m_server; }
    // The post's time limit, so tests can check and fire it.
    QTimer *postTimer() const { return m_postTimer; }

Q_SIGNALS:
    void currentIndexChanged();
    void headNewsChanged();
    void headlinesStatusChanged();
    void refreshingChanged();
    void articleChanged();
    void articleStatusChanged();
    void commentsStatusChanged();
    void nicknameChanged();
    void draftChanged();
    void postStatusChanged();
    void canPostChanged();
    // Any text of a state, also when the language changes.
    void textsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadCategories();
    void loadHeadNews();
    void loadHeadlines(int typeId);
    void takeCategories(const QJsonValue &ms);
    void takeHeadNews(const QJsonValue &m);
    void takeHeadlines(const QJsonValue &ms);
    void takeArticle(const QJsonValue &m);
    void takeComments(const QJsonValue &ms);
    void postDone(int generation, bool taken);
    // Asks the service for the open article's comment count again.
    void reloadReviewCount();
    // An article's comment count as the service gave it last: every page's records of
    // that article (headlines, head news, open article) take it.
    static void announceReviewCount(int newsId, int count);
    void takeReviewCount(int newsId, int count);
    void updateRefreshing();
    void setHeadNews(const StrovaNewsPtr &news);
    void setArticle(const StrovaNewsPtr &news);
    void setHeadlinesStatus(Status status);
    void setArticleStatus(Status status);
    void setCommentsStatus(Status status);
    void setPostStatus(Status status);
    // Emits canPostChanged when the send button's state has changed.
    void checkCanPost();
    int currentTypeId() const;

    StrovaServer *m_server = nullptr;

    StrovaObjectList *m_categories = nullptr;
    int m_currentIndex = -1;
    StrovaNewsPtr m_headNews;
    StrovaObjectList *m_headlines = nullptr;
    Status m_headlinesStatus = Idle;
    bool m_refreshing = false;
    bool m_categoriesPending = false;
    bool m_headNewsPending = false;
    bool m_headlinesPending = false;

    int m_articleId = 0;
    StrovaNewsPtr m_article;
    Status m_articleStatus = Idle;
    StrovaObjectList *m_comments = nullptr;
    Status m_commentsStatus = Idle;

    QString m_nickname;
    QString m_draft;
    Status m_postStatus = Idle;
    bool m_canPost = false;
    QTimer *m_postTimer = nullptr;

    // Bumped by every request of a kind, so a reply overtaken by a newer one is dropped.
    int m_categoriesGeneration = 0;
    int m_headNewsGeneration = 0;
    int m_headlinesGeneration = 0;
    int m_articleGeneration = 0;
    int m_commentsGeneration = 0;
    int m_postGeneration = 0;
    int m_reviewCountGeneration = 0;
};
