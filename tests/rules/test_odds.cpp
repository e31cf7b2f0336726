// The exact odds of a strip file: the stop process, the plain game, the holds and the
// double-up, against figures worked out by hand and against solvers that know nothing of the
// folds and shortcuts of the real computation.

#include "presentation/odds_report.h"
#include "rules/odds.h"
#include "rules/pay_rule.h"
#include "rules/strip_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>

using namespace odds;

namespace {

using Lengths = std::array<int, 3>;

// A strip written as digits: "0777" is fruit 0 then three 7s.
std::vector<int> strip(const char* digits)
{
    std::vector<int> s;
    for (const char* c = digits; *c; ++c)
        s.push_back(*c - '0');
    return s;
}

Strips strips(const char* left, const char* middle, const char* right)
{
    return {strip(left), strip(middle), strip(right)};
}

// A machine small enough to be solved the slow way: three strips and their stop-draw bounds.
struct SmallMachine {
    Strips strips;
    std::array<int, 3> bounds{};
};

void smallMachineRow(const char* name, const char* left, const char* middle, const char* right,
                     std::array<int, 3> bounds)
{
    QTest::newRow(name) << SmallMachine{strips(left, middle, right), bounds};
}

// The shipped strip file.
Strips shipped()
{
    QFile f(QFINDTESTDATA("../../data/Rullat.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    auto parsed = parseStrips(QString::fromUtf8(f.readAll()));
    return std::holds_alternative<Strips>(parsed) ? std::get<Strips>(parsed) : Strips{};
}

// P(N = n) straight from the rule, one product per n: the phase ends at step m with chance
// (m + 1) / bound once it got there.
double lengthChance(int bound, int n)
{
    long double p = 1;
    for (int m = 1; m < n; ++m)
        p *= m + 1 >= bound ? 0.0L : (long double)(bound - m - 1) / bound;
    return double(p * std::min<long double>(1, (long double)(n + 1) / bound));
}

// A small machine solved the slow way: every combination of phase lengths enumerated into a
// full transition matrix per hold choice, knowing nothing of the folds of ReelModel.
struct BruteForce {
    Strips s;
    Lengths len;
    std::array<int, 3> bound;
    int n = 0;
    std::vector<int> factor;
    std::array<std::vector<std::vector<double>>, 8> T; // T[held][from][to]

    BruteForce(Strips strips_, std::array<int, 3> bounds) : s(std::move(strips_)), bound(bounds)
    {
        for (size_t k = 0; k < 3; ++k)
            len[k] = int(s[k].size());
        n = len[0] * len[1] * len[2];
        for (int i = 0; i < n; ++i) {
            const auto p = pos(i);
            auto at = [&](size_t k) { return s[k][size_t(((p[k] - 2) % len[k] + len[k]) % len[k])]; };
            factor.push_back(payFactor(at(0), at(1), at(2)));
        }
        for (HoldSet h : HoldChoices) {
            T[h].assign(size_t(n), std::vector<double>(size_t(n), 0));
            for (int i = 0; i < n; ++i)
                for (int a = 1; a < std::max(bound[0], 2); ++a)
                    for (int b = 1; b < std::max(bound[1], 2); ++b)
                        for (int c = 1; c < std::max(bound[2], 2); ++c) {
                            // A held stopper makes its phase one step long; its draws do not matter.
                            const bool h0 = h & 1, h1 = h & 2, h2 = h & 4;
                            double pr = (h0 ? (a == 1) : lengthChance(bound[0], a)) *
                                        (h1 ? (b == 1) : lengthChance(bound[1], b)) *
                                        (h2 ? (c == 1) : lengthChance(bound[2], c));
                            if (pr == 0)
                                continue;
                            auto p = pos(i);
                            if (!h0)
                                p[0] = (p[0] + a) % len[0];
                            if (!h1)
                                p[1] = (p[1] + a + b) % len[1];
                            if (!h2)
                                p[2] = (p[2] + a + b + c) % len[2];
                            T[h][size_t(i)][size_t(idx(p))] += pr;
                        }
        }
    }
    std::array<int, 3> pos(int i) const { return {i / (len[1] * len[2]), (i / len[2]) % len[1], i % len[2]}; }
    int idx(const std::array<int, 3>& p) const { return (p[0] * len[1] + p[1]) * len[2] + p[2]; }

    double expected(HoldSet h, int from) const
    {
        double e = 0;
        for (int j = 0; j < n; ++j)
            e += T[h][size_t(from)][size_t(j)] * factor[size_t(j)];
        return e;
    }

    struct Followed {
        double returnToPlayer = 0, returnBettingUp = 0, hitRate = 0, holdRolls = 0;
    };
    // The long run of a player who holds as told at every chance, from the stationary spread
    // over (position, holds open) of the whole chain.
    Followed follow(const std::vector<HoldSet>& hold) const
    {
        std::vector<double> pn, pa;
        settle(hold, pn, pa);
        Followed r;
        double stakes = 0;
        for (int i = 0; i < n; ++i) {
            const HoldSet h = hold[size_t(i)];
            double hits0 = 0, hitsH = 0;
            for (int j = 0; j < n; ++j) {
                hits0 += T[0][size_t(i)][size_t(j)] * (factor[size_t(j)] > 0);
                hitsH += T[h][size_t(i)][size_t(j)] * (factor[size_t(j)] > 0);
            }
            const double plain = pn[size_t(i)] + (h ? 0 : pa[size_t(i)]), held = h ? pa[size_t(i)] : 0;
            r.returnToPlayer += plain * expected(0, i) + held * expected(h, i);
            r.returnBettingUp += plain * expected(0, i) + held * HighestBet * expected(h, i);
            stakes += plain + held * HighestBet;
            r.hitRate += plain * hits0 + held * hitsH;
            r.holdRolls += held;
        }
        r.returnBettingUp /= stakes;
        return r;
    }

    // The stationary spread of the whole chain just before a roll: pn[i] at position i with
    // holds closed, pa[i] with holds open.
    void settle(const std::vector<HoldSet>& hold, std::vector<double>& pn, std::vector<double>& pa) const
    {
        pn.assign(static_cast<size_t>(n), 1.0 / n);
        pa.assign(static_cast<size_t>(n), 0);
        for (int it = 0; it < 100000; ++it) {
            std::vector<double> qn(static_cast<size_t>(n), 0), qa(static_cast<size_t>(n), 0);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    const double plain = pn[size_t(i)] + (hold[size_t(i)] ? 0 : pa[size_t(i)]);
                    const double t = plain * T[0][size_t(i)][size_t(j)];
                    (factor[size_t(j)] > 0 ? qn : qa)[size_t(j)] += t;
                    if (hold[size_t(i)])
                        qn[size_t(j)] += pa[size_t(i)] * T[hold[size_t(i)]][size_t(i)][size_t(j)];
                }
            double change = 0;
            for (int i = 0; i < n; ++i) {
                qn[size_t(i)] = 0.5 * (qn[size_t(i)] + pn[size_t(i)]);
                qa[size_t(i)] = 0.5 * (qa[size_t(i)] + pa[size_t(i)]);
                change += std::fabs(qn[size_t(i)] - pn[size_t(i)]) + std::fabs(qa[size_t(i)] - pa[size_t(i)]);
            }
            pn.swap(qn);
            pa.swap(qa);
            if (change < 1e-15)
                break;
        }
    }

    // The best return on the stakes when every roll's bet may be anything from 1 to
    // HighestBet, by trying every play: each hold choice at each losing position, and each bet
    // of 1 or HighestBet for every kind of roll (a plain roll from each position, a held roll
    // at each position that holds). A bet between them is never better: the return is a ratio
    // of sums that are linear in any one bet, so it moves one way as that bet grows. The
    // best return, and the share of rolls its play holds.
    std::pair<double, double> bestBetting() const
    {
        std::vector<int> losing;
        for (int i = 0; i < n; ++i)
            if (factor[size_t(i)] == 0)
                losing.push_back(i);
        double best = 0, bestHolds = 0;
        std::vector<size_t> choice(losing.size(), 0);
        while (true) {
            std::vector<HoldSet> hold(size_t(n), 0);
            for (size_t k = 0; k < losing.size(); ++k)
                hold[size_t(losing[k])] = HoldChoices[choice[k]];
            std::vector<double> pn, pa;
            settle(hold, pn, pa);
            // Each kind of roll: how often it comes and what it pays on average at a bet of 1.
            std::vector<std::pair<double, double>> kinds;
            double held = 0;
            for (int i = 0; i < n; ++i) {
                const HoldSet h = hold[size_t(i)];
                kinds.emplace_back(pn[size_t(i)] + (h ? 0 : pa[size_t(i)]), expected(0, i));
                if (h) {
                    kinds.emplace_back(pa[size_t(i)], expected(h, i));
                    held += pa[size_t(i)];
                }
            }
            for (quint64 bets = 0; bets < (quint64(1) << kinds.size()); ++bets) {
                double paid = 0, staked = 0;
                for (size_t k = 0; k < kinds.size(); ++k) {
                    const int bet = (bets >> k) & 1 ? HighestBet : 1;
                    paid += kinds[k].first * bet * kinds[k].second;
                    staked += kinds[k].first * bet;
                }
                if (paid / staked > best + 1e-12) {
                    best = paid / staked;
                    bestHolds = held;
                }
            }
            size_t k = 0;
            while (k < choice.size() && ++choice[k] == HoldChoices.size())
                choice[k++] = 0;
            if (k == choice.size())
                break;
        }
        return {best, bestHolds};
    }

    // The best long-run return, by value iteration over (position, holds open), with the
    // bounds on the gain that the iteration gives; the operator is damped so that no period
    // of the chain can stall it.
    std::pair<double, double> bestReturn() const
    {
        std::vector<double> vn(static_cast<size_t>(n), 0),
            va(static_cast<size_t>(n), 0); // holds closed, open
        double lo = 0, hi = 0;
        for (int it = 0; it < 200000; ++it) {
            std::vector<double> nn(static_cast<size_t>(n)), na(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                double plain = 0;
                for (int j = 0; j < n; ++j) {
                    const double t = T[0][size_t(i)][size_t(j)];
                    if (t)
                        plain +=
                            t * (factor[size_t(j)] + (factor[size_t(j)] > 0 ? vn[size_t(j)] : va[size_t(j)]));
                }
                double best = plain;
                for (HoldSet h : HoldChoices) {
                    if (h == 0)
                        continue;
                    double v = 0;
                    for (int j = 0; j < n; ++j)
                        v += T[h][size_t(i)][size_t(j)] * (factor[size_t(j)] + vn[size_t(j)]);
                    best = std::max(best, v);
                }
                nn[size_t(i)] = 0.5 * vn[size_t(i)] + 0.5 * plain;
                na[size_t(i)] = 0.5 * va[size_t(i)] + 0.5 * best;
            }
            lo = 1e300;
            hi = -1e300;
            for (int i = 0; i < n; ++i)
                for (double d : {nn[size_t(i)] - vn[size_t(i)], na[size_t(i)] - va[size_t(i)]}) {
                    lo = std::min(lo, 2 * d);
                    hi = std::max(hi, 2 * d);
                }
            const double base = nn[0];
            for (int i = 0; i < n; ++i) {
                vn[size_t(i)] = nn[size_t(i)] - base;
                va[size_t(i)] = na[size_t(i)] - base;
            }
            if (hi - lo < 1e-11)
                break;
        }
        return {lo, hi};
    }
};

} // namespace

Q_DECLARE_METATYPE(SmallMachine)

class TestOdds : public QObject {
    Q_OBJECT
    Figures m_shipped; // the figures of the shipped strips, worked out once

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(shipped()[0].size(), size_t(15));
        m_shipped = compute(shipped());
    }

