pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Strova

// The settings screen: goal sound, notifications of followed matches, kick-off reminder,
// refresh interval, language and clearing the stored data. Its controls open on the shared model's values and only a
// user's action changes one; the model stores each change at once. Leaving the screen,
// however it happens, stores everything once more (nothing after Clear data, which leaves
// the defaults and an empty file) and puts a new More menu on top of the More tab.
// Controls write when their checked state changes (a tap, a key or a screen reader's
// toggle); a change that comes from the model writes back the value the model already
// holds, which changes nothing.
StrovaScreen {
    id: view

    objectName: "SettingsView"
    navigationContent: backPart

    // The refresh intervals offered, in seconds.
    readonly property var fushTimes: [1, 3, 5, 10, 30]
    // The languages offered, each named in its own language.
    readonly property var languages: [
        { value: "zh_CN", name: "简体中文" },
        { value: "zh_TW", name: "繁體中文" },
        { value: "en_US", name: "English" }
    ]
    readonly property int labelSize: StrovaConstant.dataLabelSize16
    readonly property int smallSize: StrovaConstant.dataLabelSize14

    readonly property alias hasVoiceSet: hasVoiceSet
    readonly property alias beginGameWarnSet: beginGameWarnSet
    readonly property alias notifyFollowedSet: notifyFollowedSet
    readonly property alias fushTimeGroup: fushTimeGroup
    readonly property alias lanaguageGroup: lanaguageGroup
    readonly property alias clearButton: clearButton

    function refreshTimeChange(seconds) {
        StrovaModel.settings.fushTime = seconds
    }
    function languageChange(language) {
        StrovaModel.settings.language = language
    }
    function clearPersistence() {
        StrovaModel.clearPersistence()
    }
    // Every setting and the favourites to the store, then a new More menu on this tab
    // once the navigator is done with the change that left this screen.
    function viewExie() {
        StrovaModel.savePersistenceDate()
        if (navigator)
            navigator.pushAfter(StrovaScreens.more, null)
    }
    onDeactivated: viewExie()

    Component {
        id: backPart
        StrovaBackNavigation {
            //% "Settings"
            title: qsTrId("More.Settings")
            onBack: if (view.navigator) view.navigator.pop()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: StrovaStyle.pageColor
    }

    ButtonGroup { id: fushTimeGroup }

    // Where the matches come from, as the service says.
    SourceCreditModel {
        id: sourceCredit
    }
    Component.onCompleted: sourceCredit.init()
    ButtonGroup { id: lanaguageGroup }

    // One group of the page: a title over its controls on a card.
    component Section: Rectangle {
        id: section
        property string title
        default property alias content: body.data
        Layout.fillWidth: true
        implicitHeight: sectionColumn.implicitHeight + 20
        radius: 8
        color: StrovaStyle.cardColor
        border.color: StrovaStyle.dividerColor
        Column {
            id: sectionColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
            spacing: 2
            Label {
                visible: text.length > 0
                text: section.title
                color: StrovaStyle.accentColor
                font.pixelSize: StrovaConstant.dataLabelSize14
                font.bold: true
                leftPadding: 6
            }
            Flow {
                id: body
                width: parent.width
            }
        }
    }

    Flickable {
        id: page
        objectName: "settingsPage"
        anchors.fill: parent
        contentHeight: layout.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: layout
            objectName: "settingsColumn"
            // On a large screen the form keeps the screens' column width, centred.
            width: Math.min(page.width - 24, StrovaConstant.columnWidth)
            x: (page.width - width) / 2
            y: 12
            spacing: 12

            Section {
                //% "Alerts"
                title: qsTrId("Settings.Alerts")
                CheckBox {
                    id: hasVoiceSet
                    objectName: "hasVoiceSet"
                    width: parent.width
                    //% "Goal sound"
                    text: qsTrId("Settings.GoalSound")
                    font.pixelSize: view.labelSize
                    checked: StrovaModel.settings.hasVoice
                    onCheckedChanged: StrovaModel.settings.hasVoice = checked
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                }
                CheckBox {
                    id: notifyFollowedSet
                    objectName: "notifyFollowedSet"
                    width: parent.width
                    //% "Followed match notifications"
                    text: qsTrId("Settings.NotifyFollowed")
                    font.pixelSize: view.labelSize
                    checked: StrovaModel.settings.notifyFollowed
                    onCheckedChanged: StrovaModel.settings.notifyFollowed = checked
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                }
                CheckBox {
                    id: beginGameWarnSet
                    objectName: "beginGameWarnSet"
                    width: parent.width
                    //% "Kick-off reminder"
                    text: qsTrId("Settings.BeginGameWarn")
                    font.pixelSize: view.labelSize
                    checked: StrovaModel.settings.beginGameWarn
                    onCheckedChanged: StrovaModel.settings.beginGameWarn = checked
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: text
                    Accessible.checkable: true
                    Accessible.checked: checked
                }
            }

            Section {
                id: fushRadioBtnGroup
                objectName: "fushRadioBtnGroup"
                //% "Refresh interval"
                title: qsTrId("Settings.RefreshInterval")
                Repeater {
                    id: fushTimeButtons
                    model: view.fushTimes
                    // What the choices need together; the room left over is shared out evenly.
                    property real neededWidth: 0
                    function measure() {
                        let sum = 0
                        for (let i = 0; i < count; ++i)
                            sum += itemAt(i) ? itemAt(i).implicitWidth : 0
                        neededWidth = sum
                    }
                    onItemAdded: measure()
                    onItemRemoved: measure()
                    RadioButton {
                        required property int modelData
                        objectName: "fushTime_" + modelData
                        ButtonGroup.group: fushTimeGroup
                        // Five choices in one line of a phone's width: each as wide as its text
                        // needs, plus an even share of the room left.
                        width: implicitWidth + Math.max(0, Math.floor((parent.width - fushTimeButtons.neededWidth)
                                                                        / view.fushTimes.length))
                        onImplicitWidthChanged: fushTimeButtons.measure()
                        leftPadding: 4
                        rightPadding: 0
                        spacing: 2
                        //% "%1 s"
                        text: qsTrId("Settings.SecondsCount").arg(modelData)
                        font.pixelSize: view.labelSize
                        checked: StrovaModel.settings.fushTime === modelData
                        onCheckedChanged: if (checked) view.refreshTimeChange(modelData)
                        Accessible.role: Accessible.RadioButton
                        //% "Refresh every %1 s"
                        Accessible.name: qsTrId("Settings.RefreshEvery").arg(modelData)
                        Accessible.checkable: true
                        Accessible.checked: checked
                    }
                }
            }

            Section {
                id: languageSection
                objectName: "languageSection"
                //% "Language"
                title: qsTrId("Settings.Language")
                Repeater {
                    model: view.languages
                    RadioButton {
                        required property var modelData
                        objectName: "language_" + modelData.value
                        ButtonGroup.group: lanaguageGroup
                        text: modelData.name
                        font.pixelSize: view.labelSize
                        checked: StrovaModel.settings.language === modelData.value
                        onCheckedChanged: if (checked) view.languageChange(modelData.value)
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: text
                        Accessible.checkable: true
                        Accessible.checked: checked
                    }
                }
            }

            Section {
                //% "Match data"
                title: qsTrId("Settings.DataSource")
                visible: sourceCredit.known
                Label {
                    objectName: "sourceCredit"
                    width: parent.width
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 4
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: sourceCredit.simulated
                          //% "Simulated matches of Strova's own service"
                          ? qsTrId("Settings.SourceSimulated")
                          //% "Match data from %1"
                          : qsTrId("Settings.SourceCreditName").arg(sourceCredit.name)
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.dataLabelSize12
                    Accessible.name: text
                }
                Label {
                    objectName: "sourceAddress"
                    visible: sourceCredit.url.length > 0
                    width: parent.width
                    leftPadding: 6
                    rightPadding: 6
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    text: sourceCredit.url
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.dataLabelSize12
                    Accessible.name: text
                }
            }

            Section {
                //% "Stored data"
                title: qsTrId("Settings.StoredData")
                Label {
                    width: parent.width
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 4
                    wrapMode: Text.Wrap
                    //% "Clearing removes the stored settings and followed matches from this device and puts every setting back to its default."
                    text: qsTrId("Settings.ClearHint")
                    color: StrovaStyle.mutedTextColor
                    font.pixelSize: StrovaConstant.dataLabelSize12
                }
                Item {
                    width: parent.width
                    height: clearButton.implicitHeight
                    StrovaConfirmButton {
                        id: clearButton
                        objectName: "clearButton"
                        //% "Clear data"
                        text: qsTrId("Settings.ClearData")
                        //% "Clear now"
                        confirmText: qsTrId("Settings.ClearConfirm")
                        x: 6
                        onConfirmed: view.clearPersistence()
                    }
                }
            }
        }
    }
}
