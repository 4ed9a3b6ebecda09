#include "platform/StrovaPersistence.h"

#include "platform/StrovaVariant.h"

#include <algorithm>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QLockFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace {
// QSettings' INI form turns numbers and booleans into text. The typed form therefore keeps
// a value as its QDataStream form, which carries the type.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QByteArray encode(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << value;
    return bytes;
}

// A run killed while QSettings wrote its lock file leaves that file empty (or, killed while
// clearing the lock of an earlier killed run, a second one beside it). QSettings waits until
// such a file is 30 s old before it removes it, and the save on the GUI thread waits with it.
// A lock file that names no owner is removed at once; one that names an owner is left to
// QSettings, which clears it at once when that owner is gone.
void removeOwnerlessLocks(const QString &settingsFile)
{
    for (QString lock = settingsFile + QStringLiteral(".lock"); QFileInfo::exists(lock);
         lock += QStringLiteral(".rmlock")) {
        qint64 pid = 0;
        QString host;
        QString app;
        if (!QLockFile(lock).getLockInfo(&pid, &host, &app))
            QFile::remove(lock);
    }
}

// The typed values Strova wrote are numbers, texts and dates in lists and maps, two deep.
constexpr int kDeepestNesting = 16;

bool isLeafType(quint32 type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

// Whether one stored value can be handed to Qt's stream decoder. That decoder makes room
// for as many list elements as the stream claims before it reads one, so a damaged or
// hand-made count would have it allocate gigabytes; deep nesting would exhaust the stack.
// Here every count must fit in the bytes that are left (an element takes at least four),
// nesting stays shallow and only the types Strova keeps appear.
bool decodable(QDataStream &in, int depth)
{
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    if (in.status() != QDataStream::Ok)
        return false;
    if (type == QMetaType::UnknownType)
        return true; // an absent value: nothing follows
    const bool map = type == QMetaType::QVariantMap || type == QMetaType::QVariantHash;
    if (map || type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || depth >= kDeepestNesting || count > in.device()->bytesAvailable() / 4)
            return false;
        for (quint32 i = 0; i < count; ++i) {
            QString text;
            if (map || type == QMetaType::QStringList)
                in >> text; // a key, or an element of a list of texts
            if (type != QMetaType::QStringList && !decodable(in, depth + 1))
                return false;
            if (in.status() != QDataStream::Ok)
                return false;
        }
        return true;
    }
    if (!isLeafType(type))
        return false;
    // Qt reads texts in steps of at most 1 MB, so a wrong length only ends the stream.
    const QMetaType metaType{int(type)};
    QVariant value(metaType);
    return metaType.load(in, value.data()) && in.status() == QDataStream::Ok;
}

QVariant decode(const QVariant &raw)
{
    if (raw.typeId() != QMetaType::QByteArray)
        return raw; // a plain value, or QSettings' own @Variant form: take it as it is
    QByteArray bytes = raw.toByteArray();
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in.setVersion(kStreamVersion);
    if (!decodable(in, 0))
        return {};
    in.device()->seek(0);
    in.resetStatus();
    QVariant value;
    in >> value;
    if (in.status() != QDataStream::Ok)
        return {};
    return value;
}
}

StrovaPersistence::StrovaPersistence(QObject *parent)
    : QObject(parent),
      m_settings(new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Strova"),
                               QStringLiteral("Strova"), this))
{
    removeOwnerlessLocks(m_settings->fileName());
    opened();
}

StrovaPersistence::StrovaPersistence(const QString &file, QObject *parent)
    : QObject(parent), m_settings(new QSettings(file, QSettings::IniFormat, this))
{
    removeOwnerlessLocks(m_settings->fileName());
    opened();
}

StrovaPersistence::~StrovaPersistence()
{
    sync();
}

// Whether a folder takes new files (a save writes a temporary file and a lock file beside
// the settings), tried with a file of its own; a folder still to be made counts as its
// nearest existing parent.
static bool folderWritable(const QString &path)
{
    QFileInfo folder(path);
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return false;
    QTemporaryFile probe(folder.absoluteFilePath() + QStringLiteral("/.strova-XXXXXX"));
    return probe.open();
}

void StrovaPersistence::opened()
{
    // A format error (a file cut off, a damaged line) leaves every key before it
    // readable; only a file that cannot be read at all is given up.
    m_readable = m_settings->status() != QSettings::AccessError;
    m_writable = m_readable && m_settings->isWritable()
                 && folderWritable(QFileInfo(m_settings->fileName()).absolutePath());
}

bool StrovaPersistence::isOpen() const
{
    return m_readable;
}

bool StrovaPersistence::isWritable() const
{
    return m_writable;
}

QString StrovaPersistence::fileName() const
{
    return m_settings->fileName();
}

