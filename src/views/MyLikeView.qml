import QtQuick
import Strova

// The favourites screen (a placeholder). Rebuilt each time it becomes active.
StrovaPlaceholderPage {
    objectName: "MyLikeView"
    //% "Favourites"
    name: qsTrId("Tab.Favourites")
}
