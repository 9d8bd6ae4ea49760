// The front end's server under hostile neighbours, measured from outside the program:
//   server_probe <quillory executable> [seconds per phase, 10 by default]
// starts the program, then
//  1. counts the events per second that 8 and then 32 keep-alive clients get carried out, each
//     posting one Increment or Decrement click at a time;
//  2. opens 200 connections that send a byte a second, 200 that send nothing and 50 that send
//     requests but never read their answers (each opened again whenever the server cuts it off),
//     and meanwhile times a normal client's Increment clicks: median and 99th percentile, and the
//     program's resident memory with those connections open;
//  3. times the normal client's clicks again while 1 and then 4 peers without the key pipeline
//     requests without end, each on one connection, reading the answers and connecting again
//     when cut off;
//  4. and while 2,000 idle peers without the key hold connections, each opened again whenever
//     the server cuts it off; here each click comes on a new connection, as a page's does when
//     it is reloaded.
// A click that has had no answer after kPatience counts as failed, and as taking that long.
// The probe talks plain HTTP/1.1 over sockets, so it measures any version of the server alike,
// whichever of the two forms of its address the program prints.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How long a click waits for its answer before it counts as failed.
constexpr std::chrono::seconds kPatience{10};

int port = 0;

// The run's key as the program printed it: either in the address's query, for the page to send
// in a header, or as the first segment of every address the program serves.
struct Key {
    std::string pathPrefix;
    std::string header;
};
Key key;

// Reads the program's output until it has printed its address; false when it ended first.
bool readAddress(int output) {
    const std::regex addressLine(
        R"(http://127\.0\.0\.1:(\d+)/(?:\?token=([0-9A-Za-z_-]+)\s|([0-9A-Za-z_-]+)/))");
    std::string printed;
    std::smatch address;
    while (!std::regex_search(printed, address, addressLine)) {
        char buffer[512];
        const ssize_t n = ::read(output, buffer, sizeof(buffer));
        if (n <= 0) {
            std::cerr << "the program ended before printing its address\n" << printed;
            return false;
        }
        printed.append(buffer, static_cast<std::size_t>(n));
    }
    port = std::stoi(address[1]);
    if (address[2].matched) {
        key.header = "X-Quillory-Token: " + address[2].str() + "\r\n";
    } else {
        key.pathPrefix = "/" + address[3].str();
    }
    return true;
}

