#include "model/NewsViewModel.h"

#include "globe/StrovaConstant.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "model/NewsPictureProvider.h"
#include "vo/Comment.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

namespace {

// A service time in the device's time, written as every date of Strova in the current
// language ("Wed 4 Mar 2026 22:05", "2026年3月4日 星期三 22:05").
QString deviceTime(const QDateTime &serviceTime)
{
    if (!serviceTime.isValid())
        return {};
    return StrovaConstant::formatDayAndTime(StrovaConstant::getDateForLocal(serviceTime));
}

// The objects of a member that should be an array; anything else holds none.
QList<QJsonObject> objectsOf(const QJsonValue &member)
{
    QList<QJsonObject> out;
    if (!member.isArray())
        return out;
    const QJsonArray array = member.toArray();
    out.reserve(array.size());
    for (const QJsonValue &v : array)
        if (v.isObject())
            out.append(v.toObject());
    return out;
}

// Every news page alive, so that a comment count one page learns reaches the others'
// records of the same article (a headline on the list behind an article page).
QList<NewsViewModel *> &livePages()
{
    static QList<NewsViewModel *> pages;
    return pages;
}

} // namespace

NewsViewModel::NewsViewModel(QObject *parent) : NewsViewModel(nullptr, parent)
{
}

void NewsViewModel::classBegin()
{
    if (!m_server)
        m_server = StrovaModel::of(this)->strovaServer()->sibling(this);
}

NewsViewModel::NewsViewModel(StrovaServer *server, QObject *parent)
    : QObject(parent),
      m_server(server),
      m_categories(new StrovaObjectList(this)),
      m_headlines(new StrovaObjectList(this)),
      m_comments(new StrovaObjectList(this)),
      m_postTimer(new QTimer(this))
{
    m_postTimer->setSingleShot(true);
    m_postTimer->setInterval(POST_TIMEOUT_MS);
    connect(m_postTimer, &QTimer::timeout, this, [this] {
        // The late answer of this post, if any, is dropped: the user has heard it failed.
        ++m_postGeneration;
        setPostStatus(Failed);
    });
    connect(m_headlines, &StrovaObjectList::countChanged, this, &NewsViewModel::textsChanged);
    connect(m_comments, &StrovaObjectList::countChanged, this, &NewsViewModel::textsChanged);
    // The texts of the states follow a switch of the language.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
    livePages().append(this);
}

NewsViewModel::~NewsViewModel()
{
    livePages().removeOne(this);
}

bool NewsViewModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit textsChanged();
    return QObject::eventFilter(watched, event);
}

// ---- headlines page ----

int NewsViewModel::currentTypeId() const
{
    const auto type = m_categories->at(m_currentIndex).objectCast<NewsType>();
    return type ? type->id() : -1;
}

void NewsViewModel::setCurrentIndex(int index)
{
    if (index == m_currentIndex || index < -1 || index >= m_categories->count())
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
    m_headlines->clear();
    if (index < 0) {
        setHeadlinesStatus(Idle);
        return;
    }
    loadHeadlines(currentTypeId());
}

QString NewsViewModel::headlinesMessage() const
{
    switch (m_headlinesStatus) {
    case Loading:
        //% "Loading news…"
        return m_headlines->count() ? QString() : qtTrId("News.Loading");
    case Empty:
        //% "No news here yet."
        return qtTrId("News.Empty");
    case Failed:
        //% "The news could not be loaded. Pull down to try again."
        return qtTrId("News.Failed");
    default:
        return {};
    }
}

void NewsViewModel::refresh()
{
    loadCategories();
    loadHeadNews();
    if (m_currentIndex >= 0)
        loadHeadlines(currentTypeId());
    else if (m_categories->count() == 0)
        setHeadlinesStatus(Loading);
}

void NewsViewModel::loadCategories()
{
    const int generation = ++m_categoriesGeneration;
    m_categoriesPending = true;
    updateRefreshing();
    m_server->downloadNewsTypes({this, [this, generation](const QJsonValue &ms) {
                                     if (generation != m_categoriesGeneration)
                                         return;
                                     m_categoriesPending = false;
                                     takeCategories(ms);
                                     updateRefreshing();
                                 }},
                                {this, [this, generation] {
                                     if (generation != m_categoriesGeneration)
                                         return;
                                     m_categoriesPending = false;
                                     // Without categories there is nothing to show; with the
                                     // earlier ones, their headlines speak for themselves.
                                     if (m_categories->count() == 0)
                                         setHeadlinesStatus(Failed);
                                     updateRefreshing();
                                 }});
}

