/*
 * Finds the folder of the delivered database by trying candidates in a fixed order. An environment
 * override wins unchecked; the later candidates count only if the database file is really in them.
 */
#include "platform/StrovaPaths.h"

#include "platform/StrovaLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>


#ifndef STROVA_DATA_FROM_BIN
#define STROVA_DATA_FROM_BIN "../share/strova"
#endif

namespace {
const QString kDatabaseFile = QStringLiteral("Strova.db");

bool holdsDatabase(const QString &dir)
{
    return QFileInfo(dir + QLatin1Char('/') + kDatabaseFile).isFile();
}
}

QString StrovaPaths::installedDataDir()
{
    // Resolves ".." in the text alone, without touching the disk: by default, a program in
    // /usr/bin gives /usr/share/strova.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" STROVA_DATA_FROM_BIN));
}

QString StrovaPaths::deliveredDatabaseDir()
{
    const QString fromEnv = qEnvironmentVariable("STROVA_DB_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/db");
    if (holdsDatabase(besideProgram))
        return besideProgram;
    const QString installed = installedDataDir() + QStringLiteral("/db");
    if (holdsDatabase(installed))
        return installed;
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("strova/db"),
                                                  QStandardPaths::LocateDirectory);
    if (!system.isEmpty() && holdsDatabase(system))
        return QDir::cleanPath(system);
    // Nothing was found, so callers still get a path but must expect the file to be absent.
    return besideProgram;
}
