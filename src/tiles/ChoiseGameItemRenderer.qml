import QtQuick
import QtQuick.Controls
import Strova

// One league tile of the league chooser: the league's short name and a check box showing
// the pending flag of the chooser's kind (scores or schedule). A tap flips it.
Rectangle {
    id: tile

    property Leaguecn league
    // The chooser the tile belongs to; its kind decides which flag the tile shows.
    property LeagueChoiseModel outerDocument
    readonly property bool isSourceView: outerDocument ? outerDocument.isSourceView : true
    readonly property bool checked: league !== null
                                    && (isSourceView ? league.temporarySelected : league.temporarySelected_schedule)
    readonly property alias checkBox: checkBox
    readonly property int labelSize: StrovaConstant.dataLabelSize14

    // Sent after a tap has flipped the league.
    signal leagueSelectedChangeEvent(Leaguecn league)

    function toggle() {
        if (!league)
            return
        if (outerDocument) {
            outerDocument.toggle(league)
        } else if (isSourceView) {
            league.temporarySelected = !league.temporarySelected
        } else {
            league.temporarySelected_schedule = !league.temporarySelected_schedule
        }
        leagueSelectedChangeEvent(league)
    }

    // For a screen reader the tile is the check box of its league; the box drawn inside
    // only shows the flag.
    Accessible.role: Accessible.CheckBox
    Accessible.name: league ? league.shortname : ""
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()

    implicitHeight: Math.max(StrovaConstant.leagueChoiseBtnHeight, nameLabel.implicitHeight + 16)
    radius: 6
    color: checked ? StrovaStyle.tileCheckedColor : StrovaStyle.tileColor
    border.color: checked ? StrovaStyle.accentLightColor : StrovaStyle.borderColor
    border.width: 1

    CheckBox {
        id: checkBox
        objectName: "checkBox"
        Accessible.ignored: true
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        checked: tile.checked
        // The tile's tap area lies over the box: the box only shows the flag.
        focusPolicy: Qt.NoFocus
        scale: 0.8
        padding: 0
    }
    Text {
        id: nameLabel
        objectName: "nameLabel"
        anchors { left: checkBox.right; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        text: tile.league ? tile.league.shortname : ""
        elide: Text.ElideRight
        color: tile.checked ? StrovaStyle.accentColor : StrovaStyle.mutedTextColor
        font.pixelSize: tile.labelSize
        // A long name gets a little smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(10, Math.round(tile.labelSize * 0.8))
        font.bold: tile.checked
    }
    MouseArea {
        id: tapArea
        objectName: "tapArea"
        anchors.fill: parent
        onClicked: tile.toggle()
    }
}
