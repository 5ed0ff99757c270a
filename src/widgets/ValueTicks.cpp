/*
 * Picks a round step for a value range and widens the range to multiples of it.
 */
#include "widgets/ValueTicks.h"

#include <algorithm>
#include <cmath>

ValueTicks valueTicks(double low, double high, bool fromZero, int wanted) {
    if (low > high) {
        low = 0;
        high = 1;
    }
    if (fromZero || low >= 0)
        low = std::min(0.0, low);
    if (high - low < 1e-9)
        high = low + 1;
    const double raw = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    ValueTicks ticks;
    ticks.step = 10 * power;
    // For 0 to 87 with 5 wanted, raw is 17.4 and power 10, so 20 is the first fit and the axis
    // ends at 100.
    for (double multiple : {1.0, 2.0, 2.5, 5.0}) {
        if (multiple * power >= raw) {
            ticks.step = multiple * power;
            break;
        }
    }
    ticks.low = std::floor(low / ticks.step) * ticks.step;
    ticks.high = std::ceil(high / ticks.step) * ticks.step;
    // A step of 2.5 needs one decimal more than its power of ten.
    ticks.decimals =
        std::max(0, int(-std::floor(std::log10(ticks.step) + 1e-9)) + (ticks.step / power == 2.5 ? 1 : 0));
    return ticks;
}