    // --- the stop process ---

    void aPhaseEndsAtStepNWithChanceNPlusOneOverTheBound_data()
    {
        QTest::addColumn<int>("bound");
        for (int b : {1, 2, 3, 7, 600, 800, 1000})
            QTest::addRow("%d", b) << b;
    }
    void aPhaseEndsAtStepNWithChanceNPlusOneOverTheBound()
    {
        QFETCH(int, bound);
        const Distribution p = phaseLength(bound);
        QCOMPARE(p[0], Probability(0)); // every phase takes at least one step
        long double total = 0;
        for (size_t n = 1; n < p.size(); ++n) {
            const double direct = lengthChance(bound, int(n));
            QVERIFY2(std::fabs(double(p[n]) - direct) <= 1e-12 * direct,
                     qPrintable(QStringLiteral("step %1").arg(n)));
            total += p[n];
        }
        if (bound >= 3) {
            QCOMPARE(double(p[1]), 2.0 / bound);
            QCOMPARE(double(p[2]), (1.0 - 2.0 / bound) * 3.0 / bound);
        }
        QVERIFY(std::fabs(double(total) - 1.0) < 1e-15);
        QVERIFY(int(p.size()) <= std::max(bound, 2)); // at most bound - 1 steps
    }

    void heldReelsStayAndHeldStoppersTakeOneStep()
    {
        // Phases drawn to last 4, 5 and 6 steps.
        const std::array<int, 3> drawn = {4, 5, 6};
        QCOMPARE(reelSteps(0b000, drawn), (std::array<int, 3>{4, 9, 15}));
        QCOMPARE(reelSteps(0b001, drawn), (std::array<int, 3>{0, 6, 12}));
        QCOMPARE(reelSteps(0b010, drawn), (std::array<int, 3>{4, 0, 11}));
        QCOMPARE(reelSteps(0b100, drawn), (std::array<int, 3>{4, 9, 0}));
        QCOMPARE(reelSteps(0b011, drawn), (std::array<int, 3>{0, 0, 8}));
        QCOMPARE(reelSteps(0b101, drawn), (std::array<int, 3>{0, 6, 0}));
        QCOMPARE(reelSteps(0b110, drawn), (std::array<int, 3>{4, 0, 0}));
    }

