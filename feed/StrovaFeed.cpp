#include "StrovaFeed.h"

// Placeholder until the service lands.
QString StrovaFeed::startEmbedded(QObject *) { return {}; }
