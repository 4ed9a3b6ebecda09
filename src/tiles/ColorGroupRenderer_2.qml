import QtQuick

// A guest row of the statistics panel: the bar grows from the row's left edge towards
// the right, the value sits 10 px after its end.
ColorGroupBarRow {
    guest: true
}
