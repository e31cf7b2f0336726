// The computed odds against the real machine: a million spins through the real Roll, phase
// timers, dispatcher, holds and payout, on a hand-moved clock, first by a player who never
// holds, then by one who takes the best hold at every chance; each lands within its confidence
// interval of the computed figure, or the benchmark says so and fails. Also times the
// computation itself. Not a test; run from a build configured with -DLUCKWELL_BENCH=ON:
//
//     QT_QPA_PLATFORM=offscreen bench_odds [SPINS] [--clock] [--strips FILE]
//         [--play never|best|betting|bestbetting]
//
// --play runs one of the four players alone; the last holds and bets roll by roll as the best
// play with a changing bet does.
// --clock draws with the game's own generator, re-seeded from the clock before every draw, as
// the spin does at every step (slower); by default a fixed-seed stream makes runs repeatable.

#include "platform/qt_services.h"
#include "rules/odds.h"
#include "support/fixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Draws for the machine. Its fixture hands out scripted numbers; the script is kept topped up
// from a fixed-seed stream, or, with --clock, from the game's own generator re-seeded from the
// clock before every draw as the spin does at every step.
class Draws {
public:
    explicit Draws(bool clock) : m_clock(clock) {}
    void topUp(ScriptedRandom& random)
    {
        // A spin takes at most 999 + 799 + 599 steps, one draw each.
        while (random.script.size() < 2400) {
            if (m_clock)
                m_clockRandom.randomize();
            random.script.push_back(m_clock ? m_clockRandom.rnd() : double(m_engine() >> 11) * 0x1.0p-53);
        }
    }

private:
    bool m_clock;
    std::mt19937_64 m_engine{20261220};
    ClockRandom m_clockRandom;
};

// Mean and its standard error by batch means: holds make rolls depend on the roll before,
// so single rolls are not independent, but batches of many rolls nearly are.
class Tally {
public:
    void add(double x)
    {
        m_batch += x;
        if (++m_inBatch == BatchSize) {
            m_batches.push_back(m_batch / BatchSize);
            m_batch = 0;
            m_inBatch = 0;
        }
    }
    double mean() const
    {
        double s = 0;
        for (double b : m_batches)
            s += b;
        return m_batches.empty() ? 0 : s / double(m_batches.size());
    }
    double standardError() const
    {
        const double m = mean();
        double s = 0;
        for (double b : m_batches)
            s += (b - m) * (b - m);
        const double n = double(m_batches.size());
        return n > 1 ? std::sqrt(s / (n - 1) / n) : 0;
    }

private:
    static constexpr int BatchSize = 1000;
    std::vector<double> m_batches;
    double m_batch = 0;
    int m_inBatch = 0;
};

// Within three standard errors: a fair result falls outside about once in 370 checks.
// The figures for the closing line that scripts read.
QStringList summary;

