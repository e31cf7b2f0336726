#include "rules/odds.h"

#include "rules/double_up.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace odds {

namespace {

// The long run with holds is solved by iteration; these are where it counts as settled.
constexpr Probability SpreadSettled = 1e-17L; // total change of the spread of positions
constexpr Probability ValueSettled = 1e-14L;  // largest change of a relative value
constexpr Probability Better = 1e-12L;        // a choice must gain this much to replace another
constexpr int MaxIterations = 5000;

bool holds(HoldSet held, int k)
{
    return (held >> k) & 1u;
}

} // namespace

Distribution phaseLength(int bound)
{
    bound = std::max(bound, 1);
    Distribution p(static_cast<size_t>(std::max(bound, 2)), 0);
    Probability reached = 1; // P(N >= n)
    for (int n = 1; n < int(p.size()) && reached > 0; ++n) {
        // The phase ends at step n when the draw T of that step is at most n.
        const Probability ends = std::min<Probability>(1, Probability(n + 1) / bound);
        p[static_cast<size_t>(n)] = reached * ends;
        reached = ends >= 1 ? 0 : reached * (Probability(bound - n - 1) / bound);
    }
    return p;
}

QString holdName(HoldSet held)
{
    static const char* const Names[3] = {"left", "middle", "right"};
    QStringList reels;
    for (int k = 0; k < 3; ++k)
        if (holds(held, k))
            reels << QString::fromLatin1(Names[k]);
    if (reels.isEmpty())
        return QStringLiteral("no hold");
    return QStringLiteral("hold ") + reels.join(QStringLiteral(" and "));
}

std::array<int, 3> defaultBounds()
{
    return {SpinPhases[0].bound, SpinPhases[1].bound, SpinPhases[2].bound};
}

bool phaseMovesReel(int phase, int reel, HoldSet held)
{
    return reel >= SpinPhases[static_cast<size_t>(phase)].firstReel && !holds(held, reel);
}

int phaseSteps(int phase, HoldSet held, int drawn)
{
    return holds(held, SpinPhases[static_cast<size_t>(phase)].firstReel) ? 1 : drawn;
}

std::array<int, 3> reelSteps(HoldSet held, const std::array<int, 3>& drawn)
{
    std::array<int, 3> steps{};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k)
            if (phaseMovesReel(p, k, held))
                steps[static_cast<size_t>(k)] += phaseSteps(p, held, drawn[static_cast<size_t>(p)]);
    return steps;
}

// --- the reels ---

ReelModel::ReelModel(Strips strips, std::array<int, 3> bounds) : m_strips(std::move(strips)), m_bound(bounds)
{
    for (size_t k = 0; k < 3; ++k) {
        if (m_strips[k].empty())
            m_strips[k].push_back(0); // the parser never gives an empty strip
        m_length[k] = int(m_strips[k].size());
        m_phaseLength[k] = phaseLength(m_bound[k]);
    }
    m_factor.resize(static_cast<size_t>(positions()));
    for (int i = 0; i < positions(); ++i) {
        const auto row = middleRow(i);
        m_factor[static_cast<size_t>(i)] = payFactor(row[0], row[1], row[2]);
    }
    for (HoldSet held = 0; held < 8; ++held)
        m_moves[held] = phaseMoves(held);
}

int ReelModel::index(const std::array<int, 3>& p) const
{
    return (p[0] * m_length[1] + p[1]) * m_length[2] + p[2];
}

std::array<int, 3> ReelModel::reelPos(int i) const
{
    const int p2 = i % m_length[2];
    i /= m_length[2];
    return {i / m_length[1], i % m_length[1], p2};
}

int ReelModel::paylineIndex(int reelPos, int length)
{
    // Cell j shows the entry j places before ReelPos; the pay line is cell 2.
    return ((reelPos - 2) % length + length) % length;
}

std::array<int, 3> ReelModel::middleRow(int i) const
{
    const auto p = reelPos(i);
    std::array<int, 3> row{};
    for (size_t k = 0; k < 3; ++k)
        row[k] = m_strips[k][static_cast<size_t>(paylineIndex(p[k], m_length[k]))];
    return row;
}