int connectTo(int receiveBuffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    if (receiveBuffer > 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string host() {
    return "127.0.0.1:" + std::to_string(port);
}

// A well-behaved client that opens its connection again when the server closes it; it keeps
// its connection alive, or opens a new one for every click.
class Client {
  public:
    enum Connection { KeptAlive, NewEachClick };
    explicit Client(Connection connection = KeptAlive) : connection_(connection) {}
    ~Client() { disconnect(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Posts one click; true when it was answered 200.
    bool click(const char* control) {
        const std::string body =
            std::string(R"({"version":-2,"events":[{"type":"click","form":"Form1","control":")") +
            control + "\"}]}";
        const std::string request =
            "POST " + key.pathPrefix + "/api/events HTTP/1.1\r\nHost: " + host() + "\r\n" +
            key.header +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (fd_ < 0 && !connect()) {
                continue;
            }
            if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) ==
                static_cast<ssize_t>(request.size())) {
                const Answer answer = readAnswer();
                if (answer != Cut) {
                    if (connection_ == NewEachClick) {
                        disconnect();
                    }
                    return answer == Answered && status_ == 200;
                }
            }
            disconnect();
        }
        return false;
    }

  private:
    enum Answer { Answered, Cut, TimedOut };

    bool connect() {
        fd_ = connectTo();
        if (fd_ < 0) {
            return false;
        }
        const timeval patience{kPatience.count(), 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        return true;
    }
    void disconnect() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // A connection whose answer has not come in time is closed: the answer would come later.
    Answer readAnswer() {
        std::string got;
        std::size_t headEnd = std::string::npos;
        const auto until = Clock::now() + kPatience;
        const auto receive = [&] {
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (n > 0) {
                got.append(buffer, static_cast<std::size_t>(n));
                return Answered;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || Clock::now() >= until)) {
                disconnect();
                return TimedOut;
            }
            return Cut;
        };
        while ((headEnd = got.find("\r\n\r\n")) == std::string::npos) {
            if (const Answer answer = receive(); answer != Answered) {
                return answer;
            }
        }
        const std::string head = got.substr(0, headEnd);
        status_ = std::atoi(head.c_str() + 9);
        std::smatch length;
        std::regex_search(head, length, std::regex("Content-Length: *([0-9]+)", std::regex::icase));
        const std::size_t want =
            headEnd + 4 + std::stoul(length.size() > 1 ? length[1].str() : "0");
        while (got.size() < want) {
            if (const Answer answer = receive(); answer != Answered) {
                return answer;
            }
        }
        if (std::regex_search(head, std::regex("Connection: *close", std::regex::icase))) {
            disconnect();
        }
        return Answered;
    }

    Connection connection_;
    int fd_ = -1;
    int status_ = 0;
};

double eventsPerSecond(int clients, double seconds) {
    std::atomic<long> done{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            Client client;
            for (long n = 0; !stop; ++n) {
                if (client.click((n + i) % 2 == 0 ? "Command1" : "Command2")) {
                    ++done;
                }
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& thread : threads) {
        thread.join();
    }
    return static_cast<double>(done) / seconds;
}

// A hostile neighbour: slow, idle and never-reading connections, each opened again when cut.
class Neighbour {
  public:
    enum Kind { Slow, Idle, NeverReads };

    Neighbour(std::size_t slow, std::size_t idle, std::size_t neverReading) {
        peers_.insert(peers_.end(), slow, Peer{Slow, -1, {}});
        peers_.insert(peers_.end(), idle, Peer{Idle, -1, {}});
        peers_.insert(peers_.end(), neverReading, Peer{NeverReads, -1, {}});
        thread_ = std::thread([this] { run(); });
    }
    ~Neighbour() {
        stop_ = true;
        thread_.join();
        for (auto& peer : peers_) {
            if (peer.fd >= 0) {
                ::close(peer.fd);
            }
        }
    }
    Neighbour(const Neighbour&) = delete;
    Neighbour& operator=(const Neighbour&) = delete;
    long reopened() const { return reopened_; }

  private:
    struct Peer {
        Kind kind;
        int fd = -1;
        Clock::time_point nextByte;
        std::size_t sent = 0;
    };

    void open(Peer& peer) {
        peer.fd = connectTo(peer.kind == NeverReads ? 4096 : 0);
        if (peer.fd >= 0) {
            ::fcntl(peer.fd, F_SETFL, O_NONBLOCK);
        }
        peer.nextByte = Clock::now();
        peer.sent = 0;
    }
    void reopen(Peer& peer) {
        ::close(peer.fd);
        ++reopened_;
        open(peer);
    }

    void run() {
        for (auto& peer : peers_) {
            open(peer);
        }
        const std::string slowHead = "GET /api/state HTTP/1.1\r\nHost: " + host() +
                                     "\r\nX-Padding: " + std::string(4000, 'x') + "\r\n\r\n";
        const std::string pipelined =
            "GET /assets/quillory.js HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
        std::vector<pollfd> watched(peers_.size());
        while (!stop_) {
            // Anything from the server on the peers that read is its cutting them off.
            for (std::size_t i = 0; i < peers_.size(); ++i) {
                watched[i] = {peers_[i].kind == NeverReads ? -1 : peers_[i].fd, POLLIN, 0};
            }
            ::poll(watched.data(), watched.size(), 0);
            const auto now = Clock::now();
            for (std::size_t i = 0; i < peers_.size(); ++i) {
                Peer& peer = peers_[i];
                if (peer.fd < 0) {
                    open(peer);
                    continue;
                }
                char scratch[4096];
                if (watched[i].revents != 0) {
                    if (::recv(peer.fd, scratch, sizeof(scratch), 0) <= 0 ||
                        (watched[i].revents & (POLLHUP | POLLERR)) != 0) {
                        reopen(peer);
                    }
                    continue;
                }
                if (peer.kind == Slow && now >= peer.nextByte) {
                    const char byte = slowHead[peer.sent % slowHead.size()];
                    if (::send(peer.fd, &byte, 1, MSG_NOSIGNAL) != 1) {
                        reopen(peer);
                        continue;
                    }
                    ++peer.sent;
                    peer.nextByte = now + std::chrono::seconds(1);
                }
                if (peer.kind == NeverReads) {
                    while (true) {
                        const ssize_t n =
                            ::send(peer.fd, pipelined.data(), pipelined.size(), MSG_NOSIGNAL);
                        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                            break;
                        }
                        if (n <= 0) {
                            reopen(peer);
                            break;
                        }
                    }
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::vector<Peer> peers_;
    std::atomic<bool> stop_{false};
    std::atomic<long> reopened_{0};
    std::thread thread_;
};

// Peers without the key that each pipeline requests without end on one connection, as fast as
// the server reads them, reading its answers, and connect again whenever it cuts them off.
class Pipeliners {
  public:
    explicit Pipeliners(int count) {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back([this] { pipeline(); });
        }
    }
    ~Pipeliners() {
        stop_ = true;
        for (auto& thread : threads_) {
            thread.join();
        }
    }
    Pipeliners(const Pipeliners&) = delete;
    Pipeliners& operator=(const Pipeliners&) = delete;

    long answers() const { return answers_; }
    long reconnected() const { return reconnected_; }

  private:
    void pipeline() {
        const std::string request = "GET / HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
        std::string requests;
        while (requests.size() < 64 * 1024) {
            requests += request;
        }
        constexpr std::string_view kStatusLine = "HTTP/1.1 ";
        while (!stop_) {
            const int fd = connectTo();
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            std::size_t offset = 0;
            // The end of what was read last, in case a status line was split between reads.
            std::string carried;
            bool cut = false;
            while (!stop_ && !cut) {
                pollfd entry{fd, POLLIN | POLLOUT, 0};
                if (::poll(&entry, 1, 100) <= 0) {
                    continue;
                }
                if ((entry.revents & POLLOUT) != 0) {
                    const ssize_t n = ::send(fd, requests.data() + offset, requests.size() - offset,
                                             MSG_NOSIGNAL);
                    if (n > 0) {
                        offset = (offset + static_cast<std::size_t>(n)) % request.size();
                    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
                        cut = true;
                    }
                }
                if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                    char buffer[65536];
                    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
                    if (n > 0) {
                        carried.append(buffer, static_cast<std::size_t>(n));
                        for (std::size_t at = carried.find(kStatusLine); at != std::string::npos;
                             at = carried.find(kStatusLine, at + 1)) {
                            ++answers_;
                        }
                        carried.erase(
                            0, carried.size() - std::min(carried.size(), kStatusLine.size() - 1));
                    } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                        cut = true;
                    }
                }
            }
            ::close(fd);
            if (cut) {
                ++reconnected_;
            }
        }
    }

    std::vector<std::thread> threads_;
    std::atomic<bool> stop_{false};
    std::atomic<long> answers_{0};
    std::atomic<long> reconnected_{0};
};

// A normal client's clicks, one every 20 ms, in milliseconds.
struct Clicks {
    std::vector<double> millis;
    int failed = 0;

    double percentile(std::size_t percent) const {
        return millis[std::min(millis.size() - 1, millis.size() * percent / 100)];
    }
    friend std::ostream& operator<<(std::ostream& out, const Clicks& clicks) {
        return out << clicks.millis.size() << " Increment clicks (" << clicks.failed
                   << " failed), median " << clicks.percentile(50) << " ms, 99th percentile "
                   << clicks.percentile(99) << " ms, worst " << clicks.millis.back() << " ms";
    }
};

Clicks timeClicks(Client::Connection connection, double seconds) {
    Client normal(connection);
    Clicks clicks;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        const auto start = Clock::now();
        clicks.failed +=
            normal.click(clicks.millis.size() % 2 == 0 ? "Command1" : "Command2") ? 0 : 1;
        clicks.millis.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::sort(clicks.millis.begin(), clicks.millis.end());
    return clicks;
}

// The time a neighbour is given to take hold before the clicks are timed.
void letTakeHold() {
    std::this_thread::sleep_for(std::chrono::seconds(2));
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// Thousands of peers need as many descriptors as the system lets this process hold.
void raiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <quillory executable> [seconds per phase]\n";
        return 2;
    }
    const double seconds = argc > 2 ? std::stod(argv[2]) : 10.0;
    ::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();
    int output[2];
    if (::pipe(output) != 0) {
        return 1;
    }
    const pid_t program = ::fork();
    if (program == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::execl(argv[1], argv[1], nullptr);
        _exit(127);
    }
    ::close(output[1]);
    if (!readAddress(output[0])) {
        return 1;
    }
    std::cout << "resident at start: " << residentMegabytes(program) << " MB\n";

    for (const int clients : {8, 32}) {
        std::cout << clients << " keep-alive clients: " << eventsPerSecond(clients, seconds)
                  << " events per second\n";
    }

    {
        const Neighbour neighbour(200, 200, 50);
        letTakeHold();
        const Clicks clicks = timeClicks(Client::KeptAlive, seconds);
        std::cout << "with 200 slow, 200 idle and 50 never-reading connections: " << clicks
                  << "; resident " << residentMegabytes(program)
                  << " MB; the neighbour's connections were cut and opened again "
                  << neighbour.reopened() << " times\n";
    }

    for (const int count : {1, 4}) {
        const Pipeliners pipeliners(count);
        letTakeHold();
        const Clicks clicks = timeClicks(Client::KeptAlive, seconds);
        std::cout << "with " << count << " peer(s) pipelining requests without the key: " << clicks
                  << "; the peers read " << pipeliners.answers()
                  << " answers and were cut and connected again " << pipeliners.reconnected()
                  << " times\n";
    }

    {
        const Neighbour neighbour(0, 2000, 0);
        letTakeHold();
        const Clicks clicks = timeClicks(Client::NewEachClick, seconds);
        std::cout << "with 2000 idle connections without the key, each click on a new "
                     "connection: "
                  << clicks << "; resident " << residentMegabytes(program)
                  << " MB; the idle connections were cut and opened again " << neighbour.reopened()
                  << " times\n";
    }

    ::kill(program, SIGINT);
    int status = 0;
    ::waitpid(program, &status, 0);
    return 0;
}
