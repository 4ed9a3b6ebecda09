import QtQuick

// Takes a list of match rows into the Tab chain as one stop. Reached by Tab, the list hands
// the keyboard to the row last current, else the first row in view; reached by Shift+Tab
// (from the stop after it), to the last of its stops, the follow box of that row, else of
// the last row in view. From there the rows lead on (LiveScoreItemRenderer).
Item {
    id: keys

    required property ListView list

    // The last item outside the list that had the keyboard: where the keyboard came from.
    property Item cameFrom: null

    function inList(item) {
        for (let it = item; it; it = it.parent)
            if (it === keys.list)
                return true
        return false
    }
    // The first and the last row wholly in view (a row cut by an edge only when no row is whole).
    function firstInView() {
        const list = keys.list
        return Math.max(0, list.indexAt(list.width / 2, list.contentY + 1))
    }
    function lastInView() {
        const list = keys.list
        const bottom = list.contentY + list.height
        for (let y = bottom - 1; y >= list.contentY; y -= 4) {
            const index = list.indexAt(list.width / 2, y)
            if (index < 0)
                continue
            const row = list.itemAtIndex(index) as LiveScoreItemRenderer
            const above = index > 0 ? list.itemAtIndex(index - 1) : null
            if (row && row.y + row.height > bottom + 0.5 && above && above.y >= list.contentY - 0.5)
                return index - 1
            return index
        }
        return list.count - 1
    }

    Connections {
        target: keys.Window.window
        function onActiveFocusItemChanged() {
            const item = keys.Window.window ? keys.Window.window.activeFocusItem : null
            if (item && !keys.inList(item))
                keys.cameFrom = item
        }
    }

    Connections {
        target: keys.list
        function onActiveFocusChanged() {
            const list = keys.list
            if (!list.activeFocus || list.count === 0)
                return
            const backwards = keys.cameFrom !== null && list.nextItemInFocusChain(true) === keys.cameFrom
            let index = list.currentIndex
            if (index < 0 || index >= list.count)
                index = backwards ? keys.lastInView() : keys.firstInView()
            list.positionViewAtIndex(index, ListView.Contain)
            const row = list.itemAtIndex(index) as LiveScoreItemRenderer
            if (!row)
                return
            if (backwards)
                row.followBox.forceActiveFocus(Qt.BacktabFocusReason)
            else
                row.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
