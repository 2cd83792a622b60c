/*
 * Keeps the attached ratio current: the constructor follows the item's window, followWindow moves
 * the per-frame hook to each new window, and readWindow reads that window's effective ratio before
 * every frame, signalling only on change.
 */
#include "drawing/PixelRatio.h"

#include <QQuickWindow>

PixelRatio::PixelRatio(QObject *item) : QObject(item), m_item(qobject_cast<QQuickItem *>(item)) {
    if (!m_item)
        return;
    connect(m_item, &QQuickItem::windowChanged, this, &PixelRatio::followWindow);
    followWindow(m_item->window());
}

void PixelRatio::followWindow(QQuickWindow *window) {
    // Drops the hook on the previous window first, so a window the item has left no longer drives
    // reads.
    disconnect(m_frames);
    if (window)
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &PixelRatio::readWindow);
    readWindow();
}

void PixelRatio::readWindow() {
    const QQuickWindow *window = m_item ? m_item->window() : nullptr;
    // Without a window the last ratio stands, so nothing is signalled.
    const qreal ratio = window ? window->effectiveDevicePixelRatio() : m_ratio;
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    m_ratio = ratio;
    emit ofWindowChanged();
}
