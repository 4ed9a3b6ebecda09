/*
 * Stores a line-up entry's fields and builds its row text and spoken text. Both texts are computed
 * on each read from number and name, so the constructor ties the signals of those two fields to
 * the one signal the texts share.
 */
#include "vo/Lineup.h"

Lineup::Lineup(QObject *parent) : DetailsBase(parent)
{
    // The name lives in the base class, whose signal has to be passed on or a bound row would keep
    // the old name.
    connect(this, &DetailsBase::playerNameChanged, this, &Lineup::rowTextChanged);
    connect(this, &Lineup::plaerNumberChanged, this, &Lineup::rowTextChanged);
}

void Lineup::setTeamid(int v)
{
    if (m_teamid == v)
        return;
    m_teamid = v;
    emit teamidChanged();
}

void Lineup::setPlaerNumber(int v)
{
    if (m_plaerNumber == v)
        return;
    m_plaerNumber = v;
    emit plaerNumberChanged();
}

void Lineup::setVggwiastation(int v)
{
    if (m_vggwiastation == v)
        return;
    m_vggwiastation = v;
    emit vggwiastationChanged();
}

void Lineup::setMarchoutorder(int v)
{
    if (m_marchoutorder == v)
        return;
    m_marchoutorder = v;
    // This signal also refreshes isSubstitute, which is derived from the same field.
    emit marchoutorderChanged();
}

QString Lineup::rowTextFor(int number, const QString &name)
{
    // 7 gets five blanks and 10 gets three; 100 also gets three, as only the limit of 9 is tested.
    const int blanks = number > 9 ? 3 : 5;
    return QString::number(number) + QString(blanks, QLatin1Char(' ')) + name;
}

QString Lineup::accessibleName() const
{
    //% "Number %1, %2"
    return qtTrId("Details.LineupSpoken").arg(QString::number(m_plaerNumber), playerName());
}
