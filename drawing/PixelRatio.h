#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class QQuickWindow;

// The device pixel ratio an item's window is drawn at now, as the attached `PixelRatio.ofWindow`:
// what a picture is drawn for, so that it has as many pixels as the screen shows of it.
//
// The screen's ratio that QML offers (Screen.devicePixelRatio) follows a move to another screen,
// but not every change of a screen's own scale: a Wayland output set from scale 2 to 3 while the
// window shows leaves it as it was, and pictures drawn for it are stretched by the new ratio
// across and down unevenly. The window knows the ratio it renders each frame at; this reads it
// there, before every frame, and tells only of a change.
class PixelRatio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PixelRatio is only used as an attached property")
    QML_ATTACHED(PixelRatio)
    Q_PROPERTY(qreal ofWindow READ ofWindow NOTIFY ofWindowChanged)

public:
    explicit PixelRatio(QObject *item);
    static PixelRatio *qmlAttachedProperties(QObject *item) { return new PixelRatio(item); }

    qreal ofWindow() const { return m_ratio; }

signals:
    void ofWindowChanged();

private:
    void followWindow(QQuickWindow *window);
    void readWindow();

    QPointer<QQuickItem> m_item;
    QMetaObject::Connection m_frames;
    qreal m_ratio = 1;
};
