#include "model/GoalPanelView.h"

GoalPanelView::GoalPanelView(QObject *parent) : IGoalPanelView(parent) {}

void GoalPanelView::setTextAreaY(double y)
{
    if (m_textAreaY == y)
        return;
    m_textAreaY = y;
    emit textAreaYChanged();
}

void GoalPanelView::setTextAreaText(const QString &markup)
{
    if (m_textAreaText == markup)
        return;
    m_textAreaText = markup;
    emit textAreaTextChanged();
}

void GoalPanelView::setTextArea2Y(double y)
{
    if (m_textArea2Y == y)
        return;
    m_textArea2Y = y;
    emit textArea2YChanged();
}

void GoalPanelView::setTextArea2Text(const QString &markup)
{
    if (m_textArea2Text == markup)
        return;
    m_textArea2Text = markup;
    emit textArea2TextChanged();
}

void GoalPanelView::setPanelHeight(double height)
{
    if (m_panelHeight == height)
        return;
    m_panelHeight = height;
    emit panelHeightChanged();
}

void GoalPanelView::setLineHeight(double height)
{
    if (m_lineHeight == height)
        return;
    m_lineHeight = height;
    emit lineHeightChanged();
}

void GoalPanelView::setMoving(bool moving)
{
    if (m_moving == moving)
        return;
    m_moving = moving;
    emit movingChanged();
}

void GoalPanelView::playResizeIn()
{
    emit playResizeInRequested();
}

void GoalPanelView::playResizeOut()
{
    emit playResizeOutRequested();
}

void GoalPanelView::playMoveSequence()
{
    // Each move goes one line down from where the areas stand now.
    m_textAreaTargetY = m_textAreaY + m_lineHeight;
    m_textArea2TargetY = m_textArea2Y + m_lineHeight;
    emit moveTargetsChanged();
    setMoving(true);
    emit playMoveSequenceRequested();
}

void GoalPanelView::pauseMoveSequence()
{
    setMoving(false);
    emit pauseMoveSequenceRequested();
}

void GoalPanelView::moveSequenceFinished()
{
    setMoving(false);
    emit moveSequenceEnded();
}

void GoalPanelView::resizeInFinished()
{
    emit resizeInEnded();
}
