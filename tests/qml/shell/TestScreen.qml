import QtQuick
import Strova
import StrovaTest

// A screen for the navigator tests: it writes every notice it gets, with its name and
// the tag of its data object, to the fixture's log.
StrovaScreen {
    id: screen

    property string name: "Plain"
    property int activations: 0

    readonly property string tag: viewData && viewData.tag !== undefined ? viewData.tag : "-"

    onActivated: {
        ++activations
        ShellFixture.log(name + ":activated:" + tag)
    }
    onDeactivated: ShellFixture.log(name + ":deactivated:" + tag)

    Rectangle {
        anchors.fill: parent
        color: "#fafafa"
    }
    Component.onCompleted: ShellFixture.log(name + ":built")
    Component.onDestruction: ShellFixture.log(name + ":destroyed:" + tag)
}
