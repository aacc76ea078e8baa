/*
 * Picks hash table bucket counts: ExpandPrime doubles a size within the limits and hands it to
 * GetPrime, which looks in an ascending table first and searches odd numbers past its end.
 */
#include "app/save/HashPrimes.h"

#include <limits>

namespace Ember {
namespace {

constexpr int32_t kPrimes[] = {
    3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761,
    919, 1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591,
    17519, 21023, 25229, 30293, 36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437,
    187751, 225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

// Primes beyond the table are skipped when p - 1 is a multiple of this.
constexpr int64_t kHashPrime = 101;
// The largest table the runtime makes.
constexpr int32_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(int64_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    // The 64-bit divisor keeps its square from overflowing.
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2)
        if (candidate % divisor == 0) return false;
    return true;
}

}  // namespace

int32_t HashPrimes::GetPrime(int32_t min) {
    for (int32_t prime : kPrimes)
        if (prime >= min) return prime;
    // Setting the lowest bit starts on an odd number, so steps of 2 pass over the even ones.
    for (int64_t candidate = min | 1; candidate < std::numeric_limits<int32_t>::max(); candidate += 2)
        if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return static_cast<int32_t>(candidate);
    return min;
}

int32_t HashPrimes::ExpandPrime(int32_t oldSize) {
    int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    // Growth stops at the cap: a table already that large fails this test and gets its own size
    // back from the next line. Far below it, 7 doubles to 14 and becomes 17.
    if (newSize > kMaxPrimeArrayLength && kMaxPrimeArrayLength > oldSize) return kMaxPrimeArrayLength;
    if (newSize > std::numeric_limits<int32_t>::max()) return oldSize;
    return GetPrime(static_cast<int32_t>(newSize));
}

}  // namespace Ember
