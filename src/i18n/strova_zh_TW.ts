<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
        <message id="General.NoNetwork">
        <source>Cannot reach the network. Please check your connection and try again.</source>
        <translation>網路連接失敗，請檢查網路後重試。</translation>
    </message>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>您正在使用行動網路，刷新比分會產生流量費用。</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>沒有可用的網路，請打開 WLAN 或行動網路。</translation>
    </message>
    <message id="General.HasUpdate">
        <source>Version ##version## is available. Download it now?</source>
        <translation>發現新版本 ##version##，是否現在下載？</translation>
    </message>
    <message id="General.State_0">
        <source>Not started</source>
        <translation>未開賽</translation>
    </message>
    <message id="General.State_1">
        <source>1st half</source>
        <translation>上半場</translation>
    </message>
    <message id="General.State_2">
        <source>Half-time</source>
        <translation>中場</translation>
    </message>
    <message id="General.State_3">
        <source>2nd half</source>
        <translation>下半場</translation>
    </message>
    <message id="General.State_4">
        <source>Full time</source>
        <translation>完場</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Statistics">
        <source>Statistics</source>
        <translation>技術統計</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Lineup">
        <source>Line-ups</source>
        <translation>陣容</translation>
    </message>
    <message id="Details.Title">
        <source>Match details</source>
        <translation>比賽詳情</translation>
    </message>
    <message id="Tab.Scores">
        <source>Scores</source>
        <translation>即時比分</translation>
    </message>
    <message id="Tab.Schedule">
        <source>Schedule</source>
        <translation>賽程</translation>
    </message>
    <message id="Tab.Favourites">
        <source>Favourites</source>
        <translation>關注</translation>
    </message>
    <message id="Tab.More">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="Filter.All">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="Filter.InPlay">
        <source>In play</source>
        <translation>進行中</translation>
    </message>
    <message id="Filter.Finished">
        <source>Finished</source>
        <translation>已完場</translation>
    </message>
    <message id="Filter.NotStarted">
        <source>Not started</source>
        <translation>未開賽</translation>
    </message>
    <message id="Filter.Featured">
        <source>Featured</source>
        <translation>精選賽事</translation>
    </message>
    <message id="Filter.AllMatches">
        <source>All matches</source>
        <translation>全部賽事</translation>
    </message>
    <message id="Scores.Filter">
        <source>Filter matches</source>
        <translation>篩選賽事</translation>
    </message>
    <message id="Filter.Leagues">
        <source>Leagues</source>
        <translation>賽事選擇</translation>
    </message>
    <message id="Button.OK">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="Button.Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="League.SelectAll">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="League.Invert">
        <source>Invert</source>
        <translation>反選</translation>
    </message>
    <message id="League.Search">
        <source>Search leagues</source>
        <translation>搜尋賽事</translation>
    </message>
    <message id="Scores.Refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="Scores.Loading">
        <source>Loading…</source>
        <translation>載入中…</translation>
    </message>
    <message id="Scores.NoFilterResult">
        <source>No matches fit this filter</source>
        <translation>沒有符合條件的比賽</translation>
    </message>
    <message id="More.Settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="More.Feedback">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="More.Exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="Settings.GoalSound">
        <source>Goal sound</source>
        <translation>進球聲音</translation>
    </message>
    <message id="Settings.BeginGameWarn">
        <source>Kick-off reminder</source>
        <translation>開賽提醒</translation>
    </message>
    <message id="Settings.RedYellowCardWarn">
        <source>Card reminder</source>
        <translation>紅黃牌提醒</translation>
    </message>
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>刷新頻率</translation>
    </message>
    <message id="Settings.Seconds">
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>清除資料</translation>
    </message>
    <message id="Language.zh_CN">
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message id="Language.zh_TW">
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message id="Language.en_US">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="Feedback.Send">
        <source>Send</source>
        <translation>提交</translation>
    </message>
    <message id="Feedback.Update">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="Feedback.CurrentVersion">
        <source>Current version</source>
        <translation>當前版本</translation>
    </message>
    <message id="Feedback.NewestVersion">
        <source>Newest version</source>
        <translation>最新版本</translation>
    </message>
    <message id="Favourites.Empty">
        <source>No followed matches yet</source>
        <translation>還沒有關注的比賽</translation>
    </message>
    <message id="Favourites.RemoveAll">
        <source>Unfollow all</source>
        <translation>全部取消關注</translation>
    </message>
    <message id="Schedule.Today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="Schedule.NoMatches">
        <source>No matches on this day</source>
        <translation>當天沒有比賽</translation>
    </message>
    <message id="Schedule.ChooseDay">
        <source>Choose a day</source>
        <translation>選擇日期</translation>
    </message>
    <message id="Schedule.Days">
        <source>Days</source>
        <translation>日期</translation>
    </message>
    <message id="Schedule.TodayScores">
        <source>Today's live scores</source>
        <translation>今天的即時比分</translation>
    </message>
    <message id="Schedule.ShowDay">
        <source>Show this day</source>
        <translation>查看這天</translation>
    </message>
    <message id="Schedule.Leagues">
        <source>Choose leagues</source>
        <translation>選擇聯賽</translation>
    </message>
    <message id="Schedule.PreviousDay">
        <source>Previous day</source>
        <translation>前一天</translation>
    </message>
    <message id="Schedule.NextDay">
        <source>Next day</source>
        <translation>後一天</translation>
    </message>
    <message id="Notify.Goal">
        <source>Goal for %1</source>
        <translation>%1 進球！</translation>
    </message>
    <message id="Notify.GoalUnnamed">
        <source>Goal</source>
        <translation>進球！</translation>
    </message>
    <message id="Notify.RedCard">
        <source>Red card for %1</source>
        <translation>%1 紅牌</translation>
    </message>
    <message id="Notify.RedCardUnnamed">
        <source>Red card</source>
        <translation>紅牌</translation>
    </message>
    <message id="Notify.Open">
        <source>Show the match</source>
        <translation>查看比賽</translation>
    </message>
    <message id="Scores.Follow">
        <source>Follow</source>
        <translation>關注</translation>
    </message>
    <message id="Scores.List">
        <source>Today&apos;s matches</source>
        <translation>今日比賽</translation>
    </message>
    <message id="League.ClearSearch">
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message id="Details.Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
