pragma ComponentBehavior: Bound
import QtQuick
import Strova

// The panel area of the details screen, under the panel switch: the statistics panel
// (the first state), the line-up panel or none. Each panel is made the first time its
// state is entered and then kept, so data that arrive while it is hidden are there when
// it comes back. GameEventNavigatorLogic decides the state and runs the statistics
// refresh; its 30000 ms timer belongs to it and so to this item.
Item {
    id: navigator

    // The screen's model: the match, its line-ups, its statistics and the texts.
    property ScheduleDetailsModel model: null

    readonly property alias logic: logic
    readonly property Livesource selectedSchedule: logic.selectedSchedule
    readonly property StrovaObjectList homeLineups: model ? model.homeLineups : null
    readonly property StrovaObjectList guesLineups: model ? model.guesLineups : null
    // The panels once made (null before).
    property DataStatisticsTile dataChart: null
    property LineupTiles lineupList: null

    readonly property string homeName: selectedSchedule && selectedSchedule.homeTeam ? selectedSchedule.homeTeam.teamname : ""
    readonly property string guestName: selectedSchedule && selectedSchedule.guestTeam ? selectedSchedule.guestTeam.teamname : ""

    // 1 the line-up, 0 the statistics, anything else (-1: no entry) no panel.
    function changeState(index) {
        logic.changeState(index)
    }
    // Stops the statistics refresh (the screen is being left).
    function extiStatic() {
        logic.extiStatic()
    }

    state: logic.state
    states: [
        State { name: "normal" },
        State { name: "lineUp" },
        State { name: "statistics" }
    ]
    implicitHeight: state === "statistics" && dataChart ? dataChart.implicitHeight
                  : state === "lineUp" && lineupList ? lineupList.implicitHeight : 0

    Rectangle {
        objectName: "panelBackground"
        anchors.fill: parent
        color: StrovaStyle.cardColor
    }

    GameEventNavigatorLogic {
        id: logic
        model: navigator.model
        onStatisticsMadeChanged: navigator.makePanels()
        onLineupMadeChanged: navigator.makePanels()
    }
    Component.onCompleted: makePanels()

    // Each panel the first time its state is entered (Qt 6.4's Loader refuses this file's
    // bound components; createObject takes them).
    function makePanels() {
        if (logic.statisticsMade && !dataChart)
            dataChart = statisticsComponent.createObject(navigator) as DataStatisticsTile
        if (logic.lineupMade && !lineupList)
            lineupList = lineupComponent.createObject(navigator) as LineupTiles
    }

    Component {
        id: statisticsComponent
        DataStatisticsTile {
            objectName: "dataChart"
            width: navigator.width
            visible: navigator.state === "statistics"
            home_statisData: navigator.model ? navigator.model.home_statisData : []
            guest_statisData: navigator.model ? navigator.model.guest_statisData : []
            pieChartData: navigator.model ? navigator.model.pieChartData : [-1, -1]
            pieDrawable: navigator.model ? navigator.model.pieDrawable : false
            homeShareSweep: navigator.model ? navigator.model.homeShareSweep : 0
            homeShareText: navigator.model ? navigator.model.homeShareText : ""
            guestShareText: navigator.model ? navigator.model.guestShareText : ""
            statisticNames: navigator.model ? navigator.model.statisticNames : []
            chartCaption: navigator.model ? navigator.model.chartCaption : ""
            noChartDataText: navigator.model ? navigator.model.noChartDataText : ""
            homeName: navigator.homeName
            guestName: navigator.guestName
            notice: navigator.logic.statisticsNotice
        }
    }
    Component {
        id: lineupComponent
        LineupTiles {
            objectName: "lineupList"
            width: navigator.width
            visible: navigator.state === "lineUp"
            height: implicitHeight
            homeLineups: navigator.homeLineups
            guestLineups: navigator.guesLineups
            homeStarters: navigator.model ? navigator.model.homeStarters : null
            homeSubstitutes: navigator.model ? navigator.model.homeSubstitutes : null
            guestStarters: navigator.model ? navigator.model.guestStarters : null
            guestSubstitutes: navigator.model ? navigator.model.guestSubstitutes : null
            homeName: navigator.homeName
            guestName: navigator.guestName
            substitutesHeading: navigator.model ? navigator.model.substitutesHeading : ""
            notice: navigator.model ? navigator.model.lineupNotice : ""
        }
    }
}