std::vector<ReelModel::PhaseMove> ReelModel::phaseMoves(HoldSet held) const
{
    std::vector<PhaseMove> out;
    for (size_t p = 0; p < 3; ++p) {
        const int stopper = SpinPhases[p].firstReel;
        std::array<bool, 3> moves{};
        int modulus = 1;
        for (int k = 0; k < 3; ++k)
            if (phaseMovesReel(int(p), k, held)) {
                moves[static_cast<size_t>(k)] = true;
                modulus = std::lcm(modulus, m_length[static_cast<size_t>(k)]);
            }
        if (std::none_of(moves.begin(), moves.end(), [](bool b) { return b; }))
            continue; // a phase of held reels only moves nothing
        Distribution folded(static_cast<size_t>(modulus), 0);
        if (phaseSteps(int(p), held, 0) == 1) {
            folded[static_cast<size_t>(1 % modulus)] = 1; // a held stopper: one step
        } else {
            const Distribution& length = m_phaseLength[static_cast<size_t>(stopper)];
            for (size_t n = 1; n < length.size(); ++n)
                folded[n % static_cast<size_t>(modulus)] += length[n];
        }
        PhaseMove move;
        std::vector<int> steps;
        for (int r = 0; r < modulus; ++r)
            if (folded[static_cast<size_t>(r)] > 0) {
                steps.push_back(r);
                move.chance.push_back(folded[static_cast<size_t>(r)]);
            }
        move.target.reserve(static_cast<size_t>(positions()) * steps.size());
        for (int i = 0; i < positions(); ++i) {
            const auto from = reelPos(i);
            for (int r : steps) {
                auto to = from;
                for (size_t k = 0; k < 3; ++k)
                    if (moves[k])
                        to[k] = (to[k] + r) % m_length[k];
                move.target.push_back(index(to));
            }
        }
        out.push_back(std::move(move));
    }
    return out;
}

Distribution ReelModel::roll(const Distribution& mass, HoldSet held) const
{
    Distribution current = mass;
    for (const PhaseMove& move : m_moves[held & 7u]) {
        const size_t steps = move.chance.size();
        Distribution next(current.size(), 0);
        for (size_t i = 0; i < current.size(); ++i) {
            const Probability m = current[i];
            if (m == 0)
                continue;
            const int* to = &move.target[i * steps];
            for (size_t j = 0; j < steps; ++j)
                next[static_cast<size_t>(to[j])] += m * move.chance[j];
        }
        current = std::move(next);
    }
    return current;
}

Distribution ReelModel::expectAfterRoll(const Distribution& values, HoldSet held) const
{
    Distribution current = values;
    const auto& moves = m_moves[held & 7u];
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        const size_t steps = it->chance.size();
        Distribution next(current.size(), 0);
        for (size_t i = 0; i < current.size(); ++i) {
            const int* to = &it->target[i * steps];
            Probability e = 0;
            for (size_t j = 0; j < steps; ++j)
                e += it->chance[j] * current[static_cast<size_t>(to[j])];
            next[i] = e;
        }
        current = std::move(next);
    }
    return current;
}

Fraction fraction(std::int64_t num, std::int64_t den)
{
    if (den == 0)
        return {0, 1};
    const std::int64_t g = std::gcd(num, den);
    return g ? Fraction{num / g, den / g} : Fraction{0, 1};
}

// --- the figures ---

