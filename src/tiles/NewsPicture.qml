import QtQuick
import Strova

// A news picture: the placeholder (the news sign on a quiet fill) until the picture is
// in, and for good when it cannot be had or is not the service's own (source "").
Item {
    id: picture

    // An image source from NewsViewModel.pictureSource(); "" keeps the placeholder.
    property string source
    // What a screen reader says of the picture.
    property string description
    // Ask the picture for this width (0: for its height, see fitsHeight) so a small view
    // gets a small copy.
    property bool fitsHeight: false
    readonly property bool loaded: image.status === Image.Ready
    // The picture could not be had: the placeholder stays.
    readonly property bool failed: image.status === Image.Error

    Accessible.role: Accessible.Graphic
    Accessible.name: description

    clip: true

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !picture.loaded
        color: StrovaStyle.subtleFillColor
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.42
            height: width
            source: StrovaPictures.of("news")
            sourceSize.width: width
            fillMode: Image.PreserveAspectFit
            opacity: 0.3
        }
    }
    Image {
        id: image
        objectName: "picture"
        anchors.fill: parent
        visible: picture.loaded
        source: picture.source
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        // The wider copy for a wide box, the higher one for a narrow box; the crop fills it.
        sourceSize.width: picture.fitsHeight ? 0 : Math.ceil(picture.width * Screen.devicePixelRatio)
        sourceSize.height: picture.fitsHeight ? Math.ceil(picture.height * Screen.devicePixelRatio) : 0
    }
}
