#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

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

// A share of memory for work that needs it only while it runs, such as the buffers of a picture's decoding, which
// take twice its pixels and more. Work that would take what is in use past the budget waits for other work to end,
// unless none runs, so that one too large for the budget still runs, alone.
class PassingRoom {
public:
    explicit PassingRoom(std::size_t budget) : _budget(budget) {}
    PassingRoom(const PassingRoom&) = delete;
    PassingRoom& operator=(const PassingRoom&) = delete;

    // Waits for the room and takes it.
    void enter(std::size_t bytes);
    void leave(std::size_t bytes);

    std::size_t inUse() const;
    std::size_t budget() const { return _budget; }

private:
    bool fits(std::size_t bytes) const { return _inUse == 0 || _inUse + bytes <= _budget; }

    const std::size_t _budget;
    mutable std::mutex _mutex;
    std::condition_variable _left;
    std::size_t _inUse = 0;
};

// The room that decoding pictures shares across the process. A portrait's largest layers take tens of megabytes
// each while they are decoded, and a new screen asks for many pictures at once; decoded side by side, they would all
// take their room at the same moment.
PassingRoom& decodingRoom();

// Holds room in `decodingRoom()` for as long as it lives.
class DecodingTicket {
public:
    explicit DecodingTicket(std::size_t bytes) : _bytes(bytes) { decodingRoom().enter(_bytes); }
    ~DecodingTicket() { decodingRoom().leave(_bytes); }
    DecodingTicket(const DecodingTicket&) = delete;
    DecodingTicket& operator=(const DecodingTicket&) = delete;

private:
    std::size_t _bytes;
};

}  // namespace engine
