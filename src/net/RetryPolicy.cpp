/*
 * Turns a try count and a failure into a capped, randomised wait in milliseconds.
 */
#include "net/RetryPolicy.h"

#include <QtGlobal>

#include <algorithm>

int RetryPolicy::pause(int tries, const Failure& failure) {
    const int longest = std::max(0, longestPause);
    // Widening to 64 bits and clamping the shift prevent overflow; with the defaults, three tries
    // give 500 << 2 = 2000.
    const int base =
        int(std::min<qint64>(qint64(std::max(0, firstPause)) << std::clamp(tries - 1, 0, 16), longest));
    int wait = std::uniform_int_distribution<int>(base / 2, base)(m_random);
    if (failure.retryAfter >= 0)
        wait = std::max(wait, int(std::min<qint64>(qint64(failure.retryAfter) * 1000, longest)));
    return wait;
}