    // Every hold choice: the folded convolution equals the enumeration of all phase lengths.
    void aRollsStopsAreTheConvolutionOfThePhaseLengths_data()
    {
        QTest::addColumn<unsigned>("held");
        for (HoldSet h : HoldChoices)
            QTest::addRow("%s", qPrintable(holdKey(h))) << h;
    }
    void aRollsStopsAreTheConvolutionOfThePhaseLengths()
    {
        QFETCH(unsigned, held);
        const Strips s = strips("012", "3456", "70123");
        const std::array<int, 3> bounds = {9, 7, 6};
        const ReelModel model(s, bounds);
        const BruteForce brute(s, bounds);
        for (int from = 0; from < model.positions(); ++from) {
            Distribution start(size_t(model.positions()), 0);
            start[size_t(from)] = 1;
            const Distribution after = model.roll(start, held);
            for (int to = 0; to < model.positions(); ++to)
                QVERIFY(std::fabs(double(after[size_t(to)]) - brute.T[held][size_t(from)][size_t(to)]) <
                        1e-15);
            QVERIFY(
                std::fabs(double(model.expectAfterRoll(Distribution(brute.factor.begin(), brute.factor.end()),
                                                       held)[size_t(from)]) -
                          brute.expected(held, from)) < 1e-13);
        }
    }

