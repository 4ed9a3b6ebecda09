#pragma once
// Strova's constants and small shared functions: versions, service addresses, state
// groups, goal line templates, date patterns, density metrics and service-time conversion.
// No state except the density class in use.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class StrovaConstant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int dpi READ dpi NOTIFY dpiChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    // The widest a screen's column of rows or form grows; on a wider window it is centred.
    Q_PROPERTY(int columnWidth READ columnWidth CONSTANT)
    // The density metrics below and the picture suffix, for bindings: they follow a change
    // of the density class.
    Q_PROPERTY(QString density READ densitySuffix NOTIFY dpiChanged)
    Q_PROPERTY(int navigatorLabelSize READ getNavigaorLabelSize_20 NOTIFY dpiChanged)
    Q_PROPERTY(int dataLabelSize18 READ getDataLabelSize_18 NOTIFY dpiChanged)
    Q_PROPERTY(int dataLabelSize16 READ getDataLabelSize_16 NOTIFY dpiChanged)
    Q_PROPERTY(int dataLabelSize14 READ getDataLabelSize_14 NOTIFY dpiChanged)
    Q_PROPERTY(int dataLabelSize12 READ getDataLabelSize_12 NOTIFY dpiChanged)
    Q_PROPERTY(int itemRendererHeight READ getItemRendererHeight NOTIFY dpiChanged)
    Q_PROPERTY(int itemRendererLRGap READ getItemRendererLRGap NOTIFY dpiChanged)
    Q_PROPERTY(int itemRendererPaddingTop READ getItemRendererPadingTop NOTIFY dpiChanged)
    Q_PROPERTY(int leagueChoiseBtnHeight READ getLeagueChiseBtnHeight NOTIFY dpiChanged)
    Q_PROPERTY(int leagueChoiseBtnLRGap READ getLeagueChiseBtnLRGap NOTIFY dpiChanged)
    Q_PROPERTY(int goalShowPannelHeight READ getGoalShowPannelHeight_60 NOTIFY dpiChanged)

public:
    // The product's version (1.1.1_Beta), from the build's project version and stage.
    static const QString CURRENTVERSION;
    static inline const QString SOFT_TYPE = QStringLiteral("apk");
    static constexpr int DEFAULTREFRESHTIME = 1;

    // A service base URL as Strova uses it: it ends in "/" (one is added when missing).
    static QString serviceBaseUrl(const QString &url);
    // The service's addresses below a base URL (one that ends in "/").
    static QString LOCAL_OR_REMOTE_MB(const QString &base);
    static QString LIVESCORE_URL(const QString &base);
    static QString SERVER_TIME_URL(const QString &base);
    static QString LIVESCORE_VERSION_URL(const QString &base);
    static QString SCHEDULE_URL(const QString &base);
    static inline const QString IS_OLD = QStringLiteral("js/db/");

    static inline const QString ALLLEAGUES_DATA = QStringLiteral("allLeagues_Data");
    static inline const QString LEAGUECHOISE_CLLBACK = QStringLiteral("leagueChoise_cllback");
    static inline const QString ISSOURCEVIEW = QStringLiteral("isSourceView");

    static inline const QString ZH_CN = QStringLiteral("zh_CN");
    static inline const QString FT_CH = QStringLiteral("zh_TW");
    static inline const QString EN_US = QStringLiteral("en_US");

    static inline const QString SCHEDULE_FOMATE_STRING = QStringLiteral("YYYY-MM-DD");
    static inline const QString EEE_FOMATE_STRING = QStringLiteral("YYYY/MM/DD EEEE");
    // Relative to the QML files' folder (qrc:/Strova/views/).
    static inline const QString GoalSoundUrl = QStringLiteral("../assets/dodo.mp3");

    enum State {
        NOT_BEGIN = 0,
        IN_FIRST_HALF = 1,
        IN_MIDDLE_HALF = 2,
        IN_SECOND_HALF = 3,
        IN_OVER_HALF = 4,
        HAS_CANCLE = 5,
        TO_DELAY = 6
    };
    Q_ENUM(State)

    static const QList<int> ALL_STATE;
    static const QList<int> IS_GOING_SATATE;
    static const QList<int> HAS_OVER_STATE;
    static const QList<int> NOT_BEGIN_SATATE;
    // The state group of a filter choice: 0 all, 1 in play, 2 finished, 3 not begun.
    static const QList<int> &stateGroup(int index);

    // Density class used by the metrics; set from the screen or --dpi.
    static void setDpi(int dpi);
    static int getDpi();
    int dpi() const { return getDpi(); }
    QString currentVersion() const { return CURRENTVERSION; }
    static constexpr int COLUMN_WIDTH = 760;
    int columnWidth() const { return COLUMN_WIDTH; }

    Q_INVOKABLE static int getNavigaorLabelSize_20();
    Q_INVOKABLE static int getDataLabelSize_18();
    Q_INVOKABLE static int getDataLabelSize_16();
    Q_INVOKABLE static int getDataLabelSize_14();
    Q_INVOKABLE static int getDataLabelSize_12();
    Q_INVOKABLE static int getItemRendererHeight();
    Q_INVOKABLE static int getItemRendererLRGap();
    Q_INVOKABLE static int getItemRendererPadingTop();
    Q_INVOKABLE static int getLeagueChiseBtnHeight();
    Q_INVOKABLE static int getLeagueChiseBtnLRGap();
    Q_INVOKABLE static int geSize_30();
    Q_INVOKABLE static int getGoalShowPannelHeight_60();
    Q_INVOKABLE static double getSourceGroupWidth();
    // The picture suffix of the density class: "160", "240" or "320" (others use 160).
    Q_INVOKABLE static QString densitySuffix();

    // UTC minus local time in whole hours, cut toward zero (UTC+8 gives -8).
    static int getTimeZoonDif();
    // A service wall-clock time (UTC+8, carried in the date's calendar fields) as a
    // device-local date time. Invalid in, invalid out.
    static QDateTime getDateForLocal(const QDateTime &serviceTime);
    // The service time as an instant: its calendar fields read in UTC+8.
    static QDateTime serviceInstant(const QDateTime &serviceTime);

    // Formats with the patterns "YYYY" (year), "MM" (month 01-12), "MMM" (short month
    // name), "DD" (day 01-31), "EEE" / "EEEE" (short / full weekday name), "HH" (hour),
    // "mm" or "NN" (minute 00-59), names in the current language. "HH" runs 00-23, except
    // in a pattern that writes its minutes as "NN" ("HH:NN"): there it runs 01-24 and
    // midnight shows as 24. Every other character is copied.
    static QString formatDate(const QDateTime &date, const QString &pattern);
    // A calendar day as Strova writes it wherever a date is shown, in the current
    // language: "Thu 7 Jan 2027" in English, "2027年1月7日 星期四" in Chinese. Invalid in,
    // empty out.
    static QString formatDay(const QDate &day);
    // A day and its time on the 24-hour clock: "Thu 7 Jan 2027 00:30".
    static QString formatDayAndTime(const QDateTime &date);

    static StrovaConstant *create(class QQmlEngine *, class QJSEngine *);

Q_SIGNALS:
    void dpiChanged();

private:
    explicit StrovaConstant(QObject *parent = nullptr) : QObject(parent) {}
};
