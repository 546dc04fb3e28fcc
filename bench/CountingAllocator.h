#pragma once

#include <cstddef>

namespace klaverin::bench {

// Heap allocations made by this process so far (operator new is replaced in
// CountingAllocator.cpp, linked into the benchmark).
std::size_t HeapAllocations() noexcept;

} // namespace klaverin::bench
