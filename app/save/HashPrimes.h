#pragma once
// The bucket counts the runtime's hash tables take: a prime from a fixed table
// (or found beyond it), and the next size when a full table grows. Dictionary
// uses them so that its HashSize follows the runtime's step for step.
#include <cstdint>

namespace Ember {

class HashPrimes {
public:
    // The smallest usable prime of at least `min` (min >= 0).
    static int32_t GetPrime(int32_t min);
    // The size a full table of `oldSize` buckets grows to.
    static int32_t ExpandPrime(int32_t oldSize);
};

}  // namespace Ember
