pragma ComponentBehavior: Bound
import QtQuick
import Strova

// One event of a match in the details screen's event lists, 50 px high: the event's
// icon, its minute and the player text (two lines for a substitution: the player coming
// on, then the player going off). A home event reads from the middle of the screen
// outwards to the left (player, icon, minute next to the middle line), a guest event
// from the middle line to the right (minute, icon, player). Kinds without a picture show
// none. Spoken as one list item: minute, kind and players.
Item {
    id: row

    // The row's data as the list hands it over; a GameEvent becomes the row's event.
    property QtObject rowData
    readonly property GameEvent gameEvent: rowData as GameEvent
    readonly property bool guestSide: gameEvent !== null && gameEvent.homeawaymark === 1
    // The picture of the event's kind, 12, 16 or 24 px by the density class; "" for a kind
    // without one.
    readonly property string iconSource: gameEvent && gameEvent.iconName.length > 0
                                         ? StrovaPictures.of(gameEvent.iconName, [12, 16, 24]) : ""
    readonly property string minuteText: gameEvent ? gameEvent.matchedTimeText : ""
    readonly property string playerText: gameEvent ? gameEvent.eventPlayerName : ""
    readonly property var playerLines: playerText.length > 0 ? playerText.split("\n") : []
    readonly property int iconSize: [12, 16, 24][StrovaPictures.densityIndex]
    readonly property int gap: 8

    width: ListView.view ? ListView.view.width : 200
    height: 50

    Accessible.role: Accessible.ListItem
    // Read again when the language changes: the record speaks the current one.
    Accessible.name: gameEvent && StrovaModel.language.length >= 0 ? gameEvent.accessibleName : ""

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: StrovaStyle.dividerColor
    }

    Row {
        id: arrangement
        objectName: row.guestSide ? "guestArrangement" : "homeArrangement"
        visible: row.gameEvent !== null
        anchors.verticalCenter: parent.verticalCenter
        // The minute always sits next to the middle line.
        x: row.guestSide ? row.gap : row.width - width - row.gap
        layoutDirection: row.guestSide ? Qt.LeftToRight : Qt.RightToLeft
        spacing: 6

        Text {
            id: minute
            objectName: "minute"
            anchors.verticalCenter: parent.verticalCenter
            width: minuteMetrics.advanceWidth
            horizontalAlignment: row.guestSide ? Text.AlignLeft : Text.AlignRight
            text: row.minuteText
            textFormat: Text.PlainText
            color: StrovaStyle.accentColor
            font.pixelSize: StrovaConstant.getDataLabelSize_14()
            font.bold: true
            Accessible.ignored: true
            TextMetrics {
                id: minuteMetrics
                font: minute.font
                text: "120'"
            }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: row.iconSize
            height: row.iconSize
            Image {
                id: icon
                objectName: "eventIcon"
                anchors.fill: parent
                source: row.iconSource
                visible: row.iconSource.length > 0
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
        }
        // The player text, one line each (a substitution has two): a long name is drawn a
        // little smaller, and only then cut.
        Column {
            id: player
            objectName: "player"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, row.width - 2 * row.gap - minute.width - row.iconSize - 2 * arrangement.spacing)
            Repeater {
                model: row.playerLines
                delegate: Text {
                    required property string modelData
                    objectName: "playerLine"
                    width: player.width
                    horizontalAlignment: row.guestSide ? Text.AlignLeft : Text.AlignRight
                    text: modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    font.pixelSize: StrovaConstant.getDataLabelSize_14()
                    minimumPixelSize: Math.round(font.pixelSize * 0.8)
                    color: StrovaStyle.textColor
                    Accessible.ignored: true
                }
            }
        }
    }
}
