// The question a GET of the launch address puts to the kernel before it opens the screen: which
// account holds the peer's end of the connection. Asked of a live loopback connection while
// 0, 10,000 and 50,000 other loopback connections are held open on the machine, for what it
// costs must not grow with what others hold. The counter "tcp_sockets" is the kernel's count of
// TCP sockets of both families while the case ran.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "LoopbackCrowd.h"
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

BENCHMARK(PeerAccountOfLaunchGet)
    ->ArgName("other_connections")
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
