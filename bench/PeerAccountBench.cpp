// The question a GET of the launch address puts to the kernel before it opens the screen: which
// account holds the peer's end of the connection. Asked of a live loopback connection while
// 0, 10,000 and 50,000 other loopback connections are held open on the machine, for what it
// costs must not grow with what others hold. The counter "tcp_sockets" is the kernel's count of
// TCP sockets of both families while the case ran.
//
// A GET from a socket bound to `lo` that closed at once finds that closed socket with the peer's
// ends, and has the kernel asked a second question: what stands behind it. Both are timed, as
// "median_us", beside the account of a live socket bound to `lo`, which the first question answers
// alone (its median the floor, "floor_us"); both should cost at most the counter "goal_us", the
// floor twice over and 20 µs. Every time counted has the second question asked: where the kernel
// has dropped the closed socket (tcp_fin_timeout after it closed), a fresh one takes its place.
// Binding to a device may need CAP_NET_RAW; without it the case is skipped.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include "LoopbackCrowd.h"
#include "RoundTrips.h"
#include "web/edge/PeerAccount.h"

namespace {

using namespace quillory;
namespace ip = boost::asio::ip;

// A connection to a listening socket of this process, both ends open, as the server holds one
// that a browser of the program's own account made.
struct LiveConnection {
    boost::asio::io_context io;
    ip::tcp::acceptor acceptor{io, {ip::make_address("127.0.0.1"), 0}};
    ip::tcp::socket client{io};
    ip::tcp::socket served{io};

    LiveConnection() {
        client.connect(acceptor.local_endpoint());
        acceptor.accept(served);
    }
    // Made by a client socket bound to the loopback device; throws where it cannot be bound.
    struct BoundToLoopback {};
    explicit LiveConnection(BoundToLoopback /*unused*/) {
        client.open(ip::tcp::v4());
        if (::setsockopt(client.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, "lo", 2) != 0) {
            throw std::runtime_error(std::string("a socket could not be bound to lo (") +
                                     std::strerror(errno) +
                                     "): where the kernel asks CAP_NET_RAW for it, run the "
                                     "benchmark as root");
        }
        client.connect(acceptor.local_endpoint());
        acceptor.accept(served);
    }
    web::ConnectionEnds ends() {
        return {served.local_endpoint(), served.remote_endpoint(), served.native_handle()};
    }
};

void PeerAccountOfLaunchGet(benchmark::State& state) {
    if (!bench::holdLoopbackCrowd(state, static_cast<std::size_t>(state.range(0)))) {
        return;
    }
    LiveConnection connection;
    const web::ConnectionEnds ends = connection.ends();
    const uid_t account = ::geteuid();
    const web::PeerAccount first = web::peerAccount(ends, account);
    if (first.finding != web::PeerAccount::Finding::Own) {
        state.SkipWithError(
            ("the kernel did not name the connection as the program's own: " + first.reason)
                .c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(web::peerAccount(ends, account));
    }
    state.counters["tcp_sockets"] = bench::tcpSocketsInUse();
}

// Microseconds that `ask` takes.
template <typename Question>
double microsOf(Question ask) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ask());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// A connection whose client, bound to `lo`, sent a GET and closed at once, as a visitor that
// tries the launch address and leaves: the kernel keeps the client's socket, closed and bound to
// `lo`, with the peer's ends, until tcp_fin_timeout has passed since it closed.
struct ClosedAfterGet {
    LiveConnection connection{LiveConnection::BoundToLoopback{}};
    web::ConnectionEnds ends = connection.ends();

    ClosedAfterGet() {
        const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        boost::asio::write(connection.client, boost::asio::buffer(get));
        connection.client.close();
        char byte = 0;
        boost::system::error_code end;
        boost::asio::read(connection.served, boost::asio::buffer(&byte, 1), end);
    }
};

// Microseconds that the account of `closed`'s peer takes, as the server asks it (a table of its
// own, opened for the questions), where the kernel is asked the second question, what stands
// behind the closed socket; nothing where that socket has gone and the first question told.
std::optional<double> microsBehindClosed(const web::ConnectionEnds& closed, uid_t account) {
    bool askedBehind = false;
    const double micros = microsOf([&] {
        web::SocketTable table;
        return web::peerAccount(
            closed, account,
            [&](const ip::tcp::endpoint& own, const ip::tcp::endpoint& other, unsigned device) {
                askedBehind = askedBehind || (own == closed.peer && device == web::kNoDevice);
                return table.lookUp(own, other, device);
            });
    });
    return askedBehind ? std::optional(micros) : std::nullopt;
}

void PeerAccountBehindClosedSocketBoundToLo(benchmark::State& state) {
    std::optional<LiveConnection> live;
    std::optional<ClosedAfterGet> closed;
    try {
        live.emplace(LiveConnection::BoundToLoopback{});
        closed.emplace();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const web::ConnectionEnds liveEnds = live->ends();
    const uid_t account = ::geteuid();
    if (web::peerAccount(liveEnds, account).finding != web::PeerAccount::Finding::Own ||
        web::peerAccount(closed->ends, account).finding != web::PeerAccount::Finding::Gone) {
        state.SkipWithError("the kernel did not name the peers as expected");
        return;
    }
    bench::RoundTrips both;
    bench::RoundTrips first;
    for (auto _ : state) {
        // Each time counted is one with the second question: once the kernel has dropped the
        // closed socket, the first question alone answers, and a fresh one takes its place.
        std::optional<double> micros = microsBehindClosed(closed->ends, account);
        if (!micros) {
            closed.emplace();
            micros = microsBehindClosed(closed->ends, account);
        }
        if (!micros) {
            state.SkipWithError(
                "the kernel kept no closed socket bound to lo with the peer's ends, so the "
                "second question was not asked");
            break;
        }
        state.SetIterationTime(*micros / 1.0e6);
        both.add(*micros);
        first.add(microsOf([&] { return web::peerAccount(liveEnds, account); }));
    }
    both.report(state);
    state.counters["floor_us"] = first.median();
    state.counters["goal_us"] = 2 * first.median() + 20;
}

BENCHMARK(PeerAccountBehindClosedSocketBoundToLo)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20'000)
    ->UseManualTime();

BENCHMARK(PeerAccountOfLaunchGet)
    ->ArgName("other_connections")
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
