#pragma once
// The shared model of a test that builds no core of its own: the one handed to QML if the
// test (or a core it built) handed one over, else a bare model on the test's settings file
// (the tests point XDG_CONFIG_HOME at a folder of their own), handed over the way the
// program hands over its own, and deleted as the application object goes. Header-only: it
// needs the app core, which the feed's own tests do not link.

#include "globe/StrovaModel.h"

#include <QCoreApplication>
#include <QList>

namespace StrovaTestShared {

inline StrovaModel *model()
{
    if (StrovaModel *shared = StrovaModel::qmlInstance())
        return shared;
    // Every model built here stays until the application goes (a test may hold one it
    // was given earlier), then goes first thing, while the application is whole; with
    // them the records their lists let go, which no event loop runs to delete any more.
    static QList<StrovaModel *> built;
    if (built.isEmpty()) {
        qAddPostRoutine([] {
            qDeleteAll(built);
            built.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    StrovaModel *shared = StrovaModel::createDetached(nullptr);
    built.append(shared);
    StrovaModel::setInstance(shared);
    return shared;
}

// The record, finding its names through the model's store as the model's own lists do.
inline LivesourcePtr named(LivesourcePtr record, StrovaModel *shared = model())
{
    record->setNameSource(shared->nameSource());
    return record;
}

} // namespace StrovaTestShared
