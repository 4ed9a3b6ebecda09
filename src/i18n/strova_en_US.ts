<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>You are on a mobile network; refreshing scores uses mobile data.</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>No network is available. Please turn on Wi-Fi or mobile data.</translation>
    </message>
    <message id="General.UpdateVersion">
        <source>Update Version</source>
        <translation>Update Version</translation>
    </message>
    <message id="General.HasUpdate">
        <source>Version ##version## is available. Download it now?</source>
        <translation>Version ##version## is available. Download it now?</translation>
    </message>
    <message id="General.State_0">
        <source>Not started</source>
        <translation>Not started</translation>
    </message>
    <message id="General.State_1">
        <source>1st half</source>
        <translation>1st half</translation>
    </message>
    <message id="General.State_2">
        <source>Half-time</source>
        <translation>Half-time</translation>
    </message>
    <message id="General.State_3">
        <source>2nd half</source>
        <translation>2nd half</translation>
    </message>
    <message id="General.State_4">
        <source>Full time</source>
        <translation>Full time</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Statistics">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="ScheduleDetailsVeiw.Lineup">
        <source>Line-ups</source>
        <translation>Line-ups</translation>
    </message>
    <message id="Details.Title">
        <source>Match details</source>
        <translation>Match details</translation>
    </message>
    <message id="Tab.Scores">
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message id="Tab.Schedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="Tab.Favourites">
        <source>Favourites</source>
        <translation>Favourites</translation>
    </message>
    <message id="Tab.More">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="Filter.All">
        <source>All states</source>
        <translation>All states</translation>
    </message>
    <message id="Filter.InPlay">
        <source>In play</source>
        <translation>In play</translation>
    </message>
    <message id="Filter.Finished">
        <source>Finished</source>
        <translation>Finished</translation>
    </message>
    <message id="Filter.NotStarted">
        <source>Not started</source>
        <translation>Not started</translation>
    </message>
    <message id="Filter.Featured">
        <source>Featured</source>
        <translation>Featured</translation>
    </message>
    <message id="Filter.AllMatches">
        <source>All matches</source>
        <translation>All matches</translation>
    </message>
    <message id="Scores.Filter">
        <source>Filter matches</source>
        <translation>Filter matches</translation>
    </message>
    <message id="Filter.Leagues">
        <source>Leagues</source>
        <translation>Leagues</translation>
    </message>
    <message id="Button.OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Button.Yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="Button.No">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="General.NoBrowser">
        <source>No browser could be opened</source>
        <extracomment>The alert's title when Strova cannot start a browser for an address.</extracomment>
        <translation>No browser could be opened</translation>
    </message>
    <message id="General.NoBrowserCopyAddress">
        <source>Open this address in a browser:</source>
        <translation>Open this address in a browser:</translation>
    </message>
    <message id="Button.Copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="Button.Copied">
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="Button.Cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="League.SelectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="League.Invert">
        <source>Invert</source>
        <translation>Invert</translation>
    </message>
    <message id="League.Search">
        <source>Search leagues</source>
        <translation>Search leagues</translation>
    </message>
    <message id="Scores.Refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="Scores.Loading">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="Scores.NoMatchesToday">
        <source>No matches today</source>
        <translation>No matches today</translation>
    </message>
    <message id="Scores.NoFilterResult">
        <source>No matches fit this filter</source>
        <translation>No matches fit this filter</translation>
    </message>
    <message id="More.Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="More.Feedback">
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message id="More.Exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="Settings.GoalSound">
        <source>Goal sound</source>
        <translation>Goal sound</translation>
    </message>
    <message id="Settings.BeginGameWarn">
        <source>Kick-off reminder</source>
        <translation>Kick-off reminder</translation>
    </message>
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>Refresh interval</translation>
    </message>
    <message id="Settings.SecondsCount">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>Clear data</translation>
    </message>
    <message id="Feedback.Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="Feedback.Update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="Feedback.CurrentVersion">
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message id="Feedback.NewestVersion">
        <source>Newest version</source>
        <translation>Newest version</translation>
    </message>
    <message id="Favourites.Empty">
        <source>No followed matches yet. Tap the star of a match on the scores or schedule screen to follow it.</source>
        <translation>No followed matches yet. Tap the star of a match on the scores or schedule screen to follow it.</translation>
    </message>
    <message id="Favourites.RemoveAll">
        <source>Unfollow all</source>
        <translation>Unfollow all</translation>
    </message>
    <message id="Schedule.Today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="Schedule.NoMatches">
        <source>No matches on this day</source>
        <translation>No matches on this day</translation>
    </message>
    <message id="Schedule.ChooseDay">
        <source>Choose a day</source>
        <translation>Choose a day</translation>
    </message>
    <message id="Schedule.Days">
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message id="Schedule.TodayScores">
        <source>Today&apos;s live scores</source>
        <translation>Today&apos;s live scores</translation>
    </message>
    <message id="Schedule.ShowDay">
        <source>Show this day</source>
        <translation>Show this day</translation>
    </message>
    <message id="Schedule.Leagues">
        <source>Choose leagues</source>
        <translation>Choose leagues</translation>
    </message>
    <message id="Schedule.PreviousDay">
        <source>Previous day</source>
        <translation>Previous day</translation>
    </message>
    <message id="Schedule.NextDay">
        <source>Next day</source>
        <translation>Next day</translation>
    </message>
    <message id="Notify.Goal">
        <source>Goal for %1</source>
        <translation>Goal for %1</translation>
    </message>
    <message id="Notify.GoalUnnamed">
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message id="Notify.RedCard">
        <source>Red card for %1</source>
        <translation>Red card for %1</translation>
    </message>
    <message id="Notify.RedCardUnnamed">
        <source>Red card</source>
        <translation>Red card</translation>
    </message>
    <message id="Notify.Open">
        <source>Show the match</source>
        <translation>Show the match</translation>
    </message>
    <message id="Scores.Follow">
        <source>Follow</source>
        <translation>Follow</translation>
    </message>
    <message id="Scores.List">
        <source>Today&apos;s matches</source>
        <translation>Today&apos;s matches</translation>
    </message>
    <message id="League.ClearSearch">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="Details.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="Button.Back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="More.News">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="Settings.Alerts">
        <source>Alerts</source>
        <translation>Alerts</translation>
    </message>
    <message id="Settings.RefreshEvery">
        <source>Refresh every %1 s</source>
        <translation>Refresh every %1 s</translation>
    </message>
    <message id="Settings.DataSource">
        <source>Match data</source>
        <translation>Match data</translation>
    </message>
    <message id="Settings.SourceSimulated">
        <source>Simulated matches of Strova's own service</source>
        <translation>Simulated matches of Strova's own service</translation>
    </message>
    <message id="Settings.SourceCreditName">
        <source>Match data from %1</source>
        <translation>Match data from %1</translation>
    </message>
    <message id="Settings.StoredData">
        <source>Stored data</source>
        <translation>Stored data</translation>
    </message>
    <message id="Settings.ClearHint">
        <source>Clearing removes the stored settings and followed matches from this device and puts every setting back to its default.</source>
        <translation>Clearing removes the stored settings and followed matches from this device and puts every setting back to its default.</translation>
    </message>
    <message id="Settings.ClearConfirm">
        <source>Clear now</source>
        <translation>Clear now</translation>
    </message>
    <message id="Feedback.Question1">
        <source>How do you like the way Strova looks?</source>
        <translation>How do you like the way Strova looks?</translation>
    </message>
    <message id="Feedback.Q1Good">
        <source>I like it</source>
        <translation>I like it</translation>
    </message>
    <message id="Feedback.Q1Fair">
        <source>It is all right</source>
        <translation>It is all right</translation>
    </message>
    <message id="Feedback.Q1Poor">
        <source>I do not like it</source>
        <translation>I do not like it</translation>
    </message>
    <message id="Feedback.Question2">
        <source>Does Strova do what you need?</source>
        <translation>Does Strova do what you need?</translation>
    </message>
    <message id="Feedback.Q2Good">
        <source>Everything I need</source>
        <translation>Everything I need</translation>
    </message>
    <message id="Feedback.Q2Fair">
        <source>Most of it</source>
        <translation>Most of it</translation>
    </message>
    <message id="Feedback.Q2Poor">
        <source>Too little</source>
        <translation>Too little</translation>
    </message>
    <message id="Feedback.Question3">
        <source>How fast do the scores arrive?</source>
        <translation>How fast do the scores arrive?</translation>
    </message>
    <message id="Feedback.Q3Good">
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message id="Feedback.Q3Fair">
        <source>Fast enough</source>
        <translation>Fast enough</translation>
    </message>
    <message id="Feedback.Q3Poor">
        <source>Too slow</source>
        <translation>Too slow</translation>
    </message>
    <message id="Feedback.Intro">
        <source>Tell us what you think of Strova. The three questions and your e-mail address are needed; the comment is up to you.</source>
        <translation>Tell us what you think of Strova. The three questions and your e-mail address are needed; the comment is up to you.</translation>
    </message>
    <message id="Feedback.EmailLabel">
        <source>Your e-mail address</source>
        <translation>Your e-mail address</translation>
    </message>
    <message id="Feedback.EmailPlaceholder">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="Feedback.CommentLabel">
        <source>Comment (optional)</source>
        <translation>Comment (optional)</translation>
    </message>
    <message id="Feedback.CommentPlaceholder">
        <source>Anything else you would like to tell us</source>
        <translation>Anything else you would like to tell us</translation>
    </message>
    <message id="Feedback.Sending">
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message id="Feedback.SendFailed">
        <source>Your feedback could not be sent. Please try again.</source>
        <translation>Your feedback could not be sent. Please try again.</translation>
    </message>
    <message id="Feedback.Thanks">
        <source>Thank you! Your feedback has reached us.</source>
        <translation>Thank you! Your feedback has reached us.</translation>
    </message>
    <message id="Feedback.UpdateTo">
        <source>Update to version %1</source>
        <translation>Update to version %1</translation>
    </message>
    <message id="Favourites.Title">
        <source>Followed matches (%1)</source>
        <translation>Followed matches (%1)</translation>
    </message>
    <message id="Favourites.ConfirmRemoveAll">
        <source>Yes, unfollow all</source>
        <translation>Yes, unfollow all</translation>
    </message>
    <message id="Settings.NotifyFollowed">
        <source>Followed match notifications</source>
        <translation>Followed match notifications</translation>
    </message>
    <message id="Details.NoEvents">
        <source>No events yet</source>
        <translation>No events yet</translation>
    </message>
    <message id="Details.NoLineups">
        <source>Line-ups not announced yet</source>
        <translation>Line-ups not announced yet</translation>
    </message>
    <message id="Details.NoStatisticsKept">
        <source>No statistics for this match</source>
        <translation>No statistics for this match</translation>
    </message>
    <message id="Details.NoStatistics">
        <source>No statistics before kick-off</source>
        <translation>No statistics before kick-off</translation>
    </message>
    <message id="Details.Substitutes">
        <source>Substitutes</source>
        <translation>Substitutes</translation>
    </message>
    <message id="Details.ChartCaption">
        <source>Possession</source>
        <translation>Possession</translation>
    </message>
    <message id="Details.NoChartData">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="Details.Stat.Shots">
        <source>Shots</source>
        <translation>Shots</translation>
    </message>
    <message id="Details.Stat.ShotsOnTarget">
        <source>Shots on target</source>
        <translation>Shots on target</translation>
    </message>
    <message id="Details.Stat.Goals">
        <source>Goals</source>
        <translation>Goals</translation>
    </message>
    <message id="Details.Stat.Corners">
        <source>Corners</source>
        <translation>Corners</translation>
    </message>
    <message id="Details.Stat.Fouls">
        <source>Fouls</source>
        <translation>Fouls</translation>
    </message>
    <message id="Details.Stat.YellowCards">
        <source>Yellow cards</source>
        <translation>Yellow cards</translation>
    </message>
    <message id="Details.Stat.RedCards">
        <source>Red cards</source>
        <translation>Red cards</translation>
    </message>
    <message id="Details.Stat.Offsides">
        <source>Offsides</source>
        <translation>Offsides</translation>
    </message>
    <message id="Details.Stat.Saves">
        <source>Saves</source>
        <translation>Saves</translation>
    </message>
    <message id="Details.Stat.Substitutions">
        <source>Substitutions</source>
        <translation>Substitutions</translation>
    </message>
    <message id="Details.Stat.FreeKicks">
        <source>Free kicks</source>
        <translation>Free kicks</translation>
    </message>
    <message id="Details.Stat.Attacks">
        <source>Attacks</source>
        <translation>Attacks</translation>
    </message>
    <message id="Details.Event.Goal">
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message id="Details.Event.OwnGoal">
        <source>Own goal</source>
        <translation>Own goal</translation>
    </message>
    <message id="Details.Event.Penalty">
        <source>Penalty goal</source>
        <translation>Penalty goal</translation>
    </message>
    <message id="Details.Event.YellowCard">
        <source>Yellow card</source>
        <translation>Yellow card</translation>
    </message>
    <message id="Details.Event.RedCard">
        <source>Red card</source>
        <translation>Red card</translation>
    </message>
    <message id="Details.Event.SecondYellow">
        <source>Second yellow card</source>
        <translation>Second yellow card</translation>
    </message>
    <message id="Details.Event.Substitution">
        <source>Substitution</source>
        <translation>Substitution</translation>
    </message>
    <message id="Details.Event.Other">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="Details.EventMinute">
        <source>Minute %1</source>
        <translation>Minute %1</translation>
    </message>
    <message id="Details.EventSpoken">
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message id="Details.EventSpokenNoPlayer">
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message id="Details.SubstitutionSpoken">
        <source>%1 on, %2 off</source>
        <translation>%1 on, %2 off</translation>
    </message>
    <message id="Details.LineupSpoken">
        <source>Number %1, %2</source>
        <translation>Number %1, %2</translation>
    </message>
    <message id="News.Loading">
        <source>Loading news…</source>
        <translation>Loading news…</translation>
    </message>
    <message id="News.Empty">
        <source>No news here yet.</source>
        <translation>No news here yet.</translation>
    </message>
    <message id="News.Failed">
        <source>The news could not be loaded. Pull down to try again.</source>
        <translation>The news could not be loaded. Pull down to try again.</translation>
    </message>
    <message id="News.ArticleLoading">
        <source>Loading the article…</source>
        <translation>Loading the article…</translation>
    </message>
    <message id="News.ArticleGone">
        <source>This article is no longer available.</source>
        <translation>This article is no longer available.</translation>
    </message>
    <message id="News.ArticleFailed">
        <source>The article could not be loaded.</source>
        <translation>The article could not be loaded.</translation>
    </message>
    <message id="News.CommentsLoading">
        <source>Loading comments…</source>
        <translation>Loading comments…</translation>
    </message>
    <message id="News.NoComments">
        <source>No comments yet.</source>
        <translation>No comments yet.</translation>
    </message>
    <message id="News.CommentsFailed">
        <source>The comments could not be loaded.</source>
        <translation>The comments could not be loaded.</translation>
    </message>
    <message id="News.Posting">
        <source>Sending your comment…</source>
        <translation>Sending your comment…</translation>
    </message>
    <message id="News.Posted">
        <source>Your comment was sent.</source>
        <translation>Your comment was sent.</translation>
    </message>
    <message id="News.PostFailed">
        <source>Your comment could not be sent. Please try again.</source>
        <translation>Your comment could not be sent. Please try again.</translation>
    </message>
    <message id="News.Anonymous">
        <source>Strova fan</source>
        <translation>Strova fan</translation>
    </message>
    <message id="News.Title">
        <source>News</source>
        <translation>News</translation>
    </message>
    <message id="News.Refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="News.Categories">
        <source>News categories</source>
        <translation>News categories</translation>
    </message>
    <message id="News.Headlines">
        <source>Headlines</source>
        <translation>Headlines</translation>
    </message>
    <message id="News.TopStory">
        <source>Top story</source>
        <translation>Top story</translation>
    </message>
    <message id="News.CommentCount">
        <source>Comments: %1</source>
        <translation>Comments: %1</translation>
    </message>
    <message id="News.PullToRefresh">
        <source>Pull down to refresh</source>
        <translation>Pull down to refresh</translation>
    </message>
    <message id="News.ReleaseToRefresh">
        <source>Release to refresh</source>
        <translation>Release to refresh</translation>
    </message>
    <message id="News.TryAgain">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="News.Source">
        <source>Source: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message id="News.Updated">
        <source>Updated %1</source>
        <translation>Updated %1</translation>
    </message>
    <message id="News.Picture">
        <source>Picture: %1</source>
        <translation>Picture: %1</translation>
    </message>
    <message id="News.Comments">
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message id="News.CommentsClosed">
        <source>This article takes no comments.</source>
        <translation>This article takes no comments.</translation>
    </message>
    <message id="News.WriteComment">
        <source>Write a comment</source>
        <translation>Write a comment</translation>
    </message>
    <message id="News.Nickname">
        <source>Nickname (optional)</source>
        <translation>Nickname (optional)</translation>
    </message>
    <message id="News.CommentText">
        <source>Your comment</source>
        <translation>Your comment</translation>
    </message>
    <message id="News.Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="Scores.FilterOn">
        <source>Filter matches, a filter is on</source>
        <translation>Filter matches, a filter is on</translation>
    </message>
    <message id="Splash.Tagline">
        <source>Live football scores</source>
        <translation>Live football scores</translation>
    </message>
    <message id="Settings.Cleared">
        <source>The stored settings and followed matches were removed. Every setting is back to its default.</source>
        <translation>The stored settings and followed matches were removed. Every setting is back to its default.</translation>
    </message>
    <message id="General.SettingsDamaged">
        <source>The settings file was damaged. A copy of it is kept in %1; the settings and followed matches that could be read are kept.</source>
        <translation>The settings file was damaged. A copy of it is kept in %1; the settings and followed matches that could be read are kept.</translation>
    </message>
    <message id="General.SettingsNotSaved">
        <source>Settings and followed matches cannot be saved in %1. Changes last until Strova is closed.</source>
        <translation>Settings and followed matches cannot be saved in %1. Changes last until Strova is closed.</translation>
    </message>
    <message id="Notify.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>Goal disallowed</translation>
    </message>
    <message id="Notify.YellowCardUnnamed">
        <source>Yellow card</source>
        <translation>Yellow card</translation>
    </message>
    <message id="Notify.YellowCard">
        <source>Yellow card for %1</source>
        <translation>Yellow card for %1</translation>
    </message>
    <message id="Notify.KickOff">
        <source>Kick-off</source>
        <translation>Kick-off</translation>
    </message>
    <message id="Ticker.Goal">
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message id="Ticker.GoalDisallowed">
        <source>Goal disallowed</source>
        <translation>Goal disallowed</translation>
    </message>
    <message id="League.NoneToChoose">
        <source>No leagues to choose from</source>
        <translation>No leagues to choose from</translation>
    </message>
    <message id="League.NoneFound">
        <source>No league matches the search</source>
        <translation>No league matches the search</translation>
    </message>
    <message id="League.NeedOne">
        <source>Choose at least one league</source>
        <translation>Choose at least one league</translation>
    </message>
    <message id="Schedule.LeaguesOn">
        <source>Choose leagues, some are left out</source>
        <translation>Choose leagues, some are left out</translation>
    </message>
    <message id="General.ServiceAway">
        <source>The scores service cannot be reached. Strova keeps trying and updates by itself.</source>
        <translation>The scores service cannot be reached. Strova keeps trying and updates by itself.</translation>
    </message>
    <message id="Schedule.DayNotLoaded">
        <source>The matches of this day could not be loaded.</source>
        <translation>The matches of this day could not be loaded.</translation>
    </message>
    <message id="Scores.DayNotLoaded">
        <source>Today's matches could not be loaded.</source>
        <translation>Today's matches could not be loaded.</translation>
    </message>
    <message id="Details.NoStatisticsCancelled">
        <source>No statistics: the match was cancelled</source>
        <translation>No statistics: the match was cancelled</translation>
    </message>
    <message id="Details.NoStatisticsPostponed">
        <source>No statistics: the match was postponed</source>
        <translation>No statistics: the match was postponed</translation>
    </message>
    <message id="General.HalfTimeScore">
        <source>HT %1:%2</source>
        <translation>HT %1:%2</translation>
    </message>
    <message id="Feedback.EmailInvalid">
        <source>Enter an address such as name@example.com</source>
        <translation>Enter an address such as name@example.com</translation>
    </message>
    <message id="General.State_5">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="General.State_6">
        <source>Postponed</source>
        <translation>Postponed</translation>
    </message>
    <message id="Schedule.ChooseDayHint">
        <source>Choose a day to see its matches</source>
        <translation>Choose a day to see its matches</translation>
    </message>
    <message id="Lists.Yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="Lists.Today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="Lists.Tomorrow">
        <source>Tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
</context>
</TS>
