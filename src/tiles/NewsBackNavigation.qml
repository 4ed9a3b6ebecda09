import QtQuick
import QtQuick.Controls
import Strova

// The left part of the action bar on the news screens: a back button and the name of
// the section.
Item {
    id: part

    property string title
    signal back()

    implicitWidth: row.implicitWidth + 12
    height: parent ? parent.height : 0

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 4
        StrovaActionButton {
            objectName: "backBtn"
            anchors.verticalCenter: parent.verticalCenter
            //% "Back"
            Accessible.name: qsTrId("News.Back")
            iconSource: StrovaPictures.of("back")
            onClicked: part.back()
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: part.title
            color: StrovaStyle.actionBarTextColor
            font.pixelSize: StrovaConstant.navigatorLabelSize
            font.bold: true
        }
    }
}
