import QtQuick
import QsClient

// A picture of the program, assets/pictures/<name>.svg (or the look's own drawing of it, in the
// look's folder there), stretched to its rectangle. It is read
// only when it is first shown, and drawn at the size it has on the screen (its rectangle times
// the scales it is drawn at times the window's pixel ratio), so that it stays sharp on a large
// screen; drawn again when any of these changes, the ratio included. A plain placeholder stands
// in for a picture that cannot be read.
//
// A picture has no press area of its own: the pictures that take presses all lie within a panel
// that takes them, and the others leave them to what lies beneath. Every pointer event visits
// every item of the page, so a picture is one item.
Image {
    id: picture

    required property string name
    // The scales this rectangle is drawn at: the page's, times any scale of its own group.
    property real horizontalScale: 1
    property real verticalScale: 1
    // Whether those scales are the window's yet; until then the picture is not read, so that it
    // is drawn once, at the size it is shown.
    property bool fitted: true

    // Latches: a picture once read stays read when its group is hidden again.
    property bool shownOnce: visible
    onVisibleChanged: if (visible) shownOnce = true

    // The look's own drawing of it, drawn again when the look changes.
    source: shownOnce && fitted && name !== ""
            ? "image://pictures/" + Look.pictures + name : ""
    sourceSize.width: Math.ceil(width * horizontalScale * PixelRatio.ofWindow)
    sourceSize.height: Math.ceil(height * verticalScale * PixelRatio.ofWindow)
    fillMode: Image.Stretch
    // Read off the user-interface thread: the second core rasterizes while the window is built.
    asynchronous: true
    smooth: true

    Rectangle {
        anchors.fill: parent
        visible: picture.status === Image.Error
        color: Look.missingPicture
        border.color: Look.missingPictureBorder
        border.width: 1
    }
}
