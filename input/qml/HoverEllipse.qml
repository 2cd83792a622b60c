import QtQuick
import QsClient

// The hover look's grey ellipse, filling the rectangle it is laid over; `level` fades it in
// (1) and out (0). Every key's ellipse is the same small picture stretched to the key: under
// the software renderer a rounded Rectangle keeps a pixmap of its own corners, 40 KB for each
// key's circle, where one picture is shared by them all.
Image {
    property real level

    source: Look.hoverEllipse
    sourceSize.width: 100
    sourceSize.height: 100
    smooth: true
    opacity: level * 175 / 255
}
