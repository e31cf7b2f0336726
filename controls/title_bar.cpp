// The title bar's own commands: the glyphs at its right end.

#include "core/hedelma.h"

void Hedelma::Kutistetaan_Click()
{
    showMinimized();
}

void Hedelma::Keskitetään_Click()
{
    centreOnScreen();
}

void Hedelma::Poistutaan_Click()
{
    close(); // the close event runs the shut-down
}
