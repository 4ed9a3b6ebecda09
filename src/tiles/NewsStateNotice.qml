import QtQuick
import QtQuick.Controls
import Strova

// What a news page says while it has nothing to show: loading (with a busy mark), empty
// or failed (with a button to try again), in the user's language.
Column {
    id: notice

    // The model's text for the state; the notice hides when it is "".
    property string message
    property bool busy: false
    property bool canRetry: false
    signal retry()

    visible: message.length > 0
    spacing: 10

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: notice.busy
        running: visible
    }
    Text {
        objectName: "stateMessage"
        width: notice.width
        text: notice.message
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: StrovaConstant.dataLabelSize14
        color: StrovaStyle.mutedTextColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Button {
        objectName: "retryBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: notice.canRetry
        //% "Try again"
        text: qsTrId("News.TryAgain")
        flat: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: notice.retry()
        onClicked: notice.retry()
    }
}
