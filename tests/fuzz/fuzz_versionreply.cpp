// The replies of the refresh tick: the live-feed version poll ({"fileid": N}) and the
// server time (milliseconds as digits), the latter read as every row's clock reads it.

#include "FuzzSupport.h"

#include "globe/StrovaFactory.h"
#include "globe/StrovaServer.h"
#include "model/LiveScoreRowClock.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StrovaFuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = StrovaFuzz::text(data, size);
    int version = 0;
    StrovaServer::readFileId(reply, &version);
    double serverTime = 0;
    if (StrovaServer::readServerTime(reply, &serverTime)) {
        if (!(serverTime >= 0))
            StrovaFuzz::fail("a server time below zero");
        static const LivesourcePtr matches[] = {
            StrovaFactory::createLiveScore(QStringLiteral("1,2,3,4,0,0,0,0,2024-06-10 19:30:00,,0,0,0,0,1,,5,1")
                                                   .split(QLatin1Char(','))),
            StrovaFactory::createLiveScore(QStringLiteral("1,2,3,4,0,0,0,0,2024-06-10 19:30:00,,0,0,0,0,3,"
                                                          "2024-06-10 20:32:00,5,1")
                                                   .split(QLatin1Char(','))),
            StrovaFactory::createLiveScore(QStringLiteral("1,2,3,4,0,0,0,0,1-1-1 00:00,,0,0,0,0,8,9999-12-31 23:59,5,1")
                                                   .split(QLatin1Char(','))),
        };
        for (const LivesourcePtr &match : matches)
            LiveScoreRowClock::timeTextFor(*match, serverTime);
    }
    StrovaFuzz::endInput();
    return 0;
}
