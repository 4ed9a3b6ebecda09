import QtQuick
import Strova

// The More menu (a placeholder). Rebuilt each time it becomes active.
StrovaPlaceholderPage {
    objectName: "MoreView"
    //% "More"
    name: qsTrId("Tab.More")
}
