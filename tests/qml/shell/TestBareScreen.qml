import QtQuick
import Strova

// A screen that sets none of the screen's properties and handles none of its notices.
StrovaScreen {
    objectName: "bare"
}
