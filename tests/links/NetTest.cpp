// Analytics and reachability over HTTP, against a server on loopback that each test starts
// and stops itself; nothing here touches the network.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/Curl.h"
#include "platform/net/CurlAnalytics.h"
#include "platform/net/CurlReachability.h"
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;

// What a server sends back beyond its status line.
enum class Flood { None, Body, Headers };

// One request at a time: reads it whole, records it and answers 204, or holds the answer
// back until release(), or answers 200 with a flood of `floodBytes` in the body or in
// headers, sent until the client goes away.
class LoopbackServer {
public:
    explicit LoopbackServer(bool holdAnswers = false, Flood flood = Flood::None, std::size_t floodBytes = 0)
        : hold_(holdAnswers), flood_(flood), floodBytes_(floodBytes) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        const int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0)
            throw std::runtime_error("no loopback socket");
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() { stop(); }
    // Answers what it holds, takes no more requests and waits until it is done sending.
    void stop() {
        if (!thread_.joinable()) return;
        stopping_ = true;
        release();
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }

    [[nodiscard]] std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    // Bytes of the flood the client's side took before it closed (final once stopped).
    [[nodiscard]] std::size_t flooded() const { return flooded_; }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            hold_ = false;
        }
        released_.notify_all();
    }

private:
    void serve() {
        while (!stopping_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string request = readRequest(c);
            {
                std::unique_lock lock(mutex_);
                requests_.push_back(request);
                released_.wait(lock, [this] { return !hold_; });
            }
            if (flood_ == Flood::None) {
                const std::string answer = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                (void)::send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
            } else {
                sendFlood(c);
            }
            ::close(c);
        }
    }

    void sendFlood(int c) {
        // A client that stops reading without closing does not hang the server for good.
        const timeval wait{10, 0};
        ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (flood_ == Flood::Body) head += "Content-Length: " + std::to_string(floodBytes_) + "\r\n\r\n";
        if (::send(c, head.data(), head.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(head.size())) return;
        const std::string piece = flood_ == Flood::Body ? std::string(64 * 1024, 'x')
                                                        : "X-Padding: " + std::string(1000, 'x') + "\r\n";
        while (flooded_ < floodBytes_) {
            const ssize_t n = ::send(c, piece.data(), std::min(piece.size(), floodBytes_ - flooded_), MSG_NOSIGNAL);
            if (n <= 0) return;
            flooded_ += static_cast<std::size_t>(n);
        }
        if (flood_ == Flood::Headers) (void)::send(c, "\r\n", 2, MSG_NOSIGNAL);
    }

    static std::string readRequest(int c) {
        std::string data;
        char buf[1024];
        std::size_t need = std::string::npos;
        while (need == std::string::npos || data.size() < need) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<std::size_t>(n));
            const auto end = data.find("\r\n\r\n");
            if (end != std::string::npos && need == std::string::npos) {
                std::size_t length = 0;
                const auto at = data.find("Content-Length: ");
                if (at != std::string::npos && at < end) length = std::stoul(data.substr(at + 16));
                need = end + 4 + length;
            }
        }
        return data;
    }

    int fd_ = -1;
    int port_ = 0;
    bool hold_;
    Flood flood_;
    std::size_t floodBytes_;
    std::atomic<std::size_t> flooded_{0};
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on loopback where nobody listens.
std::string closedPortUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}

// Pumps like the host does between ticks until a status arrives (a generous cap only
// keeps a broken build from hanging).
std::vector<bool> pumpUntilStatus(platform::Reachability& monitor, std::vector<bool>& got) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (got.empty() && std::chrono::steady_clock::now() < deadline) {
        monitor.pump();
        std::this_thread::sleep_for(2ms);
    }
    return got;
}

TEST(Reachability, ServerUpGivesTrueOnTheGameThread) {
    LoopbackServer server;
    platform::net::CurlReachability monitor(2000, 1h);
    std::vector<bool> got;
    const auto game = std::this_thread::get_id();
    monitor.setListener([&](bool up) {
        EXPECT_EQ(std::this_thread::get_id(), game);
        got.push_back(up);
    });
    ASSERT_TRUE(monitor.start(server.url()));
    EXPECT_EQ(pumpUntilStatus(monitor, got), std::vector<bool>{true});
    EXPECT_TRUE(monitor.available());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("HEAD / HTTP/1.1", 0), 0u) << server.requests()[0];
}

TEST(Reachability, ServerDownGivesFalse) {
    platform::net::CurlReachability monitor(2000, 1h);
    std::vector<bool> got;
    monitor.setListener([&](bool up) { got.push_back(up); });
    ASSERT_TRUE(monitor.start(closedPortUrl()));
    EXPECT_EQ(pumpUntilStatus(monitor, got), std::vector<bool>{false});
}

TEST(Reachability, ASlowServerBlocksNeitherStartNorPump) {
    LoopbackServer server(true);
    platform::net::CurlReachability monitor(10000, 1h);
    std::vector<bool> got;
    monitor.setListener([&](bool up) { got.push_back(up); });
    ASSERT_TRUE(monitor.start(server.url()));
    // The probe waits on the server; the game's calls return all the same.
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);
    monitor.pump();
    EXPECT_TRUE(got.empty());
    server.release();
    EXPECT_EQ(pumpUntilStatus(monitor, got), std::vector<bool>{true});
}