namespace {

// Whether plain rolls, run long enough, spread the positions evenly: a walk on the
// positions by the steps of one roll does so exactly when the differences of its steps
// reach every position.
bool walkMixes(const ReelModel& model, const Distribution& oneRoll)
{
    const int n = model.positions();
    std::vector<std::array<int, 3>> steps;
    for (int i = 0; i < n; ++i)
        if (oneRoll[static_cast<size_t>(i)] > 0)
            steps.push_back(model.reelPos(i));
    if (steps.empty())
        return false;
    std::vector<int> generators;
    for (const auto& s : steps) {
        std::array<int, 3> d{};
        for (size_t k = 0; k < 3; ++k)
            d[k] =
                ((s[k] - steps[0][k]) % model.length(int(k)) + model.length(int(k))) % model.length(int(k));
        generators.push_back(model.index(d));
    }
    auto add = [&](int a, int b) {
        const auto x = model.reelPos(a), y = model.reelPos(b);
        std::array<int, 3> z{};
        for (size_t k = 0; k < 3; ++k)
            z[k] = (x[k] + y[k]) % model.length(int(k));
        return model.index(z);
    };
    // Grow the subgroup the differences generate: a generator outside it adds its cosets.
    std::vector<bool> inGroup(static_cast<size_t>(n), false);
    std::vector<int> group = {0};
    inGroup[0] = true;
    for (int g : generators) {
        if (inGroup[static_cast<size_t>(g)])
            continue;
        const std::vector<int> base = group;
        for (int shift = g; !inGroup[static_cast<size_t>(shift)]; shift = add(shift, g))
            for (int h : base) {
                const int j = add(h, shift);
                inGroup[static_cast<size_t>(j)] = true;
                group.push_back(j);
            }
    }
    return int(group.size()) == n;
}

bool windowsTellPositions(const Strips& strips)
{
    for (const auto& s : strips) {
        const int len = int(s.size());
        std::set<std::array<int, 5>> seen;
        for (int p = 0; p < len; ++p) {
            std::array<int, 5> cells{};
            for (int j = 0; j < 5; ++j)
                cells[static_cast<size_t>(j)] = s[static_cast<size_t>(((p - j) % len + len) % len)];
            if (!seen.insert(cells).second)
                return false;
        }
    }
    return true;
}

// The long run of a player who, after every plain losing roll, takes the choice the policy
// names for that position. Watched just after each plain roll, the positions form a chain:
// an optional hold roll, then a plain roll. Each cycle is one or two rolls.
class LongRun {
public:
    explicit LongRun(const ReelModel& model) : m_model(model), m_n(model.positions())
    {
        m_factor.resize(static_cast<size_t>(m_n));
        m_wins.resize(static_cast<size_t>(m_n));
        for (int i = 0; i < m_n; ++i) {
            m_factor[static_cast<size_t>(i)] = model.factor(i);
            m_wins[static_cast<size_t>(i)] = model.factor(i) > 0 ? 1 : 0;
        }
        for (size_t c = 0; c < HoldChoices.size(); ++c) {
            m_expected[c] = model.expectAfterRoll(m_factor, HoldChoices[c]);
            m_hitChance[c] = model.expectAfterRoll(m_wins, HoldChoices[c]);
        }
    }

    bool losing(int i) const { return m_factor[static_cast<size_t>(i)] == 0; }
    Probability expected(size_t choice, int i) const { return m_expected[choice][static_cast<size_t>(i)]; }

    static size_t choiceOf(HoldSet held)
    {
        return size_t(std::find(HoldChoices.begin(), HoldChoices.end(), held) - HoldChoices.begin());
    }

    // The spread of positions just after a plain roll, in the long run.
    Distribution settledSpread(const std::vector<HoldSet>& policy, int& iterations) const
    {
        Distribution spread(static_cast<size_t>(m_n), Probability(1) / m_n);
        for (iterations = 1; iterations <= MaxIterations; ++iterations) {
            Distribution next = m_model.roll(afterHolds(spread, policy), 0);
            Probability change = 0;
            for (size_t i = 0; i < next.size(); ++i)
                change += std::fabs(next[i] - spread[i]);
            spread = std::move(next);
            if (change < SpreadSettled)
                break;
        }
        return spread;
    }

    HoldPlay play(const std::vector<HoldSet>& policy, Distribution* spreadOut = nullptr) const
    {
        HoldPlay play;
        const Distribution spread = settledSpread(policy, play.iterations);
        Probability paid = 0, paidOnHolds = 0, hits = 0, holdCycles = 0;
        for (int i = 0; i < m_n; ++i) {
            const auto ui = static_cast<size_t>(i);
            paid += spread[ui] * m_factor[ui];
            hits += spread[ui] * m_wins[ui];
            if (policy[ui] != 0) {
                const size_t c = choiceOf(policy[ui]);
                holdCycles += spread[ui];
                paidOnHolds += spread[ui] * m_expected[c][ui];
                hits += spread[ui] * m_hitChance[c][ui];
            }
        }
        const Probability rolls = 1 + holdCycles; // per cycle
        play.returnToPlayer = (paid + paidOnHolds) / rolls;
        play.returnBettingUp = (paid + HighestBet * paidOnHolds) / (1 + HighestBet * holdCycles);
        play.hitRate = hits / rolls;
        play.holdRolls = holdCycles / rolls;
        if (spreadOut)
            *spreadOut = spread;
        return play;
    }

