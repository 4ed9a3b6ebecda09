import QtQuick
import Strova

// The schedule screen (a placeholder until its model and list arrive). Kept for the run.
StrovaPlaceholderPage {
    property bool keepAlive: true
    property bool hidesTabBar: false
    property var viewData: null
    signal activated()
    signal deactivated()

    objectName: "ScheduleView"
    name: qsTrId("Tab.Schedule")
}
