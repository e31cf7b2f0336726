#include "platform/qt_services.h"

#include "platform/file_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <chrono>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

// The text after "key =" in a section of an INI file, exactly as it stands there, blanks
// round it dropped; nothing when the section has no such line. The last such line counts,
// as it does for QSettings.
std::optional<QString> iniTextAsWritten(const QString& file, const QString& section, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<QString> found;
    QString current;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            current = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && current == section && QStringView(line).left(equals).trimmed() == key)
            found = line.mid(equals + 1).trimmed();
    }
    return found;
}

// Which file a name is now, and when it last changed; {0, -1} for none.
std::pair<quint64, qint64> stamp(const QString& file)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0)
        return {0, -1};
    return {quint64(st.st_ino), qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

// The settings file lives in the player's own configuration folder, where a link is the
// player's own doing (dotfile managers keep the real file elsewhere): a link that ends at a
// regular file is followed, and the new file replaces the one it points at, the link kept.
// Anything else (a dangling link, a link to a FIFO) goes to the writer as it is, which refuses it.
QString writeTarget(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isSymLink())
        return file;
    const QString real = info.canonicalFilePath();
    return !real.isEmpty() && QFileInfo(real).isFile() ? real : file;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder))
{
    filewrite::removeLeftovers(m_folder);
}

IniSettingsStore::~IniSettingsStore()
{
    flush();
}

QString IniSettingsStore::fileFor(const QString& app) const
{
    return QDir(m_folder).filePath(app + QStringLiteral(".ini"));
}

bool IniSettingsStore::usable(const QString& app)
{
    const auto known = m_usable.constFind(app);
    if (known != m_usable.cend())
        return *known;
    // QFileInfo only looks (stat), it never opens: safe on a FIFO.
    const QFileInfo info(fileFor(app));
    const bool ok = !info.exists() || (info.isFile() && info.size() <= MaxFileBytes);
    m_usable.insert(app, ok);
    return ok;
}

QMap<QString, QString> IniSettingsStore::readValues(const QString& app) const
{
    QMap<QString, QString> values;
    const QString file = fileFor(app);
    if (!QFileInfo::exists(file))
        return values;
    const QSettings s(file, QSettings::IniFormat);
    for (const QString& key : s.allKeys()) {
        const QVariant v = s.value(key);
        // A value written by hand with a comma and no quotes comes back from QSettings as the
        // list of its pieces, blanks lost. Every value of the store is text: take it as written.
        if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) {
            const qsizetype slash = key.indexOf(QLatin1Char('/'));
            const QString section = slash < 0 ? QStringLiteral("General") : key.left(slash);
            values.insert(key, iniTextAsWritten(file, section, key.mid(slash + 1))
                                   .value_or(v.toStringList().join(QLatin1Char(','))));
        } else {
            values.insert(key, v.toString());
        }
    }
    return values;
}

IniSettingsStore::File& IniSettingsStore::fileOf(const QString& app)
{
    File& f = m_files[app];
    if (!f.loaded) {
        f.values = readValues(app);
        f.loaded = true;
    }
    return f;
}

QString IniSettingsStore::getSetting(const QString& app, const QString& section, const QString& key,
                                     const QString& defaultValue)
{
    if (!usable(app))
        return defaultValue;
    const File& f = fileOf(app);
    const auto it = f.values.constFind(section + QLatin1Char('/') + key);
    return it == f.values.cend() ? defaultValue : *it;
}

void IniSettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                   const QString& value)
{
    if (!usable(app)) {
        m_savedToUnusable = true;
        m_unusableWhy = QFileInfo(fileFor(app)).isFile()
                            ? QStringLiteral("the settings file is larger than any the game writes")
                            : filewrite::Result{filewrite::Cause::NotRegularFile, 0}.why();
        return;
    }
    File& f = fileOf(app);
    const QString path = section + QLatin1Char('/') + key;
    f.values.insert(path, value);
    f.changed.insert(path);
}

