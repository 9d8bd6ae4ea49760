#include "web/http/HttpConnection.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>

#include <array>
#include <cassert>
#include <chrono>
#include <exception>
#include <string>

#include "web/http/HttpAnswers.h"

namespace quillory::web {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

namespace {

// How much is read at once while a request's head arrives, and while its body does.
constexpr std::size_t kHeadRead = 4096;
constexpr std::size_t kBodyRead = 16384;
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
// How long a closing connection's last bytes are read and dropped.
constexpr std::chrono::seconds kDrainLimit{1};
constexpr std::string_view kChunkedRefused =
    "Send a request's body with its length; chunked bodies are refused.";

// An answer's head as it goes on the wire: status line, fields, blank line.
std::string wireHead(const Response& response) {
    std::string text = "HTTP/1.1 " + std::to_string(response.result_int()) + " " +
                       std::string(response.reason()) + "\r\n";
    for (const auto& field : response) {
        text.append(field.name_string()).append(": ").append(field.value()).append("\r\n");
    }
    return text.append("\r\n");
}

// What of `buffers` is left once `written` bytes of them have gone.
std::array<boost::asio::const_buffer, 2> unwritten(std::array<boost::asio::const_buffer, 2> buffers,
                                                   std::size_t written) {
    for (auto& buffer : buffers) {
        const std::size_t gone = std::min(written, buffer.size());
        buffer += gone;
        written -= gone;
    }
    return buffers;
}

bool isRefusal(const Response& response) {
    const unsigned status = response.result_int();
    return status >= 400 && status < 500;
}

}  // namespace

bool Reply::takeOnce() const {
    const bool first = take();
    assert(first && "one answer a request");
    return first;
}

void Reply::operator()(Response response) const {
    if (takeOnce()) {
        outlet_->post([reply = *this, response = std::move(response)]() mutable {
            reply.deliver(std::move(response));
        });
    }
}

void Reply::now(Response response) const {
    if (takeOnce()) {
        deliver(std::move(response));
    }
}

void Reply::deliver(Response response) const {
    const auto alive = connection_.lock();
    if (!alive) {
        return;
    }
    try {
        alive->send(std::move(response));
    } catch (const std::exception& error) {
        // Nothing of it went, and the request still waits for its answer.
        reportFailure(error.what());
        alive->send(failureAnswer());
    }
}

HttpConnection::HttpConnection(boost::asio::ip::tcp::socket socket, ConnectionEnds ends,
                               std::shared_ptr<ConnectionShared> shared)
    : shared_(std::move(shared)),
      place_(shared_->roster, *this),
      ends_(std::move(ends)),
      stream_(std::move(socket)),
      answerWait_(stream_.get_executor()) {
    // Written without waiting where the socket takes the bytes at once (see respond).
    error_code ignored;
    stream_.socket().non_blocking(true, ignored);
}

bool HttpConnection::onIoThread() const {
    const auto executor = const_cast<beast::tcp_stream&>(stream_).get_executor();
    const auto* io = executor.target<boost::asio::io_context::executor_type>();
    return io != nullptr && io->running_in_this_thread();
}

void HttpConnection::waitForRequest() {
    if (buffer_.size() > 0) {
        readHead();  // the next request came with the last one
        return;
    }
    stream_.expires_after(shared_->limits.idleLimit);
    readMore(kHeadRead, &HttpConnection::readHead);
}

void HttpConnection::readMore(std::size_t most, void (HttpConnection::*then)()) {
    // A read that fails has lost the peer, or found it too slow: nothing is left to answer.
    stream_.async_read_some(buffer_.prepare(most),
                            [self = shared_from_this(), then](error_code error, std::size_t bytes) {
                                if (error) {
                                    return self->close();
                                }
                                self->buffer_.commit(bytes);
                                ((*self).*then)();
                            });
}

void HttpConnection::readHead() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_->limits.maxHeadBytes));
    parser_->body_limit(shared_->limits.maxBodyBytes);
    headBytes_ = 0;
    headOnly_ = false;
    stream_.expires_after(shared_->limits.arrivalLimit);
    continueHead();
}

void HttpConnection::continueHead() {
    // A small request comes whole in one read, as browsers send it: it is taken from the buffer
    // at once, without another turn of the io loop.
    if (const error_code error = parseBuffered(); error != http::error::need_more) {
        return headParsed(error);
    }
    readMore(kHeadRead, &HttpConnection::continueHead);
}

error_code HttpConnection::parseBuffered() {
    error_code error = http::error::need_more;
    if (buffer_.size() == 0) {
        return error;
    }
    if (parser_->is_header_done()) {
        buffer_.consume(parser_->put(buffer_.data(), error));
        return error;
    }
    // The parser is shown no more of the head than the limit leaves, so every byte of the
    // request line and the headers counts, however the parser splits them.
    const std::size_t room = shared_->limits.maxHeadBytes - headBytes_;
    const std::size_t offered = std::min(buffer_.size(), room);
    const std::size_t taken =
        parser_->put(boost::asio::buffer(buffer_.data().data(), offered), error);
    buffer_.consume(taken);
    if (!parser_->is_header_done()) {
        headBytes_ += taken;
        if (error == http::error::need_more && offered == room) {
            error = http::error::header_limit;
        }
    }
    return error;
}

