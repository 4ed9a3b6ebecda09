import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material as MaterialStyle
import Strova

// The application object: the window, the splash picture (at least 1500 ms), the tab
// shell and the modal alert. The first frame shows the splash alone; the tab shell is
// built under it after that frame. Once the shell is there and the window shown, it runs
// the shared model's start-up step.
ApplicationWindow {
    id: strova

    readonly property bool windowed: StrovaApp.windowed
    // Null until built, after the first frame.
    readonly property StrovaTabShell shell: shellLoader.item as StrovaTabShell
    readonly property alias alertDialog: alertDialog
    readonly property alias splash: splash
    readonly property alias splashTimer: splashTimer
    // Icon fields of the four tabs.
    readonly property url scoreIcon: shell ? shell.scoreIcon : ""
    readonly property url scheduleIcon: shell ? shell.scheduleIcon : ""
    readonly property url likeBtnIcon: shell ? shell.likeBtnIcon : ""
    readonly property url moreIcon: shell ? shell.moreIcon : ""

    property bool started: false

    // Strova's colours for the Material style (ignored by other styles).
    MaterialStyle.Material.accent: StrovaStyle.accentLightColor
    MaterialStyle.Material.primary: StrovaStyle.accentColor
    MaterialStyle.Material.theme: MaterialStyle.Material.Light
    // Every label as written ("Cancel", "Send"): the window's font turns off the style's
    // capitals for all its buttons, pop-ups and dialogs, and no button sets its own case.
    font.capitalization: Font.MixedCase

    visible: true
    title: "Strova"
    color: StrovaStyle.pageColor
    // --window: exactly 400 x 700; otherwise a phone-shaped window that can be resized.
    width: windowed ? 400 : 420
    height: windowed ? 700 : 800
    minimumWidth: windowed ? 400 : 360
    minimumHeight: windowed ? 700 : 600
    maximumWidth: windowed ? 400 : 16777215
    maximumHeight: windowed ? 700 : 16777215

    // The start-up step, once, when the window is on the display and the shell is built.
    function start() {
        if (started || !visible || !shell)
            return
        started = true
        StrovaModel.requestData()
    }
    onVisibleChanged: start()
    // After the first frame: the start-up step. The network is checked by the requests
    // themselves, the newest version on the feedback screen.
    Timer {
        objectName: "startUpCall"
        interval: 0
        running: true
        onTriggered: strova.start()
    }

    // The first frame carries only the splash picture: its texts, the shell and what their
    // pipelines compile come in the frames after, while the splash is still up.
    property bool firstFrameShown: false
    Connections {
        target: strova
        enabled: !strova.firstFrameShown
        function onFrameSwapped() { strova.firstFrameShown = true }
    }
    // A window that starts minimised or covered draws no frame: the shell comes all the
    // same, so the day loads and followed matches notify.
    Timer {
        objectName: "shellWithoutFrame"
        interval: 500
        running: !strova.firstFrameShown
        onTriggered: strova.firstFrameShown = true
    }
    Loader {
        id: shellLoader
        anchors.fill: parent
        active: strova.firstFrameShown
        asynchronous: true
        sourceComponent: StrovaTabShell {
            objectName: "tabShell"
        }
        onLoaded: strova.start()
    }

    StrovaAlertDialog {
        id: alertDialog
        objectName: "alertDialog"
        parent: Overlay.overlay
    }

    // The splash: the picture letterboxed on its own blue, then a short fade.
    Rectangle {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        z: 10
        visible: opacity > 0
        // The same blue as the picture's, so the letterbox bands do not show.
        gradient: Gradient {
            GradientStop { position: 0; color: StrovaStyle.splashTopColor }
            GradientStop { position: 0.55; color: StrovaStyle.splashMiddleColor }
            GradientStop { position: 1; color: StrovaStyle.splashBottomColor }
        }
        // Read at the window's height (the picture is taller than most windows; the fixed
        // window's height has a rendering of its own) and released once the splash is gone.
        Image {
            id: splashPicture
            anchors.fill: parent
            source: splash.visible ? "image://strovasplash/splash" : ""
            // Not kept in the engine's picture cache once the splash is gone.
            cache: false
            sourceSize.height: Math.ceil(strova.height * Screen.devicePixelRatio)
            fillMode: Image.PreserveAspectFit
            smooth: true
            // The picture's place in the window (it is letterboxed), for the texts on it.
            readonly property real pictureTop: (height - paintedHeight) / 2
            readonly property real unit: paintedHeight / 1280
        }
        // Under the name: the tagline in the user's language and script, and the version,
        // from the second frame on (a font face and its glyphs are the dearest part of a
        // first frame).
        Text {
            objectName: "splashTagline"
            anchors.horizontalCenter: parent.horizontalCenter
            y: splashPicture.pictureTop + 780 * splashPicture.unit
            //% "Live football scores"
            text: strova.firstFrameShown ? qsTrId("Splash.Tagline") : ""
            color: StrovaStyle.splashTextColor
            font.pixelSize: Math.max(12, Math.round(36 * splashPicture.unit))
        }
        Text {
            objectName: "splashVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            y: splashPicture.pictureTop + 1190 * splashPicture.unit
            text: strova.firstFrameShown ? StrovaConstant.currentVersion : ""
            textFormat: Text.PlainText
            color: StrovaStyle.splashTextColor
            opacity: 0.7
            font.pixelSize: Math.max(10, Math.round(26 * splashPicture.unit))
        }
        // Swallows taps meant for the shell below while the splash is up.
        MouseArea { anchors.fill: parent; enabled: splash.opacity === 1 }
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
    // The screens under the splash animate nothing while it covers them.
    Binding {
        target: StrovaApp
        property: "splashShown"
        value: splash.opacity === 1
    }
    Timer {
        id: splashTimer
        interval: 1500
        running: true
        onTriggered: splash.opacity = 0
    }
}
