#pragma once
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {

// Gives a platform service interface T one process-wide implementation: a fresh Default (the
// recording fake) until a backend or a test installs another. Callbacks on other threads may
// look the service up meanwhile, hence the lock.
//
// Members are defined out of line so an interface header can name its Default before it is
// complete: the header declares `extern template class Installable<T, Default>;` and the
// Default's source file instantiates it.
template <class T, class Default>
class Installable {
 public:
  static T& Current();
  // An empty pointer brings back a fresh Default on the next lookup.
  static void Install(std::shared_ptr<T> service);
  // Installs a fresh Default and returns it; valid until the next install.
  static Default& InstallDefault();

 private:
  struct Slot {
    std::mutex mutex;
    std::shared_ptr<T> service;
  };
  static Slot& TheSlot();
};

template <class T, class Default>
typename Installable<T, Default>::Slot& Installable<T, Default>::TheSlot() {
  static Slot slot;
  return slot;
}

template <class T, class Default>
T& Installable<T, Default>::Current() {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  if (!slot.service) slot.service = std::make_shared<Default>();
  return *slot.service;
}

template <class T, class Default>
void Installable<T, Default>::Install(std::shared_ptr<T> service) {
  Slot& slot = TheSlot();
  std::lock_guard lock(slot.mutex);
  slot.service = std::move(service);
}

template <class T, class Default>
Default& Installable<T, Default>::InstallDefault() {
  auto service = std::make_shared<Default>();
  Install(service);
  return *service;
}

}  // namespace Engine
