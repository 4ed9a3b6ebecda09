#pragma once
// The goal panel of the scores screen as the ticker sees it. ScoresView creates one,
// hands it to its ScoresViewModel (`view`), lets its effects animate the properties
// below and reports the ends of the effects back.
//
// QML side, in short:
//   GoalPanelView { id: goalView; lineHeight: svModel.showPannelHeight
//                   panelHeight: dataGroup.height }        // or animate panelHeight
//   myTextArea.y: goalView.textAreaY;   myTextArea.text: goalView.textAreaText
//   myTextArea_2.y: goalView.textArea2Y; myTextArea_2.text: goalView.textArea2Text
//   moveSequence: ParallelAnimation of NumberAnimation { target: goalView;
//       property: "textAreaY"; to: goalView.textAreaTargetY } and the same for
//       "textArea2Y" / textArea2TargetY; onFinished: goalView.moveSequenceFinished()
//   resizeIn (height 0 -> open): onFinished: goalView.resizeInFinished()
//   onPlayMoveSequenceRequested: moveSequence.restart()
//   onPauseMoveSequenceRequested: moveSequence.pause()
//   onPlayResizeInRequested / onPlayResizeOutRequested: resizeIn / resizeOut .restart()
//
// Positions are pixels inside the panel: 0 is the visible line, one line height is
// `lineHeight` (60 unless set).

#include "model/IGoalPanelView.h"

#include <QtQml/qqmlregistration.h>

class GoalPanelView : public IGoalPanelView
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double textAreaY READ textAreaY WRITE setTextAreaY NOTIFY textAreaYChanged)
    Q_PROPERTY(double textArea2Y READ textArea2Y WRITE setTextArea2Y NOTIFY textArea2YChanged)
    Q_PROPERTY(QString textAreaText READ textAreaText NOTIFY textAreaTextChanged)
    Q_PROPERTY(QString textArea2Text READ textArea2Text NOTIFY textArea2TextChanged)
    // Where the running move takes each text area: one line below where it stood when
    // the move was requested.
    Q_PROPERTY(double textAreaTargetY READ textAreaTargetY NOTIFY moveTargetsChanged)
    Q_PROPERTY(double textArea2TargetY READ textArea2TargetY NOTIFY moveTargetsChanged)
    // The panel's current height, kept up to date by the screen.
    Q_PROPERTY(double panelHeight READ panelHeight WRITE setPanelHeight NOTIFY panelHeightChanged)
    // One line's height, the step of every move.
    Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // Whether the move sequence has been requested and has neither ended nor been paused.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)

public:
    explicit GoalPanelView(QObject *parent = nullptr);

    double textAreaY() const override { return m_textAreaY; }
    void setTextAreaY(double y) override;
    void setTextAreaText(const QString &markup) override;
    QString textAreaText() const { return m_textAreaText; }
    double textArea2Y() const override { return m_textArea2Y; }
    void setTextArea2Y(double y) override;
    void setTextArea2Text(const QString &markup) override;
    QString textArea2Text() const { return m_textArea2Text; }

    double textAreaTargetY() const { return m_textAreaTargetY; }
    double textArea2TargetY() const { return m_textArea2TargetY; }

    double panelHeight() const override { return m_panelHeight; }
    void setPanelHeight(double height);
    double lineHeight() const { return m_lineHeight; }
    void setLineHeight(double height);
    bool moving() const { return m_moving; }

    void playResizeIn() override;
    void playResizeOut() override;
    void playMoveSequence() override;
    void pauseMoveSequence() override;

    // Called by the screen when moveSequence has ended.
    Q_INVOKABLE void moveSequenceFinished();
    // Called by the screen when resizeIn has ended.
    Q_INVOKABLE void resizeInFinished();

Q_SIGNALS:
    void textAreaYChanged();
    void textArea2YChanged();
    void textAreaTextChanged();
    void textArea2TextChanged();
    void moveTargetsChanged();
    void panelHeightChanged();
    void lineHeightChanged();
    void movingChanged();

    void playResizeInRequested();
    void playResizeOutRequested();
    void playMoveSequenceRequested();
    void pauseMoveSequenceRequested();

private:
    void setMoving(bool moving);

    double m_textAreaY = -60;
    double m_textArea2Y = -120;
    QString m_textAreaText;
    QString m_textArea2Text;
    double m_textAreaTargetY = 0;
    double m_textArea2TargetY = -60;
    double m_panelHeight = 0;
    double m_lineHeight = 60;
    bool m_moving = false;
};
