/*
 * Holds the rules of the list apart from window and store: key names, the text form of a score,
 * and the ranking. goodEnough and enter compare equally strictly, so for the same list and score
 * enter finds a row exactly when goodEnough answers true.
 */
#include "rules/top10_list.h"

#include <limits>

namespace top10 {

QString nameKey(int row)
{
    return QStringLiteral("TOP10%1").arg(row);
}

QString resultKey(int row)
{
    return QStringLiteral("TOP10%1Result").arg(row);
}

std::int64_t scoreValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulated on the negative side, which reaches one further than the positive one.
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i].unicode() - u'0';
        // Tested before multiplying, so the product cannot overflow. With digit 8 the limit is
        // -922337203685477580, from which the next step lands exactly on Min.
        if (saturated || value < (Min + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (negative)
        return saturated ? Min : value;
    // Min has no positive counterpart, so negating it would overflow.
    if (saturated || value == Min)
        return std::numeric_limits<std::int64_t>::max();
    return -value;
}

QString storedScore(std::int64_t score)
{
    const QString digits = QString::number(score);
    return score >= 0 ? QLatin1Char(' ') + digits : digits;
}

bool goodEnough(const List& list, std::int64_t score)
{
    for (const Entry& e : list)
        if (score > e.score)
            return true;
    return false;
}

std::optional<int> enter(List& list, const QString& name, std::int64_t score)
{
    for (int i = 0; i < RowCount; ++i) {
        if (list[static_cast<size_t>(i)].score >= score)
            continue;
        // Moves rows from the bottom up, so each is copied before it is overwritten.
        for (int k = RowCount - 1; k > i; --k)
            list[static_cast<size_t>(k)] = list[static_cast<size_t>(k - 1)];
        list[static_cast<size_t>(i)] = Entry{name, score};
        return i;
    }
    return std::nullopt;
}

} // namespace top10
