import QtQuick

// A QML file that is not a screen: the navigator refuses to show it.
Item {
    objectName: "notAScreen"
}
