/*
 * Writes the computed odds of a machine out twice, as a text report for people and as compact JSON
 * for programs. Both take the same Figures, already solved, and add just simple derived values:
 * probabilities as fractions, shares of the return, amounts per bet and the cost of a double. Both
 * go through the plain game, the holds and the double-up in that order. The text rounds for
 * reading, while the JSON passes on unrounded numbers, so a figure added to one usually belongs in
 * the other.
 */
#include "presentation/odds_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace odds {

namespace {

// The long run with holds is solved to this; the plain game and the double-up are exact.
constexpr double HoldPrecision = 1e-12;

// Takes a share where 1 is the whole: 0.9531 gives "95.31%". QString::number() has no long double
// form, hence the cast.
QString percent(long double share, int decimals = 2)
{
    return QString::number(double(share) * 100.0, 'f', decimals) + QLatin1Char('%');
}

QString fractionText(Fraction f)
{
    return QStringLiteral("%1/%2").arg(f.num).arg(f.den);
}

QString rowDigits(const std::array<int, 3>& fruits)
{
    return QStringLiteral("%1 %2 %3").arg(fruits[0]).arg(fruits[1]).arg(fruits[2]);
}

QString rowNames(const std::array<int, 3>& fruits)
{
    return fruitName(fruits[0]) + u' ' + fruitName(fruits[1]) + u' ' + fruitName(fruits[2]);
}

// Left-aligned in a field of this width.
QString left(const QString& s, int width)
{
    // Pads but does not cut: a text longer than the width pushes the columns after it to the
    // right.
    return s.leftJustified(width, u' ');
}

// Right-aligned.
QString right(const QString& s, int width)
{
    return s.rightJustified(width, u' ');
}

QJsonObject fractionJson(Fraction f)
{
    // JSON numbers are read as doubles by many programs; whole numbers stay exact in one up to
    // 2^53. The quotient is added so that a reader need not divide.
    return QJsonObject{{QStringLiteral("numerator"), double(f.num)},
                       {QStringLiteral("denominator"), double(f.den)},
                       {QStringLiteral("value"), double(f.value())}};
}

QJsonArray intArray(const std::array<int, 3>& a)
{
    return QJsonArray{a[0], a[1], a[2]};
}

QJsonObject playJson(const HoldPlay& p)
{
    return QJsonObject{{QStringLiteral("returnToPlayer"), double(p.returnToPlayer)},
                       {QStringLiteral("hitRate"), double(p.hitRate)},
                       {QStringLiteral("heldRolls"), double(p.holdRolls)},
                       {QStringLiteral("returnBettingUpOnHolds"), double(p.returnBettingUp)}};
}

// How many losing positions call for each choice, and what that choice is worth there on average.
struct ChoiceTally {
    int positions = 0;
    // A sum while the positions are being counted, an average once tallyBest() has divided it.
    long double expected = 0;
};
std::array<ChoiceTally, HoldChoices.size()> tallyBest(const Figures& f)
{
    // Runs parallel to HoldChoices: slot c belongs to HoldChoices[c], the same index that
    // expected[] of an advice uses.
    std::array<ChoiceTally, HoldChoices.size()> tally{};
    for (const HoldAdvice& a : f.advice)
        for (size_t c = 0; c < HoldChoices.size(); ++c)
            if (HoldChoices[c] == a.best) {
                ++tally[c].positions;
                // Adds the expected win of the best choice itself, not of the other choices at
                // that position. Two positions worth 0.5 and 0.7 end up as 2 positions averaging
                // 0.6.
                tally[c].expected += a.expected[c];
            }
    // A choice that is best nowhere has no positions; it is skipped to avoid dividing by zero and
    // keeps its 0.
    for (ChoiceTally& t : tally)
        if (t.positions)
            t.expected /= t.positions;
    return tally;
}

} // namespace