    void withTheGamesBoundsTheLeftReelStopsAtTheFirstPhasesLengthModuloItsStrip()
    {
        const Strips s = shipped();
        QCOMPARE(s[0].size(), size_t(15));
        const ReelModel model(s);
        Distribution start(size_t(model.positions()), 0);
        start[0] = 1;
        const Distribution after = model.roll(start, 0);
        const Distribution n1 = phaseLength(1000);
        for (int r = 0; r < 15; ++r) {
            long double direct = 0, folded = 0;
            for (size_t n = size_t(r); n < n1.size(); n += 15)
                direct += n1[n];
            for (int i = 0; i < model.positions(); ++i)
                if (model.reelPos(i)[0] == r)
                    folded += after[size_t(i)];
            QVERIFY(std::fabs(double(direct - folded)) < 1e-16);
        }
        long double total = 0;
        for (Probability p : after)
            total += p;
        QVERIFY(std::fabs(double(total) - 1.0) < 1e-16);
    }

    void anEvenSpreadStaysEven()
    {
        const ReelModel model(shipped());
        const Distribution even(size_t(model.positions()), Probability(1) / model.positions());
        for (HoldSet h : HoldChoices) {
            const Distribution after = model.roll(even, h);
            for (Probability p : after)
                QVERIFY(std::fabs(double(p * model.positions()) - 1.0) < 1e-14);
        }
    }

