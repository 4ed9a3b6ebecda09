#pragma once
// The user's followed matches: one ordered list of shared match records for the whole
// run, its stored form, the merge of freshly downloaded records and the follow toggle.

#include "StrovaObjectList.h"
#include "Livesource.h"

#include <QVariant>

class UserLikeList : public StrovaObjectList
{
    Q_OBJECT

public:
    explicit UserLikeList(QObject *parent = nullptr);

    QList<LivesourcePtr> records() const { return itemsAs<Livesource>(); }

    // Rebuilds the list from its stored form (a list of match objects); anything that
    // is not a non-empty list leaves it empty.
    void restore(const QVariant &stored);
    // The stored form: one key/value map per favourite, keyed by the record's field names,
    // dates as date values.
    QVariantList storedForm() const;

    // A fresh record of a followed match takes the favourite's place (moved to the end).
    void replaceLiveScoreForUserLike(const LivesourcePtr &record);
    // Flips the record's follow mark and appends or removes that very record. A followed
    // record that is not in the list itself takes the favourites of the same match with it.
    void toggleFollow(Livesource *record);
    // Unfollows and removes every favourite.
    void removeAll();

Q_SIGNALS:
    // The list's content changed in a way that must reach the store.
    void changed();
};
