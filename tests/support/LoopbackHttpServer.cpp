/*
 * Serves canned HTTP responses over real loopback sockets. The constructor binds a port and starts
 * an accept thread, which hands connections, up to a limit, to threads of their own; such a thread
 * reads one request head, looks up its route, records the request, responds and closes. The answer
 * methods just fill in a Route, which respond() later turns into bytes. One mutex guards the
 * routes, released paths and recorded requests, and one condition variable wakes the threads that
 * sit in a pause or wait for a release. Waits are sliced, bounded or woken, so that the destructor
 * can join the threads.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

// Checked before each read, so a head may overshoot it by up to one 4096-byte buffer.
constexpr std::size_t MAX_REQUEST_HEAD = 64 * 1024;
// Covers the whole head, not each read: a client that trickles bytes does not extend it.
constexpr auto REQUEST_READ_TIME = std::chrono::seconds(5);
// Bounds how long a polling loop takes to notice stopping_.
constexpr auto POLL_SLICE = std::chrono::milliseconds(20);
constexpr int SEND_TIMEOUT_SECONDS = 5;

std::string lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trim(const std::string& text) {
    std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Codes without a case still get a valid status line: 204 is sent as "HTTP/1.1 204 Status".
const char* reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// `headers` must be empty or whole lines that each end in CRLF, because the Connection line
// follows it directly. The blank line that ends the head is added here, so the caller can append
// the body at once.
std::string responseHead(int status, const std::string& headers) {
    std::ostringstream head;
    head << "HTTP/1.1 " << status << ' ' << reasonPhrase(status) << "\r\n"
         << "Content-Type: application/octet-stream\r\n"
         << headers << "Connection: close\r\n\r\n";
    return head.str();
}

std::string lengthHeader(std::size_t length) {
    return "Content-Length: " + std::to_string(length) + "\r\n";
}

// "/a?x=1" gives "/a". Without a '?', find returns npos and substr keeps the whole target.
std::string withoutQuery(const std::string& target) {
    return target.substr(0, target.find('?'));
}

// Anything but an upper-case method (a TLS hello, say) is not a request for this server.
bool looksLikeRequest(const std::string& received) {
    return !received.empty() && std::isupper(static_cast<unsigned char>(received[0]));
}

LoopbackHttpServer::Request parseHead(const std::string& head) {
    LoopbackHttpServer::Request request;
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream requestLine(line);
    requestLine >> request.method >> request.path;
    while (std::getline(lines, line)) {
        std::string::size_type colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    }
    return request;
}

void resetAndClose(int socket) {
    // Lingering switched on with a zero timeout makes close() drop unsent data and send a TCP
    // reset instead of the normal FIN.
    linger abortive{1, 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &abortive, sizeof(abortive));
    close(socket);
}

}  // namespace

std::string LoopbackHttpServer::Request::header(const std::string& name) const {
    std::string wanted = lowercase(name);
    for (const auto& [key, value] : headers) {
        if (lowercase(key) == wanted)
            return value;
    }
    return "";
}

LoopbackHttpServer::LoopbackHttpServer() {
    // Must come before the thread starts, which polls listenSocket_ from its first loop. If it
    // throws, there is no running thread left to join.
    listenOnLoopback();
    acceptThread_ = std::thread([this] { acceptConnections(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // stopping_ is atomic because the polling loops read it without the lock. It is still set
        // under the mutex: otherwise a waiter could test its predicate, miss the notification and
        // then sleep on.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The accept thread goes first, since it alone appends to connectionThreads_; once it has
    // ended, the vector can be walked without a lock. The listening socket is closed last because
    // that thread polls it.
    acceptThread_.join();
    for (std::thread& thread : connectionThreads_)
        thread.join();
    close(listenSocket_);
}

void LoopbackHttpServer::listenOnLoopback() {
    listenSocket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenSocket_ < 0)
        throw std::runtime_error(std::string("loopback server: socket: ") + std::strerror(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below writes the chosen one back
    // into `address`.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listenSocket_, 16) != 0 ||
        getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Saved first because close() may overwrite errno.
        int error = errno;
        close(listenSocket_);
        throw std::runtime_error(std::string("loopback server: listen: ") + std::strerror(error));
    }
    port_ = ntohs(address.sin_port);
}

// `path` is appended as it is, so it must bring its own leading slash.
std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::answer(const std::string& path, int status, std::string body) {
    Route route;
    route.status = status;
    route.body = std::move(body);
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::answerWhenReleased(const std::string& path, int status, std::string body) {
    Route route;
    route.status = status;
    // The kind stays Body: holding only delays the response, which is then sent as for answer().
    route.held = true;
    route.body = std::move(body);
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::releaseResponse(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Entries stay in the set, so a release may come before the request does, and later
        // requests for this path are not held either.
        released_.insert(path);
    }
    // Wakes all waiters because threads held on different paths share one condition variable; each
    // rechecks its own path.
    wake_.notify_all();
}

void LoopbackHttpServer::answerWithoutLength(const std::string& path, int status, std::string body) {
    Route route;
    route.kind = Kind::Unsized;
    route.status = status;
    route.body = std::move(body);
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::answerSlowly(const std::string& path, std::vector<std::string> chunks,
                                      std::chrono::milliseconds pause) {
    Route route;
    route.kind = Kind::Slow;
    route.chunks = std::move(chunks);
    route.pause = pause;
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::answerTruncated(const std::string& path, std::string body,
                                         std::size_t announcedLength) {
    Route route;
    route.kind = Kind::Truncated;
    route.body = std::move(body);
    route.announcedLength = announcedLength;
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::answerWithReset(const std::string& path) {
    Route route;
    route.kind = Kind::Reset;
    setRoute(path, std::move(route));
}

void LoopbackHttpServer::redirect(const std::string& path, int status, const std::string& location) {
    Route route;
    route.kind = Kind::Redirect;
    route.status = status;
    route.location = location;
    setRoute(path, std::move(route));
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

// Replaces an earlier route for the same path. The key should have no query, because routeFor()
// cuts the query off before its lookup.
void LoopbackHttpServer::setRoute(const std::string& path, Route route) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(route);
}

// Returns a copy, so a connection thread can use the route without the lock while the test sets
// new ones.
LoopbackHttpServer::Route LoopbackHttpServer::routeFor(const std::string& target) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = routes_.find(withoutQuery(target));
    if (found != routes_.end())
        return found->second;
    Route notFound;
    notFound.status = 404;
    notFound.body = "not found";
    return notFound;
}

void LoopbackHttpServer::acceptConnections() {
    while (!stopping_) {
        pollfd waiting{listenSocket_, POLLIN, 0};
        // A plain blocking accept would not notice stopping_; polling in slices rechecks it after
        // 20 ms at the latest.
        if (poll(&waiting, 1, static_cast<int>(POLL_SLICE.count())) <= 0)
            continue;
        int connection = accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Counted before the limit is checked, so connections closed unanswered are included.
        ++connectionCount_;
        // Finished threads stay in the vector until the destructor, so the limit applies to all
        // connections of the server's lifetime, not just those open at once.
        if (connectionThreads_.size() >= MAX_CONNECTIONS) {
            close(connection);
            continue;
        }
        connectionThreads_.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackHttpServer::serve(int socket) {
    // A client that stops reading would otherwise block send(), and with it the destructor's join,
    // without end.
    timeval sendTimeout{SEND_TIMEOUT_SECONDS, 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof(sendTimeout));
    Request request;
    // Here the connection ends without a response, and no request is recorded.
    if (!readRequest(socket, request)) {
        close(socket);
        return;
    }
    Route route = routeFor(request.path);
    // Taken now because the request is moved into requests_ below.
    std::string path = withoutQuery(request.path);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before anything is sent, so a client that has its response will find its
        // request in requests(). A held request is visible there while it waits.
        requests_.push_back(std::move(request));
    }
    // Comes after the recording, so a reset request still shows up in requests().
    if (route.kind == Kind::Reset) {
        resetAndClose(socket);
        return;
    }
    // If the server stops during the wait, the connection is closed without a response.
    if (!route.held || waitForRelease(path))
        respond(socket, route);
    close(socket);
}

// Reads up to the end of the request head; requests carry no body here.
bool LoopbackHttpServer::readRequest(int socket, Request& request) {
    // Fixed once, ahead of the loop, so that all reads share it.
    auto deadline = std::chrono::steady_clock::now() + REQUEST_READ_TIME;
    std::string received;
    while (received.find("\r\n\r\n") == std::string::npos) {
        if (received.size() > MAX_REQUEST_HEAD || !waitReadable(socket, deadline))
            return false;
        char buffer[4096];
        ssize_t count = recv(socket, buffer, sizeof(buffer), 0);
        // Zero means that the client closed its side before the head was complete.
        if (count <= 0)
            return false;
        received.append(buffer, static_cast<std::size_t>(count));
        if (!looksLikeRequest(received))
            return false;
    }
    request = parseHead(received.substr(0, received.find("\r\n\r\n")));
    return true;
}

bool LoopbackHttpServer::waitReadable(int socket, std::chrono::steady_clock::time_point deadline) const {
    while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
        pollfd waiting{socket, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(POLL_SLICE.count())) > 0)
            return true;
    }
    return false;
}

void LoopbackHttpServer::respond(int socket, const Route& route) {
    const std::string& body = route.body;
    switch (route.kind) {
        case Kind::Body:
            sendAll(socket, responseHead(route.status, lengthHeader(body.size())) + body);
            break;
        case Kind::Unsized:
            // With no length given, the close in serve() marks the end of the body.
            sendAll(socket, responseHead(route.status, "") + body);
            break;
        case Kind::Slow:
            sendSlowly(socket, route);
            break;
        case Kind::Truncated:
            // With a body of 3 bytes and an announced length of 10, the client still expects 7
            // bytes when the connection closes.
            sendAll(socket, responseHead(route.status, lengthHeader(route.announcedLength)) + body);
            break;
        case Kind::Redirect:
            sendAll(socket,
                    responseHead(route.status, lengthHeader(0) + "Location: " + route.location + "\r\n"));
            break;
        // serve() handles this kind before it gets here.
        case Kind::Reset:
            break;
    }
}

void LoopbackHttpServer::sendSlowly(int socket, const Route& route) {
    // The sum must be known before the head goes out: chunks "ab" and "cde" announce 5.
    std::size_t total = 0;
    for (const std::string& chunk : route.chunks)
        total += chunk.size();
    if (!sendAll(socket, responseHead(route.status, lengthHeader(total))))
        return;
    for (std::size_t i = 0; i < route.chunks.size(); ++i) {
        // The pause comes between chunks, not before the first, so three chunks pause twice. A
        // stop or a failed send leaves the body shorter than announced.
        if ((i > 0 && !pause(route.pause)) || !sendAll(socket, route.chunks[i]))
            return;
    }
}

bool LoopbackHttpServer::sendAll(int socket, const std::string& data) const {
    std::size_t sent = 0;
    while (sent < data.size() && !stopping_) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return; without it, SIGPIPE could end the whole test
        // process.
        ssize_t count = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return sent == data.size();
}

// False when the server is stopping.
bool LoopbackHttpServer::pause(std::chrono::milliseconds duration) {
    std::unique_lock<std::mutex> lock(mutex_);
    // wait_for returns the predicate's final value, true when stopping, hence the negation. A
    // notification meant for a release does not cut the pause short.
    return !wake_.wait_for(lock, duration, [this] { return stopping_.load(); });
}

// False when the server is stopping.
bool LoopbackHttpServer::waitForRelease(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is tested before sleeping, so a path released earlier passes straight through.
    // Stopping wins over a release.
    wake_.wait(lock, [&] { return stopping_ || released_.count(path) > 0; });
    return !stopping_;
}

}  // namespace testsupport