void NewsViewModel::takeCategories(const QJsonValue &ms)
{
    const int chosenId = m_currentIndex >= 0 ? currentTypeId() : -1;
    QList<StrovaObjectList::Ptr> types;
    int index = -1;
    for (const QJsonObject &o : objectsOf(ms)) {
        const NewsTypePtr type = StrovaFactory::createNewsType(o);
        if (index < 0 && m_currentIndex >= 0 && type->id() == chosenId)
            index = int(types.size());
        types.append(type);
    }
    m_categories->reset(types);
    if (types.isEmpty()) {
        if (m_currentIndex != -1) {
            m_currentIndex = -1;
            emit currentIndexChanged();
        }
        m_headlines->clear();
        ++m_headlinesGeneration;
        m_headlinesPending = false;
        setHeadlinesStatus(Empty);
        return;
    }
    const bool sameCategory = index >= 0;
    const int newIndex = sameCategory ? index : 0;
    if (m_currentIndex != newIndex) {
        m_currentIndex = newIndex;
        emit currentIndexChanged();
    }
    // The chosen category is still there: its headlines are already being fetched.
    if (sameCategory)
        return;
    m_headlines->clear();
    loadHeadlines(currentTypeId());
}

void NewsViewModel::loadHeadNews()
{
    const int generation = ++m_headNewsGeneration;
    m_server->downloadHeadNews({this, [this, generation](const QJsonValue &m) {
        if (generation == m_headNewsGeneration)
            takeHeadNews(m);
    }});
}

void NewsViewModel::takeHeadNews(const QJsonValue &m)
{
    // One news object, or an array of them of which the first is shown.
    QJsonObject object;
    if (m.isObject()) {
        object = m.toObject();
    } else {
        const QList<QJsonObject> objects = objectsOf(m);
        if (objects.isEmpty()) {
            setHeadNews({});
            return;
        }
        object = objects.constFirst();
    }
    setHeadNews(StrovaFactory::createStrovaNews(object));
}

void NewsViewModel::setHeadNews(const StrovaNewsPtr &news)
{
    if (m_headNews == news)
        return;
    m_headNews = news;
    emit headNewsChanged();
}

void NewsViewModel::loadHeadlines(int typeId)
{
    const int generation = ++m_headlinesGeneration;
    m_headlinesPending = true;
    setHeadlinesStatus(Loading);
    updateRefreshing();
    m_server->downlaodNewsTitle(typeId,
                                {this, [this, generation](const QJsonValue &ms) {
                                     if (generation != m_headlinesGeneration)
                                         return;
                                     m_headlinesPending = false;
                                     takeHeadlines(ms);
                                     updateRefreshing();
                                 }},
                                {this, [this, generation] {
                                     if (generation != m_headlinesGeneration)
                                         return;
                                     m_headlinesPending = false;
                                     setHeadlinesStatus(Failed);
                                     updateRefreshing();
                                 }});
}

void NewsViewModel::takeHeadlines(const QJsonValue &ms)
{
    QList<StrovaObjectList::Ptr> news;
    for (const QJsonObject &o : objectsOf(ms))
        news.append(StrovaFactory::createStrovaNews(o));
    m_headlines->reset(news);
    setHeadlinesStatus(news.isEmpty() ? Empty : Ready);
}

void NewsViewModel::setHeadlinesStatus(Status status)
{
    if (m_headlinesStatus == status)
        return;
    m_headlinesStatus = status;
    emit headlinesStatusChanged();
    emit textsChanged();
}

