/*
 * Helpers for window tests that find named items or group buttons in the drawn item tree, turn
 * their points into scene coordinates, and deliver mouse clicks and touches through the window, so
 * that hit-testing decides what receives them. findTarget and groupButtons walk the QQuickItem
 * tree depth-first. A Target holds an item, an optional button name and a rectangle, and its
 * methods branch on whether the button name is empty. All finger helpers share one touch device,
 * made on first use.
 */
#include "SceneSupport.h"

#include "app/MessageBoxes.h"
#include "input/ButtonGroup.h"

#include <QPointingDevice>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

Q_IMPORT_QML_PLUGIN(QsClientPlugin)

void answerBoxesWithOk(QuickMessageBoxes &boxes, QStringList &seen) {
    // The count lives in a shared pointer so each run of the lambda sees the size stored by the
    // previous one; a box counts as new only when the list grew, e.g. 0→1 records and accepts,
    // while 1→0 only stores 0.
    auto previousCount = std::make_shared<qsizetype>(0);
    QObject::connect(&boxes, &QuickMessageBoxes::openTextsChanged, &boxes,
                     [&boxes, &seen, previousCount] {
                         const QStringList open = boxes.openTexts();
                         if (open.size() > *previousCount) {
                             seen.append(open.last());
                             // Accepting waits for a zero timer, so the box is accepted only after
                             // this signal's handling has returned.
                             QTimer::singleShot(0, &boxes, [&boxes] { boxes.accept(); });
                         }
                         *previousCount = open.size();
                     });
}

QQuickItem *findItem(QQuickWindow *window, const QString &objectName) {
    if (!window)
        return nullptr;
    // Items declared in the window's layout are children of the window object itself.
    return window->findChild<QQuickItem *>(objectName);
}

QPointF scenePoint(QQuickItem *item, QPointF local) {
    return item->mapToScene(local);
}

void pressAt(QQuickWindow *window, QPointF point) {
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
}

void pressItem(QQuickWindow *window, const QString &objectName) {
    // A null window gives an empty Target, which fails the check with the name as its message;
    // QVERIFY2 then returns before pressAt.
    const Target target = window ? findTarget(window->contentItem(), objectName) : Target();
    QVERIFY2(target, qPrintable(objectName));
    pressAt(window, target.centreInScene());
}

void failOnEveryWarning() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

QPointingDevice *touchScreen() {
    // A function-local static: created on the first call and reused for every later finger.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    return screen;
}

void fingerDown(QQuickWindow *window, int finger, QPointF at) {
    QTest::touchEvent(window, touchScreen()).press(finger, at.toPoint(), window);
}

void fingerMove(QQuickWindow *window, int finger, QPointF at) {
    QTest::touchEvent(window, touchScreen()).move(finger, at.toPoint(), window);
}

void fingerUp(QQuickWindow *window, int finger, QPointF at) {
    QTest::touchEvent(window, touchScreen()).release(finger, at.toPoint(), window);
}

void tapAt(QQuickWindow *window, QPointF at) {
    fingerDown(window, 0, at);
    fingerUp(window, 0, at);
}

QString Target::name() const {
    return button.isEmpty() ? item->objectName() : button;
}

bool Target::isVisible() const {
    return item->isVisible();
}

QRectF Target::placed() const {
    return button.isEmpty() ? QRectF(item->position(), item->size()) : rect;
}

QPointF Target::toScene(QPointF local) const {
    // The rectangle's corner is added because local points are relative to the target, while item
    // units cover the whole group: a button at (40,0) with local (5,5) maps item point (45,5).
    return item->mapToScene(rect.topLeft() + local);
}

QRectF Target::rectIn(QQuickItem *other) const {
    return item->mapRectToItem(other, rect);
}

bool Target::isHovered() const {
    if (button.isEmpty())
        return item->property("hovered").toBool();
    // Only findTarget and groupButtons set a button name, and both use a ButtonGroup as the item,
    // which the static cast relies on.
    return static_cast<ButtonGroup *>(item)->isHovered(button);
}

Target findTarget(QQuickItem *root, const QString &name) {
    // The root matches first, with its whole bounds as the rectangle, before any group button or
    // descendant of that name.
    if (root->objectName() == name)
        return {root, QString(), QRectF(0, 0, root->width(), root->height())};
    if (auto *group = qobject_cast<ButtonGroup *>(root)) {
        const QRectF rect = group->buttonRect(name);
        if (!rect.isNull())
            return {group, name, rect};
    }
    // Depth-first in child order, and the first match wins, so a later duplicate name is never
    // found.
    for (QQuickItem *child : root->childItems()) {
        if (const Target found = findTarget(child, name))
            return found;
    }
    return {};
}

QList<Target> groupButtons(QQuickItem *root) {
    QList<Target> out;
    if (auto *group = qobject_cast<ButtonGroup *>(root)) {
        for (const QString &name : group->buttonNames())
            out.append({group, name, group->buttonRect(name)});
    }
    for (QQuickItem *child : root->childItems())
        out += groupButtons(child);
    return out;
}
