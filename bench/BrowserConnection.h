#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <string>
#include <utility>

namespace quillory::bench {

// One keep-alive connection as a browser tab holds it: no delay on small segments, and each
// request (its headers and a small body together) sent in one write, as browsers send them.
// Targets are named as the page names them ("api/state"), relative to `folder` ("/<key>/").
class BrowserConnection {
  public:
    BrowserConnection(unsigned short port, std::string folder)
        : host_("127.0.0.1:" + std::to_string(port)), folder_(std::move(folder)) {
        stream_.connect(
            boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
        stream_.socket().set_option(boost::asio::ip::tcp::no_delay(true));
        buffer_.reserve(kReadSize);
    }

    // The answer's body.
    std::string get(const std::string& target) {
        return exchange(boost::beast::http::verb::get, target, {});
    }
    std::string post(const std::string& target, std::string body) {
        return exchange(boost::beast::http::verb::post, target, std::move(body));
    }

  private:
    // Browsers read what has come in large reads, not in the parser's default small ones.
    static constexpr std::size_t kReadSize = 64 * 1024;

    std::string exchange(boost::beast::http::verb verb, const std::string& target,
                         std::string body) {
        namespace http = boost::beast::http;
        http::request<http::string_body> request{verb, folder_ + target, 11};
        request.set(http::field::host, host_);
        if (verb == http::verb::post) {
            request.set(http::field::content_type, "application/json");
            request.body() = std::move(body);
        }
        request.prepare_payload();
        http::write(stream_, request);
        http::response<http::string_body> answer;
        http::read(stream_, buffer_, answer);
        return std::move(answer.body());
    }

    boost::asio::io_context io_;
    boost::beast::tcp_stream stream_{io_};
    boost::beast::flat_buffer buffer_;
    std::string host_;
    std::string folder_;
};

}  // namespace quillory::bench
