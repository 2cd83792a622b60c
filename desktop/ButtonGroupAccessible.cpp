/*
 * Gives screen readers a view of a ButtonGroup as a grouping whose children are one
 * GroupButtonAccessible per button name. The factory set up by install answers for every
 * ButtonGroup. Each group interface makes its button interfaces lazily in child, registers them
 * with QAccessible and keeps their ids in m_buttons, keyed by index, until it is destroyed. A
 * button interface holds only a guarded pointer to its group and its name, and reads its
 * rectangle, name and press through the group each time it is asked.
 */
#include "desktop/ButtonGroupAccessible.h"

#include "input/ButtonGroup.h"

#include <QAccessibleActionInterface>
#include <QQuickWindow>

namespace {

// Scene coordinates are relative to the window, so only the top-left is mapped to global
// coordinates and the size carries over. With no window the rect is empty.
QRect onScreen(const ButtonGroup *group, QRectF sceneRect) {
    const QQuickWindow *window = group->window();
    if (!window)
        return {};
    return QRect(window->mapToGlobal(sceneRect.topLeft().toPoint()), sceneRect.size().toSize());
}

// One button of a group.
class GroupButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The group is held through QPointer, so every method checks it. Once the group is deleted the
    // interface reports invalid and answers null or empty.
    GroupButtonAccessible(ButtonGroup *group, QString name)
        : m_group(group), m_name(std::move(name)) {}

    bool isValid() const override { return !m_group.isNull(); }
    // No QObject stands behind a button, so it is reached only through the id registered in child.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_group ? m_group->window() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_group ? QAccessible::queryAccessibleInterface(m_group) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QRect rect() const override {
        return m_group ? onScreen(m_group, m_group->buttonSceneRect(m_name)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_group || !m_group->isVisible();
        state.offscreen = state.invisible;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_group)
            return {};
        // Falls back to the command word when there is no names table or the table gives an empty
        // string, so a button "k3" with no entry is read as "k3".
        const QString said = m_group->names() ? m_group->names()->of(m_name) : QString();
        return said.isEmpty() ? m_name : said;
    }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // The only action is press, passed to the group by name. Any other action name, or a deleted
    // group, does nothing.
    void doAction(const QString &action) override {
        if (action == pressAction() && m_group)
            m_group->pressButton(m_name);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<ButtonGroup> m_group;
    QString m_name;
};

// Returning null for any other object leaves that object to the remaining factories.
QAccessibleInterface *groupFactory(const QString &, QObject *object) {
    if (auto *group = qobject_cast<ButtonGroup *>(object))
        return new ButtonGroupAccessible(group);
    return nullptr;
}

} // namespace

// The group is the connection's context, so the connection also ends when the group goes, not only
// in the destructor.
ButtonGroupAccessible::ButtonGroupAccessible(ButtonGroup *group)
    : QAccessibleObject(group),
      m_shownWatch(QObject::connect(group, &ButtonGroup::buttonsShownChanged, group,
                                    [group](bool shown) { buttonsShown(group, shown); })) {}

ButtonGroupAccessible::~ButtonGroupAccessible() {
    QObject::disconnect(m_shownWatch);
    // Each id here was registered by child for this interface, so they are removed along with it.
    for (QAccessible::Id id : std::as_const(m_buttons))
        QAccessible::deleteAccessibleInterface(id);
}

void ButtonGroupAccessible::install() {
    // Installed after the toolkit's own factory, so asked first.
    static const bool installed = [] {
        QAccessible::installFactory(groupFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ButtonGroupAccessible::buttonsShown(ButtonGroup *group, bool shown) {
    // Only an interface of this class knows the buttons. If the query gives any other interface,
    // or none, no event is sent.
    auto *iface =
        dynamic_cast<ButtonGroupAccessible *>(QAccessible::queryAccessibleInterface(group));
    if (!iface)
        return;
    // Every button, those the reader has not asked for yet included: a reader that passed over
    // the hidden group learns of its buttons from these events.
    for (int i = 0; i < iface->childCount(); ++i) {
        // child registers any button interface not made yet, so each event names a registered
        // interface.
        QAccessibleEvent event(iface->child(i),
                               shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

ButtonGroup *ButtonGroupAccessible::group() const {
    return static_cast<ButtonGroup *>(object());
}

QAccessibleInterface *ButtonGroupAccessible::parent() const {
    // Walks up past items with no accessible interface and stops at the root item.
    QQuickItem *above = group()->parentItem();
    // Past the items screen readers are not shown, as the toolkit does for its own items.
    while (above && above->parentItem() && !QAccessible::queryAccessibleInterface(above))
        above = above->parentItem();
    // The content item stands for the window, so a group placed in it, or one with no accessible
    // ancestor, reports the window as its parent.
    if (!above || (group()->window() && above == group()->window()->contentItem()))
        return QAccessible::queryAccessibleInterface(group()->window());
    return QAccessible::queryAccessibleInterface(above);
}

int ButtonGroupAccessible::childCount() const {
    return int(group()->buttonNames().size());
}

QAccessibleInterface *ButtonGroupAccessible::child(int index) const {
    const QStringList names = group()->buttonNames();
    if (index < 0 || index >= names.size())
        return nullptr;
    // Made on the first request and kept, so later calls for the same index return the same
    // interface and id.
    auto id = m_buttons.constFind(index);
    if (id == m_buttons.cend())
        id = m_buttons.insert(index, QAccessible::registerAccessibleInterface(
                                         new GroupButtonAccessible(group(), names[index])));
    return QAccessible::accessibleInterface(*id);
}

int ButtonGroupAccessible::indexOfChild(const QAccessibleInterface *child) const {
    // Only buttons already made are in m_buttons, so a button never asked for gives -1.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (QAccessible::accessibleInterface(*it) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *ButtonGroupAccessible::childAt(int x, int y) const {
    const QQuickWindow *window = group()->window();
    if (!window)
        return nullptr;
    // The point goes from global to scene coordinates, then to the group's own, where buttonAt
    // reads it. An index out of range comes back from child as null.
    const QPointF scene = window->mapFromGlobal(QPoint(x, y));
    return child(group()->buttonAt(group()->mapFromScene(scene)));
}

QWindow *ButtonGroupAccessible::window() const {
    return group()->window();
}

QRect ButtonGroupAccessible::rect() const {
    return onScreen(group(), group()->mapRectToScene(group()->boundingRect()));
}

QAccessible::State ButtonGroupAccessible::state() const {
    QAccessible::State state;
    state.invisible = !group()->isVisible();
    state.offscreen = state.invisible;
    return state;
}

QString ButtonGroupAccessible::text(QAccessible::Text t) const {
    // The group's name is its objectName looked up in the names table. With no table the name is
    // empty, with no fallback as a button has.
    if (t != QAccessible::Name || !group()->names())
        return {};
    return group()->names()->of(group()->objectName());
}
