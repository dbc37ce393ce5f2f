#pragma once

namespace Engine {

enum class NetworkReachability {
  NotReachable = 0,
  MobileData = 1,
  LocalNetwork = 2,  // Wi-Fi or cable
};

// How the device reaches the internet, as last reported by the backend (or set by a test).
class Network {
 public:
  static NetworkReachability Reachability();
  static void SetReachability(NetworkReachability reachability);
  static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

  static void Reset();
};

}  // namespace Engine
