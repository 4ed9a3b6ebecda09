import QtQuick
import QtQuick.Templates as T

// Ctrl+1 ... Ctrl+4, the keys that choose a tab, live while this item is shown and enabled.
// The tab shell holds one set. While a pop-over that is modal or closes on Escape is
// open, Qt hands a key sequence only to the shortcuts inside the topmost such pop-over,
// so the shell's set is silent then. A pop-over the tabs may take the user away from
// (one that Escape closes, with nothing lost) holds a set of its own with `closing` set to
// itself: the key closes it as Escape does, then the tab is chosen. A pop-over without a
// set (the alert) keeps the keys from the tabs until it is answered.
Item {
    id: keys

    // The pop-over these keys close before the tab is chosen; none in the shell.
    property T.Popup closing: null

    // Ctrl+1 ... Ctrl+4: tab 0 ... 3.
    signal chosen(int index)

    readonly property bool live: keys.visible && keys.enabled

    function choose(index) {
        if (keys.closing)
            keys.closing.close()
        keys.chosen(index)
    }

    Shortcut { sequence: "Ctrl+1"; enabled: keys.live; onActivated: keys.choose(0) }
    Shortcut { sequence: "Ctrl+2"; enabled: keys.live; onActivated: keys.choose(1) }
    Shortcut { sequence: "Ctrl+3"; enabled: keys.live; onActivated: keys.choose(2) }
    Shortcut { sequence: "Ctrl+4"; enabled: keys.live; onActivated: keys.choose(3) }
}