    void theGamesRollsMixButStepsOfOneLengthDoNot()
    {
        const Figures& game = m_shipped;
        QVERIFY(game.mixes);
        QVERIFY(game.oneRollDistance > 0 && game.oneRollDistance < 0.01);
        QVERIFY(game.windowsShowPosition);
        // With a bound of 2 every phase lasts exactly one step: each roll turns the reels the
        // same way and the positions never spread.
        const Figures stuck = compute(strips("012", "0123", "01234"), {2, 2, 2});
        QVERIFY(!stuck.mixes);
        QVERIFY(std::fabs(double(stuck.oneRollDistance) - (1.0 - 1.0 / 60)) < 1e-15);
        QVERIFY(!textReport(stuck, QStringLiteral("x")).contains(QStringLiteral("equally likely")));
        QVERIFY(textReport(stuck, QStringLiteral("x")).contains(QStringLiteral("WARNING")));
    }

    // --- the plain game ---

    void tinyStripsWorkedOutByHand_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("hitsNum");
        QTest::addColumn<qint64>("hitsDen");
        QTest::addColumn<qint64>("returnNum");
        QTest::addColumn<qint64>("returnDen");
        QTest::addColumn<int>("rowCount");
        // Every reel the same fruit: one row, always.
        QTest::newRow("all watermelons")
            << QString(15, u'0') + QString(12, u'0') + QString(10, u'0') << 1LL << 1LL << 20LL << 1LL << 1;
        QTest::newRow("all cherries") << QString(37, u'7') << 1LL << 1LL << 2LL << 1LL << 1;
        // A pair of lemons after a first fruit 6 pays nothing, and three lemons pay 5.
        QTest::newRow("all lemons") << QString(37, u'6') << 1LL << 1LL << 5LL << 1LL << 1;
        // One watermelon on each reel, cherries elsewhere: 0 0 0 once (20), 0 7 7 on 1 x 11 x 9
        // combinations (2), 7 7 7 on 14 x 11 x 9 (2): (20 + 198 + 2772) / 1800; 7 0 0 and every
        // row with a single 0 on the middle or right pay nothing.
        QTest::newRow("one watermelon each")
            << QStringLiteral("0") + QString(14, u'7') + QStringLiteral("0") + QString(11, u'7') +
                   QStringLiteral("0") + QString(9, u'7')
            << 743LL << 900LL << 299LL << 180LL << 3;
        // Fruit 5 with a pair of 7s has factor 0: orange, cherry, cherry never pays.
        QTest::newRow("orange then cherries")
            << QString(15, u'5') + QString(22, u'7') << 0LL << 1LL << 0LL << 1LL << 0;
    }
    void tinyStripsWorkedOutByHand()
    {
        QFETCH(QString, file);
        QFETCH(qint64, hitsNum);
        QFETCH(qint64, hitsDen);
        QFETCH(qint64, returnNum);
        QFETCH(qint64, returnDen);
        QFETCH(int, rowCount);
        QStringList numbers;
        for (QChar c : file)
            numbers << QString(c);
        const auto parsed = parseStrips(numbers.join(u','));
        QVERIFY(std::holds_alternative<Strips>(parsed));
        const Figures f = compute(std::get<Strips>(parsed));
        QCOMPARE(f.combinations, 1800);
        QCOMPARE(f.hitRate().num, hitsNum);
        QCOMPARE(f.hitRate().den, hitsDen);
        QCOMPARE(f.returnToPlayer().num, returnNum);
        QCOMPARE(f.returnToPlayer().den, returnDen);
        QCOMPARE(int(f.rows.size()), rowCount);
        std::int64_t combos = 0;
        for (const auto& [factor, n] : f.byFactor)
            combos += n;
        QCOMPARE(combos, std::int64_t(1800));
    }

    void oneWatermelonEachPaysItsRowsAsWorkedOut()
    {
        const Figures f = compute(strips("077777777777777", "077777777777", "0777777777"));
        QCOMPARE(f.rows.size(), size_t(3));
        QCOMPARE(f.rows[0].fruits, (std::array<int, 3>{0, 0, 0}));
        QCOMPARE(f.rows[0].factor, 20);
        QCOMPARE(f.rows[0].combinations, std::int64_t(1));
        QCOMPARE(f.rows[1].fruits, (std::array<int, 3>{0, 7, 7}));
        QCOMPARE(f.rows[1].factor, 2);
        QCOMPARE(f.rows[1].combinations, std::int64_t(99));
        QCOMPARE(f.rows[2].fruits, (std::array<int, 3>{7, 7, 7}));
        QCOMPARE(f.rows[2].combinations, std::int64_t(1386));
        QCOMPARE(f.byFactor.at(20), std::int64_t(1));
        QCOMPARE(f.byFactor.at(2), std::int64_t(1485));
        QCOMPARE(f.byFactor.at(0), std::int64_t(314));
    }

    void theShippedPlainReturnMatchesEveryStopCombination()
    {
        const Strips s = shipped();
        QCOMPARE(s[2].size(), size_t(10));
        std::int64_t sum = 0, hits = 0;
        for (int a : s[0])
            for (int b : s[1])
                for (int c : s[2]) {
                    sum += payFactor(a, b, c);
                    hits += payFactor(a, b, c) > 0;
                }
        const Figures f = compute(s);
        QCOMPARE(f.factorSum, sum);
        QCOMPARE(f.hits, hits);
        const Fraction rtp = f.returnToPlayer();
        QCOMPARE(rtp.num * 1800, sum * rtp.den);
        // The rows account for every paying combination and the whole return.
        std::int64_t fromRows = 0, rowHits = 0;
        for (const PayingRow& r : f.rows) {
            fromRows += r.combinations * r.factor;
            rowHits += r.combinations;
        }
        QCOMPARE(fromRows, sum);
        QCOMPARE(rowHits, hits);
    }

    // --- the holds ---

    // Left reel of one watermelon; middle and right alternate watermelon and cherry. Bounds of
    // 3: each phase lasts one step (2/3) or two (1/3), so a reel moves an odd number of steps
    // with chance 2/3 in one phase and 4/9 over two. Rows: 0 0 0 pays 20, 0 7 7 pays 2.
    void holdAdviceWorkedOutByHand()
    {
        const Figures f = compute(strips("0", "07", "07"), {3, 3, 3});
        QCOMPARE(f.combinations, 4);
        QCOMPARE(f.advice.size(), size_t(2));
        auto at = [&](std::array<int, 3> row) -> const HoldAdvice& {
            for (const HoldAdvice& a : f.advice)
                if (a.middleRow == row)
                    return a;
            return f.advice.front();
        };
        // Middle row 0 0 7.
        const HoldAdvice& a = at({0, 0, 7});
        QCOMPARE(a.middleRow, (std::array<int, 3>{0, 0, 7}));
        const double expectA[7] = {
            8.0,       // no hold: pays when the right moves an odd step more (2/3): 5/9 x 20 + 4/9 x 2
            28.0 / 3,  // left: phase 1 one step; 2/3 x (2/3 x 20 + 1/3 x 2)
            100.0 / 9, // middle: the right moves N1 + 1 + N3, even with 5/9, to 0 0 0
            8.0 / 9,   // right: the middle must land on 7 (4/9) for 0 7 7
            40.0 / 3,  // left and middle: the right moves 2 + N3, odd with 2/3
            2.0 / 3,   // left and right: the middle moves 1 + N2, even with 1/3, for 0 7 7
            0.0,       // middle and right: nothing can change
        };
        // Middle row 0 7 0.
        const HoldAdvice& b = at({0, 7, 0});
        QCOMPARE(b.middleRow, (std::array<int, 3>{0, 7, 0}));
        const double expectB[7] = {20.0 / 3, 16.0 / 3, 10.0 / 9, 80.0 / 9, 4.0 / 3, 20.0 / 3, 0.0};
        for (size_t c = 0; c < 7; ++c) {
            QVERIFY2(std::fabs(double(a.expected[c]) - expectA[c]) < 1e-15,
                     qPrintable(holdName(HoldChoices[c])));
            QVERIFY2(std::fabs(double(b.expected[c]) - expectB[c]) < 1e-15,
                     qPrintable(holdName(HoldChoices[c])));
        }
        QCOMPARE(a.greedy, HoldSet(0b011));
        QCOMPARE(b.greedy, HoldSet(0b100));
        // The plain game: (20 + 2) / 4 per roll.
        QCOMPARE(f.returnToPlayer().num, std::int64_t(11));
        QCOMPARE(f.returnToPlayer().den, std::int64_t(2));
    }

    void theBestPlayMatchesValueIterationOverTheWholeMachine_data()
    {
        QTest::addColumn<SmallMachine>("machine");
        smallMachineRow("worked by hand", "0", "07", "07", {3, 3, 3});
        smallMachineRow("three fruits", "013", "1337", "31107", {8, 7, 6});
        smallMachineRow("pairs pay", "52", "066", "6604", {11, 5, 9});
    }
    void theBestPlayMatchesValueIterationOverTheWholeMachine()
    {
        QFETCH(SmallMachine, machine);
        const Strips& s = machine.strips;
        const Figures f = compute(s, machine.bounds);
        const auto [lo, hi] = BruteForce(s, machine.bounds).bestReturn();
        QVERIFY2(hi - lo < 1e-10, qPrintable(QStringLiteral("%1 .. %2").arg(lo).arg(hi)));
        QVERIFY2(
            double(f.bestPlay.returnToPlayer) > lo - 1e-9 && double(f.bestPlay.returnToPlayer) < hi + 1e-9,
            qPrintable(
                QStringLiteral("%1 not in %2 .. %3").arg(double(f.bestPlay.returnToPlayer)).arg(lo).arg(hi)));
        // The play the figures advise, followed over the whole chain.
        std::vector<HoldSet> hold(size_t(f.combinations), 0);
        for (const HoldAdvice& a : f.advice)
            hold[size_t(a.position)] = a.best;
        const auto followed = BruteForce(s, machine.bounds).follow(hold);
        QVERIFY(std::fabs(followed.returnToPlayer - double(f.bestPlay.returnToPlayer)) < 1e-9);
        QVERIFY(std::fabs(followed.returnBettingUp - double(f.bestPlay.returnBettingUp)) < 1e-9);
        QVERIFY(std::fabs(followed.hitRate - double(f.bestPlay.hitRate)) < 1e-9);
        QVERIFY(std::fabs(followed.holdRolls - double(f.bestPlay.holdRolls)) < 1e-9);
        QVERIFY(f.bestPlay.returnToPlayer >= f.greedyPlay.returnToPlayer - 1e-12L);
        QVERIFY(f.greedyPlay.returnToPlayer >= f.returnToPlayer().value() - 1e-12L);
    }

    void theBestBettingMatchesATrialOfEveryPlay_data()
    {
        QTest::addColumn<SmallMachine>("machine");
        smallMachineRow("worked by hand", "0", "07", "07", {3, 3, 3});
        smallMachineRow("two of each", "03", "30", "03", {4, 3, 5});
        smallMachineRow("pairs pay", "5", "66", "646", {5, 4, 3}); // best without a hold
    }
    void theBestBettingMatchesATrialOfEveryPlay()
    {
        QFETCH(SmallMachine, machine);
        const Figures f = compute(machine.strips, machine.bounds);
        const auto [best, holds] = BruteForce(machine.strips, machine.bounds).bestBetting();
        QVERIFY2(
            std::fabs(double(f.bestBetting.returnOnStakes) - best) < 1e-9,
            qPrintable(QStringLiteral("%1, tried: %2").arg(double(f.bestBetting.returnOnStakes)).arg(best)));
        QVERIFY2(std::fabs(double(f.bestBetting.holdRolls) - holds) < 1e-9,
                 qPrintable(QStringLiteral("%1, tried: %2").arg(double(f.bestBetting.holdRolls)).arg(holds)));
        // Better than betting up on the holds of the flat play, and never worse than a flat bet.
        QVERIFY(f.bestBetting.returnOnStakes > f.bestPlay.returnBettingUp + 1e-6L);
        QVERIFY(f.bestBetting.returnOnStakes >= f.bestPlay.returnToPlayer - 1e-12L);
    }

    void theShippedStripsCanBeBeatenByBettingRollByRoll()
    {
        const Figures& f = m_shipped;
        // Holding where it pays to stake five, not where it pays at one: fewer holds, more back.
        QVERIFY(std::fabs(double(f.bestBetting.returnOnStakes) - 1.216962) < 5e-7);
        QVERIFY(std::fabs(double(f.bestBetting.holdRolls) - 0.1441) < 5e-5);
        QVERIFY(f.bestBetting.returnOnStakes > f.bestPlay.returnBettingUp + 0.1L);
        const QString text = textReport(f, StripFileName);
        QVERIFY(text.contains(QStringLiteral("Can this machine be beaten? Yes.")));
        QVERIFY(text.contains(QStringLiteral("121.6962% of its stakes")));
        QVERIFY(text.contains(QStringLiteral("holding on 14.41% of the rolls")));
        QVERIFY(text.contains(QStringLiteral("109.29% of its stakes"))); // the flat play's line stays
    }

    void theShippedStripsRewardTheBestUseOfTheHolds()
    {
        const Figures& f = m_shipped;
        QCOMPARE(int(f.advice.size()), int(f.byFactor.at(0)));
        QVERIFY(f.bestPlay.returnToPlayer > f.greedyPlay.returnToPlayer);
        QVERIFY(f.greedyPlay.returnToPlayer > f.returnToPlayer().value());
        QVERIFY(f.bestPlay.returnToPlayer < 1); // at one bet the machine still wins in the long run
        // Betting up on the held rolls pays back more than it stakes.
        QVERIFY(f.bestPlay.returnBettingUp > 1);
        QVERIFY(textReport(f, StripFileName).contains(QStringLiteral("wins in the long run")));
        QVERIFY(f.bestPlay.holdRolls > 0 && f.bestPlay.holdRolls < 0.5); // never two holds in a row
        for (const HoldAdvice& a : f.advice) {
            // The best play never holds for less than a plain roll gives there.
            const size_t best =
                size_t(std::find(HoldChoices.begin(), HoldChoices.end(), a.best) - HoldChoices.begin());
            QVERIFY(a.expected[best] >= a.expected[0] - 1e-12L);
            QCOMPARE(payFactor(a.middleRow[0], a.middleRow[1], a.middleRow[2]), 0);
        }
    }

    // --- the double-up ---

    void aDoubleReturnsTwelveThirteenthsOfItsStake()
    {
        const Figures& f = m_shipped;
        QCOMPARE(f.doubleWinningValues, 6);
        QCOMPARE(f.cardValues, 13);
        QCOMPARE(f.doubleReturn().num, std::int64_t(12));
        QCOMPARE(f.doubleReturn().den, std::int64_t(13));
    }

    // --- the reports ---

    void theTextReportShowsTheFigures()
    {
        const Figures f = compute(strips("077777777777777", "077777777777", "0777777777"));
        const QString text = textReport(f, QStringLiteral("Rullat.txt"));
        QVERIFY(text.startsWith(QStringLiteral("Odds of \"Rullat.txt\"")));
        QVERIFY(text.contains(QStringLiteral("Hit rate: 743/900 = 82.56%")));
        QVERIFY(text.contains(QStringLiteral("Return to player: 299/180 = 166.11% of the stake")));
        QVERIFY(
            text.contains(QRegularExpression(QStringLiteral("0 0 0  watermelon watermelon watermelon +1/1800 "
                                                            "+0\\.056% +20 +0\\.7%"))));
        QVERIFY(text.contains(QStringLiteral("12/13 = 92.31%")));
        QVERIFY(text.contains(QStringLiteral("1/13 = 7.69%")));
    }

    void theJsonReportCarriesTheSameFigures()
    {
        const Figures& f = m_shipped;
        QJsonParseError error;
        const QJsonDocument doc =
            QJsonDocument::fromJson(jsonReport(f, QStringLiteral("Rullat.txt")), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject root = doc.object();
        QCOMPARE(root[QStringLiteral("combinations")].toInt(), 1800);
        const QJsonObject plain = root[QStringLiteral("plain")].toObject();
        QCOMPARE(plain[QStringLiteral("returnToPlayer")][QStringLiteral("numerator")].toInteger(),
                 f.returnToPlayer().num);
        QCOMPARE(plain[QStringLiteral("rows")].toArray().size(), qsizetype(f.rows.size()));
        const QJsonObject holds = root[QStringLiteral("holds")].toObject();
        QCOMPARE(holds[QStringLiteral("best")][QStringLiteral("returnToPlayer")].toDouble(),
                 double(f.bestPlay.returnToPlayer));
        const QJsonArray positions = holds[QStringLiteral("losingPositions")].toArray();
        QCOMPARE(positions.size(), qsizetype(f.advice.size()));
        const QJsonObject first = positions.first().toObject();
        QCOMPARE(first[QStringLiteral("expected")].toObject().size(), qsizetype(7));
        QCOMPARE(first[QStringLiteral("best")].toString(), holdKey(f.advice.front().best));
        QCOMPARE(root[QStringLiteral("doubleUp")][QStringLiteral("returnPerDouble")][QStringLiteral("value")]
                     .toDouble(),
                 12.0 / 13.0);
    }
};

QTEST_GUILESS_MAIN(TestOdds)
#include "test_odds.moc"
