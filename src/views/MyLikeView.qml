pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The favourites screen: a label, the two-step button that unfollows every match, and
// the followed matches as match rows, bound to the shared favourites list, so a follow
// or unfollow anywhere and every live update shows at once. A tap on a row opens the
// match; a tap on a row's follow control only unfollows it. Rebuilt each time it
// becomes active.
StrovaScreen {
    id: view

    objectName: "MyLikeView"

    readonly property alias likeModel: likeModel
    readonly property alias scoreList: scoreList
    readonly property alias confirmButton: confirmButton
    // The model's list itself, once the screen has been built (see init).
    readonly property StrovaObjectList userLikeDatas: likeModel.userLikeDatas
    readonly property int count: userLikeDatas ? userLikeDatas.count : 0

    MyLikeViewModel { id: likeModel }
    // From its own file: the list makes its section items in a context of its own, where
    // a component of this (bound) file cannot be made.
    readonly property Component dayHeadingComponent: Qt.createComponent("../tiles/DayHeading.qml")
    StrovaDayHeadings {
        id: headings
        objectName: "dayHeadings"
        list: likeModel.shownLikes
        nowMs: StrovaModel.serverTime
        language: StrovaModel.language
    }

    function init() {
        likeModel.init()
    }
    // Once the screen's creation has completed, after the current frame.
    Timer {
        objectName: "initCall"
        interval: 0
        running: true
        onTriggered: view.init()
    }

    // A tap on a row: its match on this tab's stack. A tap beside the rows lands on none.
    function gotoScheduleDetailsView(index) {
        const record = likeModel.recordAt(index)
        if (record && navigator)
            navigator.push(StrovaScreens.details, record)
    }
    function deleteAllUserLike() {
        likeModel.deleteAllUserLike()
    }

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.pageColor
    }

    Rectangle {
        id: header
        objectName: "header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(titleLabel.implicitHeight, confirmButton.implicitHeight) + 12
        color: StrovaStyle.cardColor
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: StrovaStyle.dividerColor
        }
        Label {
            id: titleLabel
            objectName: "titleLabel"
            anchors { left: parent.left; leftMargin: 12; right: confirmButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            //% "Followed matches (%1)"
            text: qsTrId("Favourites.Title").arg(view.count)
            color: StrovaStyle.accentColor
            font.pixelSize: StrovaConstant.dataLabelSize16
            font.bold: true
        }
        StrovaConfirmButton {
            id: confirmButton
            objectName: "confirmButton"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            enabled: view.count > 0 || confirming
            //% "Unfollow all"
            text: qsTrId("Favourites.RemoveAll")
            //% "Yes, unfollow all"
            confirmText: qsTrId("Favourites.ConfirmRemoveAll")
            onConfirmed: view.deleteAllUserLike()
        }
    }

    ListView {
        id: scoreList
        objectName: "scoreList"
        // One stop of the Tab chain; the rows take it from there.
        activeFocusOnTab: true
        MatchListKeys { list: scoreList }
        anchors { top: header.bottom; bottom: parent.bottom }
        width: Math.min(parent.width, StrovaConstant.columnWidth)
        x: (parent.width - width) / 2
        clip: true
        // In kick-off order, under the heading of each day when not all are on today.
        model: likeModel.shownLikes
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        section.property: "modelData.localDay"
        section.delegate: view.dayHeadingComponent
        // What the headings say, for the section items.
        readonly property StrovaDayHeadings dayHeadings: headings
        delegate: LiveScoreItemRenderer {
            required property int index
            required property QtObject modelData
            width: scoreList.width
            rowData: modelData
            // Said with the row, shown by its heading.
            spokenDay: liveScore && headings.texts[liveScore.localDay] !== undefined ? headings.texts[liveScore.localDay] : ""
            onTapped: {
                // The index first: making it current may scroll the list and hand this
                // row's item to another row.
                const at = index
                view.gotoScheduleDetailsView(at)
                scoreList.currentIndex = at
            }
        }
        ScrollIndicator.vertical: ScrollIndicator {}
    }

    Label {
        objectName: "emptyText"
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: 48 }
        width: Math.min(parent.width - 48, 360)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: view.userLikeDatas !== null && view.count === 0
        //% "No followed matches yet. Tap the star of a match on the scores or schedule screen to follow it."
        text: qsTrId("Favourites.Empty")
        color: StrovaStyle.mutedTextColor
        font.pixelSize: StrovaConstant.dataLabelSize16
    }
}
