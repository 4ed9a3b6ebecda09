#include "platform/StrovaObjectList.h"

#include <QQmlEngine>
#include <QSet>
#include <algorithm>
#include <utility>

StrovaObjectList::StrovaObjectList(QObject *parent) : QAbstractListModel(parent) {}

int StrovaObjectList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant StrovaObjectList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(m_items.at(index.row()).data());
}

QHash<int, QByteArray> StrovaObjectList::roleNames() const
{
    return {{Qt::UserRole, "modelData"}};
}

QObject *StrovaObjectList::get(int index) const
{
    QObject *item = index >= 0 && index < m_items.size() ? m_items.at(index).data() : nullptr;
    // The list's shared pointers own the item: a script that keeps it must never collect it
    // (an object an invokable returns is the script's unless its owner was set).
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

int StrovaObjectList::indexOf(const QObject *object) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).data() == object)
            return i;
    return -1;
}

void StrovaObjectList::append(const Ptr &item)
{
    beginInsertRows({}, int(m_items.size()), int(m_items.size()));
    m_items.append(item);
    endInsertRows();
    emit countChanged();
}

void StrovaObjectList::append(const QList<Ptr> &items)
{
    if (items.isEmpty())
        return;
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

void StrovaObjectList::insert(int index, const Ptr &item)
{
    index = qBound(0, index, int(m_items.size()));
    beginInsertRows({}, index, index);
    m_items.insert(index, item);
    endInsertRows();
    emit countChanged();
}

void StrovaObjectList::insert(int index, const QList<Ptr> &items)
{
    if (items.isEmpty())
        return;
    index = qBound(0, index, int(m_items.size()));
    beginInsertRows({}, index, index + int(items.size()) - 1);
    // The rows after index move once for the whole run.
    m_items.insert(index, items.size(), Ptr());
    std::copy(items.cbegin(), items.cend(), m_items.begin() + index);
    endInsertRows();
    emit countChanged();
}

void StrovaObjectList::remove(int index, int count)
{
    if (index < 0 || count <= 0 || index >= m_items.size())
        return;
    count = qMin(count, int(m_items.size()) - index);
    beginRemoveRows({}, index, index + count - 1);
    m_items.remove(index, count);
    endRemoveRows();
    emit countChanged();
}

void StrovaObjectList::removeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    beginRemoveRows({}, index, index);
    m_items.removeAt(index);
    endRemoveRows();
    emit countChanged();
}

bool StrovaObjectList::removeOne(const QObject *object)
{
    const int i = indexOf(object);
    if (i < 0)
        return false;
    removeAt(i);
    return true;
}

void StrovaObjectList::clear()
{
    take();
}

QList<StrovaObjectList::Ptr> StrovaObjectList::take()
{
    if (m_items.isEmpty())
        return {};
    beginResetModel();
    QList<Ptr> items = std::exchange(m_items, {});
    endResetModel();
    emit countChanged();
    return items;
}

void StrovaObjectList::reset(const QList<Ptr> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
    emit countChanged();
}

void StrovaObjectList::syncTo(const QList<Ptr> &items)
{
    QSet<const QObject *> wanted;
    for (const Ptr &p : items)
        wanted.insert(p.data());
    for (int i = int(m_items.size()) - 1; i >= 0; --i)
        if (!wanted.contains(m_items.at(i).data()))
            removeAt(i);
    for (int i = 0; i < items.size(); ++i) {
        if (i < m_items.size() && m_items.at(i) == items.at(i))
            continue;
        int from = -1;
        for (int j = i + 1; j < m_items.size(); ++j) {
            if (m_items.at(j) == items.at(i)) {
                from = j;
                break;
            }
        }
        if (from > i) {
            beginMoveRows({}, from, from, {}, i);
            m_items.move(from, i);
            endMoveRows();
        } else {
            insert(i, items.at(i));
        }
    }
}
