// Soak: 10,000 spins and then 1,000 openings of the Top 10 in one process, on the test
// fakes and clock (QT_QPA_PLATFORM=offscreen). Memory that grows with either shows here: the
// resident size is taken every 1,000 spins and every 100 openings, and printed on one line.

#include "bench/machine.h"
#include "side/top10.h"
#include "support/fixtures.h"

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

static long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    long kb = 0;
    while (std::getline(status, line))
        if (std::sscanf(line.c_str(), "VmRSS: %ld", &kb) == 1)
            break;
    return kb;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MachineFixture m;
    Hedelma* shown = loadShownMachine(m);
    if (!shown)
        return 1;
    Hedelma& w = *shown;
    m.random.fallback = 0.5;

    std::string spins, openings;
    for (int i = 1; i <= 10000; ++i) {
        w.Pyöritä_Click();
        while (w.spinning())
            m.clock.next();
        m.sound.played.clear(); // the fake's record of the cues, not the game's memory
        if (w.Rahat->value() < 5)
            w.Rahat->setValue(1000);
        if (i % 1000 == 0)
            spins += (spins.empty() ? "" : ",") + std::to_string(residentKb());
    }
    QApplication::processEvents();
    for (int i = 1; i <= 1000; ++i) {
        auto* list = new Top10(w);
        list->show();
        (void)list->grab(); // painted as the screen paints it, exposed or not
        list->Poistu_Click();
        delete list;
        QApplication::processEvents();
        if (i % 100 == 0)
            openings += (openings.empty() ? "" : ",") + std::to_string(residentKb());
    }
    std::printf("soak spins_rss_kb=%s top10_rss_kb=%s\n", spins.c_str(), openings.c_str());
    return 0;
}
