<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>您正在使用行動網路，刷新比分會產生流量費用。</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>沒有可用的網路，請打開 WLAN 或行動網路。</translation>
    </message>
    <message id="General.UpdateVersion">
        <source>Update Version</source>
        <translation>版本更新</translation>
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
        <source>All states</source>
        <translation>全部狀態</translation>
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
        <translation>無法開啟瀏覽器</translation>
    </message>
    <message id="General.NoBrowserCopyAddress">
        <source>Open this address in a browser:</source>
        <translation>請在瀏覽器中開啟此網址：</translation>
    </message>
    <message id="Button.Copy">
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message id="Button.Copied">
        <source>Copied</source>
        <translation>已複製</translation>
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
    <message id="Scores.NoMatchesToday">
        <source>No matches today</source>
        <translation>今天沒有比賽</translation>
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
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>刷新頻率</translation>
    </message>
    <message id="Settings.SecondsCount">
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>清除資料</translation>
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
        <source>No followed matches yet. Tap the star of a match on the scores or schedule screen to follow it.</source>
        <translation>還沒有關注的比賽。在比分或賽程頁面點比賽右邊的星形即可關注。</translation>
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
        <source>Today&apos;s live scores</source>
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
    <message id="Button.Back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="More.News">
        <source>News</source>
        <translation>新聞</translation>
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
        <translation>比賽資料</translation>
    </message>
    <message id="Settings.SourceSimulated">
        <source>Simulated matches of Strova's own service</source>
        <translation>Strova 自有服務的模擬比賽</translation>
    </message>
    <message id="Settings.SourceCreditName">
        <source>Match data from %1</source>
        <translation>比賽資料來自 %1</translation>
    </message>
    <message id="Settings.StoredData">
        <source>Stored data</source>
        <translation>已儲存的資料</translation>
    </message>
    <message id="Settings.ClearHint">
        <source>Clearing removes the stored settings and followed matches from this device and puts every setting back to its default.</source>
        <translation>清除會刪除本機儲存的設定和關注的比賽，所有設定恢復為預設值。</translation>
    </message>
    <message id="Settings.ClearConfirm">
        <source>Clear now</source>
        <translation>立即清除</translation>
    </message>
    <message id="Feedback.Question1">
        <source>How do you like the way Strova looks?</source>
        <translation>您覺得 Strova 的介面怎麼樣？</translation>
    </message>
    <message id="Feedback.Q1Good">
        <source>I like it</source>
        <translation>很喜歡</translation>
    </message>
    <message id="Feedback.Q1Fair">
        <source>It is all right</source>
        <translation>還可以</translation>
    </message>
    <message id="Feedback.Q1Poor">
        <source>I do not like it</source>
        <translation>不喜歡</translation>
    </message>
    <message id="Feedback.Question2">
        <source>Does Strova do what you need?</source>
        <translation>Strova 的功能滿足您的需要嗎？</translation>
    </message>
    <message id="Feedback.Q2Good">
        <source>Everything I need</source>
        <translation>完全滿足</translation>
    </message>
    <message id="Feedback.Q2Fair">
        <source>Most of it</source>
        <translation>大部分滿足</translation>
    </message>
    <message id="Feedback.Q2Poor">
        <source>Too little</source>
        <translation>遠遠不夠</translation>
    </message>
    <message id="Feedback.Question3">
        <source>How fast do the scores arrive?</source>
        <translation>比分更新得夠快嗎？</translation>
    </message>
    <message id="Feedback.Q3Good">
        <source>Fast</source>
        <translation>很快</translation>
    </message>
    <message id="Feedback.Q3Fair">
        <source>Fast enough</source>
        <translation>夠快</translation>
    </message>
    <message id="Feedback.Q3Poor">
        <source>Too slow</source>
        <translation>太慢</translation>
    </message>
    <message id="Feedback.Intro">
        <source>Tell us what you think of Strova. The three questions and your e-mail address are needed; the comment is up to you.</source>
        <translation>告訴我們您對 Strova 的看法。三個問題和電子郵件為必填，留言可寫可不寫。</translation>
    </message>
    <message id="Feedback.EmailLabel">
        <source>Your e-mail address</source>
        <translation>您的電子郵件</translation>
    </message>
    <message id="Feedback.EmailPlaceholder">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="Feedback.CommentLabel">
        <source>Comment (optional)</source>
        <translation>留言（選填）</translation>
    </message>
    <message id="Feedback.CommentPlaceholder">
        <source>Anything else you would like to tell us</source>
        <translation>還有什麼想告訴我們的</translation>
    </message>
    <message id="Feedback.Sending">
        <source>Sending…</source>
        <translation>正在提交…</translation>
    </message>
    <message id="Feedback.SendFailed">
        <source>Your feedback could not be sent. Please try again.</source>
        <translation>意見未能提交，請稍後再試。</translation>
    </message>
    <message id="Feedback.Thanks">
        <source>Thank you! Your feedback has reached us.</source>
        <translation>謝謝！我們已收到您的意見。</translation>
    </message>
    <message id="Feedback.UpdateTo">
        <source>Update to version %1</source>
        <translation>更新到版本 %1</translation>
    </message>
    <message id="Favourites.Title">
        <source>Followed matches (%1)</source>
        <translation>關注的比賽（%1）</translation>
    </message>
    <message id="Favourites.ConfirmRemoveAll">
        <source>Yes, unfollow all</source>
        <translation>確定全部取消</translation>
    </message>
    <message id="Settings.NotifyFollowed">
        <source>Followed match notifications</source>
        <translation>關注比賽的桌面通知</translation>
    </message>
    <message id="Details.NoEvents">
        <source>No events yet</source>
        <translation>暫無比賽事件</translation>
    </message>
    <message id="Details.NoLineups">
        <source>Line-ups not announced yet</source>
        <translation>陣容尚未公佈</translation>
    </message>
    <message id="Details.NoStatisticsKept">
        <source>No statistics for this match</source>
        <translation>本場比賽暫無技術統計</translation>
    </message>
    <message id="Details.NoStatistics">
        <source>No statistics before kick-off</source>
        <translation>開賽前暫無技術統計</translation>
    </message>
    <message id="Details.Substitutes">
        <source>Substitutes</source>
        <translation>替補</translation>
    </message>
    <message id="Details.ChartCaption">
        <source>Possession</source>
        <translation>控球率</translation>
    </message>
    <message id="Details.NoChartData">
        <source>No data</source>
        <translation>暫無數據</translation>
    </message>
    <message id="Details.Stat.Shots">
        <source>Shots</source>
        <translation>射門</translation>
    </message>
    <message id="Details.Stat.ShotsOnTarget">
        <source>Shots on target</source>
        <translation>射正</translation>
    </message>
    <message id="Details.Stat.Goals">
        <source>Goals</source>
        <translation>進球</translation>
    </message>
    <message id="Details.Stat.Corners">
        <source>Corners</source>
        <translation>角球</translation>
    </message>
    <message id="Details.Stat.Fouls">
        <source>Fouls</source>
        <translation>犯規</translation>
    </message>
    <message id="Details.Stat.YellowCards">
        <source>Yellow cards</source>
        <translation>黃牌</translation>
    </message>
    <message id="Details.Stat.RedCards">
        <source>Red cards</source>
        <translation>紅牌</translation>
    </message>
    <message id="Details.Stat.Offsides">
        <source>Offsides</source>
        <translation>越位</translation>
    </message>
    <message id="Details.Stat.Saves">
        <source>Saves</source>
        <translation>撲救</translation>
    </message>
    <message id="Details.Stat.Substitutions">
        <source>Substitutions</source>
        <translation>換人</translation>
    </message>
    <message id="Details.Stat.FreeKicks">
        <source>Free kicks</source>
        <translation>任意球</translation>
    </message>
    <message id="Details.Stat.Attacks">
        <source>Attacks</source>
        <translation>進攻</translation>
    </message>
    <message id="Details.Event.Goal">
        <source>Goal</source>
        <translation>進球</translation>
    </message>
    <message id="Details.Event.OwnGoal">
        <source>Own goal</source>
        <translation>烏龍球</translation>
    </message>
    <message id="Details.Event.Penalty">
        <source>Penalty goal</source>
        <translation>點球</translation>
    </message>
    <message id="Details.Event.YellowCard">
        <source>Yellow card</source>
        <translation>黃牌</translation>
    </message>
    <message id="Details.Event.RedCard">
        <source>Red card</source>
        <translation>紅牌</translation>
    </message>
    <message id="Details.Event.SecondYellow">
        <source>Second yellow card</source>
        <translation>兩黃變一紅</translation>
    </message>
    <message id="Details.Event.Substitution">
        <source>Substitution</source>
        <translation>換人</translation>
    </message>
    <message id="Details.Event.Other">
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message id="Details.EventMinute">
        <source>Minute %1</source>
        <translation>第%1分鐘</translation>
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
        <translation>%1上場，%2下場</translation>
    </message>
    <message id="Details.LineupSpoken">
        <source>Number %1, %2</source>
        <translation>%1號，%2</translation>
    </message>
    <message id="News.Loading">
        <source>Loading news…</source>
        <translation>正在載入新聞…</translation>
    </message>
    <message id="News.Empty">
        <source>No news here yet.</source>
        <translation>這裡還沒有新聞。</translation>
    </message>
    <message id="News.Failed">
        <source>The news could not be loaded. Pull down to try again.</source>
        <translation>新聞載入失敗，請下拉重試。</translation>
    </message>
    <message id="News.ArticleLoading">
        <source>Loading the article…</source>
        <translation>正在載入文章…</translation>
    </message>
    <message id="News.ArticleGone">
        <source>This article is no longer available.</source>
        <translation>這篇文章已不存在。</translation>
    </message>
    <message id="News.ArticleFailed">
        <source>The article could not be loaded.</source>
        <translation>文章載入失敗。</translation>
    </message>
    <message id="News.CommentsLoading">
        <source>Loading comments…</source>
        <translation>正在載入評論…</translation>
    </message>
    <message id="News.NoComments">
        <source>No comments yet.</source>
        <translation>還沒有評論。</translation>
    </message>
    <message id="News.CommentsFailed">
        <source>The comments could not be loaded.</source>
        <translation>評論載入失敗。</translation>
    </message>
    <message id="News.Posting">
        <source>Sending your comment…</source>
        <translation>正在發送評論…</translation>
    </message>
    <message id="News.Posted">
        <source>Your comment was sent.</source>
        <translation>評論已發送。</translation>
    </message>
    <message id="News.PostFailed">
        <source>Your comment could not be sent. Please try again.</source>
        <translation>評論發送失敗，請重試。</translation>
    </message>
    <message id="News.Anonymous">
        <source>Strova fan</source>
        <translation>Strova 球迷</translation>
    </message>
    <message id="News.Title">
        <source>News</source>
        <translation>新聞</translation>
    </message>
    <message id="News.Refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="News.Categories">
        <source>News categories</source>
        <translation>新聞分類</translation>
    </message>
    <message id="News.Headlines">
        <source>Headlines</source>
        <translation>新聞列表</translation>
    </message>
    <message id="News.TopStory">
        <source>Top story</source>
        <translation>頭條</translation>
    </message>
    <message id="News.CommentCount">
        <source>Comments: %1</source>
        <translation>評論：%1</translation>
    </message>
    <message id="News.PullToRefresh">
        <source>Pull down to refresh</source>
        <translation>下拉刷新</translation>
    </message>
    <message id="News.ReleaseToRefresh">
        <source>Release to refresh</source>
        <translation>放開刷新</translation>
    </message>
    <message id="News.TryAgain">
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message id="News.Source">
        <source>Source: %1</source>
        <translation>來源：%1</translation>
    </message>
    <message id="News.Updated">
        <source>Updated %1</source>
        <translation>更新於 %1</translation>
    </message>
    <message id="News.Picture">
        <source>Picture: %1</source>
        <translation>圖片：%1</translation>
    </message>
    <message id="News.Comments">
        <source>Comments</source>
        <translation>評論</translation>
    </message>
    <message id="News.CommentsClosed">
        <source>This article takes no comments.</source>
        <translation>這篇文章不開放評論。</translation>
    </message>
    <message id="News.WriteComment">
        <source>Write a comment</source>
        <translation>發表評論</translation>
    </message>
    <message id="News.Nickname">
        <source>Nickname (optional)</source>
        <translation>暱稱（可不填）</translation>
    </message>
    <message id="News.CommentText">
        <source>Your comment</source>
        <translation>你的評論</translation>
    </message>
    <message id="News.Send">
        <source>Send</source>
        <translation>發送</translation>
    </message>
    <message id="Scores.FilterOn">
        <source>Filter matches, a filter is on</source>
        <translation>篩選比賽，已開啟篩選</translation>
    </message>
    <message id="Splash.Tagline">
        <source>Live football scores</source>
        <translation>即時足球比分</translation>
    </message>
    <message id="Settings.Cleared">
        <source>The stored settings and followed matches were removed. Every setting is back to its default.</source>
        <translation>已刪除儲存的設定和關注的比賽。所有設定已恢復為預設值。</translation>
    </message>
    <message id="General.SettingsDamaged">
        <source>The settings file was damaged. A copy of it is kept in %1; the settings and followed matches that could be read are kept.</source>
        <translation>設定檔已損壞。它的副本保存在 %1；能讀取的設定和關注的賽事均已保留。</translation>
    </message>
    <message id="General.SettingsNotSaved">
        <source>Settings and followed matches cannot be saved in %1. Changes last until Strova is closed.</source>
        <translation>無法將設定和關注的賽事儲存到 %1。所做的變更在關閉 Strova 後將不再保留。</translation>
    </message>
    <message id="Notify.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>進球無效</translation>
    </message>
    <message id="Notify.YellowCardUnnamed">
        <source>Yellow card</source>
        <translation>黃牌</translation>
    </message>
    <message id="Notify.YellowCard">
        <source>Yellow card for %1</source>
        <translation>%1 黃牌</translation>
    </message>
    <message id="Notify.KickOff">
        <source>Kick-off</source>
        <translation>比賽開始</translation>
    </message>
    <message id="Ticker.Goal">
        <source>Goal</source>
        <translation>進球</translation>
    </message>
    <message id="Ticker.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>進球無效</translation>
    </message>
    <message id="League.NoneToChoose">
        <source>No leagues to choose from</source>
        <translation>沒有可選的聯賽</translation>
    </message>
    <message id="League.NoneFound">
        <source>No league matches the search</source>
        <translation>沒有符合搜尋的聯賽</translation>
    </message>
    <message id="League.NeedOne">
        <source>Choose at least one league</source>
        <translation>請至少選擇一個聯賽</translation>
    </message>
    <message id="Schedule.LeaguesOn">
        <source>Choose leagues, some are left out</source>
        <translation>選擇聯賽，已有聯賽被排除</translation>
    </message>
    <message id="General.ServiceAway">
        <source>The scores service cannot be reached. Strova keeps trying and updates by itself.</source>
        <translation>暫時無法連線比分服務，Strova 會自動重試並更新。</translation>
    </message>
    <message id="Schedule.DayNotLoaded">
        <source>The matches of this day could not be loaded.</source>
        <translation>這一天的比賽未能載入。</translation>
    </message>
    <message id="Scores.DayNotLoaded">
        <source>Today's matches could not be loaded.</source>
        <translation>今天的比賽未能載入。</translation>
    </message>
    <message id="Details.NoStatisticsCancelled">
        <source>No statistics: the match was cancelled</source>
        <translation>比賽已取消，沒有技術統計</translation>
    </message>
    <message id="Details.NoStatisticsPostponed">
        <source>No statistics: the match was postponed</source>
        <translation>比賽已延期，沒有技術統計</translation>
    </message>
    <message id="General.HalfTimeScore">
        <source>HT %1:%2</source>
        <translation>半場 %1:%2</translation>
    </message>
    <message id="Feedback.EmailInvalid">
        <source>Enter an address such as name@example.com</source>
        <translation>請輸入有效的電郵地址，例如 name@example.com</translation>
    </message>
    <message id="General.State_5">
        <source>Cancelled</source>
        <translation>取消</translation>
    </message>
    <message id="General.State_6">
        <source>Postponed</source>
        <translation>延期</translation>
    </message>
    <message id="Schedule.ChooseDayHint">
        <source>Choose a day to see its matches</source>
        <translation>請選擇日期查看當天的賽事</translation>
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
