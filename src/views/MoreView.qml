pragma ComponentBehavior: Bound
import QtQuick
import Strova

// The More menu: a bar of four entries, settings, feedback, news and exit, each with its
// picture in the density's size. Rebuilt each time it becomes active, with no entry
// selected. The news entry waits, disabled, until its screen is part of Strova.
StrovaScreen {
    id: view

    objectName: "MoreView"

    // Icon fields of the entries.
    readonly property url settingIcon: StrovaPictures.of("set")
    readonly property url fbIcon: StrovaPictures.of("fd")
    readonly property url newsIcon: StrovaPictures.of("news")
    readonly property url exitIcon: StrovaPictures.of("exit")
    readonly property bool hasNewsView: Qt.createComponent(Qt.resolvedUrl("NewsView.qml")).status === Component.Ready

    // The entries' screens by position; exit has none.
    readonly property var entryViews: [StrovaScreens.settings, StrovaScreens.feedback, StrovaScreens.news, ""]
    readonly property var buttons: [
        //% "Settings"
        { label: qsTrId("More.Settings"), icon: settingIcon, enabled: true },
        //% "Feedback"
        { label: qsTrId("More.Feedback"), icon: fbIcon, enabled: true },
        //% "News"
        { label: qsTrId("More.News"), icon: newsIcon, enabled: hasNewsView },
        //% "Exit"
        { label: qsTrId("More.Exit"), icon: exitIcon, enabled: true }
    ]
    readonly property alias btnBar: btnBar

    // A tap on the bar: the entry it selected acts at once; a second tap on the selected
    // entry leaves none selected and does nothing.
    function moreClick(index) {
        if (index === btnBar.selectedIndex) {
            btnBar.selectedIndex = -1
            return
        }
        btnBar.selectedIndex = index
        if (index === 3) {
            exit()
            return
        }
        const kind = entryViews[index]
        if (kind && buttons[index].enabled && navigator)
            navigator.push(kind, null)
    }

    // Ends the run once this tap has been handled; no new name look-up starts meanwhile.
    function exit() {
        StrovaModel.isToExit = true
        StrovaDesktop.exit()
    }

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.pageColor
    }

    Column {
        objectName: "moreColumn"
        // On a large screen the buttons keep the screens' column width, centred.
        width: Math.min(parent.width - 24, StrovaConstant.columnWidth)
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        spacing: 16

        MoreButtonBarSkin {
            id: btnBar
            objectName: "btnBar"
            width: parent.width
            buttons: view.buttons
            onButtonClicked: (index) => view.moreClick(index)
        }
    }

    Text {
        objectName: "versionText"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        textFormat: Text.PlainText
        text: "Strova " + StrovaConstant.currentVersion
        color: StrovaStyle.mutedTextColor
        font.pixelSize: StrovaConstant.dataLabelSize12
    }
}
