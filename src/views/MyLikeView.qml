import QtQuick
import Strova

// The favourites screen (a placeholder). Rebuilt each time it becomes active.
StrovaPlaceholderPage {
    property bool keepAlive: false
    property var viewData: null
    signal activated()
    signal deactivated()

    objectName: "MyLikeView"
    name: qsTrId("Tab.Favourites")
}
