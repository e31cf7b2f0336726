#pragma once
// The platform services that Qt provides: the settings store, message boxes, the screen and
// the clock-seeded random numbers.

#include "platform/services.h"

#include <QHash>
#include <memory>
#include <random>
#include <utility>

class QSettings;

// Keeps each application's values in "<folder>/<application>.ini", one INI group per section.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder);
    ~IniSettingsStore() override;
    QString getSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue) override;
    void saveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value) override;
    bool flush() override;
    QString fileFor(const QString& app) const;

private:
    QSettings& settingsFor(const QString& app);
    QString m_folder;
    QHash<QString, std::shared_ptr<QSettings>> m_files;
    // Per application, the last key saved since the last flush and its value: what a flush
    // checks the written file by when QSettings itself cannot tell (see flush()).
    QHash<QString, std::pair<QString, QString>> m_lastSaved;
};

class QtMessageService : public MessageService {
public:
    int msgBox(QWidget* parent, const QString& text, int style, const QString& title) override;
};

class ClockRandom : public RandomService {
public:
    ClockRandom();
    void randomize() override;
    double rnd() override;

private:
    std::mt19937_64 m_engine;
};

class QtScreen : public ScreenService {
public:
    QSize screenSize() override;
    QList<QRect> screens() override;
};
