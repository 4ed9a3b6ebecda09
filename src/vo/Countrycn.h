/*
 * Pairs a country id, inherited from the plain Country struct, with a name and a language id, and
 * exposes all three to QML as writable properties. Each setter returns early on an equal value, so
 * bindings are re-evaluated only after a real change.
 */
#pragma once
// A country's display name in one language.

#include "vo/Country.h"
#include <QObject>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

class Countrycn : public QObject, public Country
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records come from the store")
    Q_PROPERTY(int countryid READ getCountryid WRITE setCountryid NOTIFY countryidChanged)
    Q_PROPERTY(QString shortname READ getShortname WRITE setShortname NOTIFY shortnameChanged)
    Q_PROPERTY(int languagetypeid READ getLanguagetypeid WRITE setLanguagetypeid NOTIFY languagetypeidChanged)

public:
    // Owned by C++ (shared pointers) even when handed to QML.
    explicit Countrycn(QObject *parent = nullptr);

    int getCountryid() const { return countryid; }
    // Writes the field inherited from Country, so code holding the record as a Country sees the
    // same id. Assigning that public field directly emits no signal, and bindings would keep the
    // old id.
    void setCountryid(int v) { if (countryid == v) return; countryid = v; emit countryidChanged(); }
    QString getShortname() const { return m_shortname; }
    void setShortname(const QString &v) { if (m_shortname == v) return; m_shortname = v; emit shortnameChanged(); }
    int getLanguagetypeid() const { return m_languagetypeid; }
    void setLanguagetypeid(int v) { if (m_languagetypeid == v) return; m_languagetypeid = v; emit languagetypeidChanged(); }

Q_SIGNALS:
    void countryidChanged();
    void shortnameChanged();
    void languagetypeidChanged();

private:
    QString m_shortname;
    int m_languagetypeid = 0;
};

using CountrycnPtr = QSharedPointer<Countrycn>;
