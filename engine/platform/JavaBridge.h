#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "engine/platform/Installable.h"
#include "engine/platform/JavaValue.h"

namespace Engine {

class FakeJavaBridge;

// Java calling a proxy's `method`; the answer goes back to Java (void methods ignore it).
using JavaProxyHandler = std::function<JavaValue(std::string_view method, JavaArgs args)>;

// The way to Android's Java classes. Failures (a missing class, a Java exception, a result of
// an unexpected type) raise JavaException. Desktop runs install the recording fake, which
// knows no class until a test adds one, like a device without the plug-in.
class JavaBridge : public Installable<JavaBridge, FakeJavaBridge> {
 public:
  virtual ~JavaBridge() = default;

  virtual bool ClassExists(std::string_view class_name) = 0;
  virtual JavaValue InvokeStatic(std::string_view class_name, std::string_view method,
                                 JavaArgs args) = 0;
  virtual JavaValue ReadStaticField(std::string_view class_name, std::string_view field) = 0;
  virtual JavaObject Construct(std::string_view class_name, JavaArgs args) = 0;
  virtual JavaValue InvokeMethod(JavaObject object, std::string_view method, JavaArgs args) = 0;
  // An object implementing a Java interface; Java may call it from a thread of its own.
  virtual JavaObject CreateProxy(std::string_view interface_name, JavaProxyHandler handler) = 0;

  // Typed forms: each argument passes as the JavaValue alternative of its C++ type
  // (std::int64_t for Java's long, std::int8_t for byte); R is the expected result type.
  template <class R = void, class... A>
  R CallStatic(std::string_view class_name, std::string_view method, const A&... args) {
    const std::array<JavaValue, sizeof...(A)> values{JavaValue(args)...};
    return JavaValueAs<R>(InvokeStatic(class_name, method, values), method);
  }
  template <class R>
  R GetStatic(std::string_view class_name, std::string_view field) {
    return JavaValueAs<R>(ReadStaticField(class_name, field), field);
  }
  template <class... A>
  JavaObject New(std::string_view class_name, const A&... args) {
    const std::array<JavaValue, sizeof...(A)> values{JavaValue(args)...};
    return Construct(class_name, values);
  }
  template <class R = void, class... A>
  R Call(JavaObject object, std::string_view method, const A&... args) {
    const std::array<JavaValue, sizeof...(A)> values{JavaValue(args)...};
    return JavaValueAs<R>(InvokeMethod(object, method, values), method);
  }
};

extern template class Installable<JavaBridge, FakeJavaBridge>;

}  // namespace Engine
