// Draws the main window, each side window and a frame in the middle of a spin into PNG files,
// on the tests' machine (fakes, scripted random numbers, a manual clock), so two builds of the
// game can be compared pixel for pixel (tools/compare_screens.sh). Run it under a real X
// display (Xvfb) with the xcb platform; it writes into the folder given as its argument.

#include "appearance/iho.h"
#include "core/app_settings.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

QString g_out;

void save(QWidget* w, const char* name)
{
    w->grab().save(QDir(g_out).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Opens a window with `open` and grabs the first window other than the main one that shows:
// the active modal one, or the last top-level window made.
void grabOpened(Hedelma& main, const char* name, const std::function<void()>& open)
{
    bool done = false;
    ModalAnswer answer([&](QWidget* modal) {
        QApplication::processEvents();
        save(modal, name);
        done = true;
        // Some side windows close only through their own buttons: end the dialog itself.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
    });
    const auto before = QApplication::topLevelWidgets();
    open();
    if (done)
        return;
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible() && !before.contains(w)) {
            save(w, name);
            w->close();
            return;
        }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    if (argc < 2)
        return 2;
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);

    MachineFixture m;
    m.random.fallback = 0.37;
    // The settings window and the skin creator show the current folder: one of a fixed name,
    // beside the output folder, so both builds show the same.
    const QString data = QDir(g_out).absoluteFilePath(QStringLiteral("../data"));
    QDir().mkpath(data);
    QDir::setCurrent(data);
    QFile::copy(QDir(m.dataDir()).filePath(QStringLiteral("Rullat.txt")),
                QDir(data).filePath(QStringLiteral("Rullat.txt")));
    if (!m.load())
        return 1;
    Hedelma& w = *m.window;
    w.show();
    QApplication::processEvents();
    save(&w, "main");

    // A spin stopped part way through its first phase.
    w.Pyöritä_Click();
    for (int i = 0; i < 7 && w.Vaihe1->enabled(); ++i)
        w.Vaihe1_Timer();
    QApplication::processEvents();
    save(&w, "mid_spin");
    finishSpin(w);
    QApplication::processEvents();
    save(&w, "after_spin");

    // Winnings to gamble: the double-up card opens on them.
    w.Voitettu->setValue(4);
    grabOpened(w, "double_up", [&] { w.showDoubleUp(); });
    grabOpened(w, "top10", [&] { w.showTop10(); });
    grabOpened(w, "paytable", [&] { w.showPaytable(); });
    grabOpened(w, "about", [&] { w.showAbout(); });
    grabOpened(w, "keys", [&] { w.showKeys(); });
    grabOpened(w, "settings", [&] { w.showSettings(); });
    {
        Iho creator(w, nullptr);
        creator.show();
        QApplication::processEvents();
        save(&creator, "skin_creator");
    }
    QApplication::processEvents();
    save(&w, "main_end");
    return 0;
}