    // One round of policy improvement: for every losing position, the choice worth most in
    // the long run when the policy is followed afterwards. Returns whether anything changed.
    bool improve(std::vector<HoldSet>& policy, HoldPlay& current)
    {
        Distribution spread;
        current = play(policy, &spread);
        const Probability g = current.returnToPlayer;
        // Relative values w of the positions just after a plain roll: w(i) is what starting
        // there is worth beyond g a roll. u(i) is the same for a plain roll about to start at i.
        // The last round's values are a close start: the policy changes little from round to round.
        Distribution& w = m_values;
        w.resize(static_cast<size_t>(m_n), 0);
        std::array<Distribution, HoldChoices.size()> later; // later[c](i): value of choice c at i
        for (int round = 0; round < MaxIterations; ++round) {
            computeLater(w, g, later, &policy);
            Distribution next(static_cast<size_t>(m_n));
            Probability mean = 0;
            for (int i = 0; i < m_n; ++i) {
                const auto ui = static_cast<size_t>(i);
                next[ui] = later[choiceOf(policy[ui])][ui];
                mean += spread[ui] * next[ui];
            }
            Probability change = 0;
            for (size_t i = 0; i < next.size(); ++i) {
                next[i] -= mean;
                change = std::max(change, std::fabs(next[i] - w[i]));
            }
            w.swap(next);
            if (change < ValueSettled)
                break;
        }
        computeLater(w, g, later);
        bool changed = false;
        for (int i = 0; i < m_n; ++i) {
            const auto ui = static_cast<size_t>(i);
            if (!losing(i))
                continue;
            size_t best = choiceOf(policy[ui]);
            for (size_t c = 0; c < HoldChoices.size(); ++c)
                if (later[c][ui] > later[best][ui] + Better)
                    best = c;
            if (HoldChoices[best] != policy[ui]) {
                policy[ui] = HoldChoices[best];
                changed = true;
            }
        }
        return changed;
    }

