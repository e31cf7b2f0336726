#pragma once
// The program-wide settings record. It is filled from the per-user store once at start-up
// and written back whole at shut-down (and by the settings window's Save); in between only
// the record changes.

#include <QString>
#include <cstdint>

class SettingsStore;

inline const QString StoreApp = QStringLiteral("Orvanta");
inline const QString StoreSection = QStringLiteral("Luckwell");
inline const QString GameTitle = QStringLiteral("Orvanta Luckwell");

struct AppSettingsRecord {
    QString SkinName = QStringLiteral("<default>");
    QString SkinFile;
    QString SkinDir;
    QString FontName = QStringLiteral("Arial");
    std::int16_t FontSize = 10;
    std::int16_t FontBold = 1;
    std::int16_t FontItalic = 1;
    std::int16_t Header = 0;
    std::int32_t Color = 16711680; // 0x00BBGGRR: blue
    std::int32_t TextColor = 0;
    std::int16_t Quit = 0;
    std::int16_t Sound = 1;
    std::int16_t Pad = 0;
};

extern AppSettingsRecord AppSettings;

// Reads every field; a key that is missing or unreadable takes its default. The default of
// SkinDir is defaultSkinDir(currentDir).
void ReadSettings(SettingsStore& store, const QString& currentDir);
// Where new skins go until the player picks a folder: the folder the game started in when the
// player may write there (a copy of the game in a folder of its own), else the per-user
// "orvanta-luckwell/skins" under $XDG_DATA_HOME (an installed copy, started in its read-only
// data folder).
QString defaultSkinDir(const QString& currentDir);
// Writes all thirteen keys, changed or not. False when the store could not be written.
bool WriteSettings(SettingsStore& store);
// What the player is told when the store could not be written: that the settings were not
// saved and, where the store knows it, why.
QString SettingsNotSavedMessage(const SettingsStore& store);
