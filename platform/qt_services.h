#pragma once
// The platform services that Qt provides: the settings store, message boxes, the screen and
// the clock-seeded random numbers.

#include "platform/services.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <random>
#include <utility>

// Keeps each application's values in "<folder>/<application>.ini", one INI group per section.
// QSettings reads the files; writing goes through the safe writer (see file_write.h), as
// QSettings' own commit reports success when the disk was full.
class IniSettingsStore : public SettingsStore {
public:
    // Removes what a killed run of the game left in folder (see filewrite::removeLeftovers).
    explicit IniSettingsStore(QString folder);
    ~IniSettingsStore() override;
    QString getSetting(const QString& app, const QString& section, const QString& key,
                       const QString& defaultValue) override;
    void saveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value) override;
    bool flush() override;
    QString flushError() const override { return m_flushError; }
    QString fileFor(const QString& app) const;

    // Values by "section/key" (a key of no section stands alone) as the text of an INI file
    // that QSettings reads back as the same values.
    static QByteArray iniText(const QMap<QString, QString>& values);

private:
    struct File {
        QMap<QString, QString> values; // by "section/key"
        QSet<QString> changed;         // saved since the last flush
        bool loaded = false;
        // The file as this store last wrote it: when it is still that file, nobody else has
        // written it since, and it need not be read again.
        std::pair<quint64, qint64> written{0, -1}; // inode, change time in nanoseconds
    };
    File& fileOf(const QString& app);
    QMap<QString, QString> readValues(const QString& app) const;
    QString m_folder;
    QHash<QString, File> m_files;
    QString m_flushError;

    // Bounded reading: a settings file that is no ordinary file (a FIFO would hang the
    // start) or is larger than any the game writes is neither read nor replaced. Its
    // application runs on the defaults, and saving to it reports failure.
    static constexpr qint64 MaxFileBytes = 1 << 20;
    bool usable(const QString& app);
    QHash<QString, bool> m_usable;
    QString m_unusableWhy; // of the last unusable file saved to
    bool m_savedToUnusable = false;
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
