import QtQuick

// One instance of a Component in an action bar (a screen's buttons or its back button),
// made anew when the Component changes; as wide as its content, and as high unless it
// fills its own height. Qt 6.4's Loader refuses the components of a file that declares
// "pragma ComponentBehavior: Bound", as Strova's screens do; createObject takes them.
Item {
    id: part

    property Component content
    // The content gets the part's height (the part is anchored to the bar's top and bottom).
    property bool fillsHeight: false
    readonly property Item item: priv.item

    implicitWidth: priv.item ? priv.item.width : 0
    implicitHeight: priv.item ? priv.item.height : 0

    function rebuild() {
        const old = priv.item
        if (old) {
            priv.item = null
            old.visible = false
            old.parent = null
            old.destroy()
        }
        if (!content)
            return
        priv.item = fillsHeight ? content.createObject(part, { height: Qt.binding(() => part.height) })
                                : content.createObject(part)
    }
    onContentChanged: rebuild()
    Component.onCompleted: if (!priv.item) rebuild()

    QtObject {
        id: priv
        property Item item: null
    }
}
