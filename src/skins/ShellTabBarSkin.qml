import QtQuick
import QtQuick.Controls
import Strova

// The shell's tab bar: the tabs in one row, all of equal width, drawn alike by
// ShellTabSkin, over one rectangle in the chrome colour at the style's background
// opacity (opaque when the style sets none).
TabBar {
    id: bar

    spacing: 0
    padding: 0

    background: Rectangle {
        objectName: "tabBarFill"
        color: StrovaStyle.chromeColor
        opacity: StrovaStyle.barOpacity
        Rectangle {
            // A soft edge toward the screen above.
            anchors { left: parent.left; right: parent.right; bottom: parent.top }
            height: 3
            gradient: Gradient {
                GradientStop { position: 0; color: StrovaStyle.clearColor }
                GradientStop { position: 1; color: StrovaStyle.edgeShadowColor }
            }
        }
    }

    contentItem: ListView {
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
        interactive: false
        highlightMoveDuration: 0
    }
}
