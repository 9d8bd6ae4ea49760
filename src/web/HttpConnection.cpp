#include "web/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <array>
#include <chrono>
#include <string>

#include "web/HttpAnswers.h"

namespace quillory::web {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {

// How much is read at once while waiting for a request's first byte.
constexpr std::size_t kFirstRead = 4096;
// How long a closing connection's last bytes are read and dropped.
constexpr std::chrono::seconds kLingerLimit{1};
constexpr std::string_view kChunkedRefused =
    "Send a request's body with its length; chunked bodies are refused.";

}  // namespace

void IoOutlet::post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (io_ == nullptr) {
        return;
    }
    sent_.push_back(std::move(work));
    anySent_ = true;
    // Seen after the work is queued: either the io thread sees the work before it sleeps, or
    // this sees it asleep and wakes it.
    if (asleep_) {
        boost::asio::post(*io_, [] {});
    }
}

void IoOutlet::close() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    io_ = nullptr;
    dropped.swap(sent_);
}

bool IoOutlet::runSent() {
    if (!anySent_) {
        return false;
    }
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(sent_);
        anySent_ = false;
    }
    for (auto& each : work) {
        each();
    }
    return !work.empty();
}

bool IoOutlet::sleeping() {
    asleep_ = true;
    if (anySent_) {
        asleep_ = false;
        return false;
    }
    return true;
}

void IoOutlet::awake() {
    asleep_ = false;
}

void Reply::operator()(Response response) const {
    outlet_->post([reply = *this, response = std::move(response)]() mutable {
        reply.now(std::move(response));
    });
}

void Reply::now(Response response) const {
    if (const auto alive = connection_.lock()) {
        alive->send(std::move(response));
    }
}

HttpConnection::HttpConnection(boost::asio::ip::tcp::socket socket, const ServerLimits& limits,
                               const HttpHandler& handler, std::shared_ptr<IoOutlet> outlet,
                               std::size_t& open)
    : stream_(std::move(socket)),
      answerWait_(stream_.get_executor()),
      limits_(limits),
      handler_(handler),
      outlet_(std::move(outlet)),
      open_(open) {
    // Written without waiting where the socket takes the bytes at once (see send).
    error_code ignored;
    stream_.socket().non_blocking(true, ignored);
    ++open_;
}

HttpConnection::~HttpConnection() {
    --open_;
}

void HttpConnection::waitForRequest() {
    if (buffer_.size() > 0) {
        readHead();  // the next request came with the last one
        return;
    }
    stream_.expires_after(limits_.idleLimit);
    stream_.async_read_some(buffer_.prepare(kFirstRead),
                            [self = shared_from_this()](error_code error, std::size_t bytes) {
                                if (error) {
                                    return self->close();
                                }
                                self->buffer_.commit(bytes);
                                self->readHead();
                            });
}

void HttpConnection::readHead() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.maxHeadBytes));
    parser_->body_limit(limits_.maxBodyBytes);
    stream_.expires_after(limits_.arrivalLimit);
    // A small request comes whole in one read, as browsers send it: it is taken from the buffer
    // at once, without another turn of the io loop.
    if (const error_code error = parseBuffered(); error != http::error::need_more) {
        return headParsed(error);
    }
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](error_code error, std::size_t) { self->headParsed(error); });
}

error_code HttpConnection::parseBuffered() {
    error_code error = http::error::need_more;
    if (buffer_.size() > 0) {
        buffer_.consume(parser_->put(buffer_.data(), error));
    }
    return error;
}

void HttpConnection::headParsed(error_code error) {
    if (!error) {
        return headRead();
    }
    if (error == http::error::header_limit) {
        return refuse(431, "A request's headers are too long.");
    }
    if (error == http::error::body_limit || error == http::error::bad_content_length) {
        return refuse(413, "A request's body may be at most " +
                               std::to_string(limits_.maxBodyBytes) + " bytes.");
    }
    if (error == http::error::multiple_content_length) {
        return refuse(400, "A request gives its length only once.");
    }
    if (error == http::error::bad_transfer_encoding) {
        return refuse(411, kChunkedRefused);
    }
    if (error == beast::error::timeout || error == http::error::end_of_stream ||
        buffer_.size() == 0) {
        return close();
    }
    refuse(400, "The request was refused.");
}

