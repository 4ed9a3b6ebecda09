import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: strova
    visible: true
    width: 400
    height: 700
    title: "Strova"
    Label { anchors.centerIn: parent; text: "Strova" }
}
