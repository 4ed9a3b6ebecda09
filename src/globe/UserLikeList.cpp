#include "globe/UserLikeList.h"

#include "globe/StrovaFactory.h"

#include <QJsonArray>
#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A date as it is kept in the store: a date value, or nothing for an unknown time.
QVariant storedDate(const QDateTime &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

bool sameMatch(const Livesource &favourite, const Livesource &record)
{
    // Records built from a schedule row carry no live id: they are matched by schedule,
    // when they name one (a schedule id of 0 is none).
    if (record.livesourceid() != -1)
        return favourite.livesourceid() == record.livesourceid();
    return record.scheduleid() != 0 && favourite.scheduleid() == record.scheduleid();
}

// A date of a match object in JSON: its calendar fields as the service writes them.
QJsonValue jsonDate(const QDateTime &date)
{
    if (!date.isValid())
        return QJsonValue::Null;
    // Milliseconds are written only when they are not zero: 20:45:00.250 keeps its ".250", while
    // 20:45:00.000 ends at the seconds. No time zone is written.
    return date.toString(date.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The match objects that can still be read in a JSON text that does not parse as a whole
// (a file cut off part way): each object of the list on its own.
QVariantList salvagedObjects(const QString &text)
{
    QVariantList objects;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{')) {
            if (depth++ == 0)
                start = i;
        } else if (c == QLatin1Char('}') && depth > 0 && --depth == 0) {
            const QJsonDocument doc = QJsonDocument::fromJson(text.mid(start, i - start + 1).toUtf8());
            if (doc.isObject())
                objects.append(doc.object().toVariantMap());
        }
    }
    return objects;
}

// The match objects of a stored form: a list (older files) or its JSON text. *whole is
// false when part of it could not be read.
QVariantList storedObjects(const QVariant &stored, bool *whole)
{
    *whole = true;
    if (!stored.isValid())
        return {};
    QVariantList objects;
    if (stored.typeId() == QMetaType::QVariantList) {
        for (const QVariant &element : stored.toList()) {
            if (element.typeId() == QMetaType::QVariantMap)
                objects.append(element);
            else
                *whole = false;
        }
        return objects;
    }
    if (stored.typeId() != QMetaType::QString) {
        *whole = false;
        return {};
    }
    const QString text = stored.toString();
    if (text.trimmed().isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        *whole = false;
        // Only a list cut off or damaged part way has objects of its own to keep.
        return text.trimmed().startsWith(QLatin1Char('[')) ? salvagedObjects(text) : QVariantList();
    }
    for (const QJsonValue &element : doc.array()) {
        if (element.isObject())
            objects.append(element.toObject().toVariantMap());
        else
            *whole = false;
    }
    return objects;
}

} // namespace

UserLikeList::UserLikeList(QObject *parent) : StrovaObjectList(parent) {}

bool UserLikeList::restore(const QVariant &stored)
{
    bool whole = true;
    const QVariantList elements = storedObjects(stored, &whole);
    if (elements.isEmpty())
        return whole;
    QList<Ptr> records;
    records.reserve(elements.size());
    for (const QVariant &element : elements) {
        const LivesourcePtr record = StrovaFactory::createNewLiveScore(element.toMap());
        record->setNameSource(m_names);
        // A match stored twice is one favourite.
        const bool known = std::any_of(records.cbegin(), records.cend(), [&record](const Ptr &kept) {
            return sameMatch(*qobject_cast<Livesource *>(kept.data()), *record);
        });
        if (!known)
            records.append(record);
    }
    reset(records);
    return whole;
}

QVariantList UserLikeList::storedForm() const
{
    QVariantList out;
    out.reserve(count());
    for (const LivesourcePtr &r : records()) {
        if (!r)
            continue;
        QVariantMap o;
        o.insert(QStringLiteral("livesourceid"), r->livesourceid());
        o.insert(QStringLiteral("teamByGuestteamid"), r->teamByGuestteamid());
        o.insert(QStringLiteral("teamByHometeamid"), r->teamByHometeamid());
        o.insert(QStringLiteral("scheduleid"), r->scheduleid());
        o.insert(QStringLiteral("hometeamsource"), r->hometeamsource());
        o.insert(QStringLiteral("guestteamsource"), r->guestteamsource());
        o.insert(QStringLiteral("awayhalfmatchsource"), r->awayhalfmatchsource());
        o.insert(QStringLiteral("homehalfmatchsource"), r->homehalfmatchsource());
        // An unknown time goes in as an invalid value, which storedText() relies on to write null.
        o.insert(QStringLiteral("factstarttime"), storedDate(r->factstarttime()));
        o.insert(QStringLiteral("predictstarttime"), storedDate(r->predictstarttime()));
        o.insert(QStringLiteral("awayredcardnum"), r->awayredcardnum());
        o.insert(QStringLiteral("homeredcardnum"), r->homeredcardnum());
        o.insert(QStringLiteral("awayyellowcardnum"), r->awayyellowcardnum());
        o.insert(QStringLiteral("homeyellowcardnum"), r->homeyellowcardnum());
        o.insert(QStringLiteral("state"), r->state());
        o.insert(QStringLiteral("halfstarttime"), storedDate(r->halfstarttime()));
        o.insert(QStringLiteral("leagueid"), r->leagueid());
        o.insert(QStringLiteral("isgrounder"), r->isgrounder() ? 1 : 0);
        o.insert(QStringLiteral("isUserLike"), r->isUserLike());
        o.insert(QStringLiteral("dateString"), r->dateString());
        out.append(o);
    }
    return out;
}

QString UserLikeList::storedText() const
{
    QJsonArray objects;
    for (const QVariant &element : storedForm()) {
        const QVariantMap fields = element.toMap();
        QJsonObject object;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            // Invalid values take the date branch too: they convert to an invalid date, which
            // jsonDate() writes as null. Dates must not reach fromVariant(), which would write
            // them in ISO form with a "T".
            if (it.value().typeId() == QMetaType::QDateTime || !it.value().isValid())
                object.insert(it.key(), jsonDate(it.value().toDateTime()));
            else
                object.insert(it.key(), QJsonValue::fromVariant(it.value()));
        }
        objects.append(object);
    }
    return QString::fromUtf8(QJsonDocument(objects).toJson(QJsonDocument::Compact));
}

