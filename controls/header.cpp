// The header line of the title bar.

#include "core/hedelma.h"

void Hedelma::SetHeader(const QString& Name)
{
    Otsike->setCaption(Name); // the label redraws only when the text really changes
}
