#pragma once
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

// An HTTP(S) server on 127.0.0.1 and a free port, serving from its own thread while alive.
class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Add routes before Start.
  httplib::Server& Routes() { return *server_; }
  // False when no port could be bound.
  bool Start();
  std::string Url(std::string_view path) const;
  // Slow handlers poll this so that shutting down never waits on them.
  bool Stopping() const { return stopping_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = -1;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> finished_ = false;
  std::thread thread_;
};

}  // namespace Engine
