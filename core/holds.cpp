#include "core/hedelma.h"
void Hedelma::Pitoa_MouseDown(int, int, int, float, float) {}
void Hedelma::Lukitext_MouseDown(int, int, int, float, float) {}
bool Hedelma::isHeld(int k) const { return Pito[static_cast<size_t>(k)]->isHidden(); }
bool Hedelma::locksAvailable() const { return Pitoa[0]->isEnabled(); }
void Hedelma::releaseAllHolds() {}
