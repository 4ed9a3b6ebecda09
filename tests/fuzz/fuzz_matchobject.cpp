// Match objects (keyed JSON) as increments and stored favourites bring them: read into a
// record, shown, and kept as a favourite. What a favourite stores must come back the
// same when it is restored.

#include "FuzzSupport.h"

#include "globe/StrovaFactory.h"
#include "globe/UserLikeList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StrovaFuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(StrovaFuzz::bytes(data, size));
    QJsonArray objects;
    if (doc.isObject())
        objects.append(doc.object());
    else if (doc.isArray())
        objects = doc.array();
    {
        UserLikeList favourites;
        for (const QJsonValue &value : std::as_const(objects)) {
            // Values that are no object read as an empty one, as a stored favourite does.
            const LivesourcePtr match = StrovaFactory::createNewLiveScore(value.toObject().toVariantMap());
            StrovaFuzz::readRow(*match);
            match->setIsUserLike(false);
            favourites.toggleFollow(match.data());
        }
        const QVariantList stored = favourites.storedForm();
        UserLikeList restored;
        restored.restore(stored);
        if (!stored.isEmpty() && restored.storedForm() != stored)
            StrovaFuzz::fail("a restored favourite differs from the one stored");
    }
    StrovaFuzz::endInput();
    return 0;
}
