/*
 * Plays the Java side from maps of classes, objects and proxies guarded by one mutex. Static
 * calls, field reads and method calls go through Run, which logs the call, looks up the class and
 * runs the scripted member. Classes have to be added first, since Run throws for an unknown one.
 * Scripted members and proxy handlers run after the lock is released, because the mutex is not
 * recursive and they may call back into the bridge.
 */
#include "engine/platform/FakeJavaBridge.h"

#include <exception>
#include <thread>
#include <utility>

namespace Engine {

template class Installable<JavaBridge, FakeJavaBridge>;

void FakeJavaBridge::AddClass(std::string_view class_name) {
  std::lock_guard lock(mutex_);
  // Leaves the scripted members of an already known class untouched.
  classes_.try_emplace(std::string(class_name));
}

void FakeJavaBridge::SetResult(std::string_view class_name, std::string_view member,
                               JavaValue result) {
  // The lambda owns the result and returns a copy, so the same answer comes back on each call.
  SetMember(class_name, member, [result = std::move(result)](JavaArgs) { return result; });
}

void FakeJavaBridge::SetMember(std::string_view class_name, std::string_view member,
                               Member behaviour) {
  std::lock_guard lock(mutex_);
  Members& members = classes_[std::string(class_name)];
  members.insert_or_assign(std::string(member), std::move(behaviour));
}

JavaObject FakeJavaBridge::AddObject(std::string_view class_name) {
  std::lock_guard lock(mutex_);
  classes_.try_emplace(std::string(class_name));
  return NewObject(class_name);
}

std::vector<FakeJavaBridge::Call> FakeJavaBridge::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<FakeJavaBridge::Call> FakeJavaBridge::CallsTo(std::string_view class_name,
                                                          std::string_view member) const {
  std::vector<Call> found;
  // Works on the copy returned by Calls, so moving entries out leaves the log itself intact.
  for (Call& call : Calls())
    if (call.class_name == class_name && call.member == member) found.push_back(std::move(call));
  return found;
}

std::vector<JavaObject> FakeJavaBridge::ProxiesOf(std::string_view interface_name) const {
  std::lock_guard lock(mutex_);
  std::vector<JavaObject> found;
  // The map is ordered by id and ids only grow, so proxies come out in creation order.
  for (const auto& [id, proxy] : proxies_)
    if (proxy.interface_name == interface_name) found.push_back(JavaObject{id});
  return found;
}

JavaValue FakeJavaBridge::FireProxy(JavaObject proxy, std::string_view method,
                                    std::vector<JavaValue> args) {
  JavaProxyHandler handler;
  {
    std::lock_guard lock(mutex_);
    const auto found = proxies_.find(proxy.id);
    if (found == proxies_.end())
      throw JavaException("not a proxy: object " + std::to_string(proxy.id));
    handler = found->second.handler;
  }
  return handler(method, args);
}

JavaValue FakeJavaBridge::FireProxyFromThread(JavaObject proxy, std::string_view method,
                                              std::vector<JavaValue> args) {
  JavaValue result;
  std::exception_ptr failure;
  // An exception leaving a thread's function would end the process, so it is carried over in
  // `failure` and rethrown on the calling thread. The join makes both variables readable here
  // without a lock.
  std::thread([&] {
    try {
      result = FireProxy(proxy, method, std::move(args));
    } catch (...) {
      failure = std::current_exception();
    }
  }).join();
  if (failure) std::rethrow_exception(failure);
  return result;
}

bool FakeJavaBridge::ClassExists(std::string_view class_name) {
  std::lock_guard lock(mutex_);
  calls_.push_back(Call{Call::Kind::ClassLookup, std::string(class_name), {}, {}, {}});
  return classes_.contains(class_name);
}

JavaValue FakeJavaBridge::InvokeStatic(std::string_view class_name, std::string_view method,
                                       JavaArgs args) {
  return Run(Call{Call::Kind::Static,
                  std::string(class_name),
                  std::string(method),
                  {args.begin(), args.end()},
                  {}});
}

JavaValue FakeJavaBridge::ReadStaticField(std::string_view class_name, std::string_view field) {
  return Run(Call{Call::Kind::Field, std::string(class_name), std::string(field), {}, {}});
}

JavaObject FakeJavaBridge::Construct(std::string_view class_name, JavaArgs args) {
  std::lock_guard lock(mutex_);
  calls_.push_back(
      Call{Call::Kind::New, std::string(class_name), {}, {args.begin(), args.end()}, {}});
  // Throws after the call is logged, so a failed construction stays in the log with object id 0.
  RequireClass(class_name);
  calls_.back().object = NewObject(class_name);
  return calls_.back().object;
}

JavaValue FakeJavaBridge::InvokeMethod(JavaObject object, std::string_view method, JavaArgs args) {
  std::string class_name;
  {
    std::lock_guard lock(mutex_);
    const auto found = objects_.find(object.id);
    // Null and unknown ids throw here, before Run, so such a call is not logged. Proxy ids fail
    // too, as they are not in objects_.
    if (found == objects_.end())
      throw JavaException("java.lang.NullPointerException: " + std::string(method) +
                          " called on object " + std::to_string(object.id));
    class_name = found->second;
  }
  return Run(Call{Call::Kind::Method,
                  std::move(class_name),
                  std::string(method),
                  {args.begin(), args.end()},
                  object});
}

JavaObject FakeJavaBridge::CreateProxy(std::string_view interface_name, JavaProxyHandler handler) {
  std::lock_guard lock(mutex_);
  // Proxies and objects draw from one counter, so an id names one or the other, never both.
  const JavaObject proxy{next_id_++};
  proxies_.emplace(proxy.id, Proxy{std::string(interface_name), std::move(handler)});
  calls_.push_back(Call{Call::Kind::Proxy, std::string(interface_name), {}, {}, proxy});
  return proxy;
}

JavaValue FakeJavaBridge::Run(Call call) {
  Member member;
  {
    std::lock_guard lock(mutex_);
    // Logged before the class check, so calls to missing classes are recorded too. A copy goes in
    // because call.args is still passed to the member below.
    calls_.push_back(call);
    const Members& members = RequireClass(call.class_name);
    if (const auto found = members.find(call.member); found != members.end())
      member = found->second;
  }
  return member ? member(call.args) : JavaValue{};
}

// The caller must hold mutex_ and read the returned members before releasing it, since SetMember
// can change them.
const FakeJavaBridge::Members& FakeJavaBridge::RequireClass(std::string_view class_name) const {
  const auto found = classes_.find(class_name);
  if (found == classes_.end())
    throw JavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
  return found->second;
}

// The caller must hold mutex_, which also guards next_id_.
JavaObject FakeJavaBridge::NewObject(std::string_view class_name) {
  const JavaObject object{next_id_++};
  objects_.emplace(object.id, std::string(class_name));
  return object;
}

}  // namespace Engine