// Quitting while a probe waits on a server that never answers: the worker is joined without
// waiting out the probe's timeout (an hour here).
TEST(Reachability, ShutdownGivesUpAProbeInFlight) {
    LoopbackServer server(true);
    auto monitor = std::make_unique<platform::net::CurlReachability>(3'600'000, 1h);
    monitor->setListener([](bool) {});
    ASSERT_TRUE(monitor->start(server.url()));
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);
    auto gone = std::async(std::launch::async, [&monitor] { monitor.reset(); });
    // The cap only keeps a broken build from hanging; the server answers after it.
    const bool goneWhileHeld = gone.wait_for(20s) == std::future_status::ready;
    server.release();
    gone.wait();
    EXPECT_TRUE(goneWhileHeld);
}

TEST(Reachability, OnlyWebAddressesAreProbed) {
    platform::net::CurlReachability monitor;
    EXPECT_FALSE(monitor.start("file:///etc/hosts"));
    EXPECT_FALSE(monitor.start(""));
}

TEST(Analytics, OneScreenViewWithItsPayloadAndNoIdentifiers) {
    LoopbackServer server;
    {
        platform::net::CurlAnalytics analytics(server.url("/collect"));
        ASSERT_TRUE(analytics.supported());
        analytics.createTracker("UA-1");
        analytics.sendScreenView("PYWillowJaunt");
        analytics.flush();
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& r = requests[0];
    EXPECT_EQ(r.rfind("POST /collect HTTP/1.1", 0), 0u) << r;
    const std::string body = r.substr(r.find("\r\n\r\n") + 4);
    EXPECT_EQ(body, platform::net::CurlAnalytics::payload("UA-1", "PYWillowJaunt"));
    EXPECT_EQ(nlohmann::json::parse(body),
              (nlohmann::json{{"tracker", "UA-1"}, {"type", "screenview"}, {"screen", "PYWillowJaunt"}}));
    EXPECT_EQ(r.find("Cookie"), std::string::npos);
}

TEST(Analytics, NoEndpointIsUnsupportedAndSendsNothing) {
    LoopbackServer server;
    for (const char* endpoint : {"", "ftp://127.0.0.1/collect"}) {
        platform::net::CurlAnalytics analytics(endpoint);
        EXPECT_FALSE(analytics.supported()) << endpoint;
        analytics.createTracker("UA-1");
        analytics.sendScreenView("PYWillowJaunt");
        analytics.flush();
    }
    EXPECT_TRUE(server.requests().empty());
}

// Quitting while a view waits on a server that never answers: nothing waits out its timeout.
TEST(Analytics, ShutdownGivesUpAViewInFlight) {
    LoopbackServer server(true);
    auto analytics = std::make_unique<platform::net::CurlAnalytics>(server.url("/collect"), 3'600'000);
    analytics->createTracker("UA-1");
    analytics->sendScreenView("PYWillowJaunt");
    while (server.requests().empty()) std::this_thread::sleep_for(1ms);
    auto gone = std::async(std::launch::async, [&analytics] { analytics.reset(); });
    // The cap only keeps a broken build from hanging; the server answers after it.
    const bool goneWhileHeld = gone.wait_for(20s) == std::future_status::ready;
    server.release();
    gone.wait();
    EXPECT_TRUE(goneWhileHeld);
}

// A server that sends far more than a status: the request reads a few kilobytes, keeps the
// status and hangs up, instead of taking it all in.
TEST(Http, AFloodedAnswerIsReadOnlyUpToTheCap) {
    constexpr std::size_t kFlood = 900u << 20;
    // What the two sockets' buffers can hold besides what the client read.
    constexpr std::size_t kBuffered = 64u << 20;
    for (const Flood flood : {Flood::Body, Flood::Headers}) {
        for (const char* body : {"", "{}"}) {  // the probe's HEAD and a view's POST
            SCOPED_TRACE(std::string(flood == Flood::Body ? "body" : "headers") + (*body ? " POST" : " HEAD"));
            if (flood == Flood::Body && !*body) continue;  // a HEAD answer has no body
            LoopbackServer server(false, flood, kFlood);
            const platform::net::HttpResult r = platform::net::httpRequest(server.url(), body, 600'000);
            EXPECT_TRUE(r.answered);
            EXPECT_EQ(r.status, 200);
            server.stop();
            EXPECT_LT(server.flooded(), kBuffered) << "of " << kFlood;
        }
    }
}

TEST(Http, TheResponseCapTakesChunksUntilOneDoesNotFit) {
    platform::net::ResponseCap cap;
    EXPECT_TRUE(cap.take(0));
    EXPECT_TRUE(cap.take(platform::net::kMaxResponseBytes - 10));
    EXPECT_TRUE(cap.take(10));
    EXPECT_FALSE(cap.full());
    EXPECT_FALSE(cap.take(1));
    EXPECT_TRUE(cap.full());
    EXPECT_FALSE(cap.take(0)) << "once over, nothing more is read";

    platform::net::ResponseCap fresh;
    EXPECT_FALSE(fresh.take(std::size_t{1} << 40)) << "one huge chunk";
    EXPECT_TRUE(fresh.full());
}

TEST(Analytics, NoTrackerSendsNothing) {
    LoopbackServer server;
    platform::net::CurlAnalytics analytics(server.url());
    analytics.sendScreenView("PYWillowJaunt");
    analytics.flush();
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
