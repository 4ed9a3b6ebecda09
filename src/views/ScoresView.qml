pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// Today's matches with live scores: the message about the service when it is away, the
// goal panel of the ticker (above the list, which keeps its top rows in view below it),
// the filter result text, the list of match rows and a loading mark while the day is
// loading (or what failed, with Retry). Refresh and filter buttons go
// into the action bar; the filter button is marked while a filter other than the default
// applies. ScoresViewModel does the work.
StrovaScreen {
    id: view

    // Kept for the whole run; the refresh and filter buttons go into the action bar.
    keepAlive: true
    actionContent: actionButtons
    // Shown on its own (no navigator around it): the screen draws its own action bar.
    property bool standalone: false

    readonly property alias svModel: svModel
    readonly property alias scoreList: scoreList
    readonly property alias dataGroup: dataGroup
    // The filter button the pop-up points at (lives in the action bar).
    property Item gameChoiseBtn: null
    property StrovaPopUp filterPopUp: null
    readonly property int lineHeight: StrovaConstant.goalShowPannelHeight
    readonly property int labelSize: StrovaConstant.dataLabelSize16

    ScoresViewModel {
        id: svModel
    }

    // From its own file: the list makes its section items in a context of its own, where
    // a component of this (bound) file cannot be made.
    readonly property Component dayHeadingComponent: Qt.createComponent("../tiles/DayHeading.qml")
    StrovaDayHeadings {
        id: headings
        objectName: "dayHeadings"
        list: svModel.showLiveScores
        nowMs: StrovaModel.serverTime
        language: StrovaModel.language
    }

    Component.onCompleted: svModel.init()
    onDeactivated: svModel.cleanCount()

    // F5 / Ctrl+R: as the refresh button.
    onRefreshRequested: svModel.refushData(topMatchId())

    // The livesourceid of the match at the top of the view, or -1.
    function topMatchId() {
        const index = scoreList.indexAt(scoreList.width / 2, scoreList.contentY + 1)
        const record = index >= 0 ? svModel.showLiveScores.get(index) as Livesource : null
        return record ? record.livesourceid : -1
    }

    // A filter change of many runs of rows fills the list anew: the match that was at the
    // top goes back there.
    Connections {
        target: svModel.showLiveScores
        function onModelAboutToBeReset() { restoreTop.matchId = view.topMatchId() }
        function onModelReset() { restoreTop.restart() }
    }
    // After the list's own handling of the reset (which starts the view at the top).
    Timer {
        id: restoreTop
        property int matchId: -1
        interval: 0
        onTriggered: {
            const index = matchId >= 0 ? svModel.shownIndexOf(matchId) : -1
            if (index >= 0)
                scoreList.positionViewAtIndex(index, ListView.Beginning)
        }
    }
    Connections {
        target: svModel
        function onPositionViewAt(index) { scoreList.positionViewAtIndex(index, ListView.Beginning) }
        function onOpenFilterPopup(logic) {
            if (!view.filterPopUp)
                view.filterPopUp = filterPopUpComponent.createObject(view, { logic: logic })
            view.filterPopUp.anchorItem = view.gameChoiseBtn ? view.gameChoiseBtn : view
            view.filterPopUp.open()
        }
    }
    Component {
        id: filterPopUpComponent
        StrovaPopUp {}
    }

    Component {
        id: actionButtons
        Row {
            spacing: 2
            StrovaActionButton {
                id: toResushBtn
                objectName: "toResushBtn"
                readonly property url reRushIcon: StrovaPictures.of("refush", [320, 480, 720])
                iconSource: reRushIcon
                //% "Refresh"
                Accessible.name: qsTrId("Scores.Refresh")
                onClicked: svModel.refushData(view.topMatchId())
            }
            StrovaActionButton {
                id: gameChoiseBtn
                objectName: "gameChoiseBtn"
                readonly property url moreBtnIcon: StrovaPictures.of("more_down", [32, 48, 48])
                iconSource: moreBtnIcon
                //% "Filter matches"
                readonly property string plainName: qsTrId("Scores.Filter")
                //% "Filter matches, a filter is on"
                readonly property string activeName: qsTrId("Scores.FilterOn")
                Accessible.name: svModel.filterActive ? activeName : plainName
                onClicked: svModel.gameFiltersChise()
                Component.onCompleted: view.gameChoiseBtn = gameChoiseBtn
                StrovaFilterMark { visible: svModel.filterActive }
            }
        }
    }

    // No background of its own: the navigator's screen area is the page colour already
    // and always lies beneath (a second full-screen fill drawn under the rows each frame).

    Column {
        id: layout
        anchors.fill: parent

        // Own action bar, only when there is no navigator to carry the buttons.
        Rectangle {
            id: ownBar
            visible: view.standalone
            width: parent.width
            height: visible ? 48 : 0
            color: StrovaStyle.actionBarColor
            StrovaActionBarPart {
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                content: view.standalone ? actionButtons : null
            }
        }

        StrovaServiceBanner {
            id: serviceBanner
            width: parent.width
            notice: svModel.serviceNotice
        }

        Item {
            width: parent.width
            height: filterResult.visible ? filterResult.implicitHeight + 24 : 0
            Text {
                id: filterResult
                objectName: "filterResult"
                anchors.centerIn: parent
                visible: text.length > 0
                // A day without matches, or a filter that leaves none.
                text: !svModel.noFilterResult ? ""
                      //% "No matches today"
                      : svModel.showLivescore_backup.count === 0 ? qsTrId("Scores.NoMatchesToday")
                      //% "No matches fit this filter"
                      : qsTrId("Scores.NoFilterResult")
                color: StrovaStyle.mutedTextColor
                font.pixelSize: view.labelSize
            }
        }

        // The list, with the goal panel and the loading mark over it.
        Item {
            id: listArea
            width: parent.width
            height: parent.height - ownBar.height - serviceBanner.height - filterResult.parent.height

            ListView {
                id: scoreList
                objectName: "scoreList"
                // One stop of the Tab chain; the rows take it from there.
                activeFocusOnTab: true
                MatchListKeys { list: scoreList }
                Accessible.role: Accessible.List
                //% "Today's matches"
                Accessible.name: qsTrId("Scores.List")
                // On a large screen the rows keep a readable width, centred.
                width: Math.min(parent.width, StrovaConstant.columnWidth)
                x: (parent.width - width) / 2
                // Below the open goal panel, so the rows at the top stay in view and
                // take their taps.
                y: dataGroup.height
                height: parent.height - dataGroup.height
                clip: true
                model: svModel.showLiveScores
                currentIndex: -1
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                // Today's list is the service's day: rows of another day of the device
                // come under that day's heading.
                section.property: "modelData.localDay"
                section.delegate: view.dayHeadingComponent
                // What the headings say, for the section items.
                readonly property StrovaDayHeadings dayHeadings: headings
                delegate: LiveScoreItemRenderer {
                    required property int index
                    required property QtObject modelData
                    width: scoreList.width
                    rowData: modelData
                    spokenDay: liveScore && headings.texts[liveScore.localDay] !== undefined ? headings.texts[liveScore.localDay] : ""
                    onTapped: {
                        // The index first: making it current may scroll the list and hand this
                        // row's item to another row.
                        const at = index
                        svModel.goToDetailsView(at)
                        scoreList.currentIndex = at
                    }
                }
                ScrollIndicator.vertical: ScrollIndicator {}
            }

            // The goal panel: closed at height 0, one line high while open. Each roll
            // step slides the new line in from above and the one shown out below; a tap
            // opens the match of the line shown.
            Rectangle {
                id: dataGroup
                objectName: "dataGroup"
                z: 2
                width: parent.width
                height: svModel.goalPanelOpen ? view.lineHeight : 0
                Behavior on height {
                    NumberAnimation { duration: view.panelEffectsShown ? 250 : 0; easing.type: Easing.OutQuad }
                }
                // Closed, the panel and its ticker are out of the scene: nothing to draw.
                visible: height > 0
                clip: true
                color: StrovaStyle.goalPanelColor
                Accessible.role: Accessible.Button
                Accessible.name: tickerA.line === svModel.tickerLine ? tickerA.spoken : tickerB.spoken
                Accessible.onPressAction: svModel.openTickerMatch()
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: StrovaStyle.goalPanelLineColor }

                // The two rows take turns: the one coming in holds the new line and slides
                // from above into view while the other slides out below (roll 0 to 1).
                property bool aIncoming: false
                property real roll: 1
                GoalTickerRow {
                    id: tickerA
                    objectName: "tickerA"
                    width: parent.width
                    height: view.lineHeight
                    y: (dataGroup.aIncoming ? dataGroup.roll - 1 : dataGroup.roll) * view.lineHeight
                    labelSize: view.labelSize
                }
                GoalTickerRow {
                    id: tickerB
                    objectName: "tickerB"
                    width: parent.width
                    height: view.lineHeight
                    y: (dataGroup.aIncoming ? dataGroup.roll : dataGroup.roll - 1) * view.lineHeight
                    labelSize: view.labelSize
                }
                Connections {
                    target: svModel
                    function onTickerStepChanged() {
                        rollIn.stop()
                        dataGroup.aIncoming = !dataGroup.aIncoming
                        const incoming = dataGroup.aIncoming ? tickerA : tickerB
                        incoming.line = svModel.tickerLine
                        // Opening, the line is simply there; open, it rolls in.
                        if (dataGroup.height === 0)
                            dataGroup.roll = 1
                        else
                            rollIn.restart()
                    }
                }
                NumberAnimation {
                    id: rollIn
                    target: dataGroup
                    property: "roll"
                    from: 0
                    to: 1
                    duration: view.panelEffectsShown ? 450 : 0
                    easing.type: Easing.OutCubic
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: svModel.openTickerMatch()
                }
            }

            // A soft shadow on the rows below the open panel.
            Rectangle {
                z: 2
                anchors.top: dataGroup.bottom
                width: dataGroup.width
                height: 6
                visible: dataGroup.height > 0
                gradient: Gradient {
                    GradientStop { position: 0; color: StrovaStyle.edgeShadowColor }
                    GradientStop { position: 1; color: StrovaStyle.clearColor }
                }
            }

            // A download that failed, while nothing is listed: said in place of the list,
            // with a button to try at once (it is tried again by itself meanwhile).
            NewsStateNotice {
                objectName: "dayFailedNotice"
                z: 3
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 480)
                //% "Today's matches could not be loaded."
                message: svModel.downloadFailed && scoreList.count === 0 ? qsTrId("Scores.DayNotLoaded") : ""
                canRetry: true
                onRetry: svModel.refushData(view.topMatchId())
            }

            // While the day is loading: a small card with the busy indicator and its text,
            // low over the list so the rows that came in stay readable (in the middle while
            // there are none yet).
            Rectangle {
                id: loadingCard
                objectName: "loadingCard"
                z: 3
                visible: busy.running
                anchors.horizontalCenter: parent.horizontalCenter
                y: scoreList.count > 0 ? parent.height - height - 16 : (parent.height - height) / 2
                width: loadingRow.implicitWidth + 28
                height: loadingRow.implicitHeight + 16
                radius: height / 2
                color: StrovaStyle.cardColor
                border.color: StrovaStyle.borderColor
                Rectangle {
                    z: -1
                    anchors { fill: parent; topMargin: 2; bottomMargin: -2 }
                    radius: parent.radius
                    color: StrovaStyle.shadowColor
                }
                Row {
                    id: loadingRow
                    anchors.centerIn: parent
                    spacing: 8
                    BusyIndicator {
                        id: busy
                        objectName: "busy"
                        anchors.verticalCenter: parent.verticalCenter
                        width: view.labelSize * 2
                        height: width
                        padding: 0
                        // Not under the opaque splash: a turning indicator nobody sees
                        // costs a frame each time it turns.
                        running: !svModel.hasDownLoadData && !svModel.downloadFailed && !StrovaApp.splashShown
                        visible: running
                    }
                    Text {
                        objectName: "loadingText"
                        anchors.verticalCenter: parent.verticalCenter
                        //% "Loading…"
                        text: qsTrId("Scores.Loading")
                        color: StrovaStyle.mutedTextColor
                        font.pixelSize: view.labelSize
                    }
                }
            }
        }
    }

    // In a hidden or minimised window the panel's effects jump to their ends: the ticker
    // goes on, without frames in between that nobody sees.
    readonly property bool panelEffectsShown: Window.visibility !== Window.Hidden
                                              && Window.visibility !== Window.Minimized
}
