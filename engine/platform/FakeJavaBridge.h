#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace Engine {

// A Java side for tests and desktop runs. It knows the classes a test adds, answers with
// scripted results, records every call in order, and lets the test call proxies back the way
// Java would, also from another thread. Thread-safe.
class FakeJavaBridge final : public JavaBridge {
 public:
  struct Call {
    enum class Kind { ClassLookup, Static, Field, New, Method, Proxy };
    Kind kind;
    std::string class_name;  // the object's class for Method, the interface for Proxy
    std::string member;      // method or field; empty for ClassLookup, New and Proxy
    std::vector<JavaValue> args;
    JavaObject object;  // target of Method, result of New and Proxy
  };
  // Scripted behaviour of a member; throw JavaException to act out a Java failure.
  using Member = std::function<JavaValue(JavaArgs args)>;

  void AddClass(std::string_view class_name);
  // What a static call, a static field read or a call on an object of the class answers.
  // Unscripted members of a known class answer void. Both add the class.
  void SetResult(std::string_view class_name, std::string_view member, JavaValue result);
  void SetMember(std::string_view class_name, std::string_view member, Member behaviour);
  // An object the game did not create, such as the current activity. Adds its class.
  JavaObject AddObject(std::string_view class_name);

  std::vector<Call> Calls() const;
  std::vector<Call> CallsTo(std::string_view class_name, std::string_view member) const;

  std::vector<JavaObject> ProxiesOf(std::string_view interface_name) const;
  // Calls a proxy as Java would, on this thread or on a new one joined before returning.
  // A proxy handler's failure reaches the caller either way.
  JavaValue FireProxy(JavaObject proxy, std::string_view method, std::vector<JavaValue> args = {});
  JavaValue FireProxyFromThread(JavaObject proxy, std::string_view method,
                                std::vector<JavaValue> args = {});

  bool ClassExists(std::string_view class_name) override;
  JavaValue InvokeStatic(std::string_view class_name, std::string_view method,
                         JavaArgs args) override;
  JavaValue ReadStaticField(std::string_view class_name, std::string_view field) override;
  JavaObject Construct(std::string_view class_name, JavaArgs args) override;
  JavaValue InvokeMethod(JavaObject object, std::string_view method, JavaArgs args) override;
  JavaObject CreateProxy(std::string_view interface_name, JavaProxyHandler handler) override;

 private:
  using Members = std::map<std::string, Member, std::less<>>;
  struct Proxy {
    std::string interface_name;
    JavaProxyHandler handler;
  };

  // Records the call, then runs the member unlocked so that it may call the bridge itself.
  JavaValue Run(Call call);
  const Members& RequireClass(std::string_view class_name) const;
  JavaObject NewObject(std::string_view class_name);

  mutable std::mutex mutex_;
  std::map<std::string, Members, std::less<>> classes_;
  std::map<std::int64_t, std::string> objects_;  // id -> class
  std::map<std::int64_t, Proxy> proxies_;
  std::int64_t next_id_ = 1;
  std::vector<Call> calls_;
};

}  // namespace Engine
