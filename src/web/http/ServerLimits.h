#pragma once

#include <chrono>
#include <cstddef>

namespace quillory::web {

// How much the front end's server takes from one request, and how long it waits.
struct ServerLimits {
    // The largest request body it reads, however the body arrives.
    std::size_t maxBodyBytes = 64 * 1024;
    // The largest request line and headers together.
    std::size_t maxHeadBytes = 16 * 1024;
    // The most events one request may carry.
    std::size_t maxEventsPerRequest = 512;
    // The longest a request may take to arrive, from its first byte to its last.
    std::chrono::milliseconds arrivalLimit{5000};
    // The longest a connection waits for its next request's first byte.
    std::chrono::milliseconds idleLimit{2000};
    // The longest an answer may take to leave, however slowly the peer reads it.
    std::chrono::milliseconds sendLimit{5000};
    // The longest a request waits for the windows to take it up before it is answered 503.
    std::chrono::milliseconds patience{5000};
    // The most connections open at once, fewer where the process may hold fewer descriptors;
    // each costs only memory, a few kilobytes while it waits.
    std::size_t maxConnections = 4096;
    // How long after the start the address the browser is opened on stays good for its one use:
    // long enough for a browser that starts slowly, short enough that a code nobody used is soon
    // worth nothing.
    std::chrono::milliseconds launchLifetime{std::chrono::minutes(2)};
};

}  // namespace quillory::web