void NewsViewModel::updateRefreshing()
{
    const bool refreshing = m_categoriesPending || m_headlinesPending;
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

// ---- article page ----

void NewsViewModel::openArticle(int newsId)
{
    if (m_articleStatus == Idle || newsId != m_articleId) {
        m_articleId = newsId;
        setArticle({});
        m_comments->clear();
        setPostStatus(Idle);
    }
    const int generation = ++m_articleGeneration;
    setArticleStatus(Loading);
    m_server->downloadNewsinfo(newsId,
                               {this, [this, generation](const QJsonValue &m) {
                                    if (generation == m_articleGeneration)
                                        takeArticle(m);
                                }},
                               {this, [this, generation] {
                                    if (generation == m_articleGeneration)
                                        setArticleStatus(Failed);
                                }});
    reloadComments();
}

void NewsViewModel::takeArticle(const QJsonValue &m)
{
    if (!m.isObject()) {
        setArticle({});
        setArticleStatus(Empty);
        return;
    }
    const StrovaNewsPtr news = StrovaFactory::createStrovaNews(m.toObject());
    setArticle(news);
    setArticleStatus(Ready);
    // The article's count is the newest the service gave: the list behind follows.
    announceReviewCount(news->id(), news->reviewCount());
}

void NewsViewModel::reloadReviewCount()
{
    const int articleId = m_articleId;
    const int generation = ++m_reviewCountGeneration;
    m_server->downloadNewsinfo(articleId, {this, [articleId, generation, this](const QJsonValue &m) {
                                               if (generation != m_reviewCountGeneration || !m.isObject())
                                                   return;
                                               const StrovaNewsPtr news = StrovaFactory::createStrovaNews(m.toObject());
                                               if (news->id() == articleId)
                                                   announceReviewCount(articleId, news->reviewCount());
                                           }});
}

void NewsViewModel::announceReviewCount(int newsId, int count)
{
    if (newsId <= 0)
        return;
    // A copy: a page may go while the others hear it.
    const QList<NewsViewModel *> pages = livePages();
    for (NewsViewModel *page : pages)
        page->takeReviewCount(newsId, count);
}

void NewsViewModel::takeReviewCount(int newsId, int count)
{
    auto take = [newsId, count](StrovaNews *news) {
        if (news && news->id() == newsId)
            news->setReviewCount(count);
    };
    take(m_headNews.data());
    take(m_article.data());
    for (int i = 0; i < m_headlines->count(); ++i)
        take(m_headlines->at(i).objectCast<StrovaNews>().data());
}

void NewsViewModel::setArticle(const StrovaNewsPtr &news)
{
    if (m_article == news)
        return;
    if (m_article)
        disconnect(m_article.data(), nullptr, this, nullptr);
    m_article = news;
    if (m_article) {
        // The derived texts of the page follow the record.
        for (auto signal : {&StrovaNews::contentChanged, &StrovaNews::updateDateChanged, &StrovaNews::picURLChanged,
                            &StrovaNews::canDiscussChanged})
            connect(m_article.data(), signal, this, &NewsViewModel::articleChanged);
        connect(m_article.data(), &StrovaNews::canDiscussChanged, this, &NewsViewModel::checkCanPost);
    }
    emit articleChanged();
    emit textsChanged();
    checkCanPost();
}

QString NewsViewModel::articleMessage() const
{
    switch (m_articleStatus) {
    case Loading:
        //% "Loading the article…"
        return m_article ? QString() : qtTrId("News.ArticleLoading");
    case Empty:
        //% "This article is no longer available."
        return qtTrId("News.ArticleGone");
    case Failed:
        //% "The article could not be loaded."
        return qtTrId("News.ArticleFailed");
    default:
        return {};
    }
}

QStringList NewsViewModel::paragraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
    QStringList out;
    for (const QString &line : text.split(lineBreak)) {
        const QString paragraph = line.trimmed();
        if (!paragraph.isEmpty())
            out.append(paragraph);
    }
    return out;
}

QStringList NewsViewModel::articleParagraphs() const
{
    return m_article ? paragraphs(m_article->content()) : QStringList();
}

QString NewsViewModel::articleTime() const
{
    return m_article ? deviceTime(m_article->updateDate()) : QString();
}

QString NewsViewModel::articlePicture() const
{
    return m_article ? pictureSource(m_article->picURL()) : QString();
}

bool NewsViewModel::takesComments() const
{
    return m_article && m_article->canDiscuss() != 0;
}

void NewsViewModel::setArticleStatus(Status status)
{
    if (m_articleStatus == status)
        return;
    m_articleStatus = status;
    emit articleStatusChanged();
    emit textsChanged();
    checkCanPost();
}

