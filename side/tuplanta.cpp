#include "side/tuplanta.h"

#include "core/hedelma.h"

Tuplanta::Tuplanta(Hedelma& main) : QDialog(&main), m_main(main) {}
Tuplanta::~Tuplanta() = default;
void Tuplanta::setCardBackColor(const QColor&) {}
void Tuplanta::Arvonta(int) {}
