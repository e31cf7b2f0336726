#include "core/evaluation.h"

#include "core/hedelma.h"

int evaluateRow(const Picture&, const Picture&, const Picture&, const std::array<Picture, 8>&) { return 0; }
int evaluateMiddleRow(const Hedelma&) { return 0; }
void Hedelma::Rahaa(int, int) {}
void Hedelma::Vilkku_Timer() {}
