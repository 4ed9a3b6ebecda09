// The scores filter pop-up: OK stores the choices and hands them to the opener; Cancel
// and the league button forget what was not confirmed, before and after an OK; the
// league button opens the chooser.

#include "globe/StrovaModel.h"
#include "model/StrovaPopUpLogic.h"
#include "platform/StrovaPersistence.h"

#include <QSignalSpy>
#include <QtTest>

class TstStrovaPopUpLogic : public QObject
{
    Q_OBJECT

    StrovaModel *m_model = nullptr;

private Q_SLOTS:
    void init()
    {
        m_model = StrovaModel::createDetached(nullptr, this);
    }
    void cleanup()
    {
        delete m_model;
        m_model = nullptr;
    }

    // The initial choices match the initial stored filter, so OK without a change keeps it.
    void initialChoicesMatchInitialFilter()
    {
        StrovaPopUpLogic popUp;
        popUp.setModel(m_model);
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{0, 1}));
        QList<int> received;
        popUp.setSaveOkCallBack([&received](QList<int> arr) { received = arr; });
        popUp.okClick();
        QCOMPARE(received, (QList<int>{0, 1}));
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{0, 1}));
    }

    void cancelBeforeFirstOkKeepsStoredFilter()
    {
        StrovaPopUpLogic popUp;
        popUp.setModel(m_model);
        int calls = 0;
        popUp.setSaveOkCallBack([&calls](QList<int>) { ++calls; });
        QSignalSpy closed(&popUp, &StrovaPopUpLogic::closeRequested);

        popUp.setStateChoice(2);
        popUp.setFeaturedChoice(0);
        popUp.closePopup();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(calls, 0);
        QVERIFY(popUp.selectedArr().isEmpty());
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{0, 1}));

        // The league button before any OK leaves it alone too.
        int opened = 0;
        popUp.setGotoLeagueView([&opened] { ++opened; });
        popUp.gotoLeagueChoiseView();
        QCOMPARE(opened, 1);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{0, 1}));
    }

    void okHandsChoicesToOpenerAndCloses()
    {
        StrovaPopUpLogic popUp;
        popUp.setModel(m_model);
        QList<QList<int>> received;
        popUp.setSaveOkCallBack([&received](QList<int> arr) { received.append(arr); });
        QSignalSpy okSpy(&popUp, &StrovaPopUpLogic::saveOk);
        QSignalSpy closed(&popUp, &StrovaPopUpLogic::closeRequested);

        popUp.setStateChoice(1);
        popUp.setFeaturedChoice(0);
        popUp.okClick();
        QCOMPARE(received, (QList<QList<int>>{{1, 0}}));
        QCOMPARE(okSpy.count(), 1);
        QCOMPARE(okSpy.at(0).at(0).toList(), (QVariantList{1, 0}));
        QCOMPARE(popUp.selectedArr(), (QList<int>{1, 0}));
        QCOMPARE(closed.count(), 1);
        // OK stores what it confirmed.
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{1, 0}));
    }

    // After an OK, Cancel and the league button forget the choices shown since: the stored
    // filter stays as OK left it, and the choices show it again.
    void cancelAfterOkDiscards()
    {
        StrovaPopUpLogic popUp;
        popUp.setModel(m_model);
        int calls = 0;
        popUp.setSaveOkCallBack([&calls](QList<int>) { ++calls; });
        popUp.setStateChoice(1);
        popUp.okClick();
        QCOMPARE(calls, 1);
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{1, 1}));

        popUp.setStateChoice(3);
        popUp.setFeaturedChoice(0);
        popUp.closePopup();
        QCOMPARE(calls, 1);
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{1, 1}));
        QCOMPARE(popUp.stateChoice(), 1);
        QCOMPARE(popUp.featuredChoice(), 1);
        QCOMPARE(popUp.selectedArr(), (QList<int>{1, 1}));

        popUp.setStateChoice(2);
        popUp.gotoLeagueChoiseView();
        QCOMPARE(m_model->filterScoreArr_scoreView(), (QList<int>{1, 1}));
        QCOMPARE(popUp.stateChoice(), 1);
    }

    // Callbacks tied to a receiver that is gone are skipped; the pop-up still closes.
    void missingCallbacksAreSkipped()
    {
        StrovaPopUpLogic popUp;
        popUp.setModel(m_model);
        int calls = 0;
        {
            QObject receiver;
            popUp.setSaveOkCallBack(StrovaCallback<QList<int>>(&receiver, [&calls](QList<int>) { ++calls; }));
            popUp.setGotoLeagueView(StrovaCallback<>(&receiver, [&calls] { ++calls; }));
        }
        QSignalSpy closed(&popUp, &StrovaPopUpLogic::closeRequested);
        QSignalSpy leagueSpy(&popUp, &StrovaPopUpLogic::leagueViewRequested);
        popUp.gotoLeagueChoiseView();
        popUp.okClick();
        QCOMPARE(calls, 0);
        QCOMPARE(closed.count(), 2);
        QCOMPARE(leagueSpy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstStrovaPopUpLogic)
#include "tst_strovapopuplogic.moc"
