#pragma once
// (No Q_OBJECT of its own: it only emits the signals of its interface.)
// A goal panel without a window for ticker tests: records every call of the ticker, and
// ends the effects when the test says so (a move then shifts both text areas one line
// down, as the screen's animation would).

#include "model/IGoalPanelView.h"

#include <QStringList>

class FakeGoalPanelView : public IGoalPanelView
{

public:
    explicit FakeGoalPanelView(QObject *parent = nullptr) : IGoalPanelView(parent) {}

    double textAreaY() const override { return y1; }
    void setTextAreaY(double y) override { y1 = y; }
    void setTextAreaText(const QString &markup) override { text1 = markup; calls << QStringLiteral("text1"); }
    double textArea2Y() const override { return y2; }
    void setTextArea2Y(double y) override { y2 = y; }
    void setTextArea2Text(const QString &markup) override { text2 = markup; calls << QStringLiteral("text2"); }
    double panelHeight() const override { return height; }

    void playResizeIn() override { calls << QStringLiteral("resizeIn"); resizingIn = true; }
    void playResizeOut() override { calls << QStringLiteral("resizeOut"); resizingOut = true; }
    void playMoveSequence() override { calls << QStringLiteral("move"); moving = true; }
    void pauseMoveSequence() override { calls << QStringLiteral("pause"); moving = false; }

    // The panel has opened.
    void endResizeIn()
    {
        resizingIn = false;
        height = openHeight;
        emit resizeInEnded();
    }
    void endResizeOut()
    {
        resizingOut = false;
        height = 0;
    }
    // The move has run its course.
    void endMove()
    {
        moving = false;
        y1 += lineHeight;
        y2 += lineHeight;
        emit moveSequenceEnded();
    }

    double y1 = -60;
    double y2 = -120;
    QString text1;
    QString text2;
    double height = 0;
    double openHeight = 60;
    double lineHeight = 60;
    bool moving = false;
    bool resizingIn = false;
    bool resizingOut = false;
    QStringList calls;
};
