import QtQuick
import Strova

// The More menu (a placeholder). Rebuilt each time it becomes active.
StrovaPlaceholderPage {
    property bool keepAlive: false
    property var viewData: null
    signal activated()
    signal deactivated()

    objectName: "MoreView"
    name: qsTrId("Tab.More")
}
