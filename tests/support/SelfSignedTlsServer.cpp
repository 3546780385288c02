/*
 * Gets its certificate and its server from the openssl tool. The constructor first runs the tool
 * to completion to write the key and certificate, then picks a free port, starts the tool again as
 * a server and polls the port until a connection succeeds. A step that fails there leaves
 * listening_ false rather than throwing, so callers check isListening().
 */
#include "support/SelfSignedTlsServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace testsupport {

namespace {

constexpr const char* TOOL = "openssl";
constexpr auto START_TIME = std::chrono::seconds(5);
constexpr auto RETRY_PAUSE = std::chrono::milliseconds(20);

sockaddr_in loopbackAddress(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool canConnect(uint16_t port) {
    int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    sockaddr_in address = loopbackAddress(port);
    bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(probe);
    return connected;
}

}  // namespace

bool SelfSignedTlsServer::isToolAvailable() {
    return runToCompletion({TOOL, "version"});
}

SelfSignedTlsServer::SelfSignedTlsServer(const std::string& folder) {
    std::string key = folder + "tls-key.pem";
    std::string certificate = folder + "tls-certificate.pem";
    // Waits for the tool to exit, as the server needs both files. On failure process_ stays -1, so
    // the destructor has nothing to stop.
    if (!runToCompletion({TOOL, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                          "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout", key, "-out",
                          certificate}))
        return;
    port_ = unusedLoopbackPort();
    process_ = spawn({TOOL, "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_),
                      "-cert", certificate, "-key", key});
    listening_ = process_ > 0 && waitUntilListening();
}

SelfSignedTlsServer::~SelfSignedTlsServer() {
    // The guard also protects other processes: kill() with -1 would signal every process the test
    // may signal.
    if (process_ <= 0)
        return;
    kill(process_, SIGTERM);
    // Reaps the child, so no zombie is left behind.
    waitpid(process_, nullptr, 0);
}

std::string SelfSignedTlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// The tool's output goes nowhere: tests read only what the client reports.
pid_t SelfSignedTlsServer::spawn(const std::vector<std::string>& arguments) {
    // The pointers borrow the strings in arguments, which stay alive until posix_spawnp returns;
    // the list must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = -1;
    // posix_spawnp returns an error number and may leave process unspecified, so a failure is
    // turned back into -1.
    if (posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        process = -1;
    posix_spawn_file_actions_destroy(&actions);
    return process;
}

bool SelfSignedTlsServer::runToCompletion(const std::vector<std::string>& arguments) {
    pid_t process = spawn(arguments);
    int status = 0;
    // waitpid runs only for a process that started, since with -1 it would wait for any child.
    // Death by a signal counts as failure.
    return process > 0 && waitpid(process, &status, 0) == process && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Asks the system for a free port, then frees it for the tool.
uint16_t SelfSignedTlsServer::unusedLoopbackPort() {
    int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets bind choose; getsockname then reads the choice back in network byte order, hence
    // ntohs.
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof(address);
    bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    close(holder);
    return ntohs(address.sin_port);
}

bool SelfSignedTlsServer::waitUntilListening() const {
    // The steady clock keeps the limit immune to wall clock changes. With 20 ms pauses in 5 s
    // there are at most about 250 tries.
    auto deadline = std::chrono::steady_clock::now() + START_TIME;
    while (std::chrono::steady_clock::now() < deadline) {
        if (canConnect(port_))
            return true;
        std::this_thread::sleep_for(RETRY_PAUSE);
    }
    return false;
}

}  // namespace testsupport
