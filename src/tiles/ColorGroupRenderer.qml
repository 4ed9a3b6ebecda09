import QtQuick

// A home row of the statistics panel: the bar grows from the row's right edge towards
// the left, the value sits in the 20 px just left of it.
ColorGroupBarRow {
    guest: false
}
