#include "presentation/odds_report.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace odds {

namespace {

// The long run with holds is solved to this; the plain game and the double-up are exact.
constexpr double HoldPrecision = 1e-12;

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

// A fruit as the report names it to a reader; the JSON keeps fruitName's, for scripts.
QString shownFruitName(int fruit)
{
    static const char* const Names[FruitCount] = {
        QT_TRANSLATE_NOOP("Odds", "watermelon"), QT_TRANSLATE_NOOP("Odds", "grapes"),
        QT_TRANSLATE_NOOP("Odds", "pineapple"),  QT_TRANSLATE_NOOP("Odds", "plum"),
        QT_TRANSLATE_NOOP("Odds", "pear"),       QT_TRANSLATE_NOOP("Odds", "orange"),
        QT_TRANSLATE_NOOP("Odds", "lemon"),      QT_TRANSLATE_NOOP("Odds", "cherry")};
    return fruit >= 0 && fruit < FruitCount ? QCoreApplication::translate("Odds", Names[fruit])
                                            : QStringLiteral("?");
}

QString rowNames(const std::array<int, 3>& fruits)
{
    return shownFruitName(fruits[0]) + u' ' + shownFruitName(fruits[1]) + u' ' + shownFruitName(fruits[2]);
}

// Left-aligned in a field of this width.
QString left(const QString& s, int width)
{
    return s.leftJustified(width, u' ');
}

// Right-aligned.
QString right(const QString& s, int width)
{
    return s.rightJustified(width, u' ');
}

QJsonObject fractionJson(Fraction f)
{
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
    long double expected = 0;
};
std::array<ChoiceTally, HoldChoices.size()> tallyBest(const Figures& f)
{
    std::array<ChoiceTally, HoldChoices.size()> tally{};
    for (const HoldAdvice& a : f.advice)
        for (size_t c = 0; c < HoldChoices.size(); ++c)
            if (HoldChoices[c] == a.best) {
                ++tally[c].positions;
                tally[c].expected += a.expected[c];
            }
    for (ChoiceTally& t : tally)
        if (t.positions)
            t.expected /= t.positions;
    return tally;
}

} // namespace

