#pragma once
// The real windows above the machine: what the program and the tests' machine hand to
// Hedelma (core/window_parts.h).

#include "core/window_parts.h"

WindowParts& mainWindowParts();
