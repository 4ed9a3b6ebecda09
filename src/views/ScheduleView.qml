import QtQuick
import Strova

// The schedule screen (a placeholder until its model and list arrive). Kept for the run.
StrovaPlaceholderPage {
    keepAlive: true

    objectName: "ScheduleView"
    //% "Schedule"
    name: qsTrId("Tab.Schedule")
}
