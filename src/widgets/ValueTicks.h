// The labelled steps of a chart's value axis.
#ifndef ORVALIS_VALUETICKS_H
#define ORVALIS_VALUETICKS_H

struct ValueTicks {
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0; // enough to tell the steps apart
};

// Round steps (1, 2, 2.5 or 5 times a power of ten), about `wanted` of them, from a multiple of the
// step at or below `low` to one at or above `high`. No values (low > high) show 0 to 1; with
// `fromZero`, or no value below zero, the axis starts at zero or below.
ValueTicks valueTicks(double low, double high, bool fromZero, int wanted);

#endif // ORVALIS_VALUETICKS_H