QString fruitName(int fruit)
{
    // The place in this list is the fruit number that the strips, the rows and the legend use, so
    // reordering it renames the fruits in both reports.
    static const char* const Names[FruitCount] = {"watermelon", "grapes", "pineapple", "plum",
                                                  "pear",       "orange", "lemon",     "cherry"};
    return fruit >= 0 && fruit < FruitCount ? QString::fromLatin1(Names[fruit]) : QStringLiteral("?");
}

// Reads the set as bits, the lowest for the left reel: 5, binary 101, gives "left+right", and 0
// gives "none". The JSON uses these words as object keys and values, so a changed word changes its
// format.
QString holdKey(HoldSet held)
{
    static const char* const Names[3] = {"left", "middle", "right"};
    QStringList reels;
    for (int k = 0; k < 3; ++k)
        if ((held >> k) & 1u)
            reels << QString::fromLatin1(Names[k]);
    return reels.isEmpty() ? QStringLiteral("none") : reels.join(u'+');
}

QString textReport(const Figures& f, const QString& fileName)
{
    QStringList out;
    // Taken once here and used again for the plain game and for the player who never holds.
    const Fraction hit = f.hitRate(), rtp = f.returnToPlayer();
    out << QStringLiteral("Odds of \"%1\": reels of %2, %3 and %4 fruits, %5 stop combinations.")
               .arg(fileName)
               .arg(f.strips[0].size())
               .arg(f.strips[1].size())
               .arg(f.strips[2].size())
               .arg(f.combinations);
    const BettingPlay& b = f.bestBetting;
    // The answer is "Yes" just above a return of 1; breaking even counts as "No". The return is
    // printed to four decimals because two could show 100.00% beside either answer: 1.00001 reads
    // 100.0010%.
    out << QStringLiteral("Can this machine be beaten? %1 The best play, holding on %2 of the rolls and")
               .arg(b.returnOnStakes > 1 ? QStringLiteral("Yes.") : QStringLiteral("No."),
                    percent(b.holdRolls))
        << QStringLiteral("betting %1 or 1 roll by roll, gets back %2 of its stakes in the long run.")
               .arg(HighestBet)
               .arg(percent(b.returnOnStakes, 4));
    out << QString();

    // The label column is 22 wide and each fruit gets 4, here and in the reel lines below; the
    // widths must change together.
    QString head = left(QStringLiteral("Fruits on the strips"), 22);
    for (int i = 0; i < FruitCount; ++i)
        head += right(QString::number(i), 4);
    out << head;
    static const char* const Reels[3] = {"left", "middle", "right"};
    for (size_t k = 0; k < 3; ++k) {
        QString line = left(QStringLiteral("  ") + QString::fromLatin1(Reels[k]), 22);
        // Counts are printed in the order they are stored, which has to be that of the fruit
        // numbers in the heading.
        for (int n : f.fruitCounts[k])
            line += right(QString::number(n), 4);
        out << line;
    }
    // Split in the middle over two lines; the bracket opened on the first is closed on the second.
    QStringList legend;
    for (int i = 0; i < FruitCount; ++i)
        legend << QStringLiteral("%1 %2").arg(i).arg(fruitName(i));
    out << QStringLiteral("  (the built-in pictures: ") +
               legend.mid(0, FruitCount / 2).join(QStringLiteral(", ")) + u',';
    out << QStringLiteral("  ") + legend.mid(FruitCount / 2).join(QStringLiteral(", ")) + u')';
    out << QString();

    out << QStringLiteral("PLAIN GAME");
    // The probabilities below give every stop combination the same weight, which describes the
    // game only if rolls spread the reels evenly. If they do not, the warning goes first and the
    // figures are still printed.
    if (f.mixes)
        out << QStringLiteral(
                   "One roll takes the reels from any position to within %1 (total variation) of an")
                   .arg(percent(f.oneRollDistance, 3))
            << QStringLiteral("even spread, and every further roll closer still: in the long run every stop")
            << QStringLiteral("combination is equally likely. These figures are exact.");
    else
        out << QStringLiteral("WARNING: with these strips, rolls never spread the reels evenly over the stop")
            << QStringLiteral("combinations; the figures below assume an even spread and do not hold.");
    out << QString();

    // A first pass over the rows finds the widest names, so that the columns after them line up.
    // The minimum of 8 is the length of the heading "pictures".
    int nameWidth = 0;
    for (const PayingRow& r : f.rows)
        nameWidth = std::max(nameWidth, int(rowNames(r.fruits).size()));
    nameWidth = std::max(nameWidth, 8);
    out << QStringLiteral("  ") + left(QStringLiteral("row"), 7) +
               left(QStringLiteral("pictures"), nameWidth + 2) + right(QStringLiteral("probability"), 12) +
               right(QStringLiteral("%"), 9) + right(QStringLiteral("factor"), 8) +
               right(QStringLiteral("share"), 8);
    for (const PayingRow& r : f.rows) {
        // The row's share weighs its combinations by their factor: 2 combinations at factor 20 are
        // 40 of a factor sum of 400, or 10.0%. A sum of 0 means that nothing pays, and the share
        // is set to 0 instead of dividing.
        const Fraction p = fraction(r.combinations, f.combinations);
        out << QStringLiteral("  ") + left(rowDigits(r.fruits), 7) + left(rowNames(r.fruits), nameWidth + 2) +
                   right(fractionText(p), 12) + right(percent(p.value(), 3), 9) +
                   right(QString::number(r.factor), 8) +
                   right(percent(f.factorSum ? double(r.combinations * r.factor) / double(f.factorSum) : 0.0,
                                 1),
                         8);
    }
    if (f.rows.empty())
        out << QStringLiteral("  (no middle row of these strips pays)");
    out << QStringLiteral("  Rows that cannot come up are left out; share is the row's part of the return.");
    out << QString();

    out << QStringLiteral("  ") + right(QStringLiteral("factor"), 6) +
               right(QStringLiteral("combinations"), 14) + right(QStringLiteral("probability"), 14) +
               right(QStringLiteral("%"), 9);
    // Goes through the factors from the back of the container. Factor 0, the rolls that pay
    // nothing, is shown as "none".
    for (auto it = f.byFactor.rbegin(); it != f.byFactor.rend(); ++it) {
        const Fraction p = fraction(it->second, f.combinations);
        out << QStringLiteral("  ") +
                   right(it->first ? QString::number(it->first) : QStringLiteral("none"), 6) +
                   right(QString::number(it->second), 14) + right(fractionText(p), 14) +
                   right(percent(p.value(), 3), 9);
    }
    out << QString();

    // The "one roll in" part is left out when there are no hits, as it divides by them. With 1000
    // hits in 8000 combinations it reads "one roll in 8.00".
    out << QStringLiteral("Hit rate: %1 = %2").arg(fractionText(hit), percent(hit.value())) +
               (f.hits ? QStringLiteral(", one roll in %1.")
                             .arg(double(f.combinations) / double(f.hits), 0, 'f', 2)
                       : QStringLiteral("."));
    out << QStringLiteral("Return to player: %1 = %2 of the stake, at every bet:")
               .arg(fractionText(rtp), percent(rtp.value()));
    out << QStringLiteral("  ") + right(QStringLiteral("bet"), 3) +
               right(QStringLiteral("paid back a roll"), 20) +
               right(QStringLiteral("kept by the machine"), 22);
    // The return is a share of the stake, so both amounts grow in step with the bet: a return of
    // 0.9 at bet 5 pays back 4.5000 and keeps 0.5000. A return above 1 makes the kept amount
    // negative.
    for (int bet = 1; bet <= HighestBet; ++bet)
        out << QStringLiteral("  ") + right(QString::number(bet), 3) +
                   right(QString::number(double(rtp.value()) * bet, 'f', 4), 20) +
                   right(QString::number((1.0 - double(rtp.value())) * bet, 'f', 4), 22);
    out << QString();

    out << QStringLiteral("HOLDS");
    // One sentence is put together across two tests of windowsShowPosition: its opening is chosen
    // here and its ending just below. Change both branches together or the halves no longer fit.
    out << QStringLiteral("After a plain roll that pays nothing the player may hold up to two reels for the")
        << QStringLiteral("next roll; a roll with a hold leaves the one after it without.") +
               (f.windowsShowPosition ? QStringLiteral(" The five cells of")
                                      : QStringLiteral(" These figures"));
    if (f.windowsShowPosition)
        out << QStringLiteral("every reel show where it stands, so the player can know each position.");
    else
        out << QStringLiteral(
            "take the player to know each position, which the five cells of a reel do not always show.");
    out << QStringLiteral("Long run of a player who, at every chance (Markov chain, solved to 1e-12):");
    // Gives the three kinds of player the same layout. The values go into a single arg() call,
    // which fills the markers in one pass, so the percent signs in them are not taken for markers.
    auto playLine = [&](const QString& who, const HoldPlay& p) {
        return QStringLiteral("  ") + left(who, 36) +
               QStringLiteral("return %1, hit rate %2, %3 of rolls held")
                   .arg(percent(p.returnToPlayer), percent(p.hitRate), percent(p.holdRolls));
    };
    // Never holding is the plain game, so these figures are copied from the exact fractions
    // instead of coming from a solved chain.
    HoldPlay never;
    never.returnToPlayer = never.returnBettingUp = rtp.value();
    never.hitRate = hit.value();
    out << playLine(QStringLiteral("never holds"), never);
    out << playLine(QStringLiteral("takes the highest expected win"), f.greedyPlay);
    out << playLine(QStringLiteral("makes the best use of the holds"), f.bestPlay);
    out << QStringLiteral("Betting %1 on the rolls it holds and 1 on the others, the best play gets back")
               .arg(HighestBet);
    // The test uses the unrounded value, so a return a hair above 1 can print as 100.00% and still
    // be called winning.
    out << QStringLiteral("%1 of its stakes").arg(percent(f.bestPlay.returnBettingUp)) +
               (f.bestPlay.returnBettingUp > 1 ? QStringLiteral(": such a player wins in the long run.")
                                               : QStringLiteral("."));
    out << QStringLiteral("With the holds chosen for the bet, and each roll's bet chosen from 1 to %1, the")
               .arg(HighestBet);
    out << QStringLiteral("best play gets back %1 of its stakes, holding on %2 of the rolls and")
               .arg(percent(b.returnOnStakes, 4), percent(b.holdRolls));
    // The two percentages have different bases, the held rolls and the others, so they need not
    // add up to 100%.
    out << QStringLiteral("betting %1 on %2 of the held rolls and %3 of the others, 1 on the rest.")
               .arg(HighestBet)
               .arg(percent(b.heldHighBets), percent(b.plainHighBets));
    // The remark is made just when the best play beats the greedy one by more than the precision
    // of the solution; a smaller gap could come from the solving alone.
    if (f.bestPlay.returnToPlayer > f.greedyPlay.returnToPlayer + Probability(HoldPrecision))
        out << QStringLiteral(
                   "The best play passes on a hold worth less than it averages a roll, even one worth")
            << QStringLiteral("more than a plain roll: a held roll costs the next roll its chance to hold.");
    out << QString();
    out << QStringLiteral("  Best choice at the %1 losing positions:").arg(f.advice.size());
    out << QStringLiteral("  ") + left(QStringLiteral("choice"), 24) +
               right(QStringLiteral("positions"), 10) + right(QStringLiteral("expected win there"), 20);
    // Choices that are best at no position are left out of the table.
    const auto tally = tallyBest(f);
    for (size_t c = 0; c < HoldChoices.size(); ++c)
        if (tally[c].positions)
            out << QStringLiteral("  ") + left(holdName(HoldChoices[c]), 24) +
                       right(QString::number(tally[c].positions), 10) +
                       right(QString::number(double(tally[c].expected), 'f', 4), 20);
    out << QStringLiteral("  (expected win: the factor the roll pays on average, times the bet)");
    out << QStringLiteral(
        "  --odds --json gives the expected win of all seven choices at every losing position.");
    out << QString();

    const Fraction back = f.doubleReturn();
    // The cost is what is missing from a full return: a return of 12/13 leaves (13 - 12)/13 =
    // 1/13, printed as 92.31% and 7.69%.
    const Fraction cost = fraction(back.den - back.num, back.den);
    out << QStringLiteral("DOUBLE-UP");
    out << QStringLiteral(
               "A guess wins on %1 of the %2 card values (a 7 loses both guesses), so a double pays")
               .arg(f.doubleWinningValues)
               .arg(f.cardValues);
    out << QStringLiteral("back %1 = %2 of its stake on average: each double costs %3 = %4 of what it")
               .arg(fractionText(back), percent(back.value()), fractionText(cost), percent(cost.value()));
    // Fixed wording that is not derived from the figures; it holds while a double returns no more
    // than its stake, so look at it again if the double-up rule changes.
    out << QStringLiteral("stakes. Doubling on is never better than Take.");
    // The lines carry no line ends of their own; they are joined here, with one more at the end of
    // the report.
    return out.join(u'\n') + u'\n';
}

