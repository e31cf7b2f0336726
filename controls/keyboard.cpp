#include "core/hedelma.h"
void Hedelma::Key(int) {}
void Hedelma::SetHeader(const QString& Name)
{
    Otsike->setCaption(Name); // the label redraws only when the text really changes
}
