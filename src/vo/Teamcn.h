/*
 * Exposes a team's id, name and language id to QML as observable properties. The id sits in the
 * plain Team base and the rest in private members; the setters store first and signal only when
 * the value differs.
 */
#pragma once
// A team's display name in one language.

#include "vo/Team.h"
#include <QObject>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

// QObject stays the first base, as moc requires. Assigning the public teamid of Team directly
// bypasses the signal.
class Teamcn : public QObject, public Team
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from the store")
    Q_PROPERTY(int teamid READ getTeamid WRITE setTeamid NOTIFY teamidChanged)
    Q_PROPERTY(QString teamname READ getTeamname WRITE setTeamname NOTIFY teamnameChanged)
    Q_PROPERTY(int languagetypeid READ getLanguagetypeid WRITE setLanguagetypeid NOTIFY languagetypeidChanged)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit Teamcn(QObject *parent = nullptr);

    int getTeamid() const { return teamid; }
    void setTeamid(int v) { if (teamid == v) return; teamid = v; emit teamidChanged(); }
    QString getTeamname() const { return m_teamname; }
    // Null and empty names compare as equal here, so setting "" on a new record changes and
    // signals nothing.
    void setTeamname(const QString &v) { if (m_teamname == v) return; m_teamname = v; emit teamnameChanged(); }
    int getLanguagetypeid() const { return m_languagetypeid; }
    void setLanguagetypeid(int v) { if (m_languagetypeid == v) return; m_languagetypeid = v; emit languagetypeidChanged(); }

Q_SIGNALS:
    void teamidChanged();
    void teamnameChanged();
    void languagetypeidChanged();

private:
    QString m_teamname;
    int m_languagetypeid = 0;
};

using TeamcnPtr = QSharedPointer<Teamcn>;
