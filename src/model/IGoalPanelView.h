#pragma once
// What the goal ticker drives on the scores screen: the goal panel, its two text areas
// and their effects. The QML screen implements it through GoalPanelView; tests use a fake
// that records the calls and ends the effects when they choose.
//
// Text area positions are vertical offsets inside the panel in pixels: 0 is the visible
// line, negative values are above the panel, and 30 or more counts as gone below.

#include <QObject>
#include <QString>

class IGoalPanelView : public QObject
{
    Q_OBJECT

public:
    explicit IGoalPanelView(QObject *parent = nullptr) : QObject(parent) {}
    ~IGoalPanelView() override = default;

    // myTextArea (shows positions 0 and 2 of the goal lines).
    virtual double textAreaY() const = 0;
    virtual void setTextAreaY(double y) = 0;
    virtual void setTextAreaText(const QString &markup) = 0;
    // myTextArea_2 (shows positions 1 and 3).
    virtual double textArea2Y() const = 0;
    virtual void setTextArea2Y(double y) = 0;
    virtual void setTextArea2Text(const QString &markup) = 0;

    // The panel's current height; 0 while closed.
    virtual double panelHeight() const = 0;

    // Opens the panel from height 0; its end is reported by resizeInEnded().
    virtual void playResizeIn() = 0;
    // Closes the panel back to height 0.
    virtual void playResizeOut() = 0;
    // Moves both text areas down by one line height, from where they stand now
    // (a paused sequence starts over); its end is reported by moveSequenceEnded().
    virtual void playMoveSequence() = 0;
    virtual void pauseMoveSequence() = 0;

Q_SIGNALS:
    void resizeInEnded();
    void moveSequenceEnded();
};
