#include "side/top10.h"

#include "core/hedelma.h"

Top10::Top10(Hedelma& main) : QDialog(&main), m_main(main) {}
Top10::~Top10() = default;

void Hedelma::showTop10()
{
    Top10 list(*this);
    list.exec();
}
