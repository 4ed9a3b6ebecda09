import QtQuick
import StrovaTest

// A screen for the navigator tests: it writes every notice it gets, with its name and
// the tag of its data object, to the fixture's log.
Rectangle {
    id: screen

    property string name: "Plain"
    property bool keepAlive: false
    property bool hidesTabBar: false
    property var viewData: null
    property var navigator: null
    property Component actionContent: null
    property Component navigationContent: null
    property int activations: 0

    readonly property string tag: viewData && viewData.tag !== undefined ? viewData.tag : "-"

    function activated() {
        ++activations
        ShellFixture.log(name + ":activated:" + tag)
    }
    function deactivated() { ShellFixture.log(name + ":deactivated:" + tag) }

    color: "#fafafa"
    Component.onCompleted: ShellFixture.log(name + ":built")
    Component.onDestruction: ShellFixture.log(name + ":destroyed:" + tag)
}
