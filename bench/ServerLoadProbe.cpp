// The front end's server under a hostile neighbour, measured from outside the program:
//   server_probe <quillory executable> [seconds per phase, 10 by default]
// starts the program, then
//  1. counts the events per second that 8 and then 32 keep-alive clients get carried out, each
//     posting one Increment or Decrement click at a time;
//  2. opens 200 connections that send a byte a second, 200 that send nothing and 50 that send
//     requests but never read their answers (each opened again whenever the server cuts it off),
//     and meanwhile times a normal client's Increment clicks: median and 99th percentile, and the
//     program's resident memory with those connections open.
// The probe talks plain HTTP/1.1 over sockets, so it measures any version of the server alike.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int port = 0;
// How a request carries the run's key: in its path, which begins "/<key>/" as the program's
// address does; a build from before that printed "/?token=<key>", which stood for a header.
std::string keyFolder = "/";
std::string keyHeader;

int connectTo(int receiveBuffer = 0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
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

// A well-behaved keep-alive client that opens its connection again when the server closes it.
class Client {
  public:
    ~Client() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // Posts one click; true when it was answered 200.
    bool click(const char* control) {
        const std::string body =
            std::string(R"({"version":-2,"events":[{"type":"click","form":"Form1","control":")") +
            control + "\"}]}";
        const std::string request =
            "POST " + keyFolder + "api/events HTTP/1.1\r\nHost: " + host() + "\r\n" + keyHeader +
            "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\n\r\n" + body;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (fd_ < 0 && (fd_ = connectTo()) < 0) {
                continue;
            }
            if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) ==
                    static_cast<ssize_t>(request.size()) &&
                readAnswer()) {
                return status_ == 200;
            }
            ::close(fd_);
            fd_ = -1;
        }
        return false;
    }

  private:
    bool readAnswer() {
        std::string got;
        std::size_t headEnd = std::string::npos;
        while ((headEnd = got.find("\r\n\r\n")) == std::string::npos) {
            if (!receive(got)) {
                return false;
            }
        }
        const std::string head = got.substr(0, headEnd);
        status_ = std::atoi(head.c_str() + 9);
        std::smatch length;
        std::regex_search(head, length, std::regex("Content-Length: *([0-9]+)", std::regex::icase));
        const std::size_t want =
            headEnd + 4 + std::stoul(length.size() > 1 ? length[1].str() : "0");
        while (got.size() < want) {
            if (!receive(got)) {
                return false;
            }
        }
        if (std::regex_search(head, std::regex("Connection: *close", std::regex::icase))) {
            ::close(fd_);
            fd_ = -1;
        }
        return true;
    }
    bool receive(std::string& into) {
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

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

// The hostile neighbour: slow, idle and never-reading connections, each opened again when cut.
class Neighbour {
  public:
    enum Kind { Slow, Idle, NeverReads };

    Neighbour() {
        for (int i = 0; i < 200; ++i) {
            peers_.push_back({Slow, -1, {}});
        }
        for (int i = 0; i < 200; ++i) {
            peers_.push_back({Idle, -1, {}});
        }
        for (int i = 0; i < 50; ++i) {
            peers_.push_back({NeverReads, -1, {}});
        }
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
    long reopened() const { return reopened_; }

  private:
    struct Peer {
        Kind kind;
        int fd;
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
        while (!stop_) {
            const auto now = Clock::now();
            for (auto& peer : peers_) {
                if (peer.fd < 0) {
                    open(peer);
                    continue;
                }
                char scratch[4096];
                pollfd entry{peer.fd, POLLIN, 0};
                if (peer.kind != NeverReads && ::poll(&entry, 1, 0) > 0) {
                    // Anything from the server on these is its cutting them off.
                    if (::recv(peer.fd, scratch, sizeof(scratch), 0) <= 0 ||
                        (entry.revents & (POLLHUP | POLLERR)) != 0) {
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " <quillory executable> [seconds per phase]\n";
        return 2;
    }
    const double seconds = argc > 2 ? std::stod(argv[2]) : 10.0;
    ::signal(SIGPIPE, SIG_IGN);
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
    std::string printed;
    std::smatch address;
    const std::regex addressLine(R"(http://127\.0\.0\.1:(\d+)/(\?token=)?([0-9a-f]+)/?\n)");
    while (!std::regex_search(printed, address, addressLine)) {
        char buffer[512];
        const ssize_t n = ::read(output[0], buffer, sizeof(buffer));
        if (n <= 0) {
            std::cerr << "the program ended before printing its address\n" << printed;
            return 1;
        }
        printed.append(buffer, static_cast<std::size_t>(n));
    }
    port = std::stoi(address[1]);
    if (address[2].matched) {
        keyHeader = "X-Quillory-Token: " + address[3].str() + "\r\n";
    } else {
        keyFolder = "/" + address[3].str() + "/";
    }
    std::cout << "resident at start: " << residentMegabytes(program) << " MB\n";

    for (const int clients : {8, 32}) {
        std::cout << clients << " keep-alive clients: " << eventsPerSecond(clients, seconds)
                  << " events per second\n";
    }

    {
        Neighbour neighbour;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        Client normal;
        std::vector<double> millis;
        int failed = 0;
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            const auto start = Clock::now();
            failed += normal.click(millis.size() % 2 == 0 ? "Command1" : "Command2") ? 0 : 1;
            millis.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const double resident = residentMegabytes(program);
        std::sort(millis.begin(), millis.end());
        std::cout << "with 200 slow, 200 idle and 50 never-reading connections: " << millis.size()
                  << " Increment clicks (" << failed << " failed), median "
                  << millis[millis.size() / 2] << " ms, 99th percentile "
                  << millis[std::min(millis.size() - 1, millis.size() * 99 / 100)] << " ms, worst "
                  << millis.back() << " ms; resident " << resident
                  << " MB; the neighbour's connections were cut and opened again "
                  << neighbour.reopened() << " times\n";
    }

    ::kill(program, SIGINT);
    int status = 0;
    ::waitpid(program, &status, 0);
    return 0;
}
