pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// The More menu's button bar: its buttons in one row with no gap, filling the bar's
// whole width and height, all drawn alike by MoreBarButtonSkin (no rounded ends).
// Its measured size is that of the row; disabled, it is drawn at half opacity.
// buttons: a list of { label, icon, enabled } (icon a picture URL; enabled true when left
// out); buttonClicked(index) reports a tap.
Control {
    id: bar

    property var buttons: []
    property int selectedIndex: -1
    signal buttonClicked(int index)

    opacity: enabled ? 1 : 0.5
    padding: 0
    // The buttons of the row (the row also holds the Repeater that makes them).
    function barButtons() {
        const out = []
        if (!contentItem)
            return out
        const children = contentItem.children
        for (let i = 0; i < children.length; ++i)
            if (children[i] instanceof MoreBarButtonSkin)
                out.push(children[i])
        return out
    }
    implicitWidth: {
        let w = 0
        for (const b of barButtons())
            w += b.implicitWidth
        return w
    }
    implicitHeight: {
        let h = 0
        for (const b of barButtons())
            h = Math.max(h, b.implicitHeight)
        return h
    }

    contentItem: Row {
        spacing: 0
        Repeater {
            model: bar.buttons
            MoreBarButtonSkin {
                required property var modelData
                required property int index
                width: bar.buttons.length > 0 ? bar.availableWidth / bar.buttons.length : 0
                height: bar.availableHeight
                text: modelData.label !== undefined ? modelData.label : ""
                iconSource: modelData.icon !== undefined ? modelData.icon : ""
                checked: index === bar.selectedIndex
                enabled: modelData.enabled !== false
                opacity: enabled ? 1 : 0.45
                onClicked: bar.buttonClicked(index)
            }
        }
    }
}
