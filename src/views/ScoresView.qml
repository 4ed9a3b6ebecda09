pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// Today's matches with live scores: the goal panel of the ticker, the filter result
// text, the list of match rows and a busy indicator while the day is loading. Refresh
// and filter buttons go into the action bar. ScoresViewModel does the work.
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
    readonly property alias goalView: goalView
    // The filter button the pop-up points at (lives in the action bar).
    property Item gameChoiseBtn: null
    property StrovaPopUp filterPopUp: null
    readonly property int lineHeight: StrovaConstant.goalShowPannelHeight
    readonly property int labelSize: StrovaConstant.dataLabelSize16

    ScoresViewModel {
        id: svModel
        view: goalView
        showPannelHeight: view.lineHeight
    }

    // The ticker drives the panel through this adapter; the effects below animate it.
    GoalPanelView {
        id: goalView
        lineHeight: svModel.showPannelHeight
        panelHeight: dataGroup.height
        onPlayMoveSequenceRequested: moveSequence.restart()
        onPauseMoveSequenceRequested: if (moveSequence.running) moveSequence.pause()
        onPlayResizeInRequested: { resizeOut.stop(); resizeIn.restart() }
        onPlayResizeOutRequested: { resizeIn.stop(); resizeOut.restart() }
    }

    Component.onCompleted: svModel.init()
    onDeactivated: svModel.cleanCount()

    Connections {
        target: svModel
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

    // The goal lines use HTML font sizes meant for a big phone screen; here they are
    // written in pixels that fit one line of the panel.
    function panelMarkup(markup) {
        if (!markup)
            return ""
        const scale = view.lineHeight / 60 * 0.72
        return markup.replace(/size='(\d+)'\s*/g, function (m, n) {
            return "style='font-size:" + Math.round(Number(n) * scale) + "px' "
        })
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
                onClicked: svModel.refushData()
            }
            StrovaActionButton {
                id: gameChoiseBtn
                objectName: "gameChoiseBtn"
                readonly property url moreBtnIcon: StrovaPictures.of("more_down", [32, 48, 48])
                iconSource: moreBtnIcon
                //% "Filter matches"
                Accessible.name: qsTrId("Scores.Filter")
                onClicked: svModel.gameFiltersChise()
                Component.onCompleted: view.gameChoiseBtn = gameChoiseBtn
            }
        }
    }

    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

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

        // The goal panel: closed at height 0; a tap closes it.
        Rectangle {
            id: dataGroup
            objectName: "dataGroup"
            width: parent.width
            height: 0
            // Closed, the panel and its ticker are out of the scene: nothing to draw.
            visible: height > 0
            clip: true
            color: StrovaStyle.goalPanelColor
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: StrovaStyle.goalPanelLineColor; visible: parent.height > 0 }

            Text {
                id: myTextArea
                objectName: "myTextArea"
                width: parent.width
                height: view.lineHeight
                y: goalView.textAreaY
                textFormat: Text.RichText
                text: view.panelMarkup(goalView.textAreaText)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                // A line wider than the panel is drawn smaller rather than cut.
                scale: Math.min(1, (width - 12) / Math.max(1, contentWidth))
            }
            Text {
                id: myTextArea_2
                objectName: "myTextArea_2"
                width: parent.width
                height: view.lineHeight
                y: goalView.textArea2Y
                textFormat: Text.RichText
                text: view.panelMarkup(goalView.textArea2Text)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                // A line wider than the panel is drawn smaller rather than cut.
                scale: Math.min(1, (width - 12) / Math.max(1, contentWidth))
            }
            MouseArea {
                anchors.fill: parent
                onClicked: svModel.hideGoalPannel()
            }
        }

        Item {
            width: parent.width
            height: filterResult.visible ? filterResult.implicitHeight + 24 : 0
            Text {
                id: filterResult
                objectName: "filterResult"
                anchors.centerIn: parent
                visible: text.length > 0
                // The model says "no result" in its own words; the user reads it in the
                // current language.
                //% "No matches fit this filter"
                text: svModel.filterResultString.length > 0 ? qsTrId("Scores.NoFilterResult") : ""
                color: StrovaStyle.mutedTextColor
                font.pixelSize: view.labelSize
            }
        }

        ListView {
            id: scoreList
            objectName: "scoreList"
            Accessible.role: Accessible.List
            //% "Today's matches"
            Accessible.name: qsTrId("Scores.List")
            // On a large screen the rows keep a readable width, centred.
            width: Math.min(parent.width, 760)
            x: (parent.width - width) / 2
            height: parent.height - ownBar.height - dataGroup.height - filterResult.parent.height
            clip: true
            model: svModel.showLiveScores
            currentIndex: -1
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            delegate: LiveScoreItemRenderer {
                required property int index
                required property QtObject modelData
                width: scoreList.width
                rowData: modelData
                onTapped: {
                    scoreList.currentIndex = index
                    svModel.goToDetailsView(index)
                }
            }
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    // In a hidden or minimised window the panel's effects jump to their ends: the ticker
    // goes on, without frames in between that nobody sees.
    readonly property bool panelEffectsShown: Window.visibility !== Window.Hidden
                                              && Window.visibility !== Window.Minimized
    ParallelAnimation {
        id: moveSequence
        NumberAnimation {
            id: moveIn
            target: goalView
            property: "textAreaY"
            to: goalView.textAreaTargetY
            duration: view.panelEffectsShown ? 450 : 0
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            id: moveOut
            target: goalView
            property: "textArea2Y"
            to: goalView.textArea2TargetY
            duration: view.panelEffectsShown ? 450 : 0
            easing.type: Easing.OutCubic
        }
        onFinished: goalView.moveSequenceFinished()
    }
    NumberAnimation {
        id: resizeIn
        target: dataGroup
        property: "height"
        from: 0
        to: view.lineHeight
        duration: view.panelEffectsShown ? 250 : 0
        easing.type: Easing.OutQuad
        onFinished: goalView.resizeInFinished()
    }
    NumberAnimation {
        id: resizeOut
        target: dataGroup
        property: "height"
        to: 0
        duration: view.panelEffectsShown ? 250 : 0
        easing.type: Easing.InQuad
    }

    BusyIndicator {
        id: busy
        objectName: "busy"
        anchors.centerIn: parent
        running: !svModel.hasDownLoadData
        visible: running
    }
    Text {
        objectName: "loadingText"
        anchors { top: busy.bottom; topMargin: 6; horizontalCenter: busy.horizontalCenter }
        visible: busy.visible
        //% "Loading…"
        text: qsTrId("Scores.Loading")
        color: StrovaStyle.mutedTextColor
        font.pixelSize: view.labelSize
    }
}
