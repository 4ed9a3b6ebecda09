// Replies of 5000 records on the match details model: events, line-ups and statistics,
// each split into records and handled as a reply from the service would be.

#include "model/ScheduleDetailsModel.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaServer.h"

#include <QtTest>
#include <memory>

namespace {

// Also the count the events and line-ups tests expect back, so no generated record may be dropped
// by the model.
constexpr int kRecords = 5000;

// Minutes, kinds and sides cycle with i while the names stay distinct: record 9 is "9,1,1,Player
// 9,Other 9".
QString eventsReply()
{
    QStringList records;
    for (int i = 0; i < kRecords; ++i)
        records << QStringLiteral("%1,%2,%3,Player %4,Other %4").arg(i % 95).arg(i % 8).arg(i % 2).arg(i);
    return records.join('_');
}

// The third field is one of the two team ids given to the match in initTestCase. Record 7 is
// "Player 7,7,1002,4,0".
QString lineupsReply()
{
    QStringList records;
    for (int i = 0; i < kRecords; ++i)
        records << QStringLiteral("Player %1,%2,%3,%4,%5").arg(i).arg(i % 40).arg(i % 2 ? 1002 : 1001).arg(1 + i % 4).arg(i % 3 ? 0 : 1);
    return records.join('_');
}

QString statisticsReply()
{
    QStringList records;
    for (int i = 0; i < kRecords; ++i)
        records << QStringLiteral("12,8,5,3,2,1,6,4,11,13,1,0,0,0,2,3,4,1,3,3,0.55,0.45,14,9,80,60");
    return records.join('_') + QLatin1Char('_');
}

} // namespace

class BenchDetails : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScheduleDetailsModel> m_model;
    // The model is handed only the raw pointer, so this member keeps the match alive between the
    // tests.
    LivesourcePtr m_match;

private Q_SLOTS:
    void initTestCase()
    {
        m_model = std::make_unique<ScheduleDetailsModel>(nullptr, nullptr);
        m_match = StrovaFactory::createLiveScore({"1", "1002", "1001", "7", "0", "0", "0", "0", "", "", "0", "0", "0",
                                                  "0", "1", "", "10", "1"});
        // No service is set: the requests this starts go nowhere.
        m_model->setSelectedScheduled(m_match.data());
    }

    // The reply is built outside the measured block, but splitting it is part of the cost.
    // QBENCHMARK may repeat its body, so the final count holds only if each call replaces the
    // earlier events: appending would give 10000 after two passes.
    void eventsReplyOf5000()
    {
        const QString reply = eventsReply();
        QBENCHMARK {
            m_model->handleGameEvents(StrovaServer::splitRecords(reply));
        }
        QCOMPARE(m_model->homeTeamGameEvents()->count() + m_model->guestTeamGameEvents()->count(), kRecords);
    }

    void lineupsReplyOf5000()
    {
        const QString reply = lineupsReply();
        QBENCHMARK {
            m_model->handleLineups(StrovaServer::splitRecords(reply));
        }
        QCOMPARE(m_model->homeLineups()->count() + m_model->guesLineups()->count(), kRecords);
    }

    void statisticsReplyOf5000()
    {
        const QString reply = statisticsReply();
        QBENCHMARK {
            m_model->handleStatistics(StrovaServer::splitRecords(reply));
        }
        // The list has 12 entries however many records the reply holds.
        QCOMPARE(m_model->homeStatistics().size(), 12);
    }
};

QTEST_GUILESS_MAIN(BenchDetails)
#include "bench_scheduledetailsmodel.moc"
