// Saves a skin with the skin creator and the settings with the Top 10, over and over, the way
// the game does, so that a script can kill it with SIGKILL in the middle of a save:
//   save_storm reference DIR   writes generation A to DIR/a and generation B to DIR/b
//   save_storm storm DIR       saves A, B, A, ... to DIR/skins and DIR/config until killed;
//                              prints "saving" once the first of them is whole
//   save_storm start DIR       starts as the game does on DIR/config and DIR/skins (removing
//                              what a killed run left there), and ends
// Every file a killed storm leaves must be byte for byte its A or its B version.

#include "appearance/iho.h"
#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/qt_services.h"
#include "platform/widgets.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <cstdio>

namespace {

Picture pictureOf(int slot, int generation)
{
    const QSize size = Iho::nominalSize(slot);
    QImage image(size, QImage::Format_RGB32);
    image.fill(generation == 0 ? QColor(200, 30 + slot * 10, 40) : QColor(20, 60, 100 + slot * 10));
    // A picture of some weight, so that a save takes a while.
    for (int y = 0; y < size.height(); y += 3)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + generation * 50) % 256, (y * 5) % 256, slot * 19 % 256));
    return Picture::fromImage(image);
}

struct Saver {
    MachineFixture machine;
    std::unique_ptr<Iho> iho;

    Saver()
    {
        machine.load();
        iho = std::make_unique<Iho>(*machine.window, machine.window.get());
    }

    void save(const QString& folder, int generation)
    {
        QDir().mkpath(folder + QStringLiteral("/skins"));
        QDir().mkpath(folder + QStringLiteral("/config"));
        AppSettings.SkinDir = folder + QStringLiteral("/skins");
        for (int slot = 0; slot < SkinSlots; ++slot)
            iho->Kuva[static_cast<size_t>(slot)]->setPicture(pictureOf(slot, generation));
        iho->Fil->setText(QStringLiteral("Storm"));
        iho->SKIName->setText(generation == 0 ? QStringLiteral("Storm A")
                                              : QStringLiteral("Storm B, its second title"));
        iho->SKINsave_Click();

        IniSettingsStore store(folder + QStringLiteral("/config"));
        AppSettings.SkinDir = QStringLiteral("skins"); // the same text in every folder
        AppSettings.Sound = std::int16_t(generation);
        AppSettings.FontName = generation == 0 ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
        for (int n = 1; n <= 10; ++n)
            store.saveSetting(StoreApp, StoreSection, QStringLiteral("Name%1").arg(n),
                              QStringLiteral("%1 player %2").arg(generation == 0 ? "Alpha" : "Beta").arg(n));
        WriteSettings(store);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (mode == QLatin1String("start")) {
        // As the game starts: the store on the settings folder, then the machine's start with
        // the skin folder as its SkinDir.
        IniSettingsStore store(dir + QStringLiteral("/config"));
        store.saveSetting(StoreApp, StoreSection, QStringLiteral("SkinDir"), dir + QStringLiteral("/skins"));
        MachineFixture machine;
        const Platform platform{machine.sound,    machine.joystick, store,
                                machine.messages, machine.random,   machine.screen,
                                machine.pickers,  machine.volumes,  &machine.clock};
        Hedelma window(platform);
        window.Form_Load();
        return 0;
    }
    Saver saver;
    if (mode == QLatin1String("reference")) {
        saver.save(dir + QStringLiteral("/a"), 0);
        saver.save(dir + QStringLiteral("/b"), 1);
        return 0;
    }
    if (mode != QLatin1String("storm"))
        return 2;
    for (long round = 0;; ++round) {
        saver.save(dir, int(round % 2));
        if (round == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