QByteArray jsonReport(const Figures& f, const QString& fileName)
{
    // Inner objects and arrays are stored by value, so each is filled completely before it goes
    // into its parent; a key added to one afterwards would not reach the root.
    QJsonObject root;
    root[QStringLiteral("file")] = fileName;
    QJsonArray strips, counts;
    // Reels go in as left, middle, right, and strips and counts share that order.
    for (size_t k = 0; k < 3; ++k) {
        QJsonArray s, c;
        for (int x : f.strips[k])
            s.append(x);
        for (int n : f.fruitCounts[k])
            c.append(n);
        strips.append(s);
        counts.append(c);
    }
    root[QStringLiteral("strips")] = strips;
    root[QStringLiteral("fruitCounts")] = counts;
    // Lets a reader translate the fruit numbers in the strips and rows: the name at index n
    // belongs to fruit n.
    QJsonArray names;
    for (int i = 0; i < FruitCount; ++i)
        names.append(fruitName(i));
    root[QStringLiteral("fruitNames")] = names;
    root[QStringLiteral("combinations")] = f.combinations;

    QJsonObject plain;
    plain[QStringLiteral("evenSpread")] = f.mixes;
    plain[QStringLiteral("oneRollDistance")] = double(f.oneRollDistance);
    // The rows of the text table in the same order, with the share as a plain fraction of 1
    // instead of a percentage.
    QJsonArray rows;
    for (const PayingRow& r : f.rows)
        rows.append(QJsonObject{
            {QStringLiteral("fruits"), intArray(r.fruits)},
            {QStringLiteral("pictures"),
             QJsonArray{fruitName(r.fruits[0]), fruitName(r.fruits[1]), fruitName(r.fruits[2])}},
            {QStringLiteral("factor"), r.factor},
            {QStringLiteral("combinations"), double(r.combinations)},
            {QStringLiteral("probability"), fractionJson(fraction(r.combinations, f.combinations))},
            {QStringLiteral("shareOfReturn"),
             f.factorSum ? double(r.combinations * r.factor) / double(f.factorSum) : 0.0}});
    plain[QStringLiteral("rows")] = rows;
    // Same order as in the text, but a factor of 0 stays the number 0 here, where the text says
    // "none".
    QJsonArray factors;
    for (auto it = f.byFactor.rbegin(); it != f.byFactor.rend(); ++it)
        factors.append(
            QJsonObject{{QStringLiteral("factor"), it->first},
                        {QStringLiteral("combinations"), double(it->second)},
                        {QStringLiteral("probability"), fractionJson(fraction(it->second, f.combinations))}});
    plain[QStringLiteral("factors")] = factors;
    plain[QStringLiteral("hitRate")] = fractionJson(f.hitRate());
    plain[QStringLiteral("returnToPlayer")] = fractionJson(f.returnToPlayer());
    QJsonArray bets;
    for (int bet = 1; bet <= HighestBet; ++bet)
        bets.append(QJsonObject{{QStringLiteral("bet"), bet},
                                {QStringLiteral("paidBack"), double(f.returnToPlayer().value()) * bet},
                                {QStringLiteral("kept"), (1.0 - double(f.returnToPlayer().value())) * bet}});
    plain[QStringLiteral("bets")] = bets;
    root[QStringLiteral("plain")] = plain;

    QJsonObject holdsJson;
    // Tells the reader how finely the hold figures were solved, so that tiny differences between
    // plays are not over-read.
    holdsJson[QStringLiteral("precision")] = HoldPrecision;
    holdsJson[QStringLiteral("windowsShowPosition")] = f.windowsShowPosition;
    // The same two names return in each losing position below, there as the hold that this way of
    // playing picks.
    holdsJson[QStringLiteral("highestExpectedWin")] = playJson(f.greedyPlay);
    holdsJson[QStringLiteral("best")] = playJson(f.bestPlay);
    const BettingPlay& b = f.bestBetting;
    // Adds the share of high bets over the rolls as a whole, which the text leaves out; the two
    // shares after it are for held rolls and for the others.
    holdsJson[QStringLiteral("bestBetting")] =
        QJsonObject{{QStringLiteral("returnOnStakes"), double(b.returnOnStakes)},
                    {QStringLiteral("hitRate"), double(b.hitRate)},
                    {QStringLiteral("heldRolls"), double(b.holdRolls)},
                    {QStringLiteral("highBetRolls"), double(b.highBetRolls)},
                    {QStringLiteral("heldRollsAtHighBet"), double(b.heldHighBets)},
                    {QStringLiteral("otherRollsAtHighBet"), double(b.plainHighBets)},
                    {QStringLiteral("highBet"), HighestBet}};
    // QJsonObject sorts its keys, so the "expected" objects lose the order of HoldChoices; this
    // array keeps it.
    QJsonArray choices;
    for (HoldSet h : HoldChoices)
        choices.append(holdKey(h));
    holdsJson[QStringLiteral("choices")] = choices;
    QJsonArray positions;
    for (const HoldAdvice& a : f.advice) {
        // Keyed by the words of holdKey(), the same ones as in "choices", so a reader can look up
        // the value of a picked hold directly.
        QJsonObject expected;
        for (size_t c = 0; c < HoldChoices.size(); ++c)
            expected[holdKey(HoldChoices[c])] = double(a.expected[c]);
        // The three picks answer different aims and may differ at one position: the long run, the
        // next roll alone, and the long run with the bet chosen as well.
        positions.append(QJsonObject{{QStringLiteral("reelPos"), intArray(a.reelPos)},
                                     {QStringLiteral("middleRow"), intArray(a.middleRow)},
                                     {QStringLiteral("expected"), expected},
                                     {QStringLiteral("best"), holdKey(a.best)},
                                     {QStringLiteral("highestExpectedWin"), holdKey(a.greedy)},
                                     {QStringLiteral("bestBetting"), holdKey(a.bestBetting)}});
    }
    holdsJson[QStringLiteral("losingPositions")] = positions;
    root[QStringLiteral("holds")] = holdsJson;

    const Fraction back = f.doubleReturn();
    root[QStringLiteral("doubleUp")] =
        QJsonObject{{QStringLiteral("winningValues"), f.doubleWinningValues},
                    {QStringLiteral("cardValues"), f.cardValues},
                    {QStringLiteral("returnPerDouble"), fractionJson(back)},
                    {QStringLiteral("costPerDouble"), fractionJson(fraction(back.den - back.num, back.den))}};
    // Compact output is a single line; the added line end closes it as the text report does.
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace odds
