<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
        <message id="General.NoNetwork">
        <source>Cannot reach the network. Please check your connection and try again.</source>
        <translation>Cannot reach the network. Please check your connection and try again.</translation>
    </message>
    <message id="General.NetworkGP">
        <source>You are on a mobile network; refreshing scores uses mobile data.</source>
        <translation>You are on a mobile network; refreshing scores uses mobile data.</translation>
    </message>
    <message id="General.NetworkTip">
        <source>No network is available. Please turn on Wi-Fi or mobile data.</source>
        <translation>No network is available. Please turn on Wi-Fi or mobile data.</translation>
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
        <source>All</source>
        <translation>All</translation>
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
    <message id="Settings.RedYellowCardWarn">
        <source>Card reminder</source>
        <translation>Card reminder</translation>
    </message>
    <message id="Settings.RefreshInterval">
        <source>Refresh interval</source>
        <translation>Refresh interval</translation>
    </message>
    <message id="Settings.Seconds">
        <source>s</source>
        <translation>s</translation>
    </message>
    <message id="Settings.Language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="Settings.ClearData">
        <source>Clear data</source>
        <translation>Clear data</translation>
    </message>
    <message id="Language.zh_CN">
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message id="Language.zh_TW">
        <source>Traditional Chinese</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message id="Language.en_US">
        <source>English</source>
        <translation>English</translation>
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
        <source>No followed matches yet</source>
        <translation>No followed matches yet</translation>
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
        <source>Today's live scores</source>
        <translation>Today's live scores</translation>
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
</context>
</TS>
