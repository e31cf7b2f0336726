// The lock buttons under the reels. A reel is held while its up face (Pito) is hidden;
// locks are available while the down faces (Pitoa) are enabled, all three together.

#include "core/hedelma.h"
#include "presentation/accessibility.h"

bool Hedelma::isHeld(int k) const
{
    return Pito[static_cast<size_t>(k)]->isHidden();
}

bool Hedelma::locksAvailable() const
{
    return Pitoa[0]->isEnabled();
}

void Hedelma::releaseAllHolds()
{
    for (int k = 0; k < 3; ++k) {
        ImageBox* up = Pito[static_cast<size_t>(k)];
        if (!up->isHidden())
            continue;
        up->show();
        holdChanged(k, false);
    }
}

void Hedelma::Pitoa_MouseDown(int Index, int, int, float, float)
{
    if (Index < 0 || Index > 2 || spinning())
        return;
    ImageBox* up = Pito[static_cast<size_t>(Index)];
    if (up->isHidden()) {
        up->show();
        WClickUp();
        holdChanged(Index, true);
        return;
    }
    const int held = int(isHeld(0)) + int(isHeld(1)) + int(isHeld(2));
    if (held < 2) {
        up->hide();
        WClickDown();
        holdChanged(Index, true);
    } else {
        announce(a11y::twoLocksAtMost());
    }
}

void Hedelma::Lukitext_MouseDown(int Index, int Button, int Shift, float X, float Y)
{
    if (Index >= 0 && Index <= 2 && Pitoa[static_cast<size_t>(Index)]->isEnabled())
        Pitoa_MouseDown(Index, Button, Shift, X, Y);
}
