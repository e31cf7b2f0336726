/*
 * Moves the global AppSettings record between memory and the settings store. ReadSettings fetches
 * it field by field through Io, falling back to the defaults of a fresh record; WriteSettings puts
 * the whole record back and flushes the store. Both spell out the keys themselves, so a key
 * renamed in one must be renamed in the other or the saved value is lost at the next start.
 */
#include "core/app_settings.h"

#include "platform/services.h"
#include "rules/stored_number.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <limits>

AppSettingsRecord AppSettings;

namespace {

struct Io {
    SettingsStore& store;
    QString get(const QString& key, const QString& def) const
    {
        return store.getSetting(StoreApp, StoreSection, key, def);
    }
    void text(const QString& key, QString& field, const QString& def) const { field = get(key, def); }
    // T is deduced from both field and default, so the two must have the same type. Its limits go
    // to the parser as the accepted range, which keeps the cast below from wrapping: a 16-bit
    // field takes -32768 to 32767. Without a usable number the field gets def, so FontSize becomes
    // 10.
    template <typename T> void number(const QString& key, T& field, T def) const
    {
        const auto v = settingNumber(get(key, QString::number(def)), std::numeric_limits<T>::min(),
                                     std::numeric_limits<T>::max());
        field = v ? static_cast<T>(*v) : def;
    }
    void put(const QString& key, const QString& value) const
    {
        store.saveSetting(StoreApp, StoreSection, key, value);
    }
};

} // namespace

void ReadSettings(SettingsStore& store, const QString& currentDir)
{
    const Io io{store};
    // A fresh record supplies the defaults, not AppSettings, so a second read does not fall back
    // on values left from the first.
    const AppSettingsRecord d;
    AppSettingsRecord& s = AppSettings;
    io.text(QStringLiteral("SkinName"), s.SkinName, d.SkinName);
    io.text(QStringLiteral("SkinFile"), s.SkinFile, d.SkinFile);
    const QString skinDir = defaultSkinDir(currentDir);
    // The record's own SkinDir default is empty, so the fallback is worked out from the starting
    // folder instead.
    io.text(QStringLiteral("SkinDir"), s.SkinDir, skinDir);
    // The per-user folder is made when it is the one in use, so the settings window's folder
    // list opens on it and the skin creator can save there at once.
    if (s.SkinDir == skinDir && skinDir != currentDir)
        QDir().mkpath(skinDir);
    io.text(QStringLiteral("FontName"), s.FontName, d.FontName);
    io.number(QStringLiteral("FontSize"), s.FontSize, d.FontSize);
    io.number(QStringLiteral("FontBold"), s.FontBold, d.FontBold);
    io.number(QStringLiteral("FontItalic"), s.FontItalic, d.FontItalic);
    io.number(QStringLiteral("Header"), s.Header, d.Header);
    io.number(QStringLiteral("Color"), s.Color, d.Color);
    io.number(QStringLiteral("TextColor"), s.TextColor, d.TextColor);
    io.number(QStringLiteral("Quit"), s.Quit, d.Quit);
    io.number(QStringLiteral("Sound"), s.Sound, d.Sound);
    io.number(QStringLiteral("Pad"), s.Pad, d.Pad);
}

QString defaultSkinDir(const QString& currentDir)
{
    // A folder that does not exist counts as not writable too. This function creates nothing;
    // ReadSettings makes the per-user folder when it is in use.
    if (QFileInfo(currentDir).isWritable())
        return currentDir;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("orvanta-luckwell/skins"));
}

bool WriteSettings(SettingsStore& store)
{
    const Io io{store};
    const AppSettingsRecord& s = AppSettings;
    io.put(QStringLiteral("SkinName"), s.SkinName);
    io.put(QStringLiteral("SkinFile"), s.SkinFile);
    io.put(QStringLiteral("SkinDir"), s.SkinDir);
    io.put(QStringLiteral("FontName"), s.FontName);
    io.put(QStringLiteral("FontSize"), QString::number(s.FontSize));
    io.put(QStringLiteral("FontBold"), QString::number(s.FontBold));
    io.put(QStringLiteral("FontItalic"), QString::number(s.FontItalic));
    io.put(QStringLiteral("Header"), QString::number(s.Header));
    io.put(QStringLiteral("Color"), QString::number(s.Color));
    io.put(QStringLiteral("TextColor"), QString::number(s.TextColor));
    io.put(QStringLiteral("Quit"), QString::number(s.Quit));
    io.put(QStringLiteral("Sound"), QString::number(s.Sound));
    io.put(QStringLiteral("Pad"), QString::number(s.Pad));
    // The puts above report nothing, so the flush alone decides whether the caller hears of a
    // failure.
    return store.flush();
}

QString SettingsNotSavedMessage(const SettingsStore& store)
{
    // An empty reason selects the sentence without the colon; the advice about the folder follows
    // either way.
    const QString why = store.flushError();
    return (why.isEmpty() ? QStringLiteral("Your settings could not be saved.")
                          : QStringLiteral("Your settings could not be saved: %1.").arg(why)) +
           QStringLiteral(" Check that your configuration folder can be written.");
}
