// The odds model against the real machine: the pay line it reads at every position, and the
// way a real spin, with its timers, dispatcher and holds, moves the reels.

#include "core/evaluation.h"
#include "presentation/odds_report.h"
#include "rules/odds.h"
#include "rules/spin_rule.h"
#include "support/fixtures.h"

#include <QFile>
#include <QtTest>

using namespace odds;

namespace {

QString shippedText()
{
    QFile f(QFINDTESTDATA("../../data/Rullat.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Puts reel k at ReelPos p the way start-up does: five steps that fill every cell.
void standAt(Hedelma& w, int k, int p)
{
    const int len = int(w.strip(k).size());
    w.setReelPosition(k, ((p - 5) % len + len) % len);
    for (int n = 0; n < 5; ++n)
        w.stepReel(k);
}

} // namespace

class TestOddsMachine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { resetAppSettings(); }

    void theModelReadsThePayLineTheMachineReadsAtEveryPosition()
    {
        MachineFixture m(shippedText());
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const ReelModel model({w.strip(0), w.strip(1), w.strip(2)});
        QCOMPARE(model.positions(), 1800);
        int paying = 0;
        for (int i = 0; i < model.positions(); ++i) {
            const auto p = model.reelPos(i);
            for (int k = 0; k < 3; ++k)
                standAt(w, k, p[size_t(k)]);
            QCOMPARE(w.reelPosition(0), p[0]);
            const auto row = model.middleRow(i);
            for (int k = 0; k < 3; ++k)
                QVERIFY(w.cell(k, 2)->picture() == w.pictures().Kuvio(row[size_t(k)]));
            QCOMPARE(evaluateMiddleRow(w), model.factor(i));
            paying += model.factor(i) > 0;
        }
        QCOMPARE(std::int64_t(paying), compute({w.strip(0), w.strip(1), w.strip(2)}).hits);
    }

    void aRealSpinMovesTheReelsAsTheModelSays_data()
    {
        QTest::addColumn<unsigned>("held");
        for (HoldSet h : HoldChoices)
            QTest::addRow("%s", qPrintable(holdKey(h))) << h;
    }
    void aRealSpinMovesTheReelsAsTheModelSays()
    {
        QFETCH(unsigned, held);
        MachineFixture m(shippedText());
        QVERIFY(m.load());
        Hedelma& w = *m.window;
        const ReelModel model({w.strip(0), w.strip(1), w.strip(2)});
        for (ImageBox* p : w.Pitoa)
            p->setEnabled(true);
        for (int k = 0; k < 3; ++k)
            if ((held >> k) & 1u)
                w.Pitoa_MouseDown(k, 1, 0, 0, 0);
        const std::array<int, 3> start = {w.reelPosition(0), w.reelPosition(1), w.reelPosition(2)};
        // The draws would end the phases after 7, 11 and 13 steps; a held stopper's phase
        // takes one step and one draw.
        const std::array<int, 3> drawn = {7, 11, 13};
        for (int p = 0; p < 3; ++p)
            for (int s = 0; s < phaseSteps(p, held, drawn[size_t(p)]); ++s)
                m.random.script.push_back(stopAt(drawn[size_t(p)], SpinPhases[size_t(p)].bound));
        w.Pyöritä_Click();
        for (int t = 0; t < 1000 && w.spinning(); ++t)
            m.clock.advance(16); // the phase timers and the dispatcher, as they run
        QVERIFY(!w.spinning());
        QVERIFY(m.random.script.empty());
        const auto steps = reelSteps(held, drawn);
        std::array<int, 3> end{};
        for (size_t k = 0; k < 3; ++k) {
            end[k] = (start[k] + steps[k]) % model.length(int(k));
            QCOMPARE(w.reelPosition(int(k)), end[k]);
        }
        // The model gives that stop a chance, and prices it as the machine paid it.
        Distribution from(size_t(model.positions()), 0);
        from[size_t(model.index(start))] = 1;
        QVERIFY(model.roll(from, held)[size_t(model.index(end))] > 0);
        QCOMPARE(evaluateMiddleRow(w), model.factor(model.index(end)));
    }
};

QTEST_MAIN(TestOddsMachine)
#include "test_odds_machine.moc"
