pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The matches of one chosen day a week either side of today: the date row (previous
// day, the day that opens the date chooser, next day), the day's match rows, a busy
// indicator while the day is on its way and a line when it has no matches. League
// filter and refresh buttons go into the action bar. ScheduleViewModel does the work.
StrovaScreen {
    id: view

    objectName: "ScheduleView"
    // Made once and kept for the whole run.
    keepAlive: true
    actionContent: actionButtons

    readonly property alias sceduleModel: sceduleModel
    readonly property alias scoreList: scoreList
    readonly property alias showDateGroup: showDateGroup
    // The date chooser, made the first time the model asks for it.
    property StrovaDateChoise dateChoise: null
    readonly property int labelSize: StrovaConstant.dataLabelSize16

    ScheduleViewModel { id: sceduleModel }

    Component.onCompleted: sceduleModel.setData()
    // The day before / after the one shown, over today (the Left and Right keys).
    function previousDay() { sceduleModel.previousDay() }
    function nextDay() { sceduleModel.nextDay() }
    // F5 / Ctrl+R.
    onRefreshRequested: sceduleModel.refushData()
    Shortcut {
        sequence: "Left"
        enabled: view.visible && !(view.dateChoise && view.dateChoise.opened)
        onActivated: view.previousDay()
    }
    Shortcut {
        sequence: "Right"
        enabled: view.visible && !(view.dateChoise && view.dateChoise.opened)
        onActivated: view.nextDay()
    }
    onActivated: sceduleModel.activated()
    onDeactivated: sceduleModel.deactivated()

    function makeDateChoise() {
        if (dateChoise || !sceduleModel.strovaDateChoiser)
            return
        dateChoise = dateChoiseComponent.createObject(view, {
            logic: sceduleModel.strovaDateChoiser,
            anchorItem: showDateGroup,
            screen: view
        })
    }
    Connections {
        target: sceduleModel
        function onStrovaDateChoiserChanged() { view.makeDateChoise() }
    }
    Component {
        id: dateChoiseComponent
        StrovaDateChoise {}
    }

    Component {
        id: actionButtons
        Row {
            spacing: 2
            // Refresh, then the filter: as on the scores screen.
            StrovaActionButton {
                id: toResushBtn
                objectName: "toResushBtn"
                iconSource: StrovaPictures.of("refush", [320, 480, 720])
                Accessible.role: Accessible.Button
                //% "Refresh"
                Accessible.name: qsTrId("Scores.Refresh")
                onClicked: sceduleModel.refushData()
            }
            StrovaActionButton {
                id: gameChoiseBtn
                objectName: "gameChoiseBtn"
                iconSource: StrovaPictures.of("more_down", [32, 48, 48])
                Accessible.role: Accessible.Button
                //% "Choose leagues"
                readonly property string plainName: qsTrId("Schedule.Leagues")
                //% "Choose leagues, some are left out"
                readonly property string activeName: qsTrId("Schedule.LeaguesOn")
                Accessible.name: sceduleModel.filterActive ? activeName : plainName
                onClicked: sceduleModel.gameFiltersChise()
                StrovaFilterMark { visible: sceduleModel.filterActive }
            }
        }
    }

    // A step of one day back or forward, greyed at the ends of the offered days.
    component StepButton: ToolButton {
        id: step
        width: height
        height: parent ? parent.height : 44
        font.pixelSize: StrovaConstant.dataLabelSize16 + 14
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        StrovaFocusRing { shown: step.visualFocus }
        Accessible.role: Accessible.Button
        contentItem: Text {
            text: step.text
            font: step.font
            color: step.enabled ? StrovaStyle.accentColor : StrovaStyle.dividerColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

    // Previous day, the day (opens the chooser), next day.
    Rectangle {
        id: showDateGroup
        objectName: "showDateGroup"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(44, dateBtn.implicitHeight + 4)
        color: StrovaStyle.cardColor
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: StrovaStyle.dividerColor
        }

        StepButton {
            id: previousBtn
            objectName: "previousBtn"
            // On a wide screen the steps stay at the ends of the list's width.
            anchors { left: parent.left; leftMargin: Math.max(0, (parent.width - scoreList.width) / 2) }
            text: "\u2039"
            enabled: sceduleModel.canGoPrevious
            //% "Previous day"
            Accessible.name: qsTrId("Schedule.PreviousDay")
            onClicked: sceduleModel.selectDateChange(false)
        }
        ToolButton {
            id: dateBtn
            objectName: "dateBtn"
            anchors { left: previousBtn.right; right: nextBtn.left; verticalCenter: parent.verticalCenter }
            focusPolicy: Qt.TabFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            StrovaFocusRing { shown: dateBtn.visualFocus }
            //% "Choose a day"
            readonly property string chooseText: qsTrId("Schedule.ChooseDay")
            text: sceduleModel.requestDateString.length > 0 ? sceduleModel.requestDateString : chooseText
            font.pixelSize: view.labelSize
            font.bold: true
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.description: chooseText
            // The day and a small arrow: tapping it opens the chooser.
            contentItem: Text {
                text: dateBtn.text + "  \u25be"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: dateBtn.font
                color: StrovaStyle.textColor
            }
            onClicked: sceduleModel.open_date_choice_Alert()
        }
        StepButton {
            id: nextBtn
            objectName: "nextBtn"
            anchors { right: parent.right; rightMargin: Math.max(0, (parent.width - scoreList.width) / 2) }
            text: "\u203a"
            enabled: sceduleModel.canGoNext
            //% "Next day"
            Accessible.name: qsTrId("Schedule.NextDay")
            onClicked: sceduleModel.selectDateChange(true)
        }
    }

    StrovaServiceBanner {
        id: serviceBanner
        anchors.top: showDateGroup.bottom
        width: parent.width
        notice: sceduleModel.serviceNotice
    }

    ListView {
        id: scoreList
        objectName: "scoreList"
        // One stop of the Tab chain; the rows take it from there.
        activeFocusOnTab: true
        MatchListKeys { list: scoreList }
        anchors { top: serviceBanner.bottom; bottom: parent.bottom }
        // On a large screen the rows keep a readable width, centred.
        width: Math.min(parent.width, StrovaConstant.columnWidth)
        x: (parent.width - width) / 2
        clip: true
        model: sceduleModel.showScheduleScores
        currentIndex: -1
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        delegate: LiveScoreItemRenderer {
            required property int index
            required property QtObject modelData
            width: scoreList.width
            rowData: modelData
            onTapped: {
                // The index first: making it current may scroll the list and hand this
                // row's item to another row.
                const at = index
                sceduleModel.goToDetailsView(at)
                scoreList.currentIndex = at
            }
        }
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    Text {
        id: emptyLabel
        objectName: "emptyLabel"
        anchors { top: serviceBanner.bottom; topMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: Math.min(implicitWidth, parent.width - 32)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        visible: text.length > 0
        text: sceduleModel.emptyText
        color: StrovaStyle.mutedTextColor
        font.pixelSize: view.labelSize
    }

    BusyIndicator {
        id: busy
        objectName: "busy"
        anchors.centerIn: scoreList
        running: sceduleModel.loading && !sceduleModel.dayFailed
        visible: running
    }

    // A day that failed: said in place of the list, with a button to try at once (it is
    // tried again by itself meanwhile).
    NewsStateNotice {
        objectName: "dayFailedNotice"
        anchors.centerIn: scoreList
        width: Math.min(scoreList.width - 32, 480)
        //% "The matches of this day could not be loaded."
        message: sceduleModel.dayFailed ? qsTrId("Schedule.DayNotLoaded") : ""
        canRetry: true
        onRetry: sceduleModel.refushData()
    }
}
