#pragma once
// Where Strova finds the files it ships with: beside the program in the build tree,
// under the installation prefix, or in the system's data folders.

#include <QString>

class StrovaPaths
{
public:
    // The folder of the delivered reference database (the one holding Strova.db):
    // $STROVA_DB_DIR when set; else "db" beside the program (build tree); else
    // "strova/db" in the data folder of the prefix the program is installed in; else
    // "strova/db" in the system's data folders. When none holds the database, "db"
    // beside the program.
    static QString deliveredDatabaseDir();
    // The data folder of the installation the program belongs to (<prefix>/share/strova
    // for <prefix>/bin/strova), whether or not it exists.
    static QString installedDataDir();
};
