#include "platform/qt_services.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <chrono>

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
    return v.isValid() ? v.toString() : defaultValue;
}

void IniSettingsStore::saveSetting(const QString& app, const QString& section, const QString& key,
                                   const QString& value)
{
    settingsFor(app).setValue(section + QLatin1Char('/') + key, value);
}

bool IniSettingsStore::flush()
{
    bool ok = true;
    for (auto& s : m_files) {
        s->sync();
        ok = ok && s->status() == QSettings::NoError;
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
