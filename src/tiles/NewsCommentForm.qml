pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Strova

// The form under an article that takes comments: nickname, the comment and Send. What
// happened to the last post shows beside the button; a failed post keeps its text. The
// page's NewsViewModel holds the form's values and does the sending.
Item {
    id: form

    // The page's model; the form does nothing without one.
    property NewsViewModel model: null
    readonly property alias nicknameField: nicknameField
    readonly property alias commentField: commentField
    readonly property alias sendButton: sendButton
    readonly property int gap: Math.max(8, Math.round(StrovaConstant.dataLabelSize16 * 0.75))
    readonly property int length: commentField.text.trim().length
    readonly property int maxLength: model?.maxCommentLength ?? 0

    Material.accent: StrovaStyle.controlAccentColor
    implicitHeight: column.implicitHeight + 2 * gap

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.cardColor
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: form.gap }
        spacing: 6

        Text {
            objectName: "formHeading"
            //% "Write a comment"
            text: qsTrId("News.WriteComment")
            font.pixelSize: StrovaConstant.dataLabelSize16
            font.bold: true
            color: StrovaStyle.textColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TextField {
            id: nicknameField
            objectName: "nicknameField"
            width: parent.width
            //% "Nickname (optional)"
            placeholderText: qsTrId("News.Nickname")
            maximumLength: form.model?.maxNicknameLength ?? 32767
            font.pixelSize: StrovaConstant.dataLabelSize14
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            text: form.model?.nickname ?? ""
            onTextChanged: if (form.model) form.model.nickname = text
        }
        TextArea {
            id: commentField
            objectName: "commentField"
            width: parent.width
            //% "Your comment"
            placeholderText: qsTrId("News.CommentText")
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font.pixelSize: StrovaConstant.dataLabelSize14
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            Accessible.multiLine: true
            onTextChanged: if (form.model) form.model.draft = text
            // The model empties the form once the service took the comment.
            Connections {
                target: form.model
                function onDraftChanged() {
                    if (commentField.text !== form.model.draft)
                        commentField.text = form.model.draft
                }
            }
            Component.onCompleted: text = form.model?.draft ?? ""
        }
        Item {
            width: parent.width
            height: Math.max(sendButton.implicitHeight, status.implicitHeight, counter.implicitHeight)
            Text {
                id: status
                objectName: "postMessage"
                anchors { left: parent.left; right: counter.left; rightMargin: form.gap; verticalCenter: parent.verticalCenter }
                text: form.model?.postMessage ?? ""
                wrapMode: Text.Wrap
                font.pixelSize: StrovaConstant.dataLabelSize12
                color: form.model?.postStatus === NewsViewModel.Failed ? StrovaStyle.redCardColor : StrovaStyle.mutedTextColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                id: counter
                objectName: "counter"
                anchors { right: sendButton.left; rightMargin: form.gap; verticalCenter: parent.verticalCenter }
                text: form.length + " / " + form.maxLength
                visible: form.length > form.maxLength * 0.8
                font.pixelSize: StrovaConstant.dataLabelSize12
                color: form.length > form.maxLength ? StrovaStyle.redCardColor : StrovaStyle.faintTextColor
            }
            Button {
                id: sendButton
                objectName: "sendBtn"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                //% "Send"
                text: qsTrId("News.Send")
                highlighted: true
                enabled: form.model?.canPost ?? false
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: if (enabled) form.model.postComment()
                onClicked: if (form.model) form.model.postComment()
            }
        }
    }
}
