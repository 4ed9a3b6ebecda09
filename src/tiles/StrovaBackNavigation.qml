import QtQuick
import QtQuick.Controls
import Strova

// The left part of the action bar on a screen pushed over another: a back button and
// the screen's title. back() is asked for by the button (the Back key pops on its own).
Item {
    id: part

    property string title
    signal back()

    readonly property alias backButton: backBtn

    implicitWidth: row.implicitWidth + 12
    height: parent ? parent.height : implicitHeight
    implicitHeight: backBtn.implicitHeight

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        spacing: 6
        StrovaActionButton {
            id: backBtn
            objectName: "backBtn"
            anchors.verticalCenter: parent.verticalCenter
            iconSource: StrovaPictures.of("back")
            Accessible.role: Accessible.Button
            //% "Back"
            Accessible.name: qsTrId("Button.Back")
            onClicked: part.back()
        }
        Label {
            objectName: "screenTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: part.title
            color: StrovaStyle.actionBarTextColor
            font.pixelSize: StrovaConstant.navigatorLabelSize
            font.bold: true
        }
    }
}
