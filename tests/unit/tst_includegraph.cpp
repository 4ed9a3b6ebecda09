// The layers of Strova's sources point one way: platform <- vo <- db <- globe <- model <-
// the QML folders (tiles, views, skins) <- app. Every include of our own headers names its
// folder from src/ ("globe/StrovaModel.h"), and an include that reaches up a layer must be
// one of the few listed below. The checker itself is tried on small trees first.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Includes that still reach up a layer, as "folder -> header", and why.
const QSet<QString> kAllowedUpward = {
    // A match record's state groups, its times in the device's zone and their formats.
    QStringLiteral("vo -> globe/StrovaConstant.h"),
    // Database rows become records in the one place where every record is built.
    QStringLiteral("db -> globe/StrovaFactory.h"),
};

// Headers of other libraries of this tree that a folder may include by name.
const QSet<QString> kOtherLibraries = {
    // The bundled feed, which the program starts when no service is given.
    QStringLiteral("app -> StrovaFeed.h"),
};

int layerOf(const QString &folder)
{
    static const QHash<QString, int> layers = {
        {QStringLiteral("platform"), 0}, {QStringLiteral("vo"), 1},    {QStringLiteral("db"), 2},
        {QStringLiteral("globe"), 3},    {QStringLiteral("model"), 4}, {QStringLiteral("tiles"), 5},
        {QStringLiteral("views"), 5},    {QStringLiteral("skins"), 5}, {QStringLiteral("app"), 6},
    };
    return layers.value(folder, -1);
}

struct Graph
{
    // "file: problem", one per offending include.
    QStringList violations;
    // The allowed upward includes and other-library headers that occur.
    QSet<QString> exceptionsUsed;
};

// Reads every C++ file under srcDir and checks each quoted include.
Graph check(const QString &srcDir)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    Graph graph;
    const QDir root(srcDir);
    QDirIterator it(srcDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = root.relativeFilePath(path);
        const QString folder = file.section(QLatin1Char('/'), 0, 0);
        if (layerOf(folder) < 0) {
            graph.violations << file + QStringLiteral(": in no layer");
            continue;
        }
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            graph.violations << file + QStringLiteral(": unreadable");
            continue;
        }
        int lineNumber = 0;
        while (!source.atEnd()) {
            const QString line = QString::fromUtf8(source.readLine());
            ++lineNumber;
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString header = m.captured(1);
            const QString edge = folder + QStringLiteral(" -> ") + header;
            const QString where = QStringLiteral("%1:%2: ").arg(file).arg(lineNumber);
            if (kOtherLibraries.contains(edge)) {
                graph.exceptionsUsed.insert(edge);
                continue;
            }
            const QString target = header.section(QLatin1Char('/'), 0, 0);
            if (!header.contains(QLatin1Char('/')) || layerOf(target) < 0 || !root.exists(header)) {
                graph.violations << where + QStringLiteral("\"%1\" names no header from src/").arg(header);
                continue;
            }
            if (layerOf(target) <= layerOf(folder))
                continue;
            if (kAllowedUpward.contains(edge))
                graph.exceptionsUsed.insert(edge);
            else
                graph.violations << where + QStringLiteral("%1 reaches up to %2").arg(folder, header);
        }
    }
    graph.violations.sort();
    return graph;
}

void write(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestIncludeGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkerOnASmallTree_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("problem"); // empty: none

        QTest::newRow("record reaches the shared model")
            << "vo/Match.cpp" << QByteArray("#include \"globe/Shared.h\"") << "vo reaches up to globe/Shared.h";
        QTest::newRow("store reaches the shared model")
            << "db/Store.cpp" << QByteArray("  #  include \"globe/Shared.h\"") << "db reaches up to globe/Shared.h";
        QTest::newRow("runtime layer reaches a screen model")
            << "platform/Shell.h" << QByteArray("#include \"model/Screen.h\"") << "platform reaches up to model/Screen.h";
        QTest::newRow("bare header name")
            << "globe/Other.cpp" << QByteArray("#include \"Shared.h\"") << "\"Shared.h\" names no header from src/";
        QTest::newRow("path relative to the file")
            << "globe/Other.cpp" << QByteArray("#include \"../vo/Match.h\"") << "\"../vo/Match.h\" names no header from src/";
        QTest::newRow("header that is not there")
            << "model/Screen.cpp" << QByteArray("#include \"vo/Gone.h\"") << "\"vo/Gone.h\" names no header from src/";
        QTest::newRow("downward") << "model/Screen.cpp" << QByteArray("#include \"globe/Shared.h\"") << "";
        QTest::newRow("same folder") << "globe/Other.cpp" << QByteArray("#include \"globe/Shared.h\"") << "";
        QTest::newRow("allowed upward") << "vo/Match.cpp" << QByteArray("#include \"globe/StrovaConstant.h\"") << "";
        QTest::newRow("system header") << "vo/Match.cpp" << QByteArray("#include <QObject>") << "";
        QTest::newRow("another library by name") << "app/main.cpp" << QByteArray("#include \"StrovaFeed.h\"") << "";
        QTest::newRow("another library from elsewhere")
            << "globe/Other.cpp" << QByteArray("#include \"StrovaFeed.h\"") << "\"StrovaFeed.h\" names no header from src/";
    }
    void checkerOnASmallTree()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(QString, problem);
        QTemporaryDir tree;
        for (const char *header : {"vo/Match.h", "globe/Shared.h", "globe/StrovaConstant.h", "model/Screen.h"})
            write(tree.filePath(QLatin1String(header)), "#pragma once\n");
        write(tree.filePath(file), "// a file\n#include <QString>\n" + line + "\n");

        const Graph graph = check(tree.path());
        if (problem.isEmpty())
            QCOMPARE(graph.violations, QStringList());
        else
            QCOMPARE(graph.violations, QStringList{QStringLiteral("%1:3: %2").arg(file, problem)});
    }

    void sourcesPointOneWay()
    {
        const Graph graph = check(QStringLiteral(STROVA_SOURCE_DIR "/src"));
        QVERIFY2(graph.violations.isEmpty(), qPrintable(graph.violations.join(QLatin1Char('\n'))));
    }

    // An exception nobody needs any more leaves the list.
    void everyExceptionIsStillNeeded()
    {
        const Graph graph = check(QStringLiteral(STROVA_SOURCE_DIR "/src"));
        QStringList unused;
        for (const QString &edge : kAllowedUpward + kOtherLibraries)
            if (!graph.exceptionsUsed.contains(edge))
                unused << edge;
        QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestIncludeGraph)
#include "tst_includegraph.moc"
