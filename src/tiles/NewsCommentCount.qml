import QtQuick
import Strova

// The comment count of a news item: the speech-bubble picture and the number, in the
// faint text of a headline's line under its title.
Row {
    id: countRow

    property int count: 0

    spacing: 3
    Image {
        anchors.verticalCenter: parent.verticalCenter
        source: StrovaPictures.of("comment", [16, 24, 32])
        width: StrovaConstant.dataLabelSize14
        height: width
        sourceSize.width: width * 2
        fillMode: Image.PreserveAspectFit
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: String(countRow.count)
        font.pixelSize: StrovaConstant.dataLabelSize12
        color: StrovaStyle.faintTextColor
    }
}
