#pragma once
// strova-feed: the stand-in match data service, as a library.

#include <QObject>
#include <QString>

class StrovaFeed : public QObject
{
    Q_OBJECT

public:
    // Starts a feed in-process on 127.0.0.1 with an ephemeral port (the app's default
    // service) and returns its base URL ending in "/"; empty when it could not start.
    static QString startEmbedded(QObject *parent);
};
