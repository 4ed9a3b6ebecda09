import QtQuick
import QtQuick.Controls
import Strova

// A screen still to come: its name, in the user's language, in the middle of the page.
StrovaScreen {
    id: page

    property string name

    Column {
        anchors.centerIn: parent
        spacing: 8
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.name
            font.pixelSize: StrovaConstant.dataLabelSize18
            font.bold: true
            color: StrovaStyle.accentColor
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 3
            radius: 1.5
            color: StrovaStyle.accentLightColor
        }
    }
}
