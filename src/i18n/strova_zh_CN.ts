<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
        <message id="General.NoNetwork">
        <source>Cannot reach the network. Please check your connection and try again.</source>
        <translation>网络连接失败，请检查网络后重试。</translation>
    </message>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>您正在使用移动网络，刷新比分会产生流量费用。</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>没有可用的网络，请打开 WLAN 或移动网络。</translation>
    </message>
    <message id="General.HasUpdate">
        <source>Version ##version## is available. Download it now?</source>
        <translation>发现新版本 ##version##，是否现在下载？</translation>
    </message>
    <message id="General.State_0">
        <source>Not started</source>
        <translation>未开赛</translation>
    </message>
    <message id="General.State_1">
        <source>1st half</source>
        <translation>上半场</translation>
    </message>
    <message id="General.State_2">
        <source>Half-time</source>
        <translation>中场</translation>
    </message>
    <message id="General.State_3">
        <source>2nd half</source>
        <translation>下半场</translation>
    </message>
    <message id="General.State_4">
        <source>Full time</source>
        <translation>完场</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Statistics">
        <source>Statistics</source>
        <translation>技术统计</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Lineup">
        <source>Line-ups</source>
        <translation>阵容</translation>
    </message>
    <message id="Details.Title">
        <source>Match details</source>
        <translation>比赛详情</translation>
    </message>
    <message id="Tab.Scores">
        <source>Scores</source>
        <translation>即时比分</translation>
    </message>
    <message id="Tab.Schedule">
        <source>Schedule</source>
        <translation>赛程</translation>
    </message>
    <message id="Tab.Favourites">
        <source>Favourites</source>
        <translation>关注</translation>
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
        <translation>进行中</translation>
    </message>
    <message id="Filter.Finished">
        <source>Finished</source>
        <translation>已完场</translation>
    </message>
    <message id="Filter.NotStarted">
        <source>Not started</source>
        <translation>未开赛</translation>
    </message>
    <message id="Filter.Featured">
        <source>Featured</source>
        <translation>精选赛事</translation>
    </message>
    <message id="Filter.AllMatches">
        <source>All matches</source>
        <translation>全部赛事</translation>
    </message>
    <message id="Scores.Filter">
        <source>Filter matches</source>
        <translation>筛选比赛</translation>
    </message>
    <message id="Filter.Leagues">
        <source>Leagues</source>
        <translation>赛事选择</translation>
    </message>
    <message id="Button.OK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="Button.Cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="League.SelectAll">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="League.Invert">
        <source>Invert</source>
        <translation>反选</translation>
    </message>
    <message id="League.Search">
        <source>Search leagues</source>
        <translation>搜索赛事</translation>
    </message>
    <message id="Scores.Refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="Scores.Loading">
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message id="Scores.NoFilterResult">
        <source>No matches fit this filter</source>
        <translation>没有筛选结果</translation>
    </message>
    <message id="More.Settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="More.Feedback">
        <source>Feedback</source>
        <translation>意见反馈</translation>
    </message>
    <message id="More.Exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="Settings.GoalSound">
        <source>Goal sound</source>
        <translation>进球声音</translation>
    </message>
    <message id="Settings.BeginGameWarn">
        <source>Kick-off reminder</source>
        <translation>开赛提醒</translation>
    </message>
    <message id="Settings.RedYellowCardWarn">
        <source>Card reminder</source>
        <translation>红黄牌提醒</translation>
    </message>
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>刷新频率</translation>
    </message>
    <message id="Settings.Seconds">
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>清除数据</translation>
    </message>
    <message id="Language.zh_CN">
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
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
        <translation>当前版本</translation>
    </message>
    <message id="Feedback.NewestVersion">
        <source>Newest version</source>
        <translation>最新版本</translation>
    </message>
    <message id="Favourites.Empty">
        <source>No followed matches yet</source>
        <translation>还没有关注的比赛</translation>
    </message>
    <message id="Favourites.RemoveAll">
        <source>Unfollow all</source>
        <translation>全部取消关注</translation>
    </message>
    <message id="Schedule.Today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="Schedule.NoMatches">
        <source>No matches on this day</source>
        <translation>当天没有比赛</translation>
    </message>
    <message id="Schedule.ChooseDay">
        <source>Choose a day</source>
        <translation>选择日期</translation>
    </message>
    <message id="Schedule.Days">
        <source>Days</source>
        <translation>日期</translation>
    </message>
    <message id="Schedule.TodayScores">
        <source>Today's live scores</source>
        <translation>今天的即时比分</translation>
    </message>
    <message id="Schedule.ShowDay">
        <source>Show this day</source>
        <translation>查看这天</translation>
    </message>
    <message id="Schedule.Leagues">
        <source>Choose leagues</source>
        <translation>选择联赛</translation>
    </message>
    <message id="Schedule.PreviousDay">
        <source>Previous day</source>
        <translation>前一天</translation>
    </message>
    <message id="Schedule.NextDay">
        <source>Next day</source>
        <translation>后一天</translation>
    </message>
    <message id="Notify.Goal">
        <source>Goal for %1</source>
        <translation>%1 进球！</translation>
    </message>
    <message id="Notify.GoalUnnamed">
        <source>Goal</source>
        <translation>进球！</translation>
    </message>
    <message id="Notify.RedCard">
        <source>Red card for %1</source>
        <translation>%1 红牌</translation>
    </message>
    <message id="Notify.RedCardUnnamed">
        <source>Red card</source>
        <translation>红牌</translation>
    </message>
    <message id="Notify.Open">
        <source>Show the match</source>
        <translation>查看比赛</translation>
    </message>
    <message id="Scores.Follow">
        <source>Follow</source>
        <translation>关注</translation>
    </message>
    <message id="Scores.List">
        <source>Today&apos;s matches</source>
        <translation>今日比赛</translation>
    </message>
    <message id="League.ClearSearch">
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message id="Details.Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