QString fruitName(int fruit)
{
    static const char* const Names[FruitCount] = {"watermelon", "grapes", "pineapple", "plum",
                                                  "pear",       "orange", "lemon",     "cherry"};
    return fruit >= 0 && fruit < FruitCount ? QString::fromLatin1(Names[fruit]) : QStringLiteral("?");
}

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
    // Each paragraph is one text with its own line breaks, so a translation breaks its lines
    // where its words fall. The tables' headings set their columns' widths where a
    // translation makes them wider than the figures.
    QStringList out;
    const Fraction hit = f.hitRate(), rtp = f.returnToPlayer();
    out << QCoreApplication::translate("Odds",
                                       "Odds of \"%1\": reels of %2, %3 and %4 fruits, %5 stop combinations.")
               .arg(fileName)
               .arg(f.strips[0].size())
               .arg(f.strips[1].size())
               .arg(f.strips[2].size())
               .arg(f.combinations);
    const BettingPlay& b = f.bestBetting;
    out << QCoreApplication::translate(
               "Odds", "Can this machine be beaten? %1 The best play, holding on %2 of the rolls and\n"
                       "betting %3 or 1 roll by roll, gets back %4 of its stakes in the long run.")
               .arg(b.returnOnStakes > 1 ? QCoreApplication::translate("Odds", "Yes.")
                                         : QCoreApplication::translate("Odds", "No."),
                    percent(b.holdRolls))
               .arg(HighestBet)
               .arg(percent(b.returnOnStakes, 4));
    out << QString();

    QString head = left(QCoreApplication::translate("Odds", "Fruits on the strips"), 22);
    for (int i = 0; i < FruitCount; ++i)
        head += right(QString::number(i), 4);
    out << head;
    static const char* const Reels[3] = {QT_TRANSLATE_NOOP("Odds", "left"),
                                         QT_TRANSLATE_NOOP("Odds", "middle"),
                                         QT_TRANSLATE_NOOP("Odds", "right")};
    for (size_t k = 0; k < 3; ++k) {
        QString line = left(QStringLiteral("  ") + QCoreApplication::translate("Odds", Reels[k]), 22);
        for (int n : f.fruitCounts[k])
            line += right(QString::number(n), 4);
        out << line;
    }
    QStringList legend;
    for (int i = 0; i < FruitCount; ++i)
        legend << QStringLiteral("%1 %2").arg(i).arg(shownFruitName(i));
    out << QStringLiteral("  ") + QCoreApplication::translate("Odds", "(the built-in pictures: %1,")
                                      .arg(legend.mid(0, FruitCount / 2).join(QStringLiteral(", ")));
    out << QStringLiteral("  ") + legend.mid(FruitCount / 2).join(QStringLiteral(", ")) + u')';
    out << QString();

    out << QCoreApplication::translate("Odds", "PLAIN GAME");
    if (f.mixes)
        out << QCoreApplication::translate(
                   "Odds", "One roll takes the reels from any position to within %1 (total variation) of an\n"
                           "even spread, and every further roll closer still: in the long run every stop\n"
                           "combination is equally likely. These figures are exact.")
                   .arg(percent(f.oneRollDistance, 3));
    else
        out << QCoreApplication::translate(
            "Odds", "WARNING: with these strips, rolls never spread the reels evenly over the stop\n"
                    "combinations; the figures below assume an even spread and do not hold.");
    out << QString();

    const QString rowHead = QCoreApplication::translate("Odds", "row"),
                  picturesHead = QCoreApplication::translate("Odds", "pictures"),
                  probabilityHead = QCoreApplication::translate("Odds", "probability"),
                  factorHead = QCoreApplication::translate("Odds", "factor"),
                  shareHead = QCoreApplication::translate("Odds", "share");
    int nameWidth = 0;
    for (const PayingRow& r : f.rows)
        nameWidth = std::max(nameWidth, int(rowNames(r.fruits).size()));
    nameWidth = std::max({nameWidth, 8, int(picturesHead.size())});
    const int rowWidth = std::max(7, int(rowHead.size()) + 1);
    out << QStringLiteral("  ") + left(rowHead, rowWidth) + left(picturesHead, nameWidth + 2) +
               right(probabilityHead, 12) + right(QStringLiteral("%"), 9) + right(factorHead, 8) +
               right(shareHead, 8);
    for (const PayingRow& r : f.rows) {
        const Fraction p = fraction(r.combinations, f.combinations);
        out << QStringLiteral("  ") + left(rowDigits(r.fruits), rowWidth) +
                   left(rowNames(r.fruits), nameWidth + 2) + right(fractionText(p), 12) +
                   right(percent(p.value(), 3), 9) + right(QString::number(r.factor), 8) +
                   right(percent(f.factorSum ? double(r.combinations * r.factor) / double(f.factorSum) : 0.0,
                                 1),
                         8);
    }
    if (f.rows.empty())
        out << QStringLiteral("  ") +
                   QCoreApplication::translate("Odds", "(no middle row of these strips pays)");
    out << QStringLiteral("  ") +
               QCoreApplication::translate(
                   "Odds", "Rows that cannot come up are left out; share is the row's part of the return.");
    out << QString();

    const int factorWidth = std::max(6, int(factorHead.size()));
    out << QStringLiteral("  ") + right(factorHead, factorWidth) +
               right(QCoreApplication::translate("Odds", "combinations"), 14) + right(probabilityHead, 14) +
               right(QStringLiteral("%"), 9);
    for (auto it = f.byFactor.rbegin(); it != f.byFactor.rend(); ++it) {
        const Fraction p = fraction(it->second, f.combinations);
        out << QStringLiteral("  ") +
                   right(it->first ? QString::number(it->first)
                                   : QCoreApplication::translate("Odds", "none", "no win"),
                         factorWidth) +
                   right(QString::number(it->second), 14) + right(fractionText(p), 14) +
                   right(percent(p.value(), 3), 9);
    }
    out << QString();

    out << QCoreApplication::translate("Odds", "Hit rate: %1 = %2")
                   .arg(fractionText(hit), percent(hit.value())) +
               (f.hits ? QCoreApplication::translate("Odds", ", one roll in %1.")
                             .arg(double(f.combinations) / double(f.hits), 0, 'f', 2)
                       : QStringLiteral("."));
    out << QCoreApplication::translate("Odds", "Return to player: %1 = %2 of the stake, at every bet:")
               .arg(fractionText(rtp), percent(rtp.value()));
    const QString betHead = QCoreApplication::translate("Odds", "bet");
    const int betWidth = std::max(3, int(betHead.size()));
    out << QStringLiteral("  ") + right(betHead, betWidth) +
               right(QCoreApplication::translate("Odds", "paid back a roll"), 20) +
               right(QCoreApplication::translate("Odds", "kept by the machine"), 22);
    for (int bet = 1; bet <= HighestBet; ++bet)
        out << QStringLiteral("  ") + right(QString::number(bet), betWidth) +
                   right(QString::number(double(rtp.value()) * bet, 'f', 4), 20) +
                   right(QString::number((1.0 - double(rtp.value())) * bet, 'f', 4), 22);
    out << QString();

    out << QCoreApplication::translate("Odds", "HOLDS");
    if (f.windowsShowPosition)
        out << QCoreApplication::translate(
            "Odds", "After a plain roll that pays nothing the player may hold up to two reels for the\n"
                    "next roll; a roll with a hold leaves the one after it without. The five cells of\n"
                    "every reel show where it stands, so the player can know each position.");
    else
        out << QCoreApplication::translate(
            "Odds", "After a plain roll that pays nothing the player may hold up to two reels for the\n"
                    "next roll; a roll with a hold leaves the one after it without. These figures\n"
                    "take the player to know each position, which the five cells of a reel do not always "
                    "show.");
    out << QCoreApplication::translate(
        "Odds", "Long run of a player who, at every chance (Markov chain, solved to 1e-12):");
    auto playLine = [&](const QString& who, const HoldPlay& p) {
        return QStringLiteral("  ") + left(who, 36) +
               QCoreApplication::translate("Odds", "return %1, hit rate %2, %3 of rolls held")
                   .arg(percent(p.returnToPlayer), percent(p.hitRate), percent(p.holdRolls));
    };
    HoldPlay never;
    never.returnToPlayer = never.returnBettingUp = rtp.value();
    never.hitRate = hit.value();
    out << playLine(QCoreApplication::translate("Odds", "never holds"), never);
    out << playLine(QCoreApplication::translate("Odds", "takes the highest expected win"), f.greedyPlay);
    out << playLine(QCoreApplication::translate("Odds", "makes the best use of the holds"), f.bestPlay);
    if (f.bestPlay.returnBettingUp > 1)
        out << QCoreApplication::translate(
                   "Odds", "Betting %1 on the rolls it holds and 1 on the others, the best play gets back\n"
                           "%2 of its stakes: such a player wins in the long run.")
                   .arg(HighestBet)
                   .arg(percent(f.bestPlay.returnBettingUp));
    else
        out << QCoreApplication::translate(
                   "Odds", "Betting %1 on the rolls it holds and 1 on the others, the best play gets back\n"
                           "%2 of its stakes.")
                   .arg(HighestBet)
                   .arg(percent(f.bestPlay.returnBettingUp));
    out << QCoreApplication::translate(
               "Odds", "With the holds chosen for the bet, and each roll's bet chosen from 1 to %1, the\n"
                       "best play gets back %2 of its stakes, holding on %3 of the rolls and\n"
                       "betting %4 on %5 of the held rolls and %6 of the others, 1 on the rest.")
               .arg(HighestBet)
               .arg(percent(b.returnOnStakes, 4), percent(b.holdRolls))
               .arg(HighestBet)
               .arg(percent(b.heldHighBets), percent(b.plainHighBets));
    if (f.bestPlay.returnToPlayer > f.greedyPlay.returnToPlayer + Probability(HoldPrecision))
        out << QCoreApplication::translate(
            "Odds", "The best play passes on a hold worth less than it averages a roll, even one worth\n"
                    "more than a plain roll: a held roll costs the next roll its chance to hold.");
    out << QString();
    out << QStringLiteral("  ") +
               QCoreApplication::translate("Odds", "Best choice at the %1 losing positions:")
                   .arg(f.advice.size());
    out << QStringLiteral("  ") + left(QCoreApplication::translate("Odds", "choice"), 24) +
               right(QCoreApplication::translate("Odds", "positions"), 10) +
               right(QCoreApplication::translate("Odds", "expected win there"), 20);
    const auto tally = tallyBest(f);
    for (size_t c = 0; c < HoldChoices.size(); ++c)
        if (tally[c].positions)
            out << QStringLiteral("  ") + left(holdName(HoldChoices[c]), 24) +
                       right(QString::number(tally[c].positions), 10) +
                       right(QString::number(double(tally[c].expected), 'f', 4), 20);
    out << QStringLiteral("  ") +
               QCoreApplication::translate(
                   "Odds", "(expected win: the factor the roll pays on average, times the bet)");
    out << QStringLiteral("  ") +
               QCoreApplication::translate(
                   "Odds",
                   "--odds --json gives the expected win of all seven choices at every losing position.");
    out << QString();

    const Fraction back = f.doubleReturn();
    const Fraction cost = fraction(back.den - back.num, back.den);
    out << QCoreApplication::translate("Odds", "DOUBLE-UP");
    out << QCoreApplication::translate(
               "Odds", "A guess wins on %1 of the %2 card values (a 7 loses both guesses), so a double pays\n"
                       "back %3 = %4 of its stake on average: each double costs %5 = %6 of what it\n"
                       "stakes. Doubling on is never better than Take.")
               .arg(f.doubleWinningValues)
               .arg(f.cardValues)
               .arg(fractionText(back), percent(back.value()), fractionText(cost), percent(cost.value()));
    return out.join(u'\n') + u'\n';
}