void NewsViewModel::reloadComments()
{
    if (m_articleStatus == Idle)
        return;
    const int generation = ++m_commentsGeneration;
    setCommentsStatus(Loading);
    m_server->downlaodNewsComments(m_articleId,
                                   {this, [this, generation](const QJsonValue &ms) {
                                        if (generation == m_commentsGeneration)
                                            takeComments(ms);
                                    }},
                                   {this, [this, generation] {
                                        if (generation == m_commentsGeneration)
                                            setCommentsStatus(Failed);
                                    }});
}

void NewsViewModel::takeComments(const QJsonValue &ms)
{
    QList<StrovaObjectList::Ptr> comments;
    for (const QJsonObject &o : objectsOf(ms))
        comments.append(StrovaFactory::crateComment(o));
    m_comments->reset(comments);
    setCommentsStatus(comments.isEmpty() ? Empty : Ready);
}

QString NewsViewModel::commentsMessage() const
{
    switch (m_commentsStatus) {
    case Loading:
        //% "Loading comments…"
        return m_comments->count() ? QString() : qtTrId("News.CommentsLoading");
    case Empty:
        //% "No comments yet."
        return qtTrId("News.NoComments");
    case Failed:
        //% "The comments could not be loaded."
        return qtTrId("News.CommentsFailed");
    default:
        return {};
    }
}

void NewsViewModel::setCommentsStatus(Status status)
{
    if (m_commentsStatus == status)
        return;
    m_commentsStatus = status;
    emit commentsStatusChanged();
    emit textsChanged();
}

// ---- comment form ----

void NewsViewModel::setNickname(const QString &nickname)
{
    if (m_nickname == nickname)
        return;
    m_nickname = nickname;
    emit nicknameChanged();
    checkCanPost();
}

void NewsViewModel::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    emit draftChanged();
    checkCanPost();
}

bool NewsViewModel::canPost() const
{
    const QString text = m_draft.trimmed();
    return m_articleStatus == Ready && takesComments() && m_postStatus != Loading && !text.isEmpty()
            && text.size() <= MAX_COMMENT_LENGTH && m_nickname.trimmed().size() <= MAX_NICKNAME_LENGTH;
}

void NewsViewModel::checkCanPost()
{
    const bool can = canPost();
    if (m_canPost == can)
        return;
    m_canPost = can;
    emit canPostChanged();
}

void NewsViewModel::postComment()
{
    if (!canPost())
        return;
    Comment comment;
    comment.setNewsinfoid(m_articleId);
    const QString nickname = m_nickname.trimmed();
    //% "Strova fan"
    comment.setPetname(nickname.isEmpty() ? qtTrId("News.Anonymous") : nickname);
    comment.setContent(m_draft.trimmed());
    const int generation = ++m_postGeneration;
    setPostStatus(Loading);
    m_postTimer->start();
    m_server->commitComment(comment, {this, [this, generation](bool taken) { postDone(generation, taken); }});
}

void NewsViewModel::postDone(int generation, bool taken)
{
    if (generation != m_postGeneration)
        return;
    m_postTimer->stop();
    if (!taken) {
        setPostStatus(Failed);
        return;
    }
    setDraft(QString());
    setPostStatus(Ready);
    reloadComments();
    reloadReviewCount();
}

QString NewsViewModel::postMessage() const
{
    switch (m_postStatus) {
    case Loading:
        //% "Sending your comment…"
        return qtTrId("News.Posting");
    case Ready:
        //% "Your comment was sent."
        return qtTrId("News.Posted");
    case Failed:
        //% "Your comment could not be sent. Please try again."
        return qtTrId("News.PostFailed");
    default:
        return {};
    }
}

void NewsViewModel::setPostStatus(Status status)
{
    if (m_postStatus == status)
        return;
    m_postStatus = status;
    emit postStatusChanged();
    emit textsChanged();
    checkCanPost();
}

// ---- shared ----

QString NewsViewModel::pictureSource(const QString &address) const
{
    return NewsPictureProvider::imageSource(m_server->baseUrl(), address);
}

QString NewsViewModel::timeText(QObject *record) const
{
    if (const auto *news = qobject_cast<StrovaNews *>(record))
        return deviceTime(news->updateDate());
    if (const auto *comment = qobject_cast<Comment *>(record))
        return deviceTime(comment->reviewDate());
    return {};
}
