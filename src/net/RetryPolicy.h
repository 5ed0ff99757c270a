// When and after how long a failed request is sent again.
#ifndef ORVALIS_RETRYPOLICY_H
#define ORVALIS_RETRYPOLICY_H

#include "net/Failure.h"

#include <random>

class RetryPolicy {
public:
    int retries = 2;          // sent again at most this many times
    int firstPause = 500;     // ms before the first retry; doubles with every try
    int longestPause = 30000; // ms; also caps a service's Retry-After

    // After the given number of tries: only transient failures, and only while retries remain.
    bool shouldRetry(const Failure& failure, int tries) const {
        return failure.isTransient() && tries <= retries;
    }
    // Half to all of the growing pause, so that requests that failed together don't come back
    // together; never shorter than what the service asked for (within the cap).
    int pause(int tries, const Failure& failure);

private:
    std::mt19937 m_random{std::random_device{}()};
};

#endif // ORVALIS_RETRYPOLICY_H
