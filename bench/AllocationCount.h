#pragma once
// Counts the heap allocations the program makes (every operator new), so that a
// benchmark can say how many a piece of work takes. Linked into bench_save only.
#include <cstdint>

namespace Bench {

class AllocationCount {
public:
    // Allocations since the program started.
    static uint64_t Now();
};

}  // namespace Bench
