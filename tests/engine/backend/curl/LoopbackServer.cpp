#include "tests/engine/backend/curl/LoopbackServer.h"

#include <chrono>
#include <cstdlib>
#include <utility>

namespace Engine {

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // stop() is a no-op until the accept loop runs, so repeat it until the loop has ended.
  while (thread_.joinable() && !finished_) {
    server_->stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (thread_.joinable()) thread_.join();
}

bool LoopbackServer::Start() {
  // Clients in the test process must reach this server directly, never through a proxy.
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    ::unsetenv(name);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  // The socket already listens, so clients may connect before this thread accepts.
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    finished_ = true;
  });
  return true;
}

std::string LoopbackServer::Url(std::string_view path) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

}  // namespace Engine
