pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Strova

// The date chooser: a modal pop-over pointing at the schedule's date row, with an endless
// wheel of the fourteen offered days, a today button and a button that shows the wheel's
// day. It is open while its model says so. The mouse wheel, a click on a day and the
// Up / Down / Page keys turn the wheel, Enter shows its day; Escape, the Back key and a
// tap outside close it and leave the user where they were; Ctrl+1 ... Ctrl+4 close it so
// and choose a tab. StrovaDateChoiseModel does the work.
Popup {
    id: popup

    property StrovaDateChoiseModel logic
    // The control the arrow points at (the schedule's date row).
    property Item anchorItem
    // The screen the pop-over is sized by: 80 % of its width (at most widest), 60 % of its height.
    property Item screen
    // A wheel of dates needs no more than a phone's width, also on a wide window.
    readonly property int widest: 480

    readonly property alias dateList: dateList
    readonly property alias todayBtn: todayBtn
    readonly property alias okBtn: okBtn
    readonly property int arrowSize: 9
    readonly property int margin: 8
    readonly property int labelSize: StrovaConstant.dataLabelSize16

    // Where the anchor is, in the overlay's coordinates.
    property rect anchorRect: Qt.rect(0, 0, 0, 0)
    readonly property real overlayWidth: parent ? parent.width : 400
    readonly property real overlayHeight: parent ? parent.height : 700
    readonly property bool placeAbove: anchorRect.y > overlayHeight - (anchorRect.y + anchorRect.height)
    readonly property real anchorCenterX: anchorRect.x + anchorRect.width / 2

    parent: Overlay.overlay
    Material.accent: StrovaStyle.controlAccentColor
    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(widest, Math.round((screen ? screen.width : overlayWidth) * 0.8))
    height: Math.round((screen ? screen.height : overlayHeight) * 0.6)
    x: Math.max(margin, Math.min(overlayWidth - width - margin, anchorCenterX - width / 2))
    y: placeAbove ? Math.max(margin, anchorRect.y - height)
                  : Math.min(overlayHeight - height - margin, anchorRect.y + anchorRect.height)

    function updateAnchor() {
        if (!anchorItem || !parent)
            return
        const p = anchorItem.mapToItem(parent, 0, 0)
        anchorRect = Qt.rect(p.x, p.y, anchorItem.width, anchorItem.height)
    }
    // Open while the model is; a second opening only refreshes the wheel.
    function follow() {
        if (logic && logic.opened) {
            updateAnchor()
            placeWheel(true)
            if (!opened && !visible)
                open()
        } else if (visible) {
            close()
        }
    }
    // The wheel stands where the model says (the day shown, or the first day). On opening
    // it stands there at once: turned there (the wheel's own animation from wherever it
    // stood, the first row at the first opening), it would show other days around the
    // chosen one for a second and take a tap in that time for another day. A step while
    // open (keys, mouse wheel, a click) turns it.
    property bool placing: false
    function placeWheel(atOnce) {
        if (!logic)
            return
        const index = Math.max(0, logic.currentIndex)
        placing = true
        dateList.currentIndex = index
        if (atOnce)
            dateList.positionViewAtIndex(index, Tumbler.Center)
        placing = false
    }

    onLogicChanged: follow()
    Component.onCompleted: follow()
    onAboutToShow: updateAnchor()
    // Closed by anything but the model (Escape, a tap outside): the user stays put.
    onAboutToHide: if (logic && logic.opened) logic.dismiss()
    Connections {
        target: popup.logic
        function onOpenedChanged() { popup.follow() }
        function onDataProviderChanged() { popup.placeWheel(true) }
        function onCurrentIndexChanged() {
            if (popup.logic.currentIndex >= 0 && popup.logic.currentIndex !== dateList.currentIndex)
                popup.placeWheel()
        }
    }

    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }

    background: Item {
        // The arrow, pointing at the anchor's centre.
        Rectangle {
            width: popup.arrowSize * 2
            height: width
            rotation: 45
            color: StrovaStyle.cardColor
            border.color: StrovaStyle.borderColor
            x: Math.max(12, Math.min(popup.width - 12 - width,
                                     popup.anchorCenterX - popup.x - width / 2))
            y: popup.placeAbove ? popup.height - popup.arrowSize - height / 2 - 1
                                : popup.arrowSize - height / 2 + 1
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: popup.placeAbove ? 0 : popup.arrowSize
            anchors.bottomMargin: popup.placeAbove ? popup.arrowSize : 0
            radius: 8
            color: StrovaStyle.cardColor
            border.color: StrovaStyle.borderColor
        }
    }

    Item {
        id: panel
        y: popup.placeAbove ? 0 : popup.arrowSize
        width: popup.width
        height: popup.height - popup.arrowSize

        // The keys of the wheel: a day or a week at a time, Enter shows the day.
        focus: true
        Keys.onPressed: (event) => {
            if (!popup.logic)
                return
            const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -7, [Qt.Key_PageDown]: 7 }
            if (steps[event.key] !== undefined) {
                popup.logic.step(steps[event.key])
                event.accepted = true
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                popup.logic.saveEditDate()
                event.accepted = true
            }
        }

        // The Back key of a device: the shell's own Back key is blocked by the modal
        // pop-over, so it is taken here; it closes the chooser like Escape.
        Shortcut {
            sequences: ["Back"]
            enabled: popup.opened
            onActivated: if (popup.logic) popup.logic.dismiss()
        }
        // Ctrl+1 ... Ctrl+4 close the chooser as Escape does and choose the tab (on the
        // schedule's own tab it only closes).
        StrovaTabKeys {
            closing: popup
            onChosen: (index) => StrovaShell.selectTab(index)
        }

        Label {
            id: title
            objectName: "dateChoiseTitle"
            anchors { top: parent.top; topMargin: 12; horizontalCenter: parent.horizontalCenter }
            //% "Choose a day"
            text: qsTrId("Schedule.ChooseDay")
            font.pixelSize: popup.labelSize
            font.bold: true
            color: StrovaStyle.textColor
        }

        // The wheel as a screen reader finds it: a list of the days, the middle one
        // selected. (Qt 6.4 replaces an explicit role on a control with the control's
        // own, so the role sits on this item around the wheel.)
        Item {
            id: wheelBox
            anchors { top: title.bottom; topMargin: 6; bottom: buttons.top; bottomMargin: 6
                      left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12 }
            Accessible.role: Accessible.List
            //% "Days"
            Accessible.name: qsTrId("Schedule.Days")

            Tumbler {
                id: dateList
                objectName: "dateList"
                anchors.fill: parent
                // The fourteen offered days. A count, not the list of labels: a new list
                // would reset the wheel to its first row before it can be placed.
                model: 14
                wrap: true
                visibleItemCount: Math.max(3, Math.min(7, 2 * Math.floor(height / (popup.labelSize * 2.6) / 2) + 1))
                Accessible.ignored: true
                onCurrentIndexChanged: {
                    if (!popup.placing && popup.logic && count > 0)
                        popup.logic.currentIndex = currentIndex
                }

                delegate: Text {
                    id: dayLabel
                    required property int index
                    objectName: "day" + index
                    readonly property bool current: index === dateList.currentIndex
                    readonly property string label: popup.logic && index < popup.logic.labels.length ? popup.logic.labels[index] : ""
                    text: label
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: current ? popup.labelSize + 2 : popup.labelSize
                    font.bold: current
                    color: current ? StrovaStyle.accentColor : StrovaStyle.mutedTextColor
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / (dateList.visibleItemCount / 2 + 0.5)
                    Accessible.role: Accessible.ListItem
                    Accessible.name: label
                    Accessible.selected: current
                    Accessible.selectable: true
                    // A click on a day turns the wheel to it.
                    TapHandler {
                        onTapped: if (popup.logic) popup.logic.currentIndex = dayLabel.index
                    }
                }

                // The mouse wheel turns it a day per notch.
                WheelHandler {
                    id: wheelTurn
                    property real pending: 0
                    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                    onWheel: (event) => {
                        pending += event.angleDelta.y
                        while (Math.abs(pending) >= 120) {
                            if (popup.logic)
                                popup.logic.step(pending > 0 ? -1 : 1)
                            pending += pending > 0 ? -120 : 120
                        }
                    }
                }

                // The middle row, between two lines.
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height / 2 - height / 2 - parent.height / parent.visibleItemCount / 2
                    width: parent.width * 0.9
                    height: 1
                    color: StrovaStyle.dividerColor
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height / 2 - height / 2 + parent.height / parent.visibleItemCount / 2
                    width: parent.width * 0.9
                    height: 1
                    color: StrovaStyle.dividerColor
                }
            }
        }

        Row {
            id: buttons
            anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
            spacing: 12
            Button {
                id: todayBtn
                objectName: "todayBtn"
                flat: true
                //% "Today"
                text: qsTrId("Schedule.Today")
                font.pixelSize: popup.labelSize
                Accessible.role: Accessible.Button
                //% "Today's live scores"
                Accessible.name: qsTrId("Schedule.TodayScores")
                onClicked: if (popup.logic) popup.logic.toDayClick()
            }
            Button {
                id: okBtn
                objectName: "okBtn"
                highlighted: true
                enabled: popup.logic !== null && popup.logic.currentIndex >= 0
                //% "Show this day"
                text: qsTrId("Schedule.ShowDay")
                font.pixelSize: popup.labelSize
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: if (popup.logic) popup.logic.saveEditDate()
            }
        }
    }
}
