#pragma once
// The one list model every screen shows: an ordered list of shared record objects
// (never copies), exposed to QML with the role "modelData" and as a JS-readable list.

#include <QAbstractListModel>
#include <QSharedPointer>
#include <QList>
#include <QtQml/qqmlregistration.h>

class StrovaObjectList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists come from the models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Ptr = QSharedPointer<QObject>;

    explicit StrovaObjectList(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    Q_INVOKABLE QObject *get(int index) const;

    const QList<Ptr> &items() const { return m_items; }
    Ptr at(int index) const { return m_items.value(index); }
    int indexOf(const QObject *object) const;
    bool contains(const QObject *object) const { return indexOf(object) >= 0; }

    void append(const Ptr &item);
    void append(const QList<Ptr> &items);
    void insert(int index, const Ptr &item);
    void insert(int index, const QList<Ptr> &items);
    void removeAt(int index);
    void remove(int index, int count);
    bool removeOne(const QObject *object);
    void clear();
    // Empties the list at once and hands its items over (to be let go of later).
    QList<Ptr> take();
    void reset(const QList<Ptr> &items);
    // Makes the list equal to items by removing, moving and inserting rows, so a row that
    // stays keeps its delegate and the view its place. For short lists (quadratic).
    void syncTo(const QList<Ptr> &items);

    // Typed access for callers that know what the list holds.
    template <typename T>
    QList<QSharedPointer<T>> itemsAs() const
    {
        QList<QSharedPointer<T>> out;
        out.reserve(m_items.size());
        for (const Ptr &p : m_items)
            out.append(p.template objectCast<T>());
        return out;
    }

Q_SIGNALS:
    void countChanged();

private:
    QList<Ptr> m_items;
};
