<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>您正在使用移动网络，刷新比分会产生流量费用。</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>没有可用的网络，请打开 WLAN 或移动网络。</translation>
    </message>
    <message id="General.UpdateVersion">
        <source>Update Version</source>
        <translation>版本更新</translation>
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
        <source>All states</source>
        <translation>全部状态</translation>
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
    <message id="Button.Yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="Button.No">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="General.NoBrowser">
        <source>No browser could be opened</source>
        <extracomment>The alert's title when Strova cannot start a browser for an address.</extracomment>
        <translation>无法打开浏览器</translation>
    </message>
    <message id="General.NoBrowserCopyAddress">
        <source>Open this address in a browser:</source>
        <translation>请在浏览器中打开此地址：</translation>
    </message>
    <message id="Button.Copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="Button.Copied">
        <source>Copied</source>
        <translation>已复制</translation>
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
    <message id="Scores.NoMatchesToday">
        <source>No matches today</source>
        <translation>今天没有比赛</translation>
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
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>刷新频率</translation>
    </message>
    <message id="Settings.SecondsCount">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>清除数据</translation>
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
        <source>No followed matches yet. Tap the star of a match on the scores or schedule screen to follow it.</source>
        <translation>还没有关注的比赛。在比分或赛程页面点比赛右边的星形即可关注。</translation>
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
        <source>Today&apos;s live scores</source>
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
    <message id="Button.Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="More.News">
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message id="Settings.Alerts">
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message id="Settings.RefreshEvery">
        <source>Refresh every %1 s</source>
        <translation>每 %1 秒刷新</translation>
    </message>
    <message id="Settings.DataSource">
        <source>Match data</source>
        <translation>比赛数据</translation>
    </message>
    <message id="Settings.SourceSimulated">
        <source>Simulated matches of Strova's own service</source>
        <translation>Strova 自有服务的模拟比赛</translation>
    </message>
    <message id="Settings.SourceCreditName">
        <source>Match data from %1</source>
        <translation>比赛数据来自 %1</translation>
    </message>
    <message id="Settings.StoredData">
        <source>Stored data</source>
        <translation>已保存的数据</translation>
    </message>
    <message id="Settings.ClearHint">
        <source>Clearing removes the stored settings and followed matches from this device and puts every setting back to its default.</source>
        <translation>清除会删除本机保存的设置和关注的比赛，所有设置恢复为默认值。</translation>
    </message>
    <message id="Settings.ClearConfirm">
        <source>Clear now</source>
        <translation>立即清除</translation>
    </message>
    <message id="Feedback.Question1">
        <source>How do you like the way Strova looks?</source>
        <translation>您觉得 Strova 的界面怎么样？</translation>
    </message>
    <message id="Feedback.Q1Good">
        <source>I like it</source>
        <translation>很喜欢</translation>
    </message>
    <message id="Feedback.Q1Fair">
        <source>It is all right</source>
        <translation>还可以</translation>
    </message>
    <message id="Feedback.Q1Poor">
        <source>I do not like it</source>
        <translation>不喜欢</translation>
    </message>
    <message id="Feedback.Question2">
        <source>Does Strova do what you need?</source>
        <translation>Strova 的功能满足您的需要吗？</translation>
    </message>
    <message id="Feedback.Q2Good">
        <source>Everything I need</source>
        <translation>完全满足</translation>
    </message>
    <message id="Feedback.Q2Fair">
        <source>Most of it</source>
        <translation>大部分满足</translation>
    </message>
    <message id="Feedback.Q2Poor">
        <source>Too little</source>
        <translation>远远不够</translation>
    </message>
    <message id="Feedback.Question3">
        <source>How fast do the scores arrive?</source>
        <translation>比分更新得够快吗？</translation>
    </message>
    <message id="Feedback.Q3Good">
        <source>Fast</source>
        <translation>很快</translation>
    </message>
    <message id="Feedback.Q3Fair">
        <source>Fast enough</source>
        <translation>够快</translation>
    </message>
    <message id="Feedback.Q3Poor">
        <source>Too slow</source>
        <translation>太慢</translation>
    </message>
    <message id="Feedback.Intro">
        <source>Tell us what you think of Strova. The three questions and your e-mail address are needed; the comment is up to you.</source>
        <translation>告诉我们您对 Strova 的看法。三个问题和电子邮箱为必填，留言可写可不写。</translation>
    </message>
    <message id="Feedback.EmailLabel">
        <source>Your e-mail address</source>
        <translation>您的电子邮箱</translation>
    </message>
    <message id="Feedback.EmailPlaceholder">
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message id="Feedback.CommentLabel">
        <source>Comment (optional)</source>
        <translation>留言（选填）</translation>
    </message>
    <message id="Feedback.CommentPlaceholder">
        <source>Anything else you would like to tell us</source>
        <translation>还有什么想告诉我们的</translation>
    </message>
    <message id="Feedback.Sending">
        <source>Sending…</source>
        <translation>正在提交…</translation>
    </message>
    <message id="Feedback.SendFailed">
        <source>Your feedback could not be sent. Please try again.</source>
        <translation>反馈未能提交，请稍后再试。</translation>
    </message>
    <message id="Feedback.Thanks">
        <source>Thank you! Your feedback has reached us.</source>
        <translation>谢谢！我们已收到您的反馈。</translation>
    </message>
    <message id="Feedback.UpdateTo">
        <source>Update to version %1</source>
        <translation>更新到版本 %1</translation>
    </message>
    <message id="Favourites.Title">
        <source>Followed matches (%1)</source>
        <translation>关注的比赛（%1）</translation>
    </message>
    <message id="Favourites.ConfirmRemoveAll">
        <source>Yes, unfollow all</source>
        <translation>确定全部取消</translation>
    </message>
    <message id="Settings.NotifyFollowed">
        <source>Followed match notifications</source>
        <translation>关注比赛的桌面通知</translation>
    </message>
    <message id="Details.NoEvents">
        <source>No events yet</source>
        <translation>暂无比赛事件</translation>
    </message>
    <message id="Details.NoLineups">
        <source>Line-ups not announced yet</source>
        <translation>阵容尚未公布</translation>
    </message>
    <message id="Details.NoStatisticsKept">
        <source>No statistics for this match</source>
        <translation>本场比赛暂无技术统计</translation>
    </message>
    <message id="Details.NoStatistics">
        <source>No statistics before kick-off</source>
        <translation>开赛前暂无技术统计</translation>
    </message>
    <message id="Details.Substitutes">
        <source>Substitutes</source>
        <translation>替补</translation>
    </message>
    <message id="Details.ChartCaption">
        <source>Possession</source>
        <translation>控球率</translation>
    </message>
    <message id="Details.NoChartData">
        <source>No data</source>
        <translation>暂无数据</translation>
    </message>
    <message id="Details.Stat.Shots">
        <source>Shots</source>
        <translation>射门</translation>
    </message>
    <message id="Details.Stat.ShotsOnTarget">
        <source>Shots on target</source>
        <translation>射正</translation>
    </message>
    <message id="Details.Stat.Goals">
        <source>Goals</source>
        <translation>进球</translation>
    </message>
    <message id="Details.Stat.Corners">
        <source>Corners</source>
        <translation>角球</translation>
    </message>
    <message id="Details.Stat.Fouls">
        <source>Fouls</source>
        <translation>犯规</translation>
    </message>
    <message id="Details.Stat.YellowCards">
        <source>Yellow cards</source>
        <translation>黄牌</translation>
    </message>
    <message id="Details.Stat.RedCards">
        <source>Red cards</source>
        <translation>红牌</translation>
    </message>
    <message id="Details.Stat.Offsides">
        <source>Offsides</source>
        <translation>越位</translation>
    </message>
    <message id="Details.Stat.Saves">
        <source>Saves</source>
        <translation>扑救</translation>
    </message>
    <message id="Details.Stat.Substitutions">
        <source>Substitutions</source>
        <translation>换人</translation>
    </message>
    <message id="Details.Stat.FreeKicks">
        <source>Free kicks</source>
        <translation>任意球</translation>
    </message>
    <message id="Details.Stat.Attacks">
        <source>Attacks</source>
        <translation>进攻</translation>
    </message>
    <message id="Details.Event.Goal">
        <source>Goal</source>
        <translation>进球</translation>
    </message>
    <message id="Details.Event.OwnGoal">
        <source>Own goal</source>
        <translation>乌龙球</translation>
    </message>
    <message id="Details.Event.Penalty">
        <source>Penalty goal</source>
        <translation>点球</translation>
    </message>
    <message id="Details.Event.YellowCard">
        <source>Yellow card</source>
        <translation>黄牌</translation>
    </message>
    <message id="Details.Event.RedCard">
        <source>Red card</source>
        <translation>红牌</translation>
    </message>
    <message id="Details.Event.SecondYellow">
        <source>Second yellow card</source>
        <translation>两黄变一红</translation>
    </message>
    <message id="Details.Event.Substitution">
        <source>Substitution</source>
        <translation>换人</translation>
    </message>
    <message id="Details.Event.Other">
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message id="Details.EventMinute">
        <source>Minute %1</source>
        <translation>第%1分钟</translation>
    </message>
    <message id="Details.EventSpoken">
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message id="Details.EventSpokenNoPlayer">
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message id="Details.SubstitutionSpoken">
        <source>%1 on, %2 off</source>
        <translation>%1上场，%2下场</translation>
    </message>
    <message id="Details.LineupSpoken">
        <source>Number %1, %2</source>
        <translation>%1号，%2</translation>
    </message>
    <message id="News.Loading">
        <source>Loading news…</source>
        <translation>正在加载新闻…</translation>
    </message>
    <message id="News.Empty">
        <source>No news here yet.</source>
        <translation>这里还没有新闻。</translation>
    </message>
    <message id="News.Failed">
        <source>The news could not be loaded. Pull down to try again.</source>
        <translation>新闻加载失败，请下拉重试。</translation>
    </message>
    <message id="News.ArticleLoading">
        <source>Loading the article…</source>
        <translation>正在加载文章…</translation>
    </message>
    <message id="News.ArticleGone">
        <source>This article is no longer available.</source>
        <translation>这篇文章已不存在。</translation>
    </message>
    <message id="News.ArticleFailed">
        <source>The article could not be loaded.</source>
        <translation>文章加载失败。</translation>
    </message>
    <message id="News.CommentsLoading">
        <source>Loading comments…</source>
        <translation>正在加载评论…</translation>
    </message>
    <message id="News.NoComments">
        <source>No comments yet.</source>
        <translation>还没有评论。</translation>
    </message>
    <message id="News.CommentsFailed">
        <source>The comments could not be loaded.</source>
        <translation>评论加载失败。</translation>
    </message>
    <message id="News.Posting">
        <source>Sending your comment…</source>
        <translation>正在发送评论…</translation>
    </message>
    <message id="News.Posted">
        <source>Your comment was sent.</source>
        <translation>评论已发送。</translation>
    </message>
    <message id="News.PostFailed">
        <source>Your comment could not be sent. Please try again.</source>
        <translation>评论发送失败，请重试。</translation>
    </message>
    <message id="News.Anonymous">
        <source>Strova fan</source>
        <translation>Strova 球迷</translation>
    </message>
    <message id="News.Title">
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message id="News.Refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="News.Categories">
        <source>News categories</source>
        <translation>新闻分类</translation>
    </message>
    <message id="News.Headlines">
        <source>Headlines</source>
        <translation>新闻列表</translation>
    </message>
    <message id="News.TopStory">
        <source>Top story</source>
        <translation>头条</translation>
    </message>
    <message id="News.CommentCount">
        <source>Comments: %1</source>
        <translation>评论：%1</translation>
    </message>
    <message id="News.PullToRefresh">
        <source>Pull down to refresh</source>
        <translation>下拉刷新</translation>
    </message>
    <message id="News.ReleaseToRefresh">
        <source>Release to refresh</source>
        <translation>松开刷新</translation>
    </message>
    <message id="News.TryAgain">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="News.Source">
        <source>Source: %1</source>
        <translation>来源：%1</translation>
    </message>
    <message id="News.Updated">
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message id="News.Picture">
        <source>Picture: %1</source>
        <translation>图片：%1</translation>
    </message>
    <message id="News.Comments">
        <source>Comments</source>
        <translation>评论</translation>
    </message>
    <message id="News.CommentsClosed">
        <source>This article takes no comments.</source>
        <translation>这篇文章不开放评论。</translation>
    </message>
    <message id="News.WriteComment">
        <source>Write a comment</source>
        <translation>发表评论</translation>
    </message>
    <message id="News.Nickname">
        <source>Nickname (optional)</source>
        <translation>昵称（可不填）</translation>
    </message>
    <message id="News.CommentText">
        <source>Your comment</source>
        <translation>你的评论</translation>
    </message>
    <message id="News.Send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="Scores.FilterOn">
        <source>Filter matches, a filter is on</source>
        <translation>筛选比赛，已开启筛选</translation>
    </message>
    <message id="Splash.Tagline">
        <source>Live football scores</source>
        <translation>实时足球比分</translation>
    </message>
    <message id="Settings.Cleared">
        <source>The stored settings and followed matches were removed. Every setting is back to its default.</source>
        <translation>已删除保存的设置和关注的比赛。所有设置已恢复为默认值。</translation>
    </message>
    <message id="General.SettingsDamaged">
        <source>The settings file was damaged. A copy of it is kept in %1; the settings and followed matches that could be read are kept.</source>
        <translation>设置文件已损坏。它的副本保存在 %1；能读取的设置和关注的比赛均已保留。</translation>
    </message>
    <message id="General.SettingsNotSaved">
        <source>Settings and followed matches cannot be saved in %1. Changes last until Strova is closed.</source>
        <translation>无法将设置和关注的比赛保存到 %1。所做的更改在关闭 Strova 后将不再保留。</translation>
    </message>
    <message id="Notify.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>进球无效</translation>
    </message>
    <message id="Notify.YellowCardUnnamed">
        <source>Yellow card</source>
        <translation>黄牌</translation>
    </message>
    <message id="Notify.YellowCard">
        <source>Yellow card for %1</source>
        <translation>%1 黄牌</translation>
    </message>
    <message id="Notify.KickOff">
        <source>Kick-off</source>
        <translation>比赛开始</translation>
    </message>
    <message id="Ticker.Goal">
        <source>Goal</source>
        <translation>进球</translation>
    </message>
    <message id="Ticker.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>进球无效</translation>
    </message>
    <message id="League.NoneToChoose">
        <source>No leagues to choose from</source>
        <translation>没有可选的联赛</translation>
    </message>
    <message id="League.NoneFound">
        <source>No league matches the search</source>
        <translation>没有符合搜索的联赛</translation>
    </message>
    <message id="League.NeedOne">
        <source>Choose at least one league</source>
        <translation>请至少选择一个联赛</translation>
    </message>
    <message id="Schedule.LeaguesOn">
        <source>Choose leagues, some are left out</source>
        <translation>选择联赛，已有联赛被排除</translation>
    </message>
    <message id="General.ServiceAway">
        <source>The scores service cannot be reached. Strova keeps trying and updates by itself.</source>
        <translation>暂时无法连接比分服务，Strova 会自动重试并更新。</translation>
    </message>
    <message id="Schedule.DayNotLoaded">
        <source>The matches of this day could not be loaded.</source>
        <translation>这一天的比赛未能加载。</translation>
    </message>
    <message id="Scores.DayNotLoaded">
        <source>Today's matches could not be loaded.</source>
        <translation>今天的比赛未能加载。</translation>
    </message>
    <message id="Details.NoStatisticsCancelled">
        <source>No statistics: the match was cancelled</source>
        <translation>比赛已取消，没有技术统计</translation>
    </message>
    <message id="Details.NoStatisticsPostponed">
        <source>No statistics: the match was postponed</source>
        <translation>比赛已推迟，没有技术统计</translation>
    </message>
    <message id="General.HalfTimeScore">
        <source>HT %1:%2</source>
        <translation>半场 %1:%2</translation>
    </message>
    <message id="Feedback.EmailInvalid">
        <source>Enter an address such as name@example.com</source>
        <translation>请输入有效的邮箱地址，例如 name@example.com</translation>
    </message>
    <message id="General.State_5">
        <source>Cancelled</source>
        <translation>取消</translation>
    </message>
    <message id="General.State_6">
        <source>Postponed</source>
        <translation>推迟</translation>
    </message>
    <message id="Schedule.ChooseDayHint">
        <source>Choose a day to see its matches</source>
        <translation>请选择日期查看当天的比赛</translation>
    </message>
    <message id="Lists.Yesterday">
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message id="Lists.Today">
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message id="Lists.Tomorrow">
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
</context>
</TS>
