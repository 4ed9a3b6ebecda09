pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Strova

// The feedback screen: the running and the newest version with an update button when a
// newer one exists, three questions, the e-mail address and a comment, and the send
// button. UserFeedBackModel keeps the form and talks to the service. Built anew each time
// it becomes active; leaving it puts a new More menu on top of the More tab.
StrovaScreen {
    id: view

    objectName: "UserFeedBackView"
    navigationContent: backPart

    readonly property alias fbModel: fbModel
    readonly property alias fbGroup: fbGroup
    readonly property alias q1_group: q1_group
    readonly property alias q2_group: q2_group
    readonly property alias q3_group: q3_group
    readonly property alias userEmailInput: userEmailInput
    readonly property alias userInfo: userInfo
    readonly property alias sendButton: sendButton
    readonly property alias updateButton: updateButton
    readonly property alias messagePanel: messagePanel
    // The form takes input while nothing is being sent and nothing has been taken.
    readonly property bool formOpen: !fbModel.sending && !fbModel.hasFeedback

    readonly property int labelSize: StrovaConstant.dataLabelSize16
    readonly property int smallSize: StrovaConstant.dataLabelSize14

    // The questions: the field each answers, its text and its three choices with the
    // value each sends.
    readonly property var questions: [
        { field: "viewfd",
          //% "How do you like the way Strova looks?"
          text: qsTrId("Feedback.Question1"),
          choices: [
              //% "I like it"
              { value: "1", text: qsTrId("Feedback.Q1Good") },
              //% "It is all right"
              { value: "2", text: qsTrId("Feedback.Q1Fair") },
              //% "I do not like it"
              { value: "3", text: qsTrId("Feedback.Q1Poor") }] },
        { field: "functionfd",
          //% "Does Strova do what you need?"
          text: qsTrId("Feedback.Question2"),
          choices: [
              //% "Everything I need"
              { value: "1", text: qsTrId("Feedback.Q2Good") },
              //% "Most of it"
              { value: "2", text: qsTrId("Feedback.Q2Fair") },
              //% "Too little"
              { value: "3", text: qsTrId("Feedback.Q2Poor") }] },
        { field: "speedfd",
          //% "How fast do the scores arrive?"
          text: qsTrId("Feedback.Question3"),
          choices: [
              //% "Fast"
              { value: "1", text: qsTrId("Feedback.Q3Good") },
              //% "Fast enough"
              { value: "2", text: qsTrId("Feedback.Q3Fair") },
              //% "Too slow"
              { value: "3", text: qsTrId("Feedback.Q3Poor") }] }
    ]

    UserFeedBackModel {
        id: fbModel
        onHasFeedbackChanged: {
            //% "Thank you! Your feedback has reached us."
            if (hasFeedback)
                messagePanel.open(qsTrId("Feedback.Thanks"))
        }
    }

    // The version check, once per build of the screen.
    Component.onCompleted: fbModel.init()

    function handInFeedBack() {
        return fbModel.handInFeedBack()
    }
    function updateVersion() {
        fbModel.updateVersion()
    }
    function viewExie() {
        if (navigator)
            navigator.pushAfter(StrovaScreens.more, null)
    }
    onDeactivated: viewExie()

    Component {
        id: backPart
        StrovaBackNavigation {
            //% "Feedback"
            title: qsTrId("More.Feedback")
            onBack: if (view.navigator) view.navigator.pop()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.pageColor
    }

    ButtonGroup { id: q1_group }
    ButtonGroup { id: q2_group }
    ButtonGroup { id: q3_group }

    // One group of the form on a card.
    component Card: Rectangle {
        default property alias content: cardColumn.data
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 20
        radius: 8
        color: StrovaStyle.cardColor
        border.color: StrovaStyle.dividerColor
        Column {
            id: cardColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 4
        }
    }

    Flickable {
        id: fbGroup
        objectName: "fbGroup"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: form
            objectName: "feedbackColumn"
            // On a large screen the form keeps the screens' column width, centred.
            width: Math.min(fbGroup.width - 24, StrovaConstant.columnWidth)
            x: (fbGroup.width - width) / 2
            y: 12
            spacing: 12

            Card {
                objectName: "versionGroup"
                GridLayout {
                    width: parent.width
                    columns: 2
                    columnSpacing: 8
                    rowSpacing: 2
                    Label {
                        //% "Current version"
                        text: qsTrId("Feedback.CurrentVersion")
                        color: StrovaStyle.mutedTextColor
                        font.pixelSize: view.smallSize
                    }
                    Label {
                        objectName: "currentVersion"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: fbModel.currentVersion
                        color: StrovaStyle.textColor
                        font.pixelSize: view.smallSize
                    }
                    Label {
                        visible: fbModel.newestVersion.length > 0
                        //% "Newest version"
                        text: qsTrId("Feedback.NewestVersion")
                        color: StrovaStyle.mutedTextColor
                        font.pixelSize: view.smallSize
                    }
                    Label {
                        objectName: "newestVersion"
                        Layout.fillWidth: true
                        visible: fbModel.newestVersion.length > 0
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: fbModel.newestVersion
                        color: fbModel.needUpdate ? StrovaStyle.accentLightColor : StrovaStyle.textColor
                        font.pixelSize: view.smallSize
                        font.bold: fbModel.needUpdate
                    }
                }
                Button {
                    id: updateButton
                    objectName: "updateButton"
                    visible: fbModel.needUpdate
                    //% "Update"
                    text: qsTrId("Feedback.Update")
                    highlighted: true
                    font.pixelSize: view.smallSize
                    Accessible.role: Accessible.Button
                    //% "Update to version %1"
                    Accessible.name: qsTrId("Feedback.UpdateTo").arg(fbModel.newestVersion)
                    onClicked: view.updateVersion()
                }
            }

            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                //% "Tell us what you think of Strova. The three questions and your e-mail address are needed; the comment is up to you."
                text: qsTrId("Feedback.Intro")
                color: StrovaStyle.mutedTextColor
                font.pixelSize: view.smallSize
            }

            Repeater {
                model: view.questions
                Card {
                    id: questionCard
                    required property var modelData
                    required property int index
                    objectName: "question" + (index + 1)
                    readonly property ButtonGroup group: [q1_group, q2_group, q3_group][index]
                    Label {
                        id: questionLabel
                        width: parent.width
                        leftPadding: 6
                        wrapMode: Text.Wrap
                        text: questionCard.modelData.text
                        color: StrovaStyle.accentColor
                        font.pixelSize: view.labelSize
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Flow {
                        width: parent.width
                        Repeater {
                            model: questionCard.modelData.choices
                            RadioButton {
                                required property var modelData
                                objectName: "choice_" + questionCard.modelData.field + "_" + modelData.value
                                ButtonGroup.group: questionCard.group
                                enabled: view.formOpen
                                text: modelData.text
                                font.pixelSize: view.smallSize
                                checked: fbModel[questionCard.modelData.field] === modelData.value
                                onCheckedChanged: if (checked) fbModel[questionCard.modelData.field] = modelData.value
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: questionLabel.text + " " + text
                                Accessible.checkable: true
                                Accessible.checked: checked
                            }
                        }
                    }
                }
            }

            Card {
                objectName: "contactGroup"
                Label {
                    id: emailLabel
                    leftPadding: 6
                    //% "Your e-mail address"
                    text: qsTrId("Feedback.EmailLabel")
                    color: StrovaStyle.accentColor
                    font.pixelSize: view.labelSize
                    font.bold: true
                }
                TextField {
                    id: userEmailInput
                    objectName: "userEmailInput"
                    width: parent.width
                    enabled: view.formOpen
                    //% "Email"
                    placeholderText: qsTrId("Feedback.EmailPlaceholder")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    maximumLength: 254
                    font.pixelSize: view.labelSize
                    onTextChanged: fbModel.userEmail = text
                    Accessible.role: Accessible.EditableText
                    Accessible.name: emailLabel.text
                    Accessible.description: emailHint.visible ? emailHint.text : ""
                }
                Label {
                    id: emailHint
                    objectName: "emailHint"
                    width: parent.width
                    leftPadding: 6
                    visible: fbModel.emailLooksWrong
                    wrapMode: Text.WordWrap
                    //% "Enter an address such as name@example.com"
                    text: qsTrId("Feedback.EmailInvalid")
                    color: StrovaStyle.goalColor
                    font.pixelSize: view.labelSize - 2
                }
                Item { width: 1; height: 8 }
                Label {
                    id: commentLabel
                    leftPadding: 6
                    //% "Comment (optional)"
                    text: qsTrId("Feedback.CommentLabel")
                    color: StrovaStyle.accentColor
                    font.pixelSize: view.labelSize
                    font.bold: true
                }
                TextArea {
                    id: userInfo
                    objectName: "userInfo"
                    width: parent.width
                    enabled: view.formOpen
                    wrapMode: TextEdit.Wrap
                    //% "Anything else you would like to tell us"
                    placeholderText: qsTrId("Feedback.CommentPlaceholder")
                    font.pixelSize: view.labelSize
                    // The model keeps at most its limit; a longer text is cut back here too.
                    onTextChanged: {
                        fbModel.userInfo = text
                        if (text !== fbModel.userInfo) {
                            const at = Math.min(cursorPosition, fbModel.userInfo.length)
                            text = fbModel.userInfo
                            cursorPosition = at
                        }
                    }
                    Accessible.role: Accessible.EditableText
                    Accessible.name: commentLabel.text
                    Accessible.description: counter.text
                }
                Label {
                    id: counter
                    objectName: "commentCounter"
                    anchors.right: parent.right
                    text: fbModel.userInfoLength + " / " + fbModel.commentLimit
                    color: fbModel.userInfoLength >= fbModel.commentLimit ? StrovaStyle.dangerColor : StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.dataLabelSize12
                }
            }

            Button {
                id: sendButton
                objectName: "sendButton"
                Layout.fillWidth: true
                visible: !fbModel.hasFeedback
                enabled: fbModel.canSend
                highlighted: true
                text: fbModel.sending
                      //% "Sending…"
                      ? qsTrId("Feedback.Sending")
                      //% "Send"
                      : qsTrId("Feedback.Send")
                font.pixelSize: view.labelSize
                Accessible.role: Accessible.Button
                Accessible.name: text
                onClicked: view.handInFeedBack()
            }

            Label {
                id: sendState
                objectName: "sendState"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: text.length > 0
                text: fbModel.hasFeedback
                      //% "Thank you! Your feedback has reached us."
                      ? qsTrId("Feedback.Thanks")
                      : fbModel.sendFailed
                        //% "Your feedback could not be sent. Please try again."
                        ? qsTrId("Feedback.SendFailed")
                        : ""
                color: fbModel.sendFailed ? StrovaStyle.dangerColor : StrovaStyle.successColor
                font.pixelSize: view.smallSize
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    StrovaMessagePanel {
        id: messagePanel
        objectName: "messagePanel"
    }
}
