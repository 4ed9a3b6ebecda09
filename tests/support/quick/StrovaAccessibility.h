#pragma once
// What a screen reader sees of Strova's QML, for tests: roles, names, states and actions of
// the accessibility interfaces Qt builds for items. Under offscreen Qt builds these
// interfaces only once accessibility is active, so every query switches it on first
// (after the screen it asks about has been built).
//
// In QML tests it is the singleton Accessibility of StrovaTest:
//   const info = Accessibility.describe(row)   // { role, name, checked, checkable, ... }
//   compare(info.role, Accessible.ListItem)
//   const boxes = Accessibility.find(view, Accessible.CheckBox)   // in tree order
//   Accessibility.act(box.item, "Toggle")

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QAccessibleInterface;

class StrovaAccessibility : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Accessibility)
    QML_SINGLETON

public:
    explicit StrovaAccessibility(QObject *parent = nullptr) : QObject(parent) {}

    // QAccessible::setActive(true).
    Q_INVOKABLE static void activate();
    // The interface of an item (null when the item has none).
    static QAccessibleInterface *interfaceOf(QObject *item);

    // { item, role, name, description, checkable, checked, focusable, invisible,
    //   selected, childCount, actions }; an empty map when the item has no interface.
    Q_INVOKABLE static QVariantMap describe(QObject *item);
    // The descriptions of every interface below root in the accessibility tree (depth
    // first), only those of the given role when role >= 0. Below an item without an
    // interface (a plain group) they are the accessible items under it.
    Q_INVOKABLE static QVariantList find(QObject *root, int role = -1);
    // Runs one of the item's accessible actions ("Press", "Toggle", ...); false when the
    // item has no such action.
    Q_INVOKABLE static bool act(QObject *item, const QString &action);
};