    // The best play when every roll's bet may be anything from 1 to HighestBet, from the
    // holds of the best flat play. It gets back the most per credit staked: the largest
    // ratio r of what is paid to what is staked. For a given r, a roll is worth
    // bet * (expected factor - r), and the bet changes no position, so every roll takes
    // HighestBet where its expected factor beats r and 1 where it does not. The play is
    // improved for the ratio of the play before until nothing changes (Dinkelbach's method
    // over policy iteration); the last ratio is the best there is.
    BettingPlay betting(std::vector<HoldSet>& policy)
    {
        const size_t n = static_cast<size_t>(m_n);
        // The bet of a plain roll from each position, and of the held roll at each position.
        std::vector<int> plainBet(n, 1), heldBet(n, HighestBet);
        BettingPlay result = measureBetting(policy, plainBet, heldBet);
        for (result.rounds = 1; result.rounds <= 100; ++result.rounds) {
            const Probability r = result.returnOnStakes;
            auto bestBet = [r](Probability e) { return e > r + Better ? HighestBet : 1; };
            auto worth = [r](int bet, Probability e) { return Probability(bet) * (e - r); };
            // Relative values w of the positions just after a plain roll, for the play as it
            // stands; at its own ratio its gain per roll is nil.
            int iterations = 0;
            const Distribution spread = settledSpread(policy, iterations);
            Distribution w(n, 0), plainNow(n), afterPlain;
            std::array<Distribution, HoldChoices.size()> afterHold;
            for (int round = 0; round < MaxIterations; ++round) {
                afterPlain = m_model.expectAfterRoll(w, 0);
                for (size_t x = 0; x < n; ++x)
                    plainNow[x] = worth(plainBet[x], m_expected[0][x]) + afterPlain[x];
                for (size_t c = 1; c < HoldChoices.size(); ++c)
                    if (std::find(policy.begin(), policy.end(), HoldChoices[c]) != policy.end())
                        afterHold[c] = m_model.expectAfterRoll(plainNow, HoldChoices[c]);
                Distribution next(n);
                Probability mean = 0;
                for (size_t i = 0; i < n; ++i) {
                    const size_t c = choiceOf(policy[i]);
                    next[i] = c == 0 ? plainNow[i] : worth(heldBet[i], m_expected[c][i]) + afterHold[c][i];
                    mean += spread[i] * next[i];
                }
                Probability change = 0;
                for (size_t i = 0; i < n; ++i) {
                    next[i] -= mean;
                    change = std::max(change, std::fabs(next[i] - w[i]));
                }
                w.swap(next);
                if (change < ValueSettled)
                    break;
            }
            // Improve every choice on these values: the bets of the plain rolls, and at every
            // losing position the hold with the bet of its held roll.
            afterPlain = m_model.expectAfterRoll(w, 0);
            for (size_t x = 0; x < n; ++x)
                plainNow[x] = worth(plainBet[x], m_expected[0][x]) + afterPlain[x];
            for (size_t c = 1; c < HoldChoices.size(); ++c)
                afterHold[c] = m_model.expectAfterRoll(plainNow, HoldChoices[c]);
            bool changed = false;
            for (size_t x = 0; x < n; ++x) {
                const int bet = bestBet(m_expected[0][x]);
                changed = changed || bet != plainBet[x];
                plainBet[x] = bet;
            }
            for (size_t i = 0; i < n; ++i) {
                if (!losing(int(i)))
                    continue;
                auto valueOf = [&](size_t c) {
                    if (c == 0)
                        return worth(plainBet[i], m_expected[0][i]) + afterPlain[i];
                    return worth(bestBet(m_expected[c][i]), m_expected[c][i]) + afterHold[c][i];
                };
                size_t best = choiceOf(policy[i]);
                Probability bestValue = valueOf(best);
                for (size_t c = 0; c < HoldChoices.size(); ++c) {
                    const Probability v = valueOf(c);
                    if (v > bestValue + Better) {
                        best = c;
                        bestValue = v;
                    }
                }
                const int bet = best == 0 ? heldBet[i] : bestBet(m_expected[best][i]);
                if (HoldChoices[best] != policy[i] || bet != heldBet[i]) {
                    policy[i] = HoldChoices[best];
                    heldBet[i] = bet;
                    changed = true;
                }
            }
            const int rounds = result.rounds;
            result = measureBetting(policy, plainBet, heldBet);
            result.rounds = rounds;
            if (!changed)
                break;
        }
        result.hold = policy;
        result.plainBet = std::move(plainBet);
        result.heldBet = std::move(heldBet);
        return result;
    }

private:
    // The long run of a play that holds by the policy and bets as given.
    BettingPlay measureBetting(const std::vector<HoldSet>& policy, const std::vector<int>& plainBet,
                               const std::vector<int>& heldBet) const
    {
        int iterations = 0;
        const Distribution spread = settledSpread(policy, iterations);
        // Where the plain rolls start: after the held roll, or where the plain roll before ended.
        const Distribution start = afterHolds(spread, policy);
        Probability paid = 0, staked = 0, hits = 0, held = 0, high = 0, heldHigh = 0;
        for (size_t x = 0; x < start.size(); ++x) {
            staked += start[x] * plainBet[x];
            paid += start[x] * plainBet[x] * m_expected[0][x];
            hits += start[x] * m_hitChance[0][x];
            high += plainBet[x] == HighestBet ? start[x] : 0;
        }
        const Probability plainHigh = high;
        for (size_t i = 0; i < spread.size(); ++i) {
            if (policy[i] == 0)
                continue;
            const size_t c = choiceOf(policy[i]);
            held += spread[i];
            staked += spread[i] * heldBet[i];
            paid += spread[i] * heldBet[i] * m_expected[c][i];
            hits += spread[i] * m_hitChance[c][i];
            heldHigh += heldBet[i] == HighestBet ? spread[i] : 0;
        }
        high += heldHigh;
        const Probability rolls = 1 + held; // per cycle
        BettingPlay play;
        play.returnOnStakes = paid / staked;
        play.hitRate = hits / rolls;
        play.holdRolls = held / rolls;
        play.highBetRolls = high / rolls;
        play.heldHighBets = held > 0 ? heldHigh / held : 0;
        play.plainHighBets = plainHigh; // one plain roll a cycle
        return play;
    }

    Distribution afterHolds(const Distribution& spread, const std::vector<HoldSet>& policy) const
    {
        Distribution out(spread.size(), 0);
        for (size_t c = 0; c < HoldChoices.size(); ++c) {
            Distribution part(spread.size(), 0);
            bool any = false;
            for (size_t i = 0; i < spread.size(); ++i)
                if (policy[i] == HoldChoices[c]) {
                    part[i] = spread[i];
                    any = any || spread[i] > 0;
                }
            if (!any)
                continue;
            if (HoldChoices[c] != 0)
                part = m_model.roll(part, HoldChoices[c]);
            for (size_t i = 0; i < out.size(); ++i)
                out[i] += part[i];
        }
        return out;
    }

