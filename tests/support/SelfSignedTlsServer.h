#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// An HTTPS server on 127.0.0.1 that shows a fresh self-signed certificate, for the certificate
// checks of the HTTP client. The openssl command-line tool makes the certificate and serves
// it; the server is that tool's process, a child of the test, killed in the destructor.
//
//   if (!SelfSignedTlsServer::isToolAvailable()) GTEST_SKIP();
//   SelfSignedTlsServer server(host.folder());
//   ASSERT_TRUE(server.isListening());
//   recorder->get(server.url("/"));
class SelfSignedTlsServer {
public:
    static bool isToolAvailable();

    // Writes its key and certificate into `folder` (ending with "/").
    explicit SelfSignedTlsServer(const std::string& folder);
    ~SelfSignedTlsServer();
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    // Whether it accepted a connection within a few seconds of its start.
    bool isListening() const { return listening_; }
    // "https://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;

private:
    static pid_t spawn(const std::vector<std::string>& arguments);
    static bool runToCompletion(const std::vector<std::string>& arguments);
    static uint16_t unusedLoopbackPort();
    bool waitUntilListening() const;

    uint16_t port_ = 0;
    pid_t process_ = -1;
    bool listening_ = false;
};

}  // namespace testsupport
