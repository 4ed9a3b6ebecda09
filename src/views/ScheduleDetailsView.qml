pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The page of one match, pushed with the match as its data object from any list of
// matches: a header with league, teams, score, state, half-time score and kick-off, the
// events of each side in two lists, a switch between statistics and line-ups and the
// panel area below it. While active it hides the tab bar, shows a back button instead of
// the logo and sets the beveled button look; leaving it, by the back button, the Back key
// or a tab change, stops the statistics refresh and restores the shell once.
StrovaScreen {
    id: view

    // True once the leave routine has run.
    property bool hasPop: false
    readonly property alias sdMdel: sdMdel
    readonly property alias gameEventNavigator: gameEventNavigator
    readonly property alias btnBar: btnBar
    readonly property alias homeEventList: homeEventList
    readonly property alias guestEventList: guestEventList
    // The match shown: the model's, once the data object has reached it.
    readonly property Livesource match: sdMdel.selectedScheduled

    hidesTabBar: !hasPop
    navigationContent: backButton

    objectName: "ScheduleDetailsView"
    Accessible.role: Accessible.Pane
    //% "Match details"
    Accessible.name: qsTrId("Details.Title")

    // The header is the one block whose height follows the orientation: tall with big
    // crests in portrait, one compact line in landscape.
    state: width > height ? "landscape" : "portrait"
    states: [
        State { name: "portrait" },
        State { name: "landscape" }
    ]
    readonly property bool landscape: state === "landscape"
    readonly property int crestSize: landscape ? Math.round(StrovaConstant.geSize_30() * 1.1)
                                               : Math.round(StrovaConstant.geSize_30() * 1.6)
    readonly property int headerHeight: landscape
        ? leagueLine.height + Math.max(crestSize, scoreGroup.height) + 22
        : leagueLine.height + Math.max(crestSize + teamNameSize * 2.6, scoreGroup.height) + startLine.implicitHeight + 30
    readonly property int teamNameSize: StrovaConstant.getDataLabelSize_16()
    readonly property int scoreSize: Math.round(StrovaConstant.getDataLabelSize_18() * (landscape ? 1.5 : 1.8))

    ScheduleDetailsModel {
        id: sdMdel
    }

    onActivated: {
        if (navigator)
            navigator.buttonLook = "beveled"
        // The match reaches the model after this frame; that starts its loads. A data
        // object that is no match loads nothing.
        const pushed = viewData as Livesource
        if (pushed)
            sdMdel.assignLater(pushed)
    }
    onDeactivated: leave()

    function leave() {
        if (hasPop)
            return
        visible = false
        gameEventNavigator.extiStatic()
        hasPop = true
        if (navigator)
            navigator.buttonLook = "normal"
    }
    function back() {
        leave()
        if (navigator)
            navigator.pop()
    }

    Component {
        id: backButton
        // The back button, then the match it leads away from: league over the two teams.
        Item {
            // The bar has no buttons on the right on this screen: the title may take the rest.
            width: view.width
            height: parent ? parent.height : 0
            StrovaActionButton {
                id: backBtn
                objectName: "backBtn"
                //% "Back"
                Accessible.name: qsTrId("Details.Back")
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                visible: !view.hasPop
                iconSource: StrovaPictures.of("back")
                onClicked: view.back()
            }
            Column {
                id: barTitle
                objectName: "barTitle"
                anchors { left: backBtn.right; leftMargin: 10; right: parent.right; rightMargin: 12
                          verticalCenter: parent.verticalCenter }
                visible: !view.hasPop && barTeams.text.length > 0
                Accessible.role: Accessible.Heading
                Accessible.name: barLeague.text.length > 0 ? barLeague.text + ", " + barTeams.text : barTeams.text
                Text {
                    id: barLeague
                    objectName: "barLeague"
                    width: parent.width
                    visible: text.length > 0
                    text: view.match && view.match.league ? view.match.league.shortname : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: StrovaStyle.actionBarTextColor
                    opacity: 0.85
                    font.pixelSize: StrovaConstant.getDataLabelSize_12()
                    Accessible.ignored: true
                }
                Text {
                    id: barTeams
                    objectName: "barTeams"
                    width: parent.width
                    readonly property string home: view.match && view.match.homeTeam ? view.match.homeTeam.teamname : ""
                    readonly property string guest: view.match && view.match.guestTeam ? view.match.guestTeam.teamname : ""
                    text: home.length > 0 || guest.length > 0 ? home + " \u2013 " + guest : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: StrovaStyle.actionBarTextColor
                    font.pixelSize: StrovaConstant.getDataLabelSize_14()
                    font.bold: true
                    Accessible.ignored: true
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.pageColor
    }

    // ---- header, events, panel switch, panels: one page that scrolls ----
    Flickable {
        id: page
        objectName: "page"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: content
            // On a large screen the page keeps a readable width, centred.
            width: Math.min(page.width, StrovaConstant.columnWidth)
            x: (page.width - width) / 2
            bottomPadding: 12
            spacing: 8

            // ---- header ----
            Rectangle {
                id: header
                objectName: "header"
                width: parent.width
                height: view.headerHeight
                color: StrovaStyle.cardColor
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: StrovaStyle.dividerColor
                }

                Text {
                    id: leagueLine
                    objectName: "leagueName"
                    anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter }
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: view.match && view.match.league ? view.match.league.shortname : ""
                    textFormat: Text.PlainText
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.getDataLabelSize_14()
                    font.bold: true
                }

                component TeamGroup: Item {
                    id: team
                    property string name
                    property url picture
                    property bool guest: false
                    readonly property alias image: crest
                    Image {
                        id: crest
                        objectName: team.guest ? "gImage" : "hImage"
                        width: view.crestSize
                        height: view.crestSize
                        sourceSize.width: view.crestSize * 2
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        source: team.picture
                        // Portrait: the crest over the name; landscape: beside it, towards the score.
                        x: view.landscape ? (team.guest ? 0 : team.width - width) : (team.width - width) / 2
                        y: view.landscape ? (team.height - height) / 2 : 0
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: team.guest ? "guestName" : "homeName"
                        x: view.landscape ? (team.guest ? crest.width + 8 : 0) : 0
                        y: view.landscape ? (team.height - height) / 2 : crest.height + 4
                        width: view.landscape ? team.width - crest.width - 8 : team.width
                        horizontalAlignment: view.landscape ? (team.guest ? Text.AlignLeft : Text.AlignRight) : Text.AlignHCenter
                        text: team.name
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: StrovaStyle.textColor
                        font.pixelSize: view.teamNameSize
                        font.bold: true
                    }
                }

                TeamGroup {
                    id: homeGroup
                    objectName: "homeGroup"
                    x: 8
                    y: leagueLine.y + leagueLine.height + 8
                    width: (header.width - scoreGroup.width) / 2 - 16
                    height: view.landscape ? Math.max(view.crestSize, scoreGroup.height) : view.crestSize + view.teamNameSize * 2.6
                    name: view.match && view.match.homeTeam ? view.match.homeTeam.teamname : ""
                    picture: StrovaPictures.of("team")
                }

                Column {
                    id: scoreGroup
                    objectName: "scoreGroup"
                    x: (header.width - width) / 2
                    y: homeGroup.y + (view.landscape ? (homeGroup.height - height) / 2 : 0)
                    width: Math.max(scoreText.implicitWidth, stateText.implicitWidth, halfText.implicitWidth, header.width * 0.26)
                    spacing: 2
                    Text {
                        id: scoreText
                        objectName: "score"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: sdMdel.scoreText
                        color: StrovaStyle.accentColor
                        font.pixelSize: view.scoreSize
                        font.bold: true
                    }
                    Text {
                        id: stateText
                        objectName: "stateText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: sdMdel.stateText
                        color: StrovaStyle.accentLightColor
                        font.pixelSize: StrovaConstant.getDataLabelSize_14()
                        font.bold: true
                    }
                    Text {
                        id: halfText
                        objectName: "halfText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        visible: text.length > 0
                        text: sdMdel.halfScoreText
                        color: StrovaStyle.mutedTextColor
                        font.pixelSize: StrovaConstant.getDataLabelSize_12()
                    }
                }

                TeamGroup {
                    id: guestTeamGroup
                    objectName: "guestTeamGroup"
                    guest: true
                    x: header.width - width - 8
                    y: homeGroup.y
                    width: homeGroup.width
                    height: homeGroup.height
                    name: view.match && view.match.guestTeam ? view.match.guestTeam.teamname : ""
                    picture: StrovaPictures.of("team")
                }

                Text {
                    id: startLine
                    objectName: "startTime"
                    anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
                    visible: !view.landscape
                    text: sdMdel.startTimeText
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.getDataLabelSize_12()
                }
                // In landscape the kick-off goes under the league name's line, on the right.
                Text {
                    objectName: "startTimeCompact"
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: leagueLine.verticalCenter }
                    visible: view.landscape
                    text: startLine.text
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.getDataLabelSize_12()
                }

                Accessible.role: Accessible.Grouping
                Accessible.name: {
                    const m = view.match
                    if (!m)
                        return ""
                    return [leagueLine.text, homeGroup.name, scoreText.text, guestTeamGroup.name, stateText.text, halfText.text,
                            startLine.text].filter(t => t.length > 0).join(", ")
                }
            }

            // The two event lists side by side, home on the left, a line between them.
            Rectangle {
                id: eventsBlock
                objectName: "eventsBlock"
                width: parent.width
                readonly property int rows: Math.max(homeEventList.count, guestEventList.count)
                height: rows > 0 ? rows * 50 : eventsNotice.implicitHeight + 32
                color: StrovaStyle.cardColor

                Rectangle {
                    visible: eventsBlock.rows > 0
                    x: Math.round(parent.width / 2)
                    width: 1
                    height: parent.height
                    color: StrovaStyle.dividerColor
                }
                ListView {
                    id: homeEventList
                    objectName: "homeEventList"
                    width: Math.round(parent.width / 2)
                    height: parent.height
                    interactive: false
                    reuseItems: true
                    model: sdMdel.homeTeamGameEvents
                    Accessible.role: Accessible.List
                    Accessible.name: homeGroup.name
                    delegate: GameEventItemRenderer {
                        required property QtObject modelData
                        width: homeEventList.width
                        rowData: modelData
                    }
                }
                ListView {
                    id: guestEventList
                    objectName: "guestEventList"
                    x: Math.round(parent.width / 2) + 1
                    width: parent.width - x
                    height: parent.height
                    interactive: false
                    reuseItems: true
                    model: sdMdel.guestTeamGameEvents
                    Accessible.role: Accessible.List
                    Accessible.name: guestTeamGroup.name
                    delegate: GameEventItemRenderer {
                        required property QtObject modelData
                        width: guestEventList.width
                        rowData: modelData
                    }
                }
                Text {
                    id: eventsNotice
                    objectName: "eventsNotice"
                    anchors.centerIn: parent
                    visible: eventsBlock.rows === 0 && view.match !== null
                    text: sdMdel.eventsNotice
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.getDataLabelSize_14()
                }
            }

            // The panel switch: statistics, line-ups.
            Item {
                id: btnBarGroup
                objectName: "btnBarGroup"
                width: parent.width
                height: btnBar.height
                Row {
                    id: btnBar
                    objectName: "btnBar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    readonly property int selectedIndex: gameEventNavigator.logic.selectedIndex
                    readonly property int entryWidth: Math.min(160, (btnBarGroup.width - 32) / 2)
                    Repeater {
                        model: sdMdel.GAMEEVENTBTNBAR
                        delegate: TabButton {
                            id: entry
                            required property int index
                            required property string modelData
                            objectName: "btnBarEntry" + index
                            width: btnBar.entryWidth
                            height: Math.round(StrovaConstant.getDataLabelSize_14() * 2.6)
                            text: modelData
                            // The panel area decides which entry is the chosen one.
                            checkable: false
                            checked: index === btnBar.selectedIndex
                            focusPolicy: Qt.NoFocus
                            Accessible.role: Accessible.PageTab
                            Accessible.name: modelData
                            Accessible.checkable: true
                            Accessible.checked: checked
                            Accessible.onPressAction: gameEventNavigator.changeState(index)
                            onClicked: gameEventNavigator.changeState(index)
                            background: Rectangle {
                                color: entry.checked ? StrovaStyle.accentColor : entry.down ? StrovaStyle.dividerColor : StrovaStyle.cardColor
                                border.width: 1
                                border.color: StrovaStyle.accentColor
                                radius: 4
                                // Square inner corners: the two entries read as one bar.
                                Rectangle {
                                    width: parent.radius
                                    height: parent.height - 2
                                    y: 1
                                    x: entry.index === 0 ? parent.width - width - 1 : 1
                                    color: parent.color
                                }
                            }
                            contentItem: Text {
                                text: entry.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                                color: entry.checked ? StrovaStyle.actionBarTextColor : StrovaStyle.accentColor
                                font.pixelSize: StrovaConstant.getDataLabelSize_14()
                                font.bold: true
                            }
                        }
                    }
                }
            }

            GameEventNavigator {
                id: gameEventNavigator
                objectName: "gameEventNavigator"
                width: parent.width
                height: implicitHeight
                model: sdMdel
            }
        }
    }
}