void UserLikeList::replaceLiveScoreForUserLike(const LivesourcePtr &record)
{
    if (!record)
        return;
    const QList<Ptr> &all = items();
    for (int i = 0; i < all.size(); ++i) {
        auto *favourite = qobject_cast<Livesource *>(all.at(i).data());
        if (!favourite || !sameMatch(*favourite, *record))
            continue;
        // The flag is read before removeAt(), which may release the favourite.
        record->setIsUserLike(favourite->isUserLike());
        removeAt(i);
        // The new record goes to the end of the list, not to the old position. Only the first
        // match is replaced, and the loop must stop here because the list has changed under it.
        append(record);
        emit changed();
        return;
    }
}

void UserLikeList::toggleFollow(Livesource *record)
{
    if (!record)
        return;
    if (!record->isUserLike()) {
        // The very object the row shows, so both lists see every later change.
        const LivesourcePtr shared = record->sharedFromThis();
        if (!shared)
            return;
        record->setIsUserLike(true);
        // The favourites of the same match give their place to the row's record: the list
        // never holds a match twice (a schedule's record stands for every live record of it).
        for (int i = count() - 1; i >= 0; --i) {
            auto *favourite = qobject_cast<Livesource *>(at(i).data());
            if (favourite && favourite != record && sameMatch(*favourite, *record))
                removeAt(i);
        }
        append(shared);
        emit changed();
        return;
    }
    record->setIsUserLike(false);
    if (removeOne(record)) {
        emit changed();
        return;
    }
    // A row that shows a favourite's match through a record of its own (a schedule day
    // marks its followed matches from the favourites): unfollowing it drops those favourites.
    bool removed = false;
    for (int i = count() - 1; i >= 0; --i) {
        auto *favourite = qobject_cast<Livesource *>(at(i).data());
        if (!favourite || !sameMatch(*favourite, *record))
            continue;
        favourite->setIsUserLike(false);
        removeAt(i);
        removed = true;
    }
    if (removed)
        emit changed();
}

void UserLikeList::removeAll()
{
    if (count() == 0)
        return;
    // Flags are cleared while the records can still be reached through the list; other holders of
    // the same objects would otherwise still see them as followed.
    for (const LivesourcePtr &r : records()) {
        if (r)
            r->setIsUserLike(false);
    }
    clear();
    emit changed();
}