void HttpConnection::headRead() {
    const RequestHead& head = parser_->get();
    // Decided from the head alone: the body of a refused request is never read.
    if (head.count(http::field::host) != 1) {
        return refuse(400, "A request names its host once.");
    }
    if (head.count(http::field::transfer_encoding) > 0) {
        return refuse(411, kChunkedRefused);
    }
    if (head.method() == http::verb::post && !parser_->content_length()) {
        return refuse(411, "Send a request's body with its length.");
    }
    keepAlive_ = parser_->keep_alive();
    if (auto refusal = handler_.screen(head)) {
        if (parser_->is_done()) {
            return send(std::move(*refusal));
        }
        return sendAndClose(std::move(*refusal));
    }
    if (parser_->is_done()) {
        return handOver();
    }
    if (beast::iequals(head[http::field::expect], "100-continue")) {
        auto goOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        http::async_write(stream_, *goOn,
                          [self = shared_from_this(), goOn](error_code error, std::size_t) {
                              if (error) {
                                  return self->close();
                              }
                              self->readBody();
                          });
        return;
    }
    readBody();
}

void HttpConnection::readBody() {
    const error_code buffered = parseBuffered();
    if (buffered != http::error::need_more) {
        if (buffered) {
            return close();
        }
        if (parser_->is_done()) {
            return handOver();
        }
    }
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](error_code error, std::size_t) {
                         if (error) {
                             return self->close();
                         }
                         self->handOver();
                     });
}

void HttpConnection::handOver() {
    handler_.answer(parser_->release(), Reply(outlet_, weak_from_this()));
    // Nothing is read or written while the answer is made; this wait keeps the connection alive
    // meanwhile, and lets it go with the io context if the server stops first. It is set up once
    // the work is on its way, so that the two go on side by side; an answer given at once needs
    // none.
    if (!response_) {
        answerWait_.expires_at(boost::asio::steady_timer::time_point::max());
        answerWait_.async_wait([self = shared_from_this()](error_code) {});
    }
}

void HttpConnection::refuse(unsigned status, std::string_view sentence) {
    sendAndClose(textAnswer(status, sentence));
}

void HttpConnection::sendAndClose(Response response) {
    keepAlive_ = false;
    send(std::move(response));
}

void HttpConnection::send(Response response) {
    answerWait_.cancel();
    response_ = std::move(response);
    response_->keep_alive(keepAlive_);
    response_->prepare_payload();
    serializer_.emplace(*response_);
    // Most answers fit in the socket's buffer and leave at once, with no deadline to keep; only
    // what is left waits for the peer to read, within the limit.
    error_code atOnce;
    http::write(stream_.socket(), *serializer_, atOnce);
    if (atOnce != boost::asio::error::would_block) {
        // Finished from the io loop, as an asynchronous write is: the next request is not read
        // from inside whatever called send.
        boost::asio::post(stream_.get_executor(),
                          [self = shared_from_this(), atOnce] { self->sent(atOnce); });
        return;
    }
    stream_.expires_after(limits_.sendLimit);
    http::async_write(
        stream_, *serializer_,
        [self = shared_from_this()](error_code error, std::size_t) { self->sent(error); });
}

void HttpConnection::sent(error_code error) {
    serializer_.reset();
    response_.reset();
    if (error) {
        return close();
    }
    if (!keepAlive_) {
        return finish();
    }
    waitForRequest();
}

void HttpConnection::finish() {
    // The answer goes first; what the peer still sends is read and dropped for a moment, so that
    // closing with unread bytes does not reset the connection before the peer reads the answer.
    error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kLingerLimit);
    drain();
}

void HttpConnection::drain() {
    auto scratch = std::make_shared<std::array<char, 4096>>();
    stream_.async_read_some(boost::asio::buffer(*scratch),
                            [self = shared_from_this(), scratch](error_code error, std::size_t) {
                                if (error) {
                                    return self->close();
                                }
                                self->drain();
                            });
}

void HttpConnection::close() {
    stream_.close();
}

}  // namespace quillory::web
