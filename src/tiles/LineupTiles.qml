pragma ComponentBehavior: Bound
import QtQuick
import Strova

// The line-up panel of the details screen: both teams side by side, home then guest,
// each a heading (the team's name) above its entries in reply order, the starting
// players first and the substitutes under a heading of their own when the service marks
// them. Each entry is one plain text row: shirt number, blanks, name.
Item {
    id: tiles

    // Every entry of each team (what the model calls homeLineups and guesLineups).
    property StrovaObjectList homeLineups: null
    property StrovaObjectList guestLineups: null
    // The same entries apart: the starters (everyone not marked as a substitute) and the
    // substitutes.
    property StrovaObjectList homeStarters: null
    property StrovaObjectList homeSubstitutes: null
    property StrovaObjectList guestStarters: null
    property StrovaObjectList guestSubstitutes: null
    property string homeName
    property string guestName
    property string substitutesHeading
    // Shown while neither team has an entry ("" once one has).
    property string notice

    readonly property int rowHeight: Math.round(StrovaConstant.getDataLabelSize_14() * 1.9)
    readonly property int pad: 10

    implicitHeight: notice.length > 0 ? noticeText.implicitHeight + 2 * 24
                                      : Math.max(homeColumn.implicitHeight, guestColumn.implicitHeight) + 2 * pad

    Rectangle {
        objectName: "lineupBackground"
        anchors.fill: parent
        color: StrovaStyle.cardColor
    }
    Rectangle {
        objectName: "lineupDivider"
        visible: tiles.notice.length === 0
        x: Math.round(tiles.width / 2)
        y: tiles.pad
        width: 1
        height: tiles.height - 2 * tiles.pad
        color: StrovaStyle.dividerColor
    }

    Text {
        id: noticeText
        objectName: "lineupNotice"
        anchors.centerIn: parent
        width: parent.width - 2 * tiles.pad
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: tiles.notice.length > 0
        text: tiles.notice
        color: StrovaStyle.mutedTextColor
        font.pixelSize: StrovaConstant.getDataLabelSize_14()
    }

    component TeamColumn: Column {
        id: column
        property string heading
        property StrovaObjectList starters: null
        property StrovaObjectList substitutes: null
        spacing: 0

        Text {
            objectName: "lineupHeading"
            width: column.width
            bottomPadding: 8
            text: column.heading
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: StrovaStyle.accentColor
            font.pixelSize: StrovaConstant.getDataLabelSize_16()
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: column.heading
        }
        Repeater {
            model: column.starters
            delegate: LineupRow {}
        }
        Text {
            objectName: "substitutesHeading"
            visible: column.substitutes !== null && column.substitutes.count > 0
            width: column.width
            topPadding: 14
            bottomPadding: 4
            text: tiles.substitutesHeading
            color: StrovaStyle.mutedTextColor
            font.pixelSize: StrovaConstant.getDataLabelSize_14()
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: column.substitutes
            delegate: LineupRow {}
        }
    }

    component LineupRow: Item {
        id: lineupRow
        required property QtObject modelData
        readonly property Lineup entry: modelData as Lineup
        objectName: "lineupRow"
        width: parent ? parent.width : 0
        height: tiles.rowHeight
        Accessible.role: Accessible.ListItem
        // Read again when the language changes: the record speaks the current one.
        Accessible.name: entry && StrovaModel.language.length >= 0 ? entry.accessibleName : ""
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: lineupRow.entry ? lineupRow.entry.rowText : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: StrovaStyle.textColor
            font.pixelSize: StrovaConstant.getDataLabelSize_14()
            Accessible.ignored: true
        }
    }

    TeamColumn {
        id: homeColumn
        objectName: "homeLineupColumn"
        visible: tiles.notice.length === 0
        x: tiles.pad
        y: tiles.pad
        width: tiles.width / 2 - 2 * tiles.pad
        heading: tiles.homeName
        starters: tiles.homeStarters
        substitutes: tiles.homeSubstitutes
    }
    TeamColumn {
        id: guestColumn
        objectName: "guestLineupColumn"
        visible: tiles.notice.length === 0
        x: tiles.width / 2 + tiles.pad
        y: tiles.pad
        width: tiles.width / 2 - 2 * tiles.pad
        heading: tiles.guestName
        starters: tiles.guestStarters
        substitutes: tiles.guestSubstitutes
    }
}