bool StrovaPersistence::contains(const QString &key) const
{
    return usesFile() ? m_settings->contains(key) : m_memory.contains(key);
}

QStringList StrovaPersistence::keys() const
{
    return usesFile() ? m_settings->allKeys() : m_memory.keys();
}

bool StrovaPersistence::fileHasContent() const
{
    return QFileInfo(m_settings->fileName()).size() > 0;
}

bool StrovaPersistence::fileIsText() const
{
    QFile file(m_settings->fileName());
    if (!file.open(QIODevice::ReadOnly))
        return true; // nothing on disk to keep
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = utf8(file.readAll());
    return !utf8.hasError();
}

QStringList StrovaPersistence::unreachableKeys() const
{
    QStringList out;
    for (const QString &key : keys()) {
        // The name as QSettings looks a key up: no empty parts between the '/'s.
        const QString name = key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
        if (name != key)
            out.append(name);
    }
    return out;
}

QString StrovaPersistence::copyAside(const QDate &day) const
{
    const QString base = m_settings->fileName() + QStringLiteral(".damaged-") + day.toString(Qt::ISODate);
    QString copy = base;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = base + QLatin1Char('-') + QString::number(n);
    return QFile::copy(m_settings->fileName(), copy) ? copy : QString();
}

void StrovaPersistence::keepInMemory()
{
    if (!usesFile())
        return;
    for (const QString &key : m_settings->allKeys())
        m_memory.insert(key, m_settings->value(key));
    m_inMemory = true;
    m_writable = false;
}

QVariant StrovaPersistence::read(const QString &key, bool *plain) const
{
    *plain = false;
    if (!contains(key))
        return {};
    const QVariant raw = usesFile() ? m_settings->value(key) : m_memory.value(key);
    // QSettings hands a plain line back as its text (a list of texts when it has commas
    // outside quotes); a typed value comes back as its blob or its @Variant value.
    *plain = raw.typeId() == QMetaType::QString || raw.typeId() == QMetaType::QStringList;
    if (raw.typeId() == QMetaType::QStringList)
        return raw.toStringList().join(QLatin1Char(','));
    return decode(raw);
}

QVariant StrovaPersistence::value(const QString &key) const
{
    bool plain = false;
    return read(key, &plain);
}

void StrovaPersistence::setText(const QString &key, const QString &text)
{
    setRaw(key, text);
}

void StrovaPersistence::setFlag(const QString &key, bool flag)
{
    setRaw(key, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

void StrovaPersistence::setNumber(const QString &key, double number)
{
    setRaw(key, QString::number(number, 'g', QLocale::FloatingPointShortest));
}

void StrovaPersistence::setRaw(const QString &key, const QVariant &value)
{
    if (usesFile())
        m_settings->setValue(key, value);
    else
        m_memory.insert(key, value);
}

std::optional<bool> StrovaPersistence::flag(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (!v.isValid())
        return std::nullopt;
    if (!plain)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> StrovaPersistence::number(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (!plain)
        return StrovaVariant::isNumber(v) ? std::optional<double>(v.toDouble()) : std::nullopt;
    // Decimal point only, no group separators: "2,500" is no number.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double n = c.toDouble(v.toString().trimmed(), &ok);
    return ok ? std::optional<double>(n) : std::nullopt;
}

std::optional<QString> StrovaPersistence::text(const QString &key) const
{
    bool plain = false;
    const QVariant v = read(key, &plain);
    if (plain || v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

void StrovaPersistence::setValue(const QString &key, const QVariant &value)
{
    setRaw(key, encode(value));
}

void StrovaPersistence::remove(const QString &key)
{
    if (usesFile())
        m_settings->remove(key);
    else
        m_memory.remove(key);
}

void StrovaPersistence::keepOnly(const QStringList &kept)
{
    const QStringList stored = keys();
    if (std::all_of(stored.cbegin(), stored.cend(), [&kept](const QString &key) { return kept.contains(key); }))
        return;
    if (!usesFile()) {
        for (const QString &key : stored)
            if (!kept.contains(key))
                m_memory.remove(key);
        return;
    }
    // QSettings removes a key by the name it looks keys up with, which an unreachable key
    // (and a line without a name, whose removal empties its whole group) does not have:
    // everything goes, and the kept values are set again as they were.
    QVariantMap values;
    for (const QString &key : kept)
        if (m_settings->contains(key))
            values.insert(key, m_settings->value(key));
    m_settings->clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
}

void StrovaPersistence::clear()
{
    m_memory.clear();
    if (!usesFile())
        return;
    m_settings->clear();
    sync();
}

void StrovaPersistence::sync()
{
    if (!usesFile())
        return;
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError) {
        m_writable = false;
        emit saveFailed();
    }
}
