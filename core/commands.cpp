#include "core/hedelma.h"
void Hedelma::Nosta_Click() {}
void Hedelma::Lunasta_Click() {}
void Hedelma::Tuplaus_Click() {}
void Hedelma::Nimit_Click(int) {}
