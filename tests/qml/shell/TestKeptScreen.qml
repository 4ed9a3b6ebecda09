import QtQuick

// A kept screen for the navigator tests.
TestScreen {
    name: "Kept"
    keepAlive: true
}
