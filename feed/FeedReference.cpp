#include "FeedReference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

static void initFeedResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        Q_INIT_RESOURCE(strovafeed_data);
    }
}

QString FeedReference::embeddedDataDir()
{
    initFeedResources();
    return QStringLiteral(":/strovafeed/data");
}

QString FeedReference::extraDataDir()
{
    initFeedResources();
    return QStringLiteral(":/strovafeed/extra");
}

QString FeedReference::findDataDir(const QString &option)
{
    if (!option.isEmpty())
        return option;
#ifdef STROVA_DATA_DIR
    if (QFileInfo::exists(QStringLiteral(STROVA_DATA_DIR "/teams.csv")))
        return QStringLiteral(STROVA_DATA_DIR);
#endif
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/strova/data");
        if (QFileInfo::exists(installed + QStringLiteral("/teams.csv")))
            return QDir::cleanPath(installed);
    }
    return embeddedDataDir();
}

QStringList FeedReference::splitCsv(const QString &line)
{
    QStringList fields;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    fields << cur;
    return fields;
}

int FeedReference::readFile(const QString &path, int nameColumn, QList<FeedName> &into, QHash<int, int> &index)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int count = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = splitCsv(line);
        bool ok = false;
        const int id = f.value(0).trimmed().toInt(&ok);
        if (!ok || id <= 0 || f.size() < nameColumn + 3)
            continue; // a header line or a broken row
        FeedName n;
        n.id = id;
        n.parent = nameColumn > 1 ? f.value(1).trimmed().toInt() : 0;
        for (int l = 0; l < 3; ++l)
            n.names[l] = f.value(nameColumn + l).trimmed();
        if (index.contains(id)) {
            into[index.value(id)] = n;
        } else {
            index.insert(id, int(into.size()));
            into << n;
        }
        ++count;
    }
    return count;
}

bool FeedReference::load(const QString &dir)
{
    int read = 0;
    read += readFile(dir + QStringLiteral("/countries.csv"), 1, m_countries, m_countryIndex);
    read += readFile(dir + QStringLiteral("/leagues.csv"), 2, m_leagues, m_leagueIndex);
    read += readFile(dir + QStringLiteral("/teams.csv"), 2, m_teams, m_teamIndex);
    m_leagueTeams.clear();
    for (const FeedName &t : std::as_const(m_teams))
        m_leagueTeams[t.parent] << t.id;
    return read > 0;
}

const FeedName *FeedReference::team(int id) const
{
    const auto it = m_teamIndex.constFind(id);
    return it == m_teamIndex.constEnd() ? nullptr : &m_teams.at(*it);
}

const FeedName *FeedReference::league(int id) const
{
    const auto it = m_leagueIndex.constFind(id);
    return it == m_leagueIndex.constEnd() ? nullptr : &m_leagues.at(*it);
}
