/*
 * Stores an article's fields and signals each real change after the new value is in place, so a
 * bound view reads current data. What counts as a change depends on the type: numbers compare
 * plainly, while texts and dates also compare whether there is a value at all.
 */
#include "vo/StrovaNews.h"

#include <QQmlEngine>

namespace {
// Texts compare with their nullness too, so "no text" and "" stay apart.
bool sameText(const QString &a, const QString &b)
{
    // QString's == alone takes a null text and "" as equal. With the second test, going from null
    // to "" is stored and signalled, while "" to "" is not.
    return a == b && a.isNull() == b.isNull();
}
}

StrovaNews::StrovaNews(QObject *parent) : QObject(parent)
{
    // Records reach QML through invokables too; the engine must never collect them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

void StrovaNews::setCanDiscuss(int v)
{
    if (m_canDiscuss == v)
        return;
    m_canDiscuss = v;
    emit canDiscussChanged();
}

void StrovaNews::setPicURL(const QString &v)
{
    if (sameText(m_picURL, v))
        return;
    m_picURL = v;
    emit picURLChanged();
}

void StrovaNews::setId(int v)
{
    if (m_id == v)
        return;
    m_id = v;
    emit idChanged();
}

void StrovaNews::setTitle(const QString &v)
{
    if (sameText(m_title, v))
        return;
    m_title = v;
    emit titleChanged();
}

void StrovaNews::setUpdateDate(const QDateTime &v)
{
    // The validity test makes gaining or losing a date count as a change, even if == were to take
    // the two as equal.
    if (m_updateDate == v && m_updateDate.isValid() == v.isValid())
        return;
    m_updateDate = v;
    emit updateDateChanged();
}

void StrovaNews::setReviewCount(int v)
{
    if (m_reviewCount == v)
        return;
    m_reviewCount = v;
    emit reviewCountChanged();
}

void StrovaNews::setSource(const QString &v)
{
    if (sameText(m_source, v))
        return;
    m_source = v;
    emit sourceChanged();
}

void StrovaNews::setContent(const QString &v)
{
    if (sameText(m_content, v))
        return;
    m_content = v;
    emit contentChanged();
}

void StrovaNews::setSummary(const QString &v)
{
    if (sameText(m_summary, v))
        return;
    m_summary = v;
    emit summaryChanged();
}