bool HttpConnection::asksForHeadOnly() const {
    const RequestHead& head = parser_->get();
    if (!head.method_string().empty()) {
        return head.method() == http::verb::head;
    }
    // Refused before the parser took the request line, which is still in the buffer, untaken.
    const auto buffered = buffer_.data();
    return std::string_view(static_cast<const char*>(buffered.data()), buffered.size())
        .starts_with("HEAD ");
}

void HttpConnection::headParsed(error_code error) {
    // Whatever answers it, a HEAD request gets its answer's head alone.
    headOnly_ = asksForHeadOnly();
    if (!error) {
        return headRead();
    }
    if (error == http::error::header_limit) {
        return refuse(431, "A request's headers are too long.");
    }
    if (error == http::error::bad_content_length) {
        return refuse(400, "A request gives its body's length as a number.");
    }
    if (error == http::error::body_limit) {
        return refuse(413, "A request's body may be at most " +
                               std::to_string(shared_->limits.maxBodyBytes) + " bytes.");
    }
    if (error == http::error::multiple_content_length) {
        return refuse(400, "A request gives its length only once.");
    }
    if (error == http::error::bad_transfer_encoding) {
        return refuse(411, kChunkedRefused);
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
    if (auto refusal = shared_->handler.screen(head, ends_)) {
        answerDue_ = true;
        return respond(std::move(*refusal));
    }
    place_.keyShown();
    if (parser_->is_done()) {
        return handOver();
    }
    if (beast::iequals(head[http::field::expect], "100-continue")) {
        boost::asio::async_write(stream_, boost::asio::buffer(kGoOn),
                                 [self = shared_from_this()](error_code error, std::size_t) {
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
    if (buffered && buffered != http::error::need_more) {
        return close();
    }
    if (parser_->is_done()) {
        return handOver();
    }
    readMore(kBodyRead, &HttpConnection::readBody);
}

void HttpConnection::handOver() {
    answerDue_ = true;
    // Nothing is read or written while the answer is made; this wait keeps the connection alive
    // meanwhile, and lets it go with the io context if the server stops first.
    answerWait_.expires_at(boost::asio::steady_timer::time_point::max());
    answerWait_.async_wait([self = shared_from_this()](error_code) {});
    const Reply reply(shared_->outlet, weak_from_this());
    try {
        shared_->handler.answer(parser_->release(), reply);
    } catch (const std::exception& error) {
        reportFailure(error.what());
        // An answer the handler gave before it failed stands, even one still on its way.
        if (reply.take()) {
            reply.deliver(failureAnswer());
        }
    }
}

void HttpConnection::refuse(unsigned status, std::string_view sentence) {
    answerDue_ = true;
    respond(textAnswer(status, sentence));
}

void HttpConnection::send(Response response) {
    assert(onIoThread());
    assert(answerDue_ && "one answer a request");
    if (answerDue_) {
        respond(std::move(response));
    }
}

void HttpConnection::respond(Response response) {
    // All that can fail comes before anything changes: an answer that cannot be sent leaves the
    // request waiting for another.
    const bool keepAlive = keepAlive_ && !isRefusal(response);
    response.keep_alive(keepAlive);
    response.prepare_payload();
    std::string head = wireHead(response);
    keepAlive_ = keepAlive;
    answerDue_ = false;
    answerWait_.cancel();
    response_ = std::move(response);
    wireHead_ = std::move(head);
    const std::array<boost::asio::const_buffer, 2> wire{
        boost::asio::buffer(wireHead_),
        headOnly_ ? boost::asio::const_buffer() : boost::asio::buffer(response_->body())};
    // Most answers fit in the socket's buffer and leave at once, with no deadline to keep; only
    // what is left waits for the peer to read, within the limit.
    error_code atOnce;
    const std::size_t written = stream_.socket().write_some(wire, atOnce);
    if (atOnce == boost::asio::error::would_block) {
        atOnce = {};
    }
    if (atOnce || written == boost::asio::buffer_size(wire)) {
        // Finished from the io loop, as an asynchronous write is: the next request is not read
        // from inside whatever called send.
        boost::asio::post(stream_.get_executor(),
                          [self = shared_from_this(), atOnce] { self->sent(atOnce); });
        return;
    }
    stream_.expires_after(shared_->limits.sendLimit);
    boost::asio::async_write(
        stream_, unwritten(wire, written),
        [self = shared_from_this()](error_code error, std::size_t) { self->sent(error); });
}

void HttpConnection::sent(error_code error) {
    response_.reset();
    wireHead_.clear();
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
    stream_.expires_after(kDrainLimit);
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
    place_.leave();
    stream_.close();
}

}  // namespace quillory::web
