#include "model/MyLikeViewModel.h"

#include "globe/StrovaModel.h"
#include "vo/Livesource.h"

#include <algorithm>

MyLikeViewModel::MyLikeViewModel(QObject *parent) : MyLikeViewModel(nullptr, parent) {}

MyLikeViewModel::MyLikeViewModel(StrovaModel *shared, QObject *parent)
    : QObject(parent), m_shared(shared), m_shownLikes(new StrovaObjectList(this))
{
}

void MyLikeViewModel::classBegin()
{
    m_shared = StrovaModel::of(this);
}

void MyLikeViewModel::init()
{
    StrovaObjectList *list = m_shared ? m_shared->userLikeLiveScore() : nullptr;
    if (list == m_userLikeDatas)
        return;
    if (m_userLikeDatas)
        disconnect(m_userLikeDatas, nullptr, this, nullptr);
    m_userLikeDatas = list;
    if (list) {
        connect(list, &QAbstractItemModel::rowsInserted, this, &MyLikeViewModel::reorder);
        connect(list, &QAbstractItemModel::rowsRemoved, this, &MyLikeViewModel::reorder);
        connect(list, &QAbstractItemModel::rowsMoved, this, &MyLikeViewModel::reorder);
        connect(list, &QAbstractItemModel::modelReset, this, &MyLikeViewModel::reorder);
    }
    reorder();
    emit userLikeDatasChanged();
}

void MyLikeViewModel::reorder()
{
    for (const QMetaObject::Connection &c : std::as_const(m_kickOffConnections))
        disconnect(c);
    m_kickOffConnections.clear();
    QList<StrovaObjectList::Ptr> items = m_userLikeDatas ? m_userLikeDatas->items() : QList<StrovaObjectList::Ptr>();
    for (const StrovaObjectList::Ptr &p : std::as_const(items))
        if (auto *record = qobject_cast<Livesource *>(p.data()))
            m_kickOffConnections.append(
                    connect(record, &Livesource::startTimeTextChanged, this, &MyLikeViewModel::reorder));
    std::stable_sort(items.begin(), items.end(), [](const StrovaObjectList::Ptr &a, const StrovaObjectList::Ptr &b) {
        return Livesource::kickOffBefore(*static_cast<const Livesource *>(a.data()),
                                         *static_cast<const Livesource *>(b.data()));
    });
    m_shownLikes->syncTo(items);
}

Livesource *MyLikeViewModel::recordAt(int index) const
{
    if (index < 0 || index >= m_shownLikes->count())
        return nullptr;
    // Through the list's get: a script that keeps the record never collects it.
    return qobject_cast<Livesource *>(m_shownLikes->get(index));
}

void MyLikeViewModel::deleteAllUserLike()
{
    if (m_shared)
        m_shared->deleteAllUserLike();
}
