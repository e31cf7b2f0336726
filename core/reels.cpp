// The three reels: each a window of five cells over a cyclic strip of fruits.

#include "core/hedelma.h"
#include "rules/strip_file.h"

ImageBox* Hedelma::cell(int reel, int row) const
{
    const auto& column = reel == 0 ? Rulla1 : reel == 1 ? Rulla2 : Rulla3;
    return column[static_cast<size_t>(row)];
}

void Hedelma::Rullat(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    const auto k = static_cast<size_t>(Index);
    const std::vector<int>& s = m_strips[k];
    if (s.empty())
        return;
    if (++ReelPos[k] > StripLengths[k] - 1)
        ReelPos[k] = 0;
    const int fruit = s[static_cast<size_t>(ReelPos[k])];
    cell(Index, 0)->setPicture(m_pictures.Kuvio(fruit));
}

void Hedelma::stepReel(int k)
{
    // Symbols run down: every cell takes the picture of the one above it (shared, not
    // copied), then the strip's next symbol enters at the top.
    for (int j = 4; j >= 1; --j)
        cell(k, j)->setPicture(cell(k, j - 1)->picture());
    Rullat(k);
}
