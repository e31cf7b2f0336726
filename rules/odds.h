#pragma once
// The exact odds of a set of reel strips, worked out from the rules the machine plays by: the
// stop draw of the spin phases, the holds, the pay rule and the double-up card. Nothing here
// is simulated.
//
// A position is the machine's ReelPos triple, the strip index of the top cell of each reel.
// The pay line is the third of the five cells, so it shows the entry two places before
// ReelPos, cyclically.
//
// Probabilities are long doubles (64-bit mantissa). A phase's length distribution is a
// product of at most 999 exact factors, folded by sums of positive terms, and a roll adds
// three such folds: every probability of a roll carries a relative error far below 1e-15.
// The plain game's figures are exact fractions; the long run with holds is solved to 1e-12.

#include "rules/pay_rule.h"
#include "rules/spin_rule.h"
#include "rules/strip_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace odds {

using Probability = long double;
using Distribution = std::vector<Probability>;

// P(N = n) for n = 0 .. bound - 1 (index 0 holds 0), N the length in steps of a phase whose
// stop draw has this bound: it ends at step n with probability (n + 1) / bound once there.
Distribution phaseLength(int bound);

// Which reels a roll holds: bit k for reel k (0 left, 1 middle, 2 right), at most two.
using HoldSet = unsigned;
// The seven choices after a plain losing roll: no hold, one reel, two reels.
inline constexpr std::array<HoldSet, 7> HoldChoices = {0b000, 0b001, 0b010, 0b100, 0b011, 0b101, 0b110};
// "no hold", "hold left", "hold left and right" ...
QString holdName(HoldSet held);

std::array<int, 3> defaultBounds();

// Whether phase p (0 .. 2) steps reel k under these holds: a phase steps the free reels from
// its stopper to the right one.
bool phaseMovesReel(int phase, int reel, HoldSet held);
// The steps a phase lasts when its stop draws alone would end it after `drawn`: one when its
// stopper is held.
int phaseSteps(int phase, HoldSet held, int drawn);
// How many steps each reel moves in a roll whose phases the draws would end after these.
std::array<int, 3> reelSteps(HoldSet held, const std::array<int, 3>& drawn);

// The three reels over their strips, and how one roll moves them.
class ReelModel {
public:
    explicit ReelModel(Strips strips, std::array<int, 3> bounds = defaultBounds());

    const Strips& strips() const { return m_strips; }
    int length(int k) const { return m_length[static_cast<size_t>(k)]; }
    // The number of positions: every ReelPos triple, numbered (p0 * L1 + p1) * L2 + p2.
    int positions() const { return m_length[0] * m_length[1] * m_length[2]; }
    int index(const std::array<int, 3>& reelPos) const;
    std::array<int, 3> reelPos(int index) const;
    // The strip index on the pay line of a reel of this length standing at reelPos.
    static int paylineIndex(int reelPos, int length);
    // The fruits on the pay line, left to right.
    std::array<int, 3> middleRow(int index) const;
    // The pay factor of the middle row at a position: the game's own rule.
    int factor(int index) const { return m_factor[static_cast<size_t>(index)]; }

    // Where one roll with these holds takes a spread of positions.
    Distribution roll(const Distribution& mass, HoldSet held) const;
    // For every position, the expected value after one roll from there with these holds.
    Distribution expectAfterRoll(const Distribution& values, HoldSet held) const;

private:
    // One phase of a roll: how far it steps its reels, and where that takes each position.
    struct PhaseMove {
        std::vector<Probability> chance; // of each step count it can take, modulo its reels' lengths
        std::vector<int> target;         // target[i * chance.size() + j]: position i moved by the j-th
    };
    std::vector<PhaseMove> phaseMoves(HoldSet held) const;

    Strips m_strips;
    std::array<int, 3> m_length{};
    std::array<int, 3> m_bound{};
    std::array<Distribution, 3> m_phaseLength;
    std::vector<int> m_factor;
    std::array<std::vector<PhaseMove>, 8> m_moves; // per hold set
};

