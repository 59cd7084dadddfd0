#pragma once
// Counting the allocations a stretch of code makes on this thread (operator new).

namespace jc::bench {

// Starts or stops counting this thread's allocations.
void countAllocations(bool on);
// This thread's allocations counted so far.
long allocationsCounted();

}  // namespace jc::bench
