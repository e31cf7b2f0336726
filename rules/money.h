#pragma once
// Money is kept in 64-bit counters, and every sum or doubling saturates at the largest value
// instead of wrapping: a long lucky streak can never turn the money negative.

#include <cstdint>
#include <limits>

namespace money {

inline constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();

inline std::int64_t add(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? Most : Least;
    return r;
}

inline std::int64_t sub(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? Most : Least;
    return r;
}

inline std::int64_t mul(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        return (a < 0) == (b < 0) ? Most : Least;
    return r;
}

} // namespace money