// A fraction in lowest terms.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    long double value() const { return static_cast<long double>(num) / static_cast<long double>(den); }
};
Fraction fraction(std::int64_t num, std::int64_t den);

// A middle row that pays, and how many of the stop combinations show it.
struct PayingRow {
    std::array<int, 3> fruits{};
    int factor = 0;
    std::int64_t combinations = 0;
};

// What each of the seven choices is worth at a position where holds are open.
struct HoldAdvice {
    int position = 0;
    std::array<int, 3> reelPos{};                           // the position as the machine's ReelPos
    std::array<int, 3> middleRow{};                         // the fruits it shows on the pay line
    std::array<Probability, HoldChoices.size()> expected{}; // expected factor of the roll, per choice
    HoldSet best = 0;                                       // the choice of the best long-run play
    HoldSet greedy = 0;      // the choice with the highest expected win of this one roll
    HoldSet bestBetting = 0; // the choice of the best play when the bet may change
};

// Bet runs from 1 to this.
inline constexpr int HighestBet = 5;

struct HoldPlay {
    Probability returnToPlayer = 0; // long-run factor per roll: the share of the stakes paid back
    // The same play betting HighestBet on the rolls that hold and 1 on the others.
    Probability returnBettingUp = 0;
    Probability hitRate = 0;   // the share of rolls that pay
    Probability holdRolls = 0; // the share of rolls that hold a reel
    int iterations = 0;        // rolls the solver followed until the spread settled
};

// The best play when the bet may change from roll to roll: the holds and the bet of every
// roll chosen to get back the most per credit staked, in the long run.
struct BettingPlay {
    Probability returnOnStakes = 0; // all that is paid over all that is staked
    Probability hitRate = 0;        // the share of rolls that pay
    Probability holdRolls = 0;      // the share of rolls that hold a reel
    Probability highBetRolls = 0;   // the share of rolls staked at HighestBet (the rest at 1)
    Probability heldHighBets = 0;   // of the held rolls, the share staked at HighestBet
    Probability plainHighBets = 0;  // of the other rolls, the same
    int rounds = 0;                 // rounds of improving the play from the best flat one
    // The play itself, by position: the hold after a plain losing roll there, the bet of a
    // plain roll from there, and the bet of the held roll from there.
    std::vector<HoldSet> hold;
    std::vector<int> plainBet, heldBet;
};

struct Figures {
    Strips strips;
    int combinations = 0; // stop combinations: positions
    std::array<std::array<int, FruitCount>, 3> fruitCounts{};

    // The plain game: every stop combination equally likely.
    bool mixes = false;                   // whether many plain rolls spread the positions evenly
    Probability oneRollDistance = 0;      // total variation from the even spread after one roll
    bool windowsShowPosition = false;     // whether a reel's five cells tell where it stands
    std::vector<PayingRow> rows;          // every paying middle row, highest factor first
    std::map<int, std::int64_t> byFactor; // combinations per factor, factor 0 included
    std::int64_t hits = 0;                // paying combinations
    std::int64_t factorSum = 0;           // the factors of all combinations added up

    Fraction hitRate() const { return fraction(hits, combinations); }
    Fraction returnToPlayer() const { return fraction(factorSum, combinations); }

    // After a plain losing roll.
    std::vector<HoldAdvice> advice; // one per losing position, in position order
    HoldPlay greedyPlay;            // always the choice with the highest expected win
    HoldPlay bestPlay;              // the best long-run play
    int improvementRounds = 0;      // rounds of improving the play from the greedy one
    // The bet chosen roll by roll as well: whether this machine can be beaten.
    BettingPlay bestBetting;

    // The double-up: the card values a guess wins on, of all values.
    int doubleWinningValues = 0;
    int cardValues = 0;
    Fraction doubleReturn() const { return fraction(2 * doubleWinningValues, cardValues); }
};

Figures compute(const Strips& strips, std::array<int, 3> bounds = defaultBounds());

} // namespace odds
