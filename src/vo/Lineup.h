#pragma once
// One entry of a team's line-up: the player's name and shirt number, the team, the
// position and whether the player starts or sits on the bench.

#include "vo/DetailsBase.h"

#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

class Lineup : public DetailsBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from StrovaFactory")
    Q_PROPERTY(int teamid READ teamid WRITE setTeamid NOTIFY teamidChanged)
    Q_PROPERTY(int plaerNumber READ plaerNumber WRITE setPlaerNumber NOTIFY plaerNumberChanged)
    // The position: 1 keeper, 2 defence, 3 midfield, 4 attack.
    Q_PROPERTY(int vggwiastation READ vggwiastation WRITE setVggwiastation NOTIFY vggwiastationChanged)
    // 0 in the starting eleven, 1 a substitute; other values mark neither.
    Q_PROPERTY(int marchoutorder READ marchoutorder WRITE setMarchoutorder NOTIFY marchoutorderChanged)
    Q_PROPERTY(bool isSubstitute READ isSubstitute NOTIFY marchoutorderChanged)
    // The text of the entry's row: number, blanks, name (names line up below each other).
    Q_PROPERTY(QString rowText READ rowText NOTIFY rowTextChanged)
    // What a screen reader says for the row: shirt number and name.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY rowTextChanged)

public:
    static constexpr int SUBSTITUTE = 1;

    explicit Lineup(QObject *parent = nullptr);

    int teamid() const { return m_teamid; }
    void setTeamid(int v);
    int plaerNumber() const { return m_plaerNumber; }
    void setPlaerNumber(int v);
    int vggwiastation() const { return m_vggwiastation; }
    void setVggwiastation(int v);
    int marchoutorder() const { return m_marchoutorder; }
    void setMarchoutorder(int v);
    bool isSubstitute() const { return m_marchoutorder == SUBSTITUTE; }

    QString rowText() const { return rowTextFor(m_plaerNumber, playerName()); }
    // The shirt number, three blanks after a two-digit number or five after a shorter
    // one, then the name as received ("null" included).
    static QString rowTextFor(int number, const QString &name);
    QString accessibleName() const;

Q_SIGNALS:
    void teamidChanged();
    void plaerNumberChanged();
    void vggwiastationChanged();
    void marchoutorderChanged();
    void rowTextChanged();

private:
    int m_teamid = 0;
    int m_plaerNumber = 0;
    int m_vggwiastation = 0;
    int m_marchoutorder = 0;
};

using LineupPtr = QSharedPointer<Lineup>;
