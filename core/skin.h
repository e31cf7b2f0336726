#pragma once
// Applying a skin to the machine. The file names of a skin are in rules/skin_paths.h.

#include "rules/skin_paths.h"

class Hedelma;

// Applies the skin at BasePath over the current one. A picture that is missing or cannot be
// loaded leaves its slot as it was, so skins layer. Reports nothing.
void LoadSkin(Hedelma& window, const QString& BasePath);
