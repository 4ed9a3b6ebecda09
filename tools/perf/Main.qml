import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 400
    height: 700
    visible: true
    title: "Empty"

    ListView {
        anchors.fill: parent
        model: 0
    }
}
