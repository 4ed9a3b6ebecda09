#pragma once
// What a screen model's test sets up around the shared model: a folder of store files
// under the test's data home, a real HTTP service on 127.0.0.1 that the model's service
// client asks, the fake shell as the current one, and for each case a fresh SQLite name
// store with two leagues (10 "英超", 20 "西甲"; every other league id is unknown).
// Header-only: it needs the app core, which the feed's own tests do not link.
//
//   initTestCase: QVERIFY(m_parts.start(QStringLiteral("scores-fixtures")));
//   init:         QVERIFY(m_parts.startCase(...)); (more names) m_parts.useStore();
//   cleanup:      m_parts.endCase();
//   cleanupTestCase: m_parts.stop();

#include "db/StrovaDAOImpl.h"
#include "globe/StrovaModel.h"
#include "globe/StrovaServer.h"
#include "globe/UserLikeList.h"
#include "platform/StrovaShell.h"
#include "StrovaFakeShell.h"
#include "StrovaTestServer.h"
#include "StrovaTestShared.h"

#include <QDir>
#include <QStandardPaths>
#include <QVariantMap>
#include <functional>
#include <memory>

class StrovaTestModelParts
{
public:
    // Makes the store of a case on this file.
    using StoreMaker = std::function<std::unique_ptr<StrovaDAOImpl>(const QString &file)>;

    // Once a program: the folder (emptied), the service and the shell. False (with a
    // warning) when a part did not come up.
    bool start(const QString &folderName)
    {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + folderName;
        QDir(dir).removeRecursively();
        if (!QDir().mkpath(dir)) {
            qWarning("StrovaTestModelParts: no folder %s", qPrintable(dir));
            return false;
        }
        http = std::make_unique<StrovaTestServer>();
        StrovaTestShared::model()->strovaServer()->setBaseUrl(http->baseUrl());
        StrovaShell::setCurrent(&shell);
        return true;
    }

    // Each case: the service's script emptied and a store on a file of its own with its
    // tables and the two leagues. False (with a warning) when the store could not be made.
    bool startCase(const StoreMaker &makeStore)
    {
        http->reset();
        dao = makeStore(QStringLiteral("%1/names-%2.db").arg(dir).arg(++m_serial));
        if (!dao->crateTables()
            || !dao->insertData_league({QVariantMap{{"LEAGUEID", 10}, {"NATIONALITYID", 1}, {"SHORTNAME", "英超"}, {"LANGUAGETYPEID", 1}},
                                        QVariantMap{{"LEAGUEID", 20}, {"NATIONALITYID", 2}, {"SHORTNAME", "西甲"}, {"LANGUAGETYPEID", 1}}})) {
            qWarning("StrovaTestModelParts: the store could not be filled");
            return false;
        }
        return true;
    }

    // Once the store holds what the case needs: it is the shared model's, no match is
    // followed, and the shell has seen nothing.
    void useStore()
    {
        StrovaTestShared::model()->setStrovaDao(dao.get());
        StrovaTestShared::model()->userLikeList()->removeAll();
        shell = StrovaFakeShell();
    }

    // After each case: no match followed, the store no longer the model's, and gone.
    void endCase()
    {
        StrovaTestShared::model()->userLikeList()->removeAll();
        StrovaTestShared::model()->setStrovaDao(nullptr);
        dao.reset();
    }

    // At the end of the program: no current shell, and the service goes.
    void stop()
    {
        StrovaShell::setCurrent(nullptr);
        http.reset();
    }

    std::unique_ptr<StrovaTestServer> http;
    std::unique_ptr<StrovaDAOImpl> dao;
    StrovaFakeShell shell;
    QString dir;

private:
    int m_serial = 0;
};
