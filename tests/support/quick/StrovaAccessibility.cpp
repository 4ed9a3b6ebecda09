#include "StrovaAccessibility.h"

#include <QAccessible>
#include <QQuickItem>

namespace {

QVariantMap describeInterface(QAccessibleInterface *iface)
{
    QVariantMap info;
    if (!iface || !iface->isValid())
        return info;
    const QAccessible::State state = iface->state();
    QStringList actions;
    if (QAccessibleActionInterface *a = iface->actionInterface())
        actions = a->actionNames();
    info.insert(QStringLiteral("item"), QVariant::fromValue(iface->object()));
    info.insert(QStringLiteral("role"), int(iface->role()));
    info.insert(QStringLiteral("name"), iface->text(QAccessible::Name));
    info.insert(QStringLiteral("description"), iface->text(QAccessible::Description));
    info.insert(QStringLiteral("checkable"), bool(state.checkable));
    info.insert(QStringLiteral("checked"), bool(state.checked));
    info.insert(QStringLiteral("focusable"), bool(state.focusable));
    info.insert(QStringLiteral("invisible"), bool(state.invisible));
    info.insert(QStringLiteral("selected"), bool(state.selected));
    info.insert(QStringLiteral("childCount"), iface->childCount());
    info.insert(QStringLiteral("actions"), actions);
    return info;
}

void collect(QAccessibleInterface *iface, int role, QVariantList &out)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || !child->isValid())
            continue;
        if (role < 0 || int(child->role()) == role)
            out.append(describeInterface(child));
        collect(child, role, out);
    }
}

} // namespace

void StrovaAccessibility::activate()
{
    QAccessible::setActive(true);
}

QAccessibleInterface *StrovaAccessibility::interfaceOf(QObject *item)
{
    activate();
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QVariantMap StrovaAccessibility::describe(QObject *item)
{
    return describeInterface(interfaceOf(item));
}

QVariantList StrovaAccessibility::find(QObject *root, int role)
{
    QVariantList out;
    if (QAccessibleInterface *iface = interfaceOf(root)) {
        collect(iface, role, out);
        return out;
    }
    // An item without an interface of its own (a plain group): what a screen reader sees
    // of it are the accessible items below it.
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems()) {
            QAccessibleInterface *iface = interfaceOf(child);
            if (!iface) {
                out.append(find(child, role));
                continue;
            }
            if (role < 0 || int(iface->role()) == role)
                out.append(describeInterface(iface));
            collect(iface, role, out);
        }
    }
    return out;
}

bool StrovaAccessibility::act(QObject *item, const QString &action)
{
    QAccessibleInterface *iface = interfaceOf(item);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}
