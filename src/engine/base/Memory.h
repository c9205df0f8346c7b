#pragma once

namespace engine {

// Sets the allocator up for what the app allocates: pictures and sounds of megabytes that come and go with every
// screen. Left alone, the allocator raises the size from which it maps a block of its own to the largest block
// freed so far, after which even the largest pictures are cut from the shared heaps and leave them in pieces that
// the process keeps for good; and it gives threads heaps of their own, each keeping free room that the others
// cannot use. Call once, early.
void settleAllocator();

// Gives the operating system back the pages of freed memory that lie within the heaps, on a thread of its own, since
// it takes some milliseconds; a call while that runs does nothing. For moments when much was freed at once.
void releaseFreedMemory();

}  // namespace engine
