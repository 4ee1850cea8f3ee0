#pragma once

namespace host {

/// Makes the C library's allocator thrifty. For the start of a program, before it has other threads.
void TuneAllocator();
/// Hands the system what the allocator has kept of the memory that was freed.
void GiveBackFreeMemory();

}  // namespace host