bool report(const char* what, const Tally& t, double exact, const char* key)
{
    const double se = t.standardError();
    const double z = se > 0 ? (t.mean() - exact) / se : 0;
    summary << QStringLiteral("%1=%2 %1_computed=%3 %1_z=%4")
                   .arg(QString::fromLatin1(key))
                   .arg(t.mean(), 0, 'f', 5)
                   .arg(exact, 0, 'f', 5)
                   .arg(z, 0, 'f', 2);
    const bool inside = std::fabs(z) <= 3;
    std::printf("  %-16s %.5f +- %.5f (3 standard errors), computed %.5f, z = %+.2f  %s\n", what, t.mean(),
                3 * se, exact, z, inside ? "inside" : "OUTSIDE");
    return inside;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    long spins = 1000000;
    bool clockDraws = false;
    int only = -1; // all three players
    QString stripPath = QStringLiteral(LUCKWELL_SOURCE_DIR "/data/Rullat.txt");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--clock"))
            clockDraws = true;
        else if (args[i] == QStringLiteral("--strips") && i + 1 < args.size())
            stripPath = args[++i];
        else if (args[i] == QStringLiteral("--play") && i + 1 < args.size())
            only = int(QStringList{"never", "best", "betting", "bestbetting"}.indexOf(args[++i]));
        else
            spins = args[i].toLong();
    }

    // A machine on fakes in a folder of its own, holding the strip file.
    QFile file(stripPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(stripPath));
        return 1;
    }
    MachineFixture m(QString::fromUtf8(file.readAll()));
    if (!m.load()) {
        std::fprintf(stderr, "the strip file cannot be used\n");
        return 1;
    }
    Hedelma& w = *m.window;
    ManualTicks& clock = m.clock;
    Draws draws(clockDraws);
    const Strips strips = {w.strip(0), w.strip(1), w.strip(2)};

    QElapsedTimer timer;
    timer.start();
    const int rounds = 5;
    odds::Figures figures;
    for (int i = 0; i < rounds; ++i)
        figures = odds::compute(strips);
    const double computeMs = double(timer.nsecsElapsed()) / rounds / 1e6;
    std::printf("odds::compute of the strips: %.1f ms\n", computeMs);

    const odds::ReelModel model(strips);
    std::vector<odds::HoldSet> bestHold(size_t(model.positions()), 0);
    for (const odds::HoldAdvice& a : figures.advice)
        bestHold[size_t(a.position)] = a.best;

    bool allInside = true;
    // Never holding; the best use of the holds; the same, betting the highest bet on the
    // rolls that hold and 1 on the others, through the Bet button.
    const odds::BettingPlay& betting = figures.bestBetting;
    for (int run = 0; run < 4; ++run) {
        if (only >= 0 && run != only)
            continue;
        const bool holding = run > 0, bettingUp = run == 2, bestBetting = run == 3;
        Tally paid, hits, held, staked;
        timer.restart();
        for (long n = 0; n < spins; ++n) {
            w.Rahat->setValue(100);
            w.Voitettu->setValue(0);
            odds::HoldSet hold = 0;
            const size_t at = size_t(model.index({w.reelPosition(0), w.reelPosition(1), w.reelPosition(2)}));
            if (holding && w.locksAvailable()) {
                hold = bestBetting ? betting.hold[at] : bestHold[at];
                for (int k = 0; k < 3; ++k)
                    if ((hold >> k) & 1u)
                        w.Pitoa_MouseDown(k, 1, 0, 0, 0);
            }
            if (bettingUp || bestBetting) {
                const int want = bestBetting ? (hold ? betting.heldBet[at] : betting.plainBet[at])
                                 : hold      ? odds::HighestBet
                                             : 1;
                for (int presses = 0; w.Panos->value() != want && presses < 10; ++presses)
                    w.Nosta_Click();
            }
            const double bet = double(w.Panos->value());
            draws.topUp(m.random);
            w.Pyöritä_Click();
            while (w.spinning())
                clock.advance(16);
            // A player looks at the result for longer than the blink's first tick, which
            // closes the holds after a win.
            clock.advance(100);
            const double won = double(w.Voitettu->value());
            paid.add(won);
            staked.add(bet);
            hits.add(won > 0 ? 1 : 0);
            held.add(hold ? 1 : 0);
        }
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        static const char* const Names[4] = {"Never holding", "Best use of the holds",
                                             "Best use of the holds, betting up on them",
                                             "Best play with the bet chosen roll by roll"};
        std::printf("%s, %ld spins through the machine (%s draws), %.0f s:\n", Names[run], spins,
                    clockDraws ? "clock" : "stream", seconds);
        if (bestBetting) {
            std::printf("  return           %.5f, computed %.5f\n", paid.mean() / staked.mean(),
                        double(betting.returnOnStakes));
            const double stake = 1 + (odds::HighestBet - 1) * double(betting.highBetRolls);
            allInside =
                report("paid a roll", paid, double(betting.returnOnStakes) * stake, "bestbetting_paid") &&
                allInside;
            allInside = report("staked a roll", staked, stake, "bestbetting_staked") && allInside;
            allInside =
                report("held rolls", held, double(betting.holdRolls), "bestbetting_held") && allInside;
            allInside = report("hit rate", hits, double(betting.hitRate), "bestbetting_hits") && allInside;
            continue;
        }
        if (bettingUp) {
            // Both the payouts and the stakes a roll have means of their own; their ratio is
            // the return.
            const double stake = 1 + (odds::HighestBet - 1) * double(figures.bestPlay.holdRolls);
            std::printf("  return           %.5f, computed %.5f\n", paid.mean() / staked.mean(),
                        double(figures.bestPlay.returnBettingUp));
            allInside = report("paid a roll", paid, double(figures.bestPlay.returnBettingUp) * stake,
                               "betting_paid") &&
                        allInside;
            allInside = report("staked a roll", staked, stake, "betting_staked") && allInside;
            continue;
        }
        const odds::HoldPlay& play = figures.bestPlay;
        allInside = report("return", paid,
                           holding ? double(play.returnToPlayer) : double(figures.returnToPlayer().value()),
                           holding ? "best_return" : "plain_return") &&
                    allInside;
        allInside =
            report("hit rate", hits, holding ? double(play.hitRate) : double(figures.hitRate().value()),
                   holding ? "best_hits" : "plain_hits") &&
            allInside;
        if (holding)
            allInside = report("held rolls", held, double(play.holdRolls), "best_held") && allInside;
    }
    std::printf("odds spins=%ld draws=%s compute_ms=%.1f %s inside=%d\n", spins,
                clockDraws ? "clock" : "stream", computeMs, qPrintable(summary.join(u' ')),
                allInside ? 1 : 0);
    return allInside ? 0 : 1;
}
