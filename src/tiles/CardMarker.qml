import QtQuick
import Strova

// A red or yellow card with the number of cards on it; hidden at no cards.
Rectangle {
    id: card
    property int count: 0
    property bool red: false
    property int size: 12
    visible: count > 0
    width: Math.round(size * 0.95)
    height: Math.round(size * 1.2)
    radius: 2
    color: red ? StrovaStyle.redCardColor : StrovaStyle.yellowCardColor
    Text {
        anchors.centerIn: parent
        text: card.count
        color: card.red ? StrovaStyle.lightTextColor : StrovaStyle.yellowCardTextColor
        font.pixelSize: Math.round(card.size * 0.8)
        font.bold: true
    }
}
