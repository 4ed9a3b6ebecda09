import QtQuick
import Strova

// One row of the statistics panel: a red bar and the value beside it, placed by
// ColorGroupGeometry. ColorGroupRenderer (home) and ColorGroupRenderer_2 (guest) are its two sides.
Item {
    id: row

    // False: a home row (the bar grows from the right edge), true: a guest row (from the left).
    property bool guest: false
    // The row's value and its index in its list (the third row counts three times).
    property int value: 0
    property int rowIndex: 0
    // Text alignment of the number: Text.AlignTop, Text.AlignBottom, anything else centred.
    property int verticalAlignment: Text.AlignVCenter
    property int topPadding: 0
    property int bottomPadding: 0
    property int leftPadding: 0
    property int rightPadding: 0
    readonly property alias geometry: geometry
    readonly property alias bar: bar
    readonly property alias number: number

    implicitHeight: 20
    // A bar or number that would run past the row is cut at its edges.
    clip: true

    ColorGroupGeometry {
        id: geometry
        guest: row.guest
        value: row.value
        row: row.rowIndex
        rowWidth: row.width
    }

    Rectangle {
        id: bar
        objectName: "bar"
        x: geometry.barX
        width: geometry.barWidth
        height: row.height
        color: StrovaStyle.statisticsBarColor
    }
    Text {
        id: number
        objectName: "number"
        x: geometry.numberX
        width: Math.max(0, row.width - row.leftPadding - row.rightPadding)
        height: text.length > 0 ? implicitHeight : 0
        y: row.verticalAlignment === Text.AlignTop ? row.topPadding
           : row.verticalAlignment === Text.AlignBottom ? row.height - row.bottomPadding - height
           : row.topPadding + (row.height - row.topPadding - row.bottomPadding - height) / 2
        text: geometry.numberText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: StrovaStyle.textColor
        // A long number may reach into the bar: the outline keeps it readable there.
        style: Text.Outline
        styleColor: StrovaStyle.cardColor
        font.pixelSize: StrovaConstant.getDataLabelSize_12()
        Accessible.ignored: true
    }
}
