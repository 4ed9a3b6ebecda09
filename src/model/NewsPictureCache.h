#pragma once
// The pictures of Strova's news, fetched over the shared network access and kept for the
// run: decoded once, bounded in bytes and in size, requests for one address merged. A
// picture the service answered it does not have (not found, not a picture, too large) is
// not asked for again for a while, whatever size a view asks it at.

#include "platform/StrovaCallback.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class NewsPictureCache : public QObject
{
    Q_OBJECT

public:
    // A picture's reply may not be larger than this, nor its picture wider or higher.
    static constexpr qint64 MAX_PICTURE_BYTES = 2 * 1024 * 1024;
    static constexpr int MAX_PICTURE_SIDE = 4096;
    static constexpr int TRANSFER_TIMEOUT_MS = 15000;
    // Decoded pictures kept for the run, in KiB; the least recently used go first.
    static constexpr int CACHE_LIMIT_KB = 48 * 1024;
    // How long a picture the service does not have is taken as missing without asking.
    static constexpr qint64 MISSING_KEPT_MS = 5 * 60 * 1000;
    // At most this many missing pictures past their while are forgotten at each picture
    // asked for or taken as missing, so none stays for the run and no call does much.
    static constexpr int MISSING_FORGOTTEN_PER_CALL = 4;

    // Hands on the picture, or a null image when it cannot be had.
    using Done = StrovaCallback<const QImage &>;

    explicit NewsPictureCache(QNetworkAccessManager *network, QObject *parent = nullptr);
    ~NewsPictureCache() override;

    // The picture at an http(s) address: from the cache, or fetched once for all who ask
    // while it is on its way. done always runs later, never inside this call. Redirects
    // are not followed, so a picture is only ever read from the address given.
    void fetch(const QUrl &url, Done done);

    bool contains(const QUrl &url) const { return m_pictures.contains(key(url)); }
    // Forgets every picture kept and every one taken as missing, as at the start of the
    // run (requests on their way still deliver).
    void clear();
    int fetching() const { return int(m_waiting.size()); }
    // How many pictures are taken as missing now (past their while or not).
    int missingKept() const { return int(m_missing.size()); }
    // Monotonic milliseconds, which age the missing pictures; tests set their own clock.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    static QString key(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }
    void finished(QNetworkReply *reply, const QString &key);
    void deliver(const QString &key, const QImage &picture);
    // A picture of the allowed size from the bytes, or a null image.
    static QImage decode(const QByteArray &bytes);
    qint64 now() const;
    // Forgets the oldest missing pictures whose while is over (a few a call).
    void forgetExpiredMissing();

    QNetworkAccessManager *m_network = nullptr;
    QCache<QString, QImage> m_pictures;
    QHash<QString, QList<Done>> m_waiting;
    QList<QNetworkReply *> m_replies;
    // Address -> when the service answered that it has no such picture.
    QHash<QString, qint64> m_missing;
    // The same in the order they were taken as missing, oldest first; an address taken
    // as missing again is in it twice, and only its latest entry counts.
    struct MissingSince
    {
        QString key;
        qint64 since;
    };
    QList<MissingSince> m_missingOrder;
    Clock m_clock;
};
