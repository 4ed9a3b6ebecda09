#include "UserLikeList.h"

// Placeholder until the favourites land.
UserLikeList::UserLikeList(QObject *parent) : StrovaObjectList(parent) {}
void UserLikeList::restore(const QVariant &) {}
QVariantList UserLikeList::storedForm() const { return {}; }
void UserLikeList::replaceLiveScoreForUserLike(const LivesourcePtr &) {}
void UserLikeList::toggleFollow(Livesource *) {}
void UserLikeList::removeAll() {}
