import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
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
    // The follow control was tapped (the tap goes no further than the control).
    signal followTapped(Livesource record)
    // The row itself was tapped.
    signal tapped()

    readonly property int padTop: StrovaConstant.getItemRendererPadingTop()
    readonly property int sideGap: Math.max(8, Math.round(StrovaConstant.getItemRendererLRGap() * 0.5))
    readonly property int teamSize: StrovaConstant.getDataLabelSize_16()
    readonly property int smallSize: StrovaConstant.getDataLabelSize_12()
    readonly property int scoreSize: Math.round(StrovaConstant.getDataLabelSize_18() * 1.35)
    readonly property bool inPlay: liveScore !== null && clock.isInPlay(liveScore.state)
    readonly property bool hasKickedOff: liveScore !== null && clock.hasKickedOff(liveScore.state)
    readonly property color scoreColor: "#104d76"
    readonly property color goalColor: "#ff0000"
    readonly property string density: StrovaConstant.densitySuffix()

    width: ListView.view ? ListView.view.width : 400
    // The density's row height, scaled for a list of many rows, never less than the
    // three lines need.
    height: Math.max(Math.round(StrovaConstant.getItemRendererHeight() * 0.62),
                     Math.ceil(rygoalGroup.y + rygoalGroup.height + Math.max(4, padTop)))

    onRowDataChanged: clock.assign(rowData)
    // Data set before the handler was live still counts as one assignment.
    Component.onCompleted: if (rowData && clock.liveScore !== rowData) clock.assign(rowData)

    LiveScoreRowClock { id: clock }

    // League colour: steady per league, so the eye finds a league again down the list.
    function leagueColor(id) {
        const palette = ["#1f6fb2", "#2e7d32", "#8e24aa", "#c62828", "#00838f",
                         "#ef6c00", "#5d4037", "#3949ab", "#ad1457", "#558b2f"]
        return palette[Math.abs(id) % palette.length]
    }
    function densityPicture(base, sizes) {
        const i = density === "320" ? 2 : density === "240" ? 1 : 0
        return "../assets/" + base + "_" + sizes[i] + ".png"
    }

    Rectangle {
        anchors.fill: parent
        color: rowArea.pressed ? "#eef3f8" : "#ffffff"
    }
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
        color: "#e3e7ec"
    }

    // Top line: league, kick-off time, minute or state.
    Row {
        id: leagueLine
        anchors { left: parent.left; leftMargin: row.sideGap; top: parent.top; topMargin: row.padTop }
        spacing: 6
        Rectangle {
            id: leagueBadge
            height: leagueName.implicitHeight + 4
            width: Math.min(leagueName.implicitWidth + 10, row.width * 0.4)
            radius: 3
            color: row.liveScore ? row.leagueColor(row.liveScore.leagueid) : "#999999"
            visible: leagueName.text.length > 0
            Text {
                id: leagueName
                objectName: "leagueName"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: Math.max(0, Math.min(implicitWidth, leagueBadge.width - 10))
                elide: Text.ElideRight
                text: row.liveScore && row.liveScore.league ? row.liveScore.league.shortname : ""
                color: "white"
                font.pixelSize: row.smallSize
                font.bold: true
            }
        }
        Text {
            id: startTime
            objectName: "startTime"
            textFormat: Text.PlainText
            anchors.verticalCenter: leagueBadge.verticalCenter
            text: {
                const r = row.liveScore
                if (!r)
                    return ""
                // Re-read when the start times change.
                r.factstarttime; r.predictstarttime; StrovaModel.language
                return r.getStartOrGoingTime()
            }
            color: "#6b7785"
            font.pixelSize: row.smallSize
        }
        Image {
            id: grounder
            objectName: "grounder"
            anchors.verticalCenter: leagueBadge.verticalCenter
            height: row.smallSize + 2
            width: height
            fillMode: Image.PreserveAspectFit
            source: row.densityPicture("football", [16, 18, 24])
            visible: row.liveScore !== null && row.liveScore.isgrounder
        }
    }

    Row {
        id: minuteGroup
        // Over the score, or just after a long league name.
        x: Math.max(scoresTeamGroup.x + (scoresTeamGroup.width - width) / 2, leagueLine.x + leagueLine.width + 10)
        anchors.verticalCenter: leagueLine.verticalCenter
        spacing: 5
        Text {
            id: timeLabel
            objectName: "timeLabel"
            textFormat: Text.PlainText
            text: row.timeString
            color: row.inPlay ? "#2e9d4f" : (row.liveScore && row.liveScore.state === 4 ? "#6b7785" : "#3f86f0")
            font.pixelSize: row.smallSize
            font.bold: row.inPlay
        }
        // The blinking in-play marker.
        Rectangle {
            id: secondMarker
            objectName: "secondMarker"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(5, Math.round(row.smallSize * 0.45))
            height: width
            radius: width / 2
            color: "#2e9d4f"
            visible: row.inPlay
            opacity: row.needShowSecond ? 1 : 0.15
            Behavior on opacity { NumberAnimation { duration: 180 } }
        }
    }

    // Middle line: home side, score, guest side.
    readonly property real teamsTop: leagueLine.y + leagueLine.height + Math.max(2, row.padTop * 0.5)
    readonly property real teamsWidth: followGroup.x - row.sideGap

    Item {
        id: homeTeamGroup
        objectName: "homeTeamGroup"
        x: row.sideGap
        y: row.teamsTop
        width: (row.teamsWidth - scoresTeamGroup.width) / 2 - 6
        // Both sides as tall as the taller name.
        height: Math.max(homeName.implicitHeight, guestName.implicitHeight) + 8
        readonly property bool glowing: row.liveScore !== null && row.liveScore.isHomeTeamGoal

        RectangularGlow {
            anchors.fill: homeHighlight
            visible: homeTeamGroup.glowing
            glowRadius: 6
            spread: 0.2
            color: "#ff7a7a"
            cornerRadius: homeHighlight.radius + glowRadius
        }
        Rectangle {
            id: homeHighlight
            objectName: "homeGlow"
            anchors.fill: parent
            radius: 4
            color: "#fff0f0"
            visible: homeTeamGroup.glowing
        }
        Text {
            id: homeName
            objectName: "homeName"
            textFormat: Text.PlainText
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            width: parent.width - 8
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.liveScore && row.liveScore.homeTeam ? row.liveScore.homeTeam.teamname : ""
            color: homeTeamGroup.glowing ? row.goalColor : "#1d2733"
            // A name too long for one line takes two, a little smaller, and only
            // then is cut.
            readonly property bool tooLong: homeMetrics.advanceWidth > width
            font.pixelSize: tooLong ? Math.round(row.teamSize * 0.85) : row.teamSize
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.95
            font.bold: homeTeamGroup.glowing
            TextMetrics {
                id: homeMetrics
                font.pixelSize: row.teamSize
                font.bold: homeTeamGroup.glowing
                text: homeName.text
            }
        }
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
            color: "#3f86f0"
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

    Item {
        id: guestTeamGroup
        objectName: "guestTeamGroup"
        x: scoresTeamGroup.x + scoresTeamGroup.width + 6
        y: row.teamsTop
        width: homeTeamGroup.width
        height: homeTeamGroup.height
        readonly property bool glowing: row.liveScore !== null && row.liveScore.isGuestTeamGoal

        RectangularGlow {
            anchors.fill: guestHighlight
            visible: guestTeamGroup.glowing
            glowRadius: 6
            spread: 0.2
            color: "#ff7a7a"
            cornerRadius: guestHighlight.radius + glowRadius
        }
        Rectangle {
            id: guestHighlight
            objectName: "guestGlow"
            anchors.fill: parent
            radius: 4
            color: "#fff0f0"
            visible: guestTeamGroup.glowing
        }
        Text {
            id: guestName
            objectName: "guestName"
            textFormat: Text.PlainText
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            width: parent.width - 8
            elide: Text.ElideRight
            text: row.liveScore && row.liveScore.guestTeam ? row.liveScore.guestTeam.teamname : ""
            color: guestTeamGroup.glowing ? row.goalColor : "#1d2733"
            readonly property bool tooLong: guestMetrics.advanceWidth > width
            font.pixelSize: tooLong ? Math.round(row.teamSize * 0.85) : row.teamSize
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.95
            font.bold: guestTeamGroup.glowing
            TextMetrics {
                id: guestMetrics
                font.pixelSize: row.teamSize
                font.bold: guestTeamGroup.glowing
                text: guestName.text
            }
        }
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
            text: {
                const r = row.liveScore
                if (!r)
                    return ""
                r.state; r.homehalfmatchsource; r.awayhalfmatchsource
                return r.getHalfScore()
            }
            color: "#8a96a3"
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
        width: Math.max(40, row.height * 0.5)
        height: width
        readonly property bool followed: row.liveScore !== null && row.liveScore.isUserLike

        Image {
            id: likeIcon
            objectName: "likeIcon"
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            fillMode: Image.PreserveAspectFit
            source: row.densityPicture("like", [160, 240, 320])
            // Colour while followed, grey otherwise.
            visible: followGroup.followed
            smooth: true
        }
        Desaturate {
            id: myMatrix
            objectName: "myMatrix"
            anchors.fill: likeIcon
            source: likeIcon
            desaturation: 1.0
            opacity: 0.55
            visible: !followGroup.followed
        }
        // Where effects cannot draw, keep a grey stand-in so the control stays visible.
        Image {
            anchors.fill: likeIcon
            source: likeIcon.source
            opacity: 0.35
            visible: !followGroup.followed && GraphicsInfo.api === GraphicsInfo.Software
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            id: followArea
            objectName: "followArea"
            anchors.fill: parent
            // Taking the press keeps the tap away from the list: the details do not open.
            preventStealing: true
            onClicked: (mouse) => {
                mouse.accepted = true
                if (!row.liveScore)
                    return
                StrovaModel.toggleFollow(row.liveScore)
                row.followTapped(row.liveScore)
            }
        }
    }
}
