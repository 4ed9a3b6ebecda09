import QtQuick

// A screen that declares none of the navigator's properties or notices.
Item {
    objectName: "bare"
}
