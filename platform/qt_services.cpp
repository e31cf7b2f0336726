#include "platform/qt_services.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <chrono>
#include <optional>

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

} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : m_folder(std::move(folder)) {}

IniSettingsStore::~IniSettingsStore()
{
    flush();
}

QString IniSettingsStore::fileFor(const QString& app) const
{
    return QDir(m_folder).filePath(app + QStringLiteral(".ini"));
}

QSettings& IniSettingsStore::settingsFor(const QString& app)
{
    auto& slot = m_files[app];
    if (!slot)
        slot = std::make_shared<QSettings>(fileFor(app), QSettings::IniFormat);
    return *slot;
}

QString IniSettingsStore::getSetting(const QString& app, const QString& section, const QString& key,
                                     const QString& defaultValue)
{
    const QVariant v = settingsFor(app).value(section + QLatin1Char('/') + key);
    if (!v.isValid())
        return defaultValue;
    // A value written by hand with a comma and no quotes comes back from QSettings as the
    // list of its pieces, blanks lost. Every value of the store is text: take it as written.
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList)
        return iniTextAsWritten(fileFor(app), section, key).value_or(v.toStringList().join(QLatin1Char(',')));
    return v.toString();
}

void IniSettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                   const QString& value)
{
    const QString path = section + QLatin1Char('/') + key;
    settingsFor(app).setValue(path, value);
    m_lastSaved[app] = {path, value};
}

bool IniSettingsStore::flush()
{
    bool ok = true;
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        std::shared_ptr<QSettings>& s = it.value();
        const auto saved = m_lastSaved.take(it.key());
        s->sync();
        if (s->status() == QSettings::AccessError) {
            ok = false;
        } else if (s->status() == QSettings::FormatError && !saved.first.isEmpty()) {
            // The file was damaged when it was read. QSettings goes on saying so after it has
            // written the file whole again, and says nothing more should the writing fail: the
            // file read afresh tells which. Read afresh, it also stops reporting the old damage.
            auto fresh = std::make_shared<QSettings>(fileFor(it.key()), QSettings::IniFormat);
            if (fresh->status() == QSettings::NoError && fresh->value(saved.first).toString() == saved.second)
                s = std::move(fresh);
            else
                ok = false;
        }
    }
    return ok;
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
