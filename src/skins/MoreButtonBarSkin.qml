import QtQuick
import QtQuick.Controls
import Strova

// The More menu's button bar: its buttons in one row with no gap, filling the bar's
// whole width and height, all drawn alike by MoreBarButtonSkin (no rounded ends).
// Its measured size is that of the row; disabled, it is drawn at half opacity.
// buttons: a list of { label, icon } (icon a picture URL); buttonClicked(index) reports a tap.
Control {
    id: bar

    property var buttons: []
    property int selectedIndex: -1
    signal buttonClicked(int index)

    opacity: enabled ? 1 : 0.5
    padding: 0
    implicitWidth: {
        let w = 0
        for (let i = 0; i < repeater.count; ++i) {
            const b = repeater.itemAt(i)
            if (b)
                w += b.implicitWidth
        }
        return w
    }
    implicitHeight: {
        let h = 0
        for (let i = 0; i < repeater.count; ++i) {
            const b = repeater.itemAt(i)
            if (b)
                h = Math.max(h, b.implicitHeight)
        }
        return h
    }

    contentItem: Row {
        spacing: 0
        Repeater {
            id: repeater
            model: bar.buttons
            MoreBarButtonSkin {
                width: repeater.count > 0 ? bar.availableWidth / repeater.count : 0
                height: bar.availableHeight
                text: modelData.label !== undefined ? modelData.label : ""
                iconSource: modelData.icon !== undefined ? modelData.icon : ""
                checked: index === bar.selectedIndex
                onClicked: bar.buttonClicked(index)
            }
        }
    }
}
