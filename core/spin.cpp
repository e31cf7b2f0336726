#include "core/hedelma.h"
void Hedelma::Pyöritä_Click() {}
void Hedelma::Vaihe1_Timer() {}
void Hedelma::Vaihe2_Timer() {}
void Hedelma::Vaihe3_Timer() {}
bool Hedelma::spinning() const { return Vaihe1->enabled() || Vaihe2->enabled() || Vaihe3->enabled(); }
void Hedelma::phaseStep(int) {}
void Hedelma::endOfSpin(const std::array<bool, 3>&) {}
