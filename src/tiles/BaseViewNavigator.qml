pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Strova

// One tab's stack of screens under the action bar. Every screen is a StrovaScreen (its
// properties and notices are documented there). Only the screen on top exists while the
// tab is shown, except screens marked keepAlive, which are made once and survive pushes
// and tab changes; every other screen is destroyed when it stops being the active one
// and rebuilt from its data object when it becomes active again.
// A screen kind is the name of a screen file in the module's views/ or tiles/ folder
// ("ScheduleDetailsView"), or a full URL of a QML file.
// buttonLook is "normal" (flat) or "beveled"; StrovaActionButton in the action bar
// follows it. A screen that switches it to "beveled" switches it back when left.
StrovaNavigator {
    id: navigator

    property string firstView
    property var firstData: null
    // True while this navigator's tab is the shown one; the tab shell sets it.
    property bool active: false
    // The text beside the logo.
    property string labelText: "Strova"

    readonly property int depth: priv.depth
    readonly property StrovaScreen activeScreen: priv.activeScreen
    readonly property bool hidesTabBar: priv.activeScreen !== null && priv.activeScreen.hidesTabBar
    readonly property alias actionBar: actionBar
    readonly property alias screenArea: screenArea

    readonly property int densityClass: StrovaConstant.dpi
    readonly property int actionBarHeight: densityClass === 160 ? 44 : densityClass === 320 ? 76 : 56

    signal screenActivated(StrovaScreen screen)
    signal screenDeactivated(StrovaScreen screen)

    // Puts a screen of the given kind on top, with its data object.
    function push(kind, viewData) {
        if (!kind)
            return
        const entry = { kind: String(kind), viewData: viewData === undefined ? null : viewData, item: null, keep: false }
        const top = priv.top()
        if (priv.shown && top)
            priv.leave(top)
        priv.entries.push(entry)
        priv.depth = priv.entries.length
        if (priv.shown)
            priv.enter(entry)
    }

    // Removes the top screen and shows the one below; the first screen stays.
    function pop() {
        if (priv.entries.length <= 1)
            return false
        const top = priv.entries.pop()
        priv.depth = priv.entries.length
        if (priv.shown)
            priv.leave(top)
        if (top.item) {
            top.item.destroy()
            top.item = null
        }
        if (priv.shown)
            priv.enter(priv.top())
        return true
    }

    // push() once the change under way (a pop, a push, a tab change) has finished: for a
    // screen that is being left and puts another in its place. Always on this navigator,
    // whichever tab is shown by then.
    function pushAfter(kind, viewData) {
        priv.pending.push({ kind: kind, viewData: viewData })
        pendingPush.start()
    }

    // The screen object at a stack position (null while it is not built) and its kind.
    function screenAt(index) {
        const e = priv.entries[index]
        return e && e.item ? e.item : null
    }
    function kindAt(index) {
        const e = priv.entries[index]
        return e ? e.kind : ""
    }

    onActiveChanged: priv.sync()
    Component.onCompleted: {
        buttonLook = "normal"
        priv.completed = true
        priv.sync()
    }

    QtObject {
        id: priv

        property var entries: []
        property int depth: 0
        property StrovaScreen activeScreen: null
        property bool shown: false
        property bool completed: false
        property var components: ({})
        property var pending: []

        function pushPending() {
            const due = pending
            pending = []
            for (const p of due)
                navigator.push(p.kind, p.viewData)
        }

        function top() {
            return entries.length > 0 ? entries[entries.length - 1] : null
        }

        function sync() {
            if (!completed || shown === navigator.active)
                return
            shown = navigator.active
            if (shown) {
                if (entries.length === 0 && navigator.firstView) {
                    entries.push({ kind: navigator.firstView, viewData: navigator.firstData, item: null, keep: false })
                    depth = entries.length
                }
                if (top())
                    enter(top())
            } else if (top()) {
                leave(top())
            }
        }

        function urlsFor(kind) {
            if (kind.indexOf(":") >= 0 || kind.indexOf("/") >= 0)
                return [kind]
            return [Qt.resolvedUrl("../views/" + kind + ".qml"), Qt.resolvedUrl(kind + ".qml")]
        }

        function componentFor(kind) {
            if (components[kind])
                return components[kind]
            let errors = []
            for (const url of urlsFor(kind)) {
                const c = Qt.createComponent(url)
                if (c.status === Component.Ready) {
                    components[kind] = c
                    return c
                }
                errors.push(c.errorString())
            }
            console.warn("Strova: no screen", kind, errors.join(" "))
            return null
        }

        function build(entry) {
            const c = componentFor(entry.kind)
            if (!c)
                return null
            const item = c.createObject(screenArea, { visible: false })
            if (!item) {
                console.warn("Strova: cannot build", entry.kind, c.errorString())
                return null
            }
            if (!(item instanceof StrovaScreen)) {
                console.warn("Strova:", entry.kind, "is not a StrovaScreen")
                item.destroy()
                return null
            }
            item.anchors.fill = screenArea
            item.navigator = navigator
            item.viewData = entry.viewData
            entry.keep = item.keepAlive
            return item
        }

        function enter(entry) {
            if (!entry.item)
                entry.item = build(entry)
            const item = entry.item
            if (!item)
                return
            item.visible = true
            fadeIn.stop()
            fadeIn.target = item
            fadeIn.start()
            activeScreen = item
            item.activated()
            navigator.screenActivated(item)
        }

        function leave(entry) {
            const item = entry.item
            if (!item)
                return
            item.deactivated()
            navigator.screenDeactivated(item)
            if (activeScreen === item)
                activeScreen = null
            if (fadeIn.target === item) {
                fadeIn.stop()
                fadeIn.target = null
            }
            if (entry.keep && entry.item) {
                item.opacity = 1
                item.visible = false
            } else if (entry.item) {
                entry.item = null
                item.visible = false
                item.destroy()
            }
        }
    }

    // Runs the pushes of pushAfter once the current event has been handled.
    Timer {
        id: pendingPush
        interval: 0
        onTriggered: priv.pushPending()
    }

    NumberAnimation {
        id: fadeIn
        property: "opacity"
        from: 0.35
        to: 1
        duration: 140
        easing.type: Easing.OutCubic
    }

    // The action bar: the logo and label on the left unless the screen brings its own
    // left part, never a title, the screen's buttons on the right.
    Rectangle {
        id: actionBar
        objectName: "actionBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: navigator.actionBarHeight
        z: 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(StrovaStyle.actionBarColor, 1.12) }
            GradientStop { position: 1; color: StrovaStyle.actionBarColor }
        }

        StrovaActionBarPart {
            objectName: "navigationPart"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            fillsHeight: true
            content: navigator.activeScreen && navigator.activeScreen.navigationContent
                     ? navigator.activeScreen.navigationContent : defaultNavigation
        }
        StrovaActionBarPart {
            objectName: "actionPart"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            content: navigator.activeScreen ? navigator.activeScreen.actionContent : null
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: 3
            gradient: Gradient {
                GradientStop { position: 0; color: StrovaStyle.shadowColor }
                GradientStop { position: 1; color: StrovaStyle.clearColor }
            }
        }
    }

    Component {
        id: defaultNavigation
        Row {
            objectName: "navigationGroup"
            height: navigator.actionBarHeight
            spacing: Math.round(navigator.actionBarHeight * 0.18)
            Rectangle {
                width: Math.round(navigator.actionBarHeight * 0.06)
                height: parent.height
                color: StrovaStyle.clearColor
            }
            Image {
                objectName: "Logo"
                anchors.verticalCenter: parent.verticalCenter
                source: StrovaPictures.of("logo")
            }
            Label {
                objectName: "selectLable"
                anchors.verticalCenter: parent.verticalCenter
                text: navigator.labelText
                color: StrovaStyle.actionBarTextColor
                font.pixelSize: StrovaConstant.navigatorLabelSize
                font.bold: true
                font.letterSpacing: 0.5
            }
        }
    }

    Item {
        id: screenArea
        objectName: "screenArea"
        anchors { left: parent.left; right: parent.right; top: actionBar.bottom; bottom: parent.bottom }
        clip: true
        Rectangle {
            anchors.fill: parent
            color: StrovaStyle.pageColor
        }
    }
}
