#pragma once
// One event of a match (goal, card, substitution): minute, kind, side and players, with
// the texts and the icon name its row shows.

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GameEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int matchedtime READ matchedtime WRITE setMatchedtime NOTIFY matchedtimeChanged)
    Q_PROPERTY(int eventstype READ eventstype WRITE setEventstype NOTIFY eventstypeChanged)
    // 0 home team, 1 guest team.
    Q_PROPERTY(int homeawaymark READ homeawaymark WRITE setHomeawaymark NOTIFY homeawaymarkChanged)
    // Reading gives the row's player text (two lines for a substitution); writing stores
    // the player's name.
    Q_PROPERTY(QString eventPlayerName READ eventPlayerName WRITE setEventPlayerName NOTIFY eventPlayerNameChanged)
    Q_PROPERTY(QString exchangeplayerName READ exchangeplayerName WRITE setExchangeplayerName NOTIFY exchangeplayerNameChanged)
    // The minute as its row shows it (getMatchedTime).
    Q_PROPERTY(QString matchedTimeText READ getMatchedTime NOTIFY matchedtimeChanged)
    // "football", "pen", "dq", "yel", "redC", "y2r", "updown", or "" for a kind without icon.
    Q_PROPERTY(QString iconName READ iconName NOTIFY eventstypeChanged)
    // The kind of event in the user's language.
    Q_PROPERTY(QString kindName READ kindName NOTIFY eventstypeChanged)
    // What a screen reader says for the row: minute, kind and players.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY accessibleNameChanged)

public:
    enum Kind { GOAL = 0, OWN_GOAL = 1, PENALTY = 2, YELLOW_CARD = 3, RED_CARD = 4, SECOND_YELLOW = 5, SUBSTITUTION = 6 };
    Q_ENUM(Kind)

    explicit GameEvent(QObject *parent = nullptr);

    int matchedtime() const { return m_matchedtime; }
    void setMatchedtime(int v);
    int eventstype() const { return m_eventstype; }
    void setEventstype(int v);
    int homeawaymark() const { return m_homeawaymark; }
    void setHomeawaymark(int v);

    QString eventPlayerName() const;
    // The stored name; the service's "null" is kept as the empty text.
    QString playerName() const { return m_playerName; }
    void setEventPlayerName(const QString &v);
    QString exchangeplayerName() const { return m_exchangeplayerName; }
    void setExchangeplayerName(const QString &v);

    QString iconName() const { return iconNameFor(m_eventstype); }
    static QString iconNameFor(int eventstype);

    // The minute followed by "'" (67 gives 67').
    Q_INVOKABLE QString getMatchedTime() const;
    QString kindName() const;
    QString accessibleName() const;

Q_SIGNALS:
    void matchedtimeChanged();
    void eventstypeChanged();
    void homeawaymarkChanged();
    void eventPlayerNameChanged();
    void exchangeplayerNameChanged();
    void accessibleNameChanged();

private:
    int m_matchedtime = 0;
    int m_eventstype = 0;
    int m_homeawaymark = 0;
    QString m_playerName;
    QString m_exchangeplayerName;
};

using GameEventPtr = QSharedPointer<GameEvent>;