QByteArray jsonReport(const Figures& f, const QString& fileName)
{
    QJsonObject root;
    root[QStringLiteral("file")] = fileName;
    QJsonArray strips, counts;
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
    QJsonArray names;
    for (int i = 0; i < FruitCount; ++i)
        names.append(fruitName(i));
    root[QStringLiteral("fruitNames")] = names;
    root[QStringLiteral("combinations")] = f.combinations;

    QJsonObject plain;
    plain[QStringLiteral("evenSpread")] = f.mixes;
    plain[QStringLiteral("oneRollDistance")] = double(f.oneRollDistance);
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
    holdsJson[QStringLiteral("precision")] = HoldPrecision;
    holdsJson[QStringLiteral("windowsShowPosition")] = f.windowsShowPosition;
    holdsJson[QStringLiteral("highestExpectedWin")] = playJson(f.greedyPlay);
    holdsJson[QStringLiteral("best")] = playJson(f.bestPlay);
    const BettingPlay& b = f.bestBetting;
    holdsJson[QStringLiteral("bestBetting")] =
        QJsonObject{{QStringLiteral("returnOnStakes"), double(b.returnOnStakes)},
                    {QStringLiteral("hitRate"), double(b.hitRate)},
                    {QStringLiteral("heldRolls"), double(b.holdRolls)},
                    {QStringLiteral("highBetRolls"), double(b.highBetRolls)},
                    {QStringLiteral("heldRollsAtHighBet"), double(b.heldHighBets)},
                    {QStringLiteral("otherRollsAtHighBet"), double(b.plainHighBets)},
                    {QStringLiteral("highBet"), HighestBet}};
    QJsonArray choices;
    for (HoldSet h : HoldChoices)
        choices.append(holdKey(h));
    holdsJson[QStringLiteral("choices")] = choices;
    QJsonArray positions;
    for (const HoldAdvice& a : f.advice) {
        QJsonObject expected;
        for (size_t c = 0; c < HoldChoices.size(); ++c)
            expected[holdKey(HoldChoices[c])] = double(a.expected[c]);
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
    return QJsonDocument(root).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace odds
