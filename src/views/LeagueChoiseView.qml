pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Strova

// The league chooser: the day's leagues as tiles with check boxes, a search field that
// narrows them by name, and select all / invert / Cancel / OK. It edits the flags of the
// screen that opened it (scores or schedule); LeagueChoiseModel does the work.
// Rebuilt each time it is shown.
StrovaScreen {
    id: view
    Material.accent: StrovaStyle.controlAccentColor

    readonly property alias chooser: chooser
    readonly property alias allLeagues: chooser.allLeagues
    readonly property alias isSourceView: chooser.isSourceView
    readonly property int labelSize: StrovaConstant.dataLabelSize14
    readonly property int gap: Math.round(StrovaConstant.leagueChoiseBtnLRGap * 0.5)

    function init() { chooser.init(viewData) }
    function viewPowHandel() {
        chooser.viewPowHandel()
        viewData = null
    }
    onActivated: init()
    onDeactivated: viewPowHandel()

    LeagueChoiseModel { id: chooser }

    Rectangle { anchors.fill: parent; color: StrovaStyle.pageColor }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Search and count.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: searchBox.height + 2 * view.gap
            color: StrovaStyle.cardColor
            Rectangle {
                id: searchBox
                anchors { left: parent.left; right: countLabel.left; margins: view.gap; verticalCenter: parent.verticalCenter }
                height: Math.max(36, searchField.implicitHeight)
                radius: height / 2
                color: StrovaStyle.subtleFillColor
                Image {
                    id: searchIcon
                    objectName: "searchIcon"
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    height: parent.height * 0.5
                    width: height
                    fillMode: Image.PreserveAspectFit
                    source: StrovaPictures.of("search")
                }
                TextField {
                    id: searchField
                    objectName: "searchField"
                    Accessible.role: Accessible.EditableText
                    Accessible.name: placeholderText
                    anchors { left: searchIcon.right; right: clearSearch.left; leftMargin: 4; rightMargin: 4; verticalCenter: parent.verticalCenter }
                    verticalAlignment: TextInput.AlignVCenter
                    //% "Search leagues"
                    placeholderText: qsTrId("League.Search")
                    font.pixelSize: view.labelSize
                    background: null
                    topPadding: 6
                    bottomPadding: 6
                    onTextChanged: chooser.searchText = text
                }
                // Empties the search field.
                ToolButton {
                    id: clearSearch
                    objectName: "clearSearch"
                    Accessible.role: Accessible.Button
                    //% "Clear search"
                    Accessible.name: qsTrId("League.ClearSearch")
                    anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
                    width: visible ? parent.height : 0
                    height: parent.height
                    visible: searchField.text.length > 0
                    padding: 0
                    focusPolicy: Qt.NoFocus
                    contentItem: Text {
                        text: "\u00d7"
                        color: StrovaStyle.mutedTextColor
                        font.pixelSize: view.labelSize + 6
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: searchField.clear()
                }
            }
            Text {
                id: countLabel
                objectName: "countLabel"
                anchors { right: parent.right; rightMargin: view.gap; verticalCenter: parent.verticalCenter }
                text: chooser.selectedCount + " / " + chooser.allLeagues.count
                color: StrovaStyle.mutedTextColor
                font.pixelSize: view.labelSize
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: StrovaStyle.separatorColor }
        }

        GridView {
            id: datasList
            objectName: "datasList"
            Accessible.role: Accessible.List
            //% "Leagues"
            Accessible.name: qsTrId("Filter.Leagues")
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: view.gap
            clip: true
            readonly property int columns: Math.max(2, Math.floor(width / 150))
            cellWidth: Math.floor(width / columns)
            cellHeight: StrovaConstant.leagueChoiseBtnHeight + 10
            model: chooser.shownLeagues
            delegate: Item {
                id: cell
                required property Leaguecn modelData
                width: datasList.cellWidth
                height: datasList.cellHeight
                ChoiseGameItemRenderer {
                    anchors { fill: parent; margins: 4 }
                    league: cell.modelData
                    outerDocument: chooser
                }
            }
            ScrollIndicator.vertical: ScrollIndicator {}

            // Nothing to show: no league today, or none matches the search.
            Image {
                objectName: "emptyMark"
                anchors.centerIn: parent
                visible: datasList.count === 0
                width: Math.min(parent.width, parent.height) * 0.22
                height: width
                fillMode: Image.PreserveAspectFit
                source: searchIcon.source
                opacity: 0.25
            }
            Text {
                objectName: "emptyText"
                visible: datasList.count === 0
                anchors { top: parent.verticalCenter; topMargin: Math.min(parent.width, parent.height) * 0.11 + view.gap
                          left: parent.left; right: parent.right; margins: view.gap }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: chooser.allLeagues.count === 0
                      //% "No leagues to choose from"
                      ? qsTrId("League.NoneToChoose")
                      //% "No league matches the search"
                      : qsTrId("League.NoneFound")
                color: StrovaStyle.mutedTextColor
                font.pixelSize: view.labelSize
            }
        }

        // The four buttons.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: butGroup.implicitHeight + 2 * view.gap + (needOne.visible ? needOne.implicitHeight + 4 : 0)
            color: StrovaStyle.cardColor
            Rectangle { width: parent.width; height: 1; color: StrovaStyle.separatorColor }
            // Why OK does nothing: said beside it, above the buttons.
            Text {
                id: needOne
                objectName: "needOneLeague"
                visible: !chooser.canConfirm
                anchors { right: parent.right; rightMargin: view.gap; top: parent.top; topMargin: view.gap }
                //% "Choose at least one league"
                text: qsTrId("League.NeedOne")
                color: StrovaStyle.dangerColor
                font.pixelSize: view.labelSize - 1
            }
            RowLayout {
                id: butGroup
                objectName: "butGroup"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: view.gap }
                spacing: 6
                Button {
                    id: selectAllBtn
                    objectName: "selectAllBtn"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.preferredHeight: StrovaConstant.leagueChoiseBtnHeight + 8
                    flat: true
                    //% "Select all"
                    text: qsTrId("League.SelectAll")
                    font.pixelSize: view.labelSize
                    onClicked: chooser.selectedAll()
                }
                Button {
                    id: invertBtn
                    objectName: "invertBtn"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.preferredHeight: StrovaConstant.leagueChoiseBtnHeight + 8
                    flat: true
                    //% "Invert"
                    text: qsTrId("League.Invert")
                    font.pixelSize: view.labelSize
                    onClicked: chooser.inverseSelectedAll()
                }
                Button {
                    id: cancelBtn
                    objectName: "cancelBtn"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.preferredHeight: StrovaConstant.leagueChoiseBtnHeight + 8
                    //% "Cancel"
                    text: qsTrId("Button.Cancel")
                    font.pixelSize: view.labelSize
                    onClicked: chooser.cancle()
                }
                Button {
                    id: okBtn
                    objectName: "okBtn"
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.preferredHeight: StrovaConstant.leagueChoiseBtnHeight + 8
                    highlighted: true
                    enabled: chooser.canConfirm
                    //% "OK"
                    text: qsTrId("Button.OK")
                    font.pixelSize: view.labelSize
                    onClicked: chooser.okSelect()
                }
            }
        }
    }
}
