pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Strova

// The scores filter pop-over: match state, featured or all matches, the way on to the
// league chooser, OK and Cancel; Escape, a tap outside and Ctrl+1 ... Ctrl+4 (which then
// choose a tab) count as Cancel. It points an arrow at its anchor, sits above it when
// there is more room above, else below, and stays inside the window. What the buttons
// do lives in StrovaPopUpLogic.
Popup {
    id: popup

    property StrovaPopUpLogic logic
    // The control the arrow points at (the screen's filter button).
    property Item anchorItem
    readonly property int arrowSize: 9
    readonly property int margin: 8
    readonly property int labelSize: StrovaConstant.dataLabelSize14

    // Where the anchor is, in the overlay's coordinates.
    property rect anchorRect: Qt.rect(0, 0, 0, 0)
    readonly property real overlayWidth: parent ? parent.width : 400
    readonly property real overlayHeight: parent ? parent.height : 700
    readonly property bool placeAbove: anchorRect.y > overlayHeight - (anchorRect.y + anchorRect.height)
    readonly property real anchorCenterX: anchorRect.x + anchorRect.width / 2

    parent: Overlay.overlay
    Material.accent: StrovaStyle.controlAccentColor
    modal: true
    focus: true
    dim: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(overlayWidth - 2 * margin, 380)
    height: panel.implicitHeight + arrowSize
    x: Math.max(margin, Math.min(overlayWidth - width - margin, anchorCenterX - width / 2))
    y: placeAbove ? Math.max(margin, anchorRect.y - height)
                  : Math.min(overlayHeight - height - margin, anchorRect.y + anchorRect.height)

    function updateAnchor() {
        if (!anchorItem || !parent)
            return
        const p = anchorItem.mapToItem(parent, 0, 0)
        anchorRect = Qt.rect(p.x, p.y, anchorItem.width, anchorItem.height)
    }
    function syncChoices() {
        if (!logic)
            return
        // An opening shows what applies, or what the user chose before going on to the
        // league chooser.
        logic.prepareChoices()
        for (const b of [all, start, ft, wait])
            b.checked = b.value === logic.stateChoice
        featuredOnly.checked = logic.featuredChoice === 1
        allMatches.checked = logic.featuredChoice !== 1
    }

    // Closing by the logic (OK, Cancel, league button) or by a tap outside, which counts
    // as Cancel.
    property bool closingFromLogic: false
    onAboutToShow: { updateAnchor(); syncChoices() }
    onAboutToHide: {
        if (!closingFromLogic && logic)
            logic.closePopup()
        closingFromLogic = false
    }
    Connections {
        target: popup.logic
        function onCloseRequested() {
            popup.closingFromLogic = true
            popup.close()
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
            clip: true
        }
    }

    // The panel is the pop-up's content (its contentItem holds it).
    Column {
        id: panel
        y: popup.placeAbove ? 0 : popup.arrowSize
        width: popup.width
        spacing: 0

        ButtonGroup { id: group1; objectName: "group1" }
        ButtonGroup { id: group2; objectName: "group2" }

        Grid {
            id: stateGrid
            width: parent.width - 16
            x: 8
            topPadding: 10
            columns: 2
            component StateChoice: RadioButton {
                required property int value
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                width: stateGrid.width / 2
                ButtonGroup.group: group1
                font.pixelSize: popup.labelSize
                onClicked: if (popup.logic) popup.logic.stateChoice = value
            }
            StateChoice {
                id: all
                objectName: "all"
                value: 0
                //% "All states"
                text: qsTrId("Filter.All")
                checked: true
            }
            StateChoice {
                id: start
                objectName: "start"
                value: 1
                //% "In play"
                text: qsTrId("Filter.InPlay")
            }
            StateChoice {
                id: ft
                objectName: "ft"
                value: 2
                //% "Finished"
                text: qsTrId("Filter.Finished")
            }
            StateChoice {
                id: wait
                objectName: "wait"
                value: 3
                //% "Not started"
                text: qsTrId("Filter.NotStarted")
            }
        }

        Rectangle { x: 14; width: parent.width - 28; height: 1; color: StrovaStyle.separatorColor }

        Grid {
            id: featuredGrid
            width: parent.width - 16
            x: 8
            columns: 2
            RadioButton {
                id: featuredOnly
                objectName: "featuredOnly"
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                width: featuredGrid.width / 2
                //% "Featured"
                text: qsTrId("Filter.Featured")
                font.pixelSize: popup.labelSize
                ButtonGroup.group: group2
                checked: true
                onClicked: if (popup.logic) popup.logic.featuredChoice = 1
            }
            RadioButton {
                id: allMatches
                objectName: "allMatches"
                Accessible.role: Accessible.RadioButton
                Accessible.name: text
                width: featuredGrid.width / 2
                //% "All matches"
                text: qsTrId("Filter.AllMatches")
                font.pixelSize: popup.labelSize
                ButtonGroup.group: group2
                onClicked: if (popup.logic) popup.logic.featuredChoice = 0
            }
        }

        Rectangle { x: 14; width: parent.width - 28; height: 1; color: StrovaStyle.separatorColor }

        Item {
            id: leagueChooce
            objectName: "leagueChooce"
            width: parent.width
            height: leagueChoocebtn.height + 8
            // For a screen reader the row is one button that leads on to the chooser (an
            // ItemDelegate would speak as a list item whatever role it is given).
            Accessible.role: Accessible.Button
            Accessible.name: leagueChoocebtn.text
            Accessible.onPressAction: leagueChoocebtn.clicked()
            ItemDelegate {
                id: leagueChoocebtn
                objectName: "LeagueChoocebtn"
                Accessible.ignored: true
                width: parent.width
                y: 4
                font.pixelSize: popup.labelSize
                //% "Leagues"
                text: qsTrId("Filter.Leagues")
                rightPadding: 34
                onClicked: if (popup.logic) popup.logic.gotoLeagueChoiseView()
                Text {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    text: "›"
                    font.pixelSize: popup.labelSize + 8
                    color: StrovaStyle.faintTextColor
                }
            }
        }

        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 10
            spacing: 6
            bottomPadding: 6
            Button {
                id: btnCnl
                objectName: "btnCnl"
                Accessible.role: Accessible.Button
                Accessible.name: text
                flat: true
                //% "Cancel"
                text: qsTrId("Button.Cancel")
                font.pixelSize: popup.labelSize
                onClicked: if (popup.logic) popup.logic.closePopup(); else popup.close()
            }
            Button {
                id: btnOK
                objectName: "btnOK"
                Accessible.role: Accessible.Button
                Accessible.name: text
                highlighted: true
                //% "OK"
                text: qsTrId("Button.OK")
                font.pixelSize: popup.labelSize
                onClicked: if (popup.logic) popup.logic.okClick(); else popup.close()
            }
        }

        // Ctrl+1 ... Ctrl+4 close the pop-over as Escape does (what was ticked and not
        // confirmed is dropped) and choose the tab.
        StrovaTabKeys {
            closing: popup
            onChosen: (index) => StrovaShell.selectTab(index)
        }
    }
}
