#pragma once
// Numbers in the settings store are kept as text.

#include <QString>
#include <cstdint>
#include <optional>

// Text from the store to a number of the field's type. Text that is not a number, or a
// number outside [min, max], gives nothing and the caller uses the key's default. A stored
// "10.0" or "8.25" still reads as a number, rounded half to even.
std::optional<std::int64_t> settingNumber(const QString& text, std::int64_t min, std::int64_t max);
