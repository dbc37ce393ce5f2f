/*
 * Holds one reachability value for the whole process; it starts as LocalNetwork, so IsReachable is
 * true until a setter reports NotReachable.
 */
#include "engine/platform/Network.h"

namespace Engine {
namespace {

constexpr NetworkReachability kDefault = NetworkReachability::LocalNetwork;
NetworkReachability reachability = kDefault;

}  // namespace

NetworkReachability Network::Reachability() {
  return reachability;
}
void Network::SetReachability(NetworkReachability value) {
  reachability = value;
}
void Network::Reset() {
  reachability = kDefault;
}

}  // namespace Engine