    // The value of every choice at every position, given the relative values w; only of the
    // choices the policy takes, when one is given.
    void computeLater(const Distribution& w, Probability g,
                      std::array<Distribution, HoldChoices.size()>& later,
                      const std::vector<HoldSet>* policy = nullptr) const
    {
        Distribution next(static_cast<size_t>(m_n));
        for (size_t i = 0; i < next.size(); ++i)
            next[i] = m_factor[i] + w[i];
        Distribution plain = m_model.expectAfterRoll(next, 0);
        for (Probability& x : plain)
            x -= g;
        later[0] = plain;
        for (size_t c = 1; c < HoldChoices.size(); ++c) {
            if (policy && std::find(policy->begin(), policy->end(), HoldChoices[c]) == policy->end())
                continue;
            later[c] = m_model.expectAfterRoll(plain, HoldChoices[c]);
            for (size_t i = 0; i < later[c].size(); ++i)
                later[c][i] += m_expected[c][i] - g;
        }
    }

    const ReelModel& m_model;
    int m_n;
    Distribution m_factor, m_wins;
    std::array<Distribution, HoldChoices.size()> m_expected, m_hitChance;
    Distribution m_values;
};

} // namespace

Figures compute(const Strips& strips, std::array<int, 3> bounds)
{
    const ReelModel model(strips, bounds);
    Figures f;
    f.strips = model.strips();
    f.combinations = model.positions();
    for (size_t k = 0; k < 3; ++k)
        for (int fruit : f.strips[k])
            if (fruit >= 0 && fruit < FruitCount)
                ++f.fruitCounts[k][static_cast<size_t>(fruit)];

    // The plain game.
    Distribution fromZero(static_cast<size_t>(f.combinations), 0);
    fromZero[0] = 1;
    const Distribution oneRoll = model.roll(fromZero, 0);
    f.mixes = walkMixes(model, oneRoll);
    for (Probability p : oneRoll)
        f.oneRollDistance += std::fabs(p - Probability(1) / f.combinations) / 2;
    f.windowsShowPosition = windowsTellPositions(f.strips);
    for (int i = 0; i < f.combinations; ++i) {
        const int factor = model.factor(i);
        ++f.byFactor[factor];
        f.factorSum += factor;
        f.hits += factor > 0 ? 1 : 0;
    }
    for (int a = 0; a < FruitCount; ++a)
        for (int b = 0; b < FruitCount; ++b)
            for (int c = 0; c < FruitCount; ++c) {
                const int factor = payFactor(a, b, c);
                const std::int64_t n = std::int64_t(f.fruitCounts[0][size_t(a)]) *
                                       f.fruitCounts[1][size_t(b)] * f.fruitCounts[2][size_t(c)];
                if (factor > 0 && n > 0)
                    f.rows.push_back({{a, b, c}, factor, n});
            }
    std::stable_sort(f.rows.begin(), f.rows.end(), [](const PayingRow& x, const PayingRow& y) {
        return x.factor != y.factor ? x.factor > y.factor : x.fruits < y.fruits;
    });

    // The holds.
    LongRun run(model);
    std::vector<HoldSet> policy(static_cast<size_t>(f.combinations), 0);
    for (int i = 0; i < f.combinations; ++i) {
        if (!run.losing(i))
            continue;
        HoldAdvice a;
        a.position = i;
        a.reelPos = model.reelPos(i);
        a.middleRow = model.middleRow(i);
        size_t greedy = 0;
        for (size_t c = 0; c < HoldChoices.size(); ++c) {
            a.expected[c] = run.expected(c, i);
            if (a.expected[c] > a.expected[greedy] + Better)
                greedy = c;
        }
        a.greedy = HoldChoices[greedy];
        policy[static_cast<size_t>(i)] = a.greedy;
        f.advice.push_back(a);
    }
    f.greedyPlay = run.play(policy);
    // Improve until no choice changes; the last round has measured the policy it kept.
    f.improvementRounds = 1;
    while (run.improve(policy, f.bestPlay) && f.improvementRounds < 100)
        ++f.improvementRounds;
    for (HoldAdvice& a : f.advice)
        a.best = policy[static_cast<size_t>(a.position)];
    f.bestBetting = run.betting(policy);
    for (HoldAdvice& a : f.advice)
        a.bestBetting = policy[static_cast<size_t>(a.position)];

    // The double-up: the better of the two guesses.
    f.cardValues = doubleup::valueOf(std::nextafter(1.0, 0.0)) - doubleup::valueOf(0.0) + 1;
    for (int guess : {doubleup::Big, doubleup::Small}) {
        int wins = 0;
        for (int v = 1; v <= f.cardValues; ++v)
            wins += doubleup::guessWins(v, guess) ? 1 : 0;
        f.doubleWinningValues = std::max(f.doubleWinningValues, wins);
    }
    return f;
}

} // namespace odds
