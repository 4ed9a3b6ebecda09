// A day of 1000 matches in 40 leagues on the live scores model: building it from three
// parts, filtering it, and merging an increment of 50 match objects (half of them goals).
// The names come from a scratch SQLite store, so no lookup leaves the machine.

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaFactory.h"
#include "globe/StrovaModel.h"
#include "model/ScoresViewModel.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int kMatches = 1000;
constexpr int kLeagues = 40;
constexpr int kTeams = 200;

QString row(int i)
{
    const int home = 1 + (i % (kTeams / 2));
    const int guest = 1 + kTeams / 2 + (i % (kTeams / 2));
    return QStringList{QString::number(i + 1), QString::number(guest), QString::number(home), QString::number(50000 + i),
                       QString::number(i % 3), QString::number(i % 2), "0", "0", "2026-03-05 19:30:00",
                       "2026-03-05 19:30:00", "0", "0", "0", "0", QString::number(i % 18), "",
                       QString::number(1 + i % kLeagues), QString::number(i % 4 == 0 ? 0 : 1)}
        .join(',');
}

} // namespace

class BenchScores : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<StrovaDAOImpl> m_dao;
    QList<QStringList> m_parts;

    std::unique_ptr<ScoresViewModel> loadedDay()
    {
        auto model = std::make_unique<ScoresViewModel>();
        for (int p = 0; p < m_parts.size(); ++p)
            model->handlePart(m_parts.at(p), p == m_parts.size() - 1);
        return model;
    }
    // 50 objects for shown matches; with `goals` every other one changes a score.
    QJsonValue increment(const ScoresViewModel &model, bool goals) const
    {
        QJsonArray array;
        const QList<LivesourcePtr> shown = model.shownRecords();
        const qsizetype step = shown.size() / 50;
        for (int k = 0; k < 50; ++k) {
            const LivesourcePtr &m = shown.at(k * step);
            const int extra = goals && k % 2 == 0 ? 1 : 0;
            array.append(QJsonObject{{"livesourceid", m->livesourceid()},
                                     {"hometeamsource", m->hometeamsource() + extra},
                                     {"guestteamsource", m->guestteamsource()},
                                     {"teamByHometeamid", m->teamByHometeamid()},
                                     {"teamByGuestteamid", m->teamByGuestteamid()},
                                     {"state", m->state()}});
        }
        return array;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_dao = std::make_unique<StrovaDAOImpl>(m_dir.filePath("names.db"));
        QVERIFY(m_dao->crateTables());
        QVariantList leagues;
        for (int l = 1; l <= kLeagues; ++l)
            leagues << QVariantMap{{"LEAGUEID", l}, {"NATIONALITYID", 1}, {"SHORTNAME", QStringLiteral("L%1").arg(l)},
                                   {"LANGUAGETYPEID", 1}};
        QVERIFY(m_dao->insertData_league(leagues)); // one transaction of its own
        {
            SQLite::Transaction transaction(*m_dao->database());
            for (int t = 1; t <= kTeams; ++t)
                QVERIFY(m_dao->insertData_team(StrovaFactory::createTeam_server({QString::number(t), QStringLiteral("Team %1").arg(t), "1"})));
            transaction.commit();
        }
        StrovaModel::getInstance()->setStrovaDao(m_dao.get());
        StrovaModel::getInstance()->setHasVoice(false);
        StrovaModel::getInstance()->setFilterScoreArr_scoreView({0, 1});
        QStringList all;
        for (int i = 0; i < kMatches; ++i)
            all << row(i);
        m_parts = {all.mid(0, 334), all.mid(334, 333), all.mid(667)};
        // Warm the store's memory caches, as a running day would have them.
        loadedDay();
    }
    void cleanupTestCase()
    {
        StrovaModel::getInstance()->setStrovaDao(nullptr);
    }

    void buildDayFromThreeParts()
    {
        QBENCHMARK {
            auto model = loadedDay();
            QCOMPARE(model->showLivescore_backup()->count(), kMatches);
        }
    }

    void filterDay()
    {
        auto model = loadedDay();
        QBENCHMARK {
            model->filtersShowLivescore({1, 0});
            model->filtersShowLivescore({0, 1});
        }
        QVERIFY(model->showLiveScores()->count() > 500);
    }

    void mergeIncrementOf50()
    {
        auto model = loadedDay();
        model->filtersShowLivescore({0, 0});
        const QJsonValue up = increment(*model, true);
        const QJsonValue back = increment(*model, false);
        bool flip = false;
        QBENCHMARK {
            model->refreshLiveScore(flip ? back : up);
            flip = !flip;
        }
        model->hideGoalPannel();
    }

    void mergeIncrementOf50WithoutGoals()
    {
        auto model = loadedDay();
        model->filtersShowLivescore({0, 0});
        const QJsonValue same = increment(*model, false);
        QBENCHMARK {
            model->refreshLiveScore(same);
        }
    }
};

QTEST_GUILESS_MAIN(BenchScores)
#include "bench_scoresviewmodel.moc"
