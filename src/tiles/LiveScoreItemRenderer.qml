import QtQuick
import Strova

// One match of a list: league, kick-off, running minute or state, teams and scores,
// half-time score, cards, the featured mark, the glow of the side that just scored and
// the follow control. Used by the scores, schedule and favourites screens.
Item {
    id: row

    // The row's data as the list hands it over; a match becomes the row's match.
    property QtObject rowData
    readonly property Livesource liveScore: clock.liveScore
    readonly property string timeString: clock.timeString
    readonly property bool needShowSecond: clock.needShowSecond
    readonly property alias clock: clock
    // The heading of the row's day when its list heads its days ("" for none): said with
    // the row, as the heading above it is not.
    property string spokenDay: ""
    // The follow control was tapped (the tap goes no further than the control).
    signal followTapped(Livesource record)
    // The row itself was tapped.
    signal tapped()

    readonly property int padTop: StrovaConstant.itemRendererPaddingTop
    readonly property int sideGap: Math.max(8, Math.round(StrovaConstant.itemRendererLRGap * 0.5))
    readonly property int teamSize: StrovaConstant.dataLabelSize16
    readonly property int smallSize: StrovaConstant.dataLabelSize12
    readonly property int scoreSize: Math.round(StrovaConstant.dataLabelSize18 * 1.35)
    readonly property bool inPlay: liveScore !== null && clock.isInPlay(liveScore.state)
    readonly property bool hasKickedOff: liveScore !== null && clock.hasKickedOff(liveScore.state)
    readonly property color scoreColor: StrovaStyle.accentColor
    readonly property color goalColor: StrovaStyle.goalColor

    // One list item for a screen reader: league, home team, score, guest team, then the
    // minute or state ("Coast League 1, Harbour Town 1 2 : 0 Harbour Town 2, 1st half 30").
    // Before kick-off there is no score to say.
    readonly property string spokenText: {
        const r = row.liveScore
        if (!r)
            return ""
        const home = r.homeTeam ? r.homeTeam.teamname : ""
        const guest = r.guestTeam ? r.guestTeam.teamname : ""
        const score = row.hasKickedOff ? r.hometeamsource + " : " + r.guestteamsource : ":"
        const parts = [r.league ? r.league.shortname : "", row.spokenDay, home + " " + score + " " + guest, row.timeString.trim()]
        return parts.filter(p => p.length > 0).join(", ")
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: spokenText

    // The keyboard (see MatchListKeys): Tab goes from the row to its follow box, then to the
    // next row in the list's order, made and scrolled to as needed, and from the last row
    // on out of the list; Shift+Tab goes back the same way. Enter or Space opens the match.
    Keys.onReturnPressed: row.tapped()
    Keys.onEnterPressed: row.tapped()
    Keys.onSpacePressed: row.tapped()
    // (Shift+Tab can come as Tab with Shift.)
    Keys.onTabPressed: (event) => {
        if (event.modifiers & Qt.ShiftModifier)
            row.focusRow(row.rowIndex() - 1, true)
        else
            followGroup.forceActiveFocus(Qt.TabFocusReason)
    }
    Keys.onBacktabPressed: row.focusRow(row.rowIndex() - 1, true)
    // The row's place in its list, -1 outside one.
    function rowIndex() {
        const list = row.ListView.view
        return list ? list.indexAt(row.x + row.width / 2, row.y + row.height / 2) : -1
    }
    // Puts the keyboard on the row at index of the same list (on its follow box if box);
    // before the first row or after the last, on what comes before or after the list.
    function focusRow(index, box) {
        const list = row.ListView.view
        if (!list)
            return
        if (index < 0 || index >= list.count) {
            const out = list.nextItemInFocusChain(index >= 0)
            if (out)
                out.forceActiveFocus(index < 0 ? Qt.BacktabFocusReason : Qt.TabFocusReason)
            return
        }
        list.positionViewAtIndex(index, ListView.Contain)
        const other = list.itemAtIndex(index) as LiveScoreItemRenderer
        if (!other)
            return
        if (box)
            other.followBox.forceActiveFocus(Qt.BacktabFocusReason)
        else
            other.forceActiveFocus(Qt.TabFocusReason)
    }
    readonly property Item followBox: followGroup
    onActiveFocusChanged: {
        const list = row.ListView.view
        if (!activeFocus || !list)
            return
        if (row.y < list.contentY)
            list.contentY = row.y
        else if (row.y + row.height > list.contentY + list.height)
            list.contentY = row.y + row.height - list.height
    }

    // Follows the row's match, or no longer (the follow mark flips).
    function toggleFollow() {
        if (!row.liveScore)
            return
        StrovaModel.toggleFollow(row.liveScore)
        row.followTapped(row.liveScore)
    }

    width: ListView.view ? ListView.view.width : 400
    // The density's row height, scaled for a list of many rows, never less than the
    // three lines need.
    height: Math.max(Math.round(StrovaConstant.itemRendererHeight * 0.62),
                     Math.ceil(rygoalGroup.y + rygoalGroup.height + Math.max(4, padTop)))

    onRowDataChanged: clock.assign(rowData)
    // Data set before the handler was live still counts as one assignment.
    Component.onCompleted: if (rowData && clock.liveScore !== rowData) clock.assign(rowData)

    LiveScoreRowClock { id: clock }

    // One side of the match: its name beside the score (the home side right-aligned, the
    // guest side left-aligned) and, while that side has just scored, its glow. Every row
    // writes its names in one size (smaller only for a word wider than the side); a name too
    // long for one line takes two lines of about equal length (never one character left
    // over on the second), and only then is cut.
    component TeamHalf: Item {
        id: half
        property string teamName
        property bool glowing
        property bool homeSide
        property string highlightName
        property string labelName
        property int nameSize
        // What the name needs; both sides are as tall as the taller name.
        readonly property real nameHeight: label.implicitHeight

        // Made while the side glows, gone after.
        Loader {
            anchors.fill: highlight
            active: half.glowing
            source: "GoalGlow.qml"
            onLoaded: item.highlightRadius = Qt.binding(() => highlight.radius)
        }
        Rectangle {
            id: highlight
            objectName: half.highlightName
            anchors.fill: parent
            radius: 4
            color: StrovaStyle.goalHighlightColor
            visible: half.glowing
        }
        Text {
            id: label
            objectName: half.labelName
            textFormat: Text.PlainText
            readonly property real room: parent.width - 8
            readonly property bool tooLong: metrics.advanceWidth > room
            // Only a word wider than the whole room makes the name smaller.
            readonly property bool wordTooWide: longestWord.advanceWidth > room
            // Two lines: wrapped at about half the name's length (a character's width of
            // slack, so a word boundary near the middle is taken), never inside a word of a
            // name made of words.
            width: tooLong && !wordTooWide ? Math.min(room, Math.max(Math.ceil(metrics.advanceWidth / 2) + half.nameSize,
                                                                     Math.ceil(longestWord.advanceWidth) + 2))
                                           : room
            x: half.homeSide ? parent.width - 4 - width : 4
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: half.homeSide ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            text: half.teamName
            color: half.glowing ? StrovaStyle.goalColor : StrovaStyle.textColor
            font.pixelSize: wordTooWide ? Math.round(half.nameSize * 0.85) : half.nameSize
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.95
            font.bold: half.glowing
            TextMetrics {
                id: metrics
                font.pixelSize: half.nameSize
                font.bold: half.glowing
                text: label.text
            }
            TextMetrics {
                id: longestWord
                font: metrics.font
                // (A name without spaces, as Chinese ones are, may wrap between any characters.)
                text: {
                    const words = label.text.split(/\s+/)
                    return words.length > 1 ? words.reduce((a, b) => b.length > a.length ? b : a, "") : ""
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: rowArea.pressed ? StrovaStyle.pressedRowColor : StrovaStyle.cardColor
    }
    StrovaFocusRing { shown: row.activeFocus }
    // A tap on the row, anywhere but the follow control above it.
    MouseArea {
        id: rowArea
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: row.tapped()
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: StrovaStyle.separatorColor
    }

    // Top line: league, kick-off time, and the minute or state in a column of its own at
    // the right, the same in every row.
    Row {
        id: leagueLine
        anchors { left: parent.left; leftMargin: row.sideGap; top: parent.top; topMargin: row.padTop }
        spacing: 6
        // What the badge may take so the line never runs into the minute column.
        readonly property real badgeRoom: minuteGroup.x - 8 - x - startTime.width - grounder.width - 2 * spacing
        Rectangle {
            id: leagueBadge
            height: leagueName.implicitHeight + 4
            width: Math.max(0, Math.min(leagueName.implicitWidth + 10, leagueLine.badgeRoom))
            radius: 3
            color: row.liveScore ? StrovaStyle.leagueColor(row.liveScore.leagueid) : StrovaStyle.unknownLeagueColor
            visible: leagueName.text.length > 0
            Text {
                id: leagueName
                objectName: "leagueName"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.max(0, Math.min(implicitWidth, leagueBadge.width - 10))
                elide: Text.ElideRight
                text: row.liveScore && row.liveScore.league ? row.liveScore.league.shortname : ""
                color: StrovaStyle.lightTextColor
                font.pixelSize: row.smallSize
                font.bold: true
            }
        }
        Text {
            id: startTime
            objectName: "startTime"
            textFormat: Text.PlainText
            anchors.verticalCenter: leagueBadge.verticalCenter
            text: row.liveScore ? row.liveScore.startTimeText : ""
            color: StrovaStyle.mutedTextColor
            font.pixelSize: row.smallSize
        }
        Image {
            id: grounder
            objectName: "grounder"
            anchors.verticalCenter: leagueBadge.verticalCenter
            height: row.smallSize + 2
            width: height
            fillMode: Image.PreserveAspectFit
            source: StrovaPictures.of("football", [16, 18, 24])
            visible: row.liveScore !== null && row.liveScore.isgrounder
        }
    }

    Item {
        id: minuteGroup
        objectName: "minuteGroup"
        // A fixed column ending where the teams end: the texts line up from row to row,
        // whatever the league's name.
        // As wide as the widest minute or state text of the language shown.
        width: secondMarker.width + 5
               + Math.min(clock.minuteColumnWidth(timeLabel.font, StrovaModel.language), row.teamsWidth * 0.4)
        height: timeLabel.implicitHeight
        x: row.sideGap + row.teamsWidth - width
        anchors.verticalCenter: leagueLine.verticalCenter
        Text {
            id: timeLabel
            objectName: "timeLabel"
            textFormat: Text.PlainText
            anchors { right: secondMarker.left; rightMargin: 5; verticalCenter: parent.verticalCenter }
            width: parent.width - secondMarker.width - 5
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.timeString
            color: row.inPlay ? StrovaStyle.inPlayColor
                              : (row.liveScore && row.liveScore.state === 4 ? StrovaStyle.mutedTextColor : StrovaStyle.accentLightColor)
            font.pixelSize: row.smallSize
            font.bold: row.inPlay
        }
        // The blinking in-play marker: a plain flip once a second (no fade, which would
        // draw frames in between), on the same beat in every row. It dims through its
        // colour's alpha, which blends the same as an opacity of 0.15: an opacity moving
        // to and from 1 makes the scene graph rebuild every batch of the window at each flip.
        Rectangle {
            id: secondMarker
            objectName: "secondMarker"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Math.max(5, Math.round(row.smallSize * 0.45))
            height: width
            radius: width / 2
            color: row.needShowSecond ? StrovaStyle.inPlayColor
                                      : Qt.rgba(StrovaStyle.inPlayColor.r, StrovaStyle.inPlayColor.g,
                                                StrovaStyle.inPlayColor.b, 0.15)
            visible: row.inPlay
        }
    }

    // Middle line: home side, score, guest side.
    readonly property real teamsTop: leagueLine.y + leagueLine.height + Math.max(2, row.padTop * 0.5)
    readonly property real teamsWidth: followGroup.x - row.sideGap

    TeamHalf {
        id: homeTeamGroup
        objectName: "homeTeamGroup"
        x: row.sideGap
        y: row.teamsTop
        width: (row.teamsWidth - scoresTeamGroup.width) / 2 - 6
        height: Math.max(homeTeamGroup.nameHeight, guestTeamGroup.nameHeight) + 8
        homeSide: true
        highlightName: "homeGlow"
        labelName: "homeName"
        nameSize: row.teamSize
        teamName: row.liveScore && row.liveScore.homeTeam ? row.liveScore.homeTeam.teamname : ""
        glowing: row.liveScore !== null && row.liveScore.isHomeTeamGoal
    }

    Row {
        id: scoresTeamGroup
        objectName: "scoresTeamGroup"
        x: row.sideGap + (row.teamsWidth - width) / 2
        anchors.verticalCenter: homeTeamGroup.verticalCenter
        spacing: 6
        Text {
            id: homeScore
            objectName: "homeScore"
            textFormat: Text.PlainText
            width: row.scoreSize
            horizontalAlignment: Text.AlignRight
            text: row.hasKickedOff ? row.liveScore.hometeamsource : "-"
            color: row.liveScore && row.liveScore.isHomeTeamGoal ? row.goalColor : row.scoreColor
            font.pixelSize: row.scoreSize
            font.bold: true
        }
        Text {
            text: ":"
            color: StrovaStyle.accentLightColor
            font.pixelSize: row.scoreSize * 0.8
            font.bold: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: guestScore
            objectName: "guestScore"
            textFormat: Text.PlainText
            width: row.scoreSize
            text: row.hasKickedOff ? row.liveScore.guestteamsource : "-"
            color: row.liveScore && row.liveScore.isGuestTeamGoal ? row.goalColor : row.scoreColor
            font.pixelSize: row.scoreSize
            font.bold: true
        }
    }

    TeamHalf {
        id: guestTeamGroup
        objectName: "guestTeamGroup"
        x: scoresTeamGroup.x + scoresTeamGroup.width + 6
        y: row.teamsTop
        width: homeTeamGroup.width
        height: homeTeamGroup.height
        homeSide: false
        highlightName: "guestGlow"
        labelName: "guestName"
        nameSize: row.teamSize
        teamName: row.liveScore && row.liveScore.guestTeam ? row.liveScore.guestTeam.teamname : ""
        glowing: row.liveScore !== null && row.liveScore.isGuestTeamGoal
    }

    // Bottom line: featured mark, cards of each side, half-time score.
    Item {
        id: rygoalGroup
        x: row.sideGap
        y: homeTeamGroup.y + homeTeamGroup.height + 2
        width: row.teamsWidth
        height: halfScore.implicitHeight

        Row {
            anchors { right: parent.right; rightMargin: guestTeamGroup.width + scoresTeamGroup.width + 16; verticalCenter: parent.verticalCenter }
            spacing: 3
            CardMarker { id: homeYellowCard; objectName: "homeYellowCard"; count: row.liveScore ? row.liveScore.homeyellowcardnum : 0; red: false; size: row.smallSize }
            CardMarker { id: homeRedCard; objectName: "homeRedCard"; count: row.liveScore ? row.liveScore.homeredcardnum : 0; red: true; size: row.smallSize }
        }
        Text {
            id: halfScore
            objectName: "halfScore"
            textFormat: Text.PlainText
            x: scoresTeamGroup.x - rygoalGroup.x + (scoresTeamGroup.width - width) / 2
            // ("HT" in the language shown: read again when it changes)
            text: row.liveScore && StrovaModel.language.length >= 0 ? row.liveScore.halfScoreText : ""
            color: StrovaStyle.faintTextColor
            font.pixelSize: row.smallSize
        }
        Row {
            anchors { left: parent.left; leftMargin: guestTeamGroup.x - row.sideGap + 4; verticalCenter: parent.verticalCenter }
            spacing: 3
            CardMarker { id: awayRedCard; objectName: "awayRedCard"; count: row.liveScore ? row.liveScore.awayredcardnum : 0; red: true; size: row.smallSize }
            CardMarker { id: awayYellowCard; objectName: "awayYellowCard"; count: row.liveScore ? row.liveScore.awayyellowcardnum : 0; red: false; size: row.smallSize }
        }
    }


    Item {
        id: followGroup
        objectName: "followGroup"
        anchors { right: parent.right; rightMargin: Math.max(4, row.sideGap - 8); verticalCenter: parent.verticalCenter }
        // From the density's row height, not the row's own: a row that grows for a long
        // name must not narrow the names again.
        width: Math.max(40, Math.round(StrovaConstant.itemRendererHeight * 0.31))
        height: width
        readonly property bool followed: row.liveScore !== null && row.liveScore.isUserLike

        Accessible.role: Accessible.CheckBox
        //% "Follow"
        Accessible.name: qsTrId("Scores.Follow")
        Accessible.checkable: true
        Accessible.checked: followed
        Accessible.onToggleAction: row.toggleFollow()
        Accessible.onPressAction: row.toggleFollow()
        Keys.onTabPressed: (event) => {
            if (event.modifiers & Qt.ShiftModifier)
                row.forceActiveFocus(Qt.BacktabFocusReason)
            else
                row.focusRow(row.rowIndex() + 1, false)
        }
        Keys.onBacktabPressed: row.forceActiveFocus(Qt.BacktabFocusReason)
        Keys.onSpacePressed: row.toggleFollow()
        Keys.onReturnPressed: row.toggleFollow()
        Keys.onEnterPressed: row.toggleFollow()
        StrovaFocusRing { shown: followGroup.activeFocus }

        Image {
            id: likeIcon
            objectName: "likeIcon"
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            fillMode: Image.PreserveAspectFit
            source: StrovaPictures.of("like")
            // Colour while followed, grey otherwise.
            visible: followGroup.followed
            smooth: true
        }
        // Grey while not followed: the star's grey picture (drawn without an effect, so a
        // row needs no shader and no texture of its own for it).
        Image {
            id: greyIcon
            objectName: "greyLikeIcon"
            anchors.fill: likeIcon
            source: StrovaPictures.of("like_grey")
            opacity: 0.55
            visible: !followGroup.followed
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        MouseArea {
            id: followArea
            objectName: "followArea"
            anchors.fill: parent
            // Taking the press keeps the tap away from the list: the details do not open.
            preventStealing: true
            onClicked: (mouse) => {
                mouse.accepted = true
                row.toggleFollow()
            }
        }
    }
}
