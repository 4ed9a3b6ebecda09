/*
 * Exposes a league's ids, short name and four choice flags to QML as observable properties. The
 * ids sit in the plain League base and the rest in private members, and both are written through
 * setters that store and signal a value only when it differs. The two screens have separate pairs
 * of flags, and no setter touches another flag, so turning a pending choice into a confirmed one
 * is up to the caller. Records are passed around as LeaguecnPtr.
 */
#pragma once
// A league's display name in one language, with the user's league choice for the
// scores screen and for the schedule screen (pending and confirmed flags).

#include "vo/League.h"
#include <QObject>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

// QObject has to stay the first base, because moc requires it there. League is a plain struct with
// public fields, so code that assigns leagueid or countryid directly changes the value without a
// signal.
class Leaguecn : public QObject, public League
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from the store")
    Q_PROPERTY(int leagueid READ getLeagueid WRITE setLeagueid NOTIFY leagueidChanged)
    Q_PROPERTY(int countryid READ getCountryid WRITE setCountryid NOTIFY countryidChanged)
    Q_PROPERTY(QString shortname READ getShortname WRITE setShortname NOTIFY shortnameChanged)
    Q_PROPERTY(int languagetypeid READ getLanguagetypeid WRITE setLanguagetypeid NOTIFY languagetypeidChanged)
    Q_PROPERTY(bool temporarySelected READ temporarySelected WRITE setTemporarySelected NOTIFY temporarySelectedChanged)
    Q_PROPERTY(bool selectedForUser READ selectedForUser WRITE setSelectedForUser NOTIFY selectedForUserChanged)
    Q_PROPERTY(bool temporarySelected_schedule READ temporarySelected_schedule WRITE setTemporarySelected_schedule NOTIFY temporarySelected_scheduleChanged)
    Q_PROPERTY(bool selectedForUser_schedule READ selectedForUser_schedule WRITE setSelectedForUser_schedule NOTIFY selectedForUser_scheduleChanged)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit Leaguecn(QObject *parent = nullptr);

    int getLeagueid() const { return leagueid; }
    // The value is stored before the signal goes out, so a slot that reads the record back sees
    // the new id.
    void setLeagueid(int v) { if (leagueid == v) return; leagueid = v; emit leagueidChanged(); }
    int getCountryid() const { return countryid; }
    void setCountryid(int v) { if (countryid == v) return; countryid = v; emit countryidChanged(); }
    QString getShortname() const { return m_shortname; }
    // QString's == takes null and empty text as equal: setting "" on a new record keeps the null
    // text and signals nothing.
    void setShortname(const QString &v) { if (m_shortname == v) return; m_shortname = v; emit shortnameChanged(); }
    int getLanguagetypeid() const { return m_languagetypeid; }
    void setLanguagetypeid(int v) { if (m_languagetypeid == v) return; m_languagetypeid = v; emit languagetypeidChanged(); }

    bool temporarySelected() const { return m_temporarySelected; }
    void setTemporarySelected(bool v) { if (m_temporarySelected == v) return; m_temporarySelected = v; emit temporarySelectedChanged(); }
    bool selectedForUser() const { return m_selectedForUser; }
    void setSelectedForUser(bool v) { if (m_selectedForUser == v) return; m_selectedForUser = v; emit selectedForUserChanged(); }
    bool temporarySelected_schedule() const { return m_temporarySelected_schedule; }
    void setTemporarySelected_schedule(bool v) { if (m_temporarySelected_schedule == v) return; m_temporarySelected_schedule = v; emit temporarySelected_scheduleChanged(); }
    bool selectedForUser_schedule() const { return m_selectedForUser_schedule; }
    void setSelectedForUser_schedule(bool v) { if (m_selectedForUser_schedule == v) return; m_selectedForUser_schedule = v; emit selectedForUser_scheduleChanged(); }

Q_SIGNALS:
    void leagueidChanged();
    void countryidChanged();
    void shortnameChanged();
    void languagetypeidChanged();
    void temporarySelectedChanged();
    void selectedForUserChanged();
    void temporarySelected_scheduleChanged();
    void selectedForUser_scheduleChanged();

private:
    QString m_shortname;
    int m_languagetypeid = 0;
    // The four flags start as true, so a new league counts as chosen on both screens. Setting true
    // on a new record therefore signals nothing; the first signal comes with false.
    bool m_temporarySelected = true;
    bool m_selectedForUser = true;
    bool m_temporarySelected_schedule = true;
    bool m_selectedForUser_schedule = true;
};

using LeaguecnPtr = QSharedPointer<Leaguecn>;
