pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The match details screen (a placeholder for its content). While active it hides the
// tab bar, shows a back button instead of the logo and sets the beveled button look;
// leaving it, by the back button, the Back key or a tab change, restores the shell once.
StrovaPlaceholderPage {
    id: view

    // True once the leave routine has run.
    property bool hasPop: false

    hidesTabBar: !hasPop
    navigationContent: backButton

    objectName: "ScheduleDetailsView"
    //% "Match details"
    name: qsTrId("Details.Title")

    onActivated: {
        if (navigator)
            navigator.buttonLook = "beveled"
    }
    onDeactivated: leave()

    function leave() {
        if (hasPop)
            return
        visible = false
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
        Item {
            implicitWidth: backBtn.implicitWidth + 12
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
        }
    }
}