bool IniSettingsStore::flush()
{
    m_flushError.clear();
    bool ok = true;
    if (std::exchange(m_savedToUnusable, false)) {
        ok = false;
        m_flushError = m_unusableWhy;
    }
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        File& f = it.value();
        if (f.changed.isEmpty())
            continue;
        // What another copy of the game saved meanwhile stays; what this one saved wins.
        // (QSettings keeps what it read by size and time: a file this store has just written
        // could come back from it as it was before.)
        const QString file = writeTarget(fileFor(it.key()));
        QMap<QString, QString> merged = stamp(file) == f.written ? f.values : readValues(it.key());
        for (const QString& key : std::as_const(f.changed))
            merged.insert(key, f.values.value(key));
        const filewrite::Result written = filewrite::write(file, iniText(merged));
        if (!written) {
            ok = false;
            m_flushError = written.why();
            continue; // kept as changed: a later flush tries again
        }
        f.values = std::move(merged);
        f.changed.clear();
        f.written = stamp(file);
    }
    return ok;
}

namespace {

// A section or key as QSettings writes it: letters, digits, "-", "_" and "." as they are,
// anything else as %XX or %UXXXX; "/" inside a key is written "\\".
QByteArray iniKey(QStringView key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/')
            out += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                 u == '_' || u == '.')
            out += char(u);
        else if (u < 0x100)
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

bool isHexDigit(char16_t u)
{
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A value as QSettings writes it: in double quotes only where commas, semicolons, "=" or
// blanks at its ends would otherwise change how it reads. Quotes and backslashes are escaped,
// control characters and lone surrogates (the bytes of a file name that is not UTF-8) become
// \xHHHH; a hex digit right after one is escaped as well, since the reader takes every hex
// digit that follows.
QByteArray iniValue(const QString& value)
{
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const bool quoted = (!value.isEmpty() && (blank(value.front()) || blank(value.back()))) ||
                        value.contains(QLatin1Char(',')) || value.contains(QLatin1Char(';')) ||
                        value.contains(QLatin1Char('='));
    QByteArray out = quoted ? "\"" : "";
    bool escapeDigit = false;
    if (value.startsWith(QLatin1Char('@')))
        out += '@'; // "@@" reads back as one "@", never as a type such as @ByteArray(...)
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < value.size() && value[i + 1].isLowSurrogate();
        if (pair) {
            out += QStringView(value).mid(i, 2).toUtf8();
            ++i;
            escapeDigit = false;
            continue;
        }
        if (u < 0x20 || u == 0x7F || QChar::isSurrogate(u) || (escapeDigit && isHexDigit(u))) {
            out += "\\x" + QByteArray::number(u, 16);
            escapeDigit = true;
            continue;
        }
        escapeDigit = false;
        if (u == '"' || u == '\\')
            out += '\\';
        out += QStringView(value).mid(i, 1).toUtf8();
    }
    return quoted ? out + '"' : out;
}

} // namespace

QByteArray IniSettingsStore::iniText(const QMap<QString, QString>& values)
{
    // Keys of no section first, under [General], as QSettings writes them; a section really
    // named "General" is written "%General" so as not to be taken for them.
    QMap<QString, QList<std::pair<QString, QString>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        sections[section].append({it.key().mid(slash + 1), it.value()});
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        const QByteArray name = it.key().isEmpty()                     ? QByteArray("General")
                                : it.key() == QLatin1String("General") ? QByteArray("%General")
                                                                       : iniKey(it.key());
        out += '[' + name + "]\n";
        for (const auto& [key, value] : it.value())
            out += iniKey(key) + '=' + iniValue(value) + '\n';
    }
    return out;
}

int QtMessageService::msgBox(QWidget* parent, const QString& text, int style, const QString& title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    // A lone carriage return breaks the line, as the game's messages expect.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    if (style == msgbox::YesNoQuestion) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? msgbox::Yes : msgbox::No;
    }
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return msgbox::Ok;
}

static std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockRandom::ClockRandom() : m_engine(clockSeed()) {}

void ClockRandom::randomize()
{
    m_engine.seed(clockSeed());
}

double ClockRandom::rnd()
{
    // 53 random bits over 2^53: never 1.0, unlike some generate_canonical builds.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

QSize QtScreen::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QList<QRect> QtScreen::screens()
{
    QList<QRect> all;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        all << primary->geometry();
    for (const QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            all << s->geometry();
    if (all.isEmpty())
        all << QRect(QPoint(0, 0), screenSize());
    return all;
}
