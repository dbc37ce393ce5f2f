#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FakeJavaBridge.h"

namespace Engine {
namespace {

using Kind = FakeJavaBridge::Call::Kind;

constexpr const char* kUtils = "com.example.plugin.Utils";

// GoogleTest builds a new fixture for each test, so InstallDefault runs before every body. The
// order of the two fields matters: the fake must be installed before Current() is asked for the
// bridge.
class FakeJavaBridgeTest : public ::testing::Test {
 protected:
  FakeJavaBridge& fake_ = FakeJavaBridge::InstallDefault();
  JavaBridge& bridge_ = JavaBridge::Current();
};

TEST_F(FakeJavaBridgeTest, ScriptedStaticCallSeesItsArgumentsAndIsLogged) {
  ASSERT_EQ(&bridge_, &fake_);
  fake_.SetMember(kUtils, "convertDpToPixel",
                  [](JavaArgs args) { return JavaValue(std::get<float>(args[0]) * 2.5f); });

  EXPECT_FLOAT_EQ(bridge_.CallStatic<float>(kUtils, "convertDpToPixel", 2.0f), 5.0f);

  const std::vector<FakeJavaBridge::Call> calls = fake_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, Kind::Static);
  EXPECT_EQ(calls[0].class_name, kUtils);
  EXPECT_EQ(calls[0].member, "convertDpToPixel");
  EXPECT_EQ(calls[0].args, std::vector<JavaValue>{2.0f});
}

TEST_F(FakeJavaBridgeTest, ArgumentsCrossWithTheJavaTypeOfTheirCppType) {
  // Registering the class is enough for a call that wants no result; the member itself needs no
  // script.
  fake_.AddClass(kUtils);
  const JavaObject object = fake_.AddObject("com.example.Thing");
  bridge_.CallStatic(kUtils, "all", true, std::int8_t{1}, 7, std::int64_t{20}, 1.5f, 2.5, "text",
                     std::string("more"), object);

  // Kept as a copy, since CallsTo returns a list that is gone after this statement. If nothing was
  // logged, at(0) throws and the test fails there.
  const FakeJavaBridge::Call call = fake_.CallsTo(kUtils, "all").at(0);
  std::vector<std::string_view> types;
  for (const JavaValue& arg : call.args) types.push_back(JavaTypeName(arg));
  EXPECT_EQ(types, (std::vector<std::string_view>{"boolean", "byte", "int", "long", "float",
                                                  "double", "String", "String", "Object"}));
}

TEST_F(FakeJavaBridgeTest, MissingClassesAndJavaFailuresRaiseAndAreStillLogged) {
  EXPECT_FALSE(bridge_.ClassExists(kUtils));
  EXPECT_THROW(bridge_.CallStatic(kUtils, "vibrate", std::int64_t{20}), JavaException);
  EXPECT_THROW(bridge_.New(kUtils), JavaException);
  EXPECT_THROW(bridge_.GetStatic<int>(kUtils, "SDK_INT"), JavaException);
  EXPECT_THROW(bridge_.Call(JavaObject{42}, "ordinal"), JavaException);

  // Scripting a member also makes its class exist, as the next check shows without any AddClass.
  fake_.SetMember(kUtils, "fail", [](JavaArgs) -> JavaValue { throw JavaException("boom"); });
  EXPECT_TRUE(bridge_.ClassExists(kUtils));
  EXPECT_THROW(bridge_.CallStatic(kUtils, "fail"), JavaException);

  std::vector<Kind> kinds;
  for (const FakeJavaBridge::Call& call : fake_.Calls()) kinds.push_back(call.kind);
  // Failed lookups and calls are logged in the order they were made. The call on the unknown
  // object 42 leaves no entry, so seven bridge calls give six kinds.
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::ClassLookup, Kind::Static, Kind::New, Kind::Field,
                                      Kind::ClassLookup, Kind::Static}));
}

TEST_F(FakeJavaBridgeTest, ResultsMustHaveTheRequestedType) {
  fake_.SetResult("android.os.Build$VERSION", "SDK_INT", 33);
  fake_.AddClass(kUtils);

  EXPECT_EQ(bridge_.GetStatic<int>("android.os.Build$VERSION", "SDK_INT"), 33);
  // Results are not widened: an int scripted as 33 can't be read as a 64-bit value.
  EXPECT_THROW(bridge_.GetStatic<std::int64_t>("android.os.Build$VERSION", "SDK_INT"),
               JavaException);
  EXPECT_NO_THROW(bridge_.CallStatic(kUtils, "unscripted"));
  // The same unscripted member that passes without a result type fails once a string is asked for.
  EXPECT_THROW(bridge_.CallStatic<std::string>(kUtils, "unscripted"), JavaException);
}

TEST_F(FakeJavaBridgeTest, ObjectsAnswerWithTheScriptOfTheirClass) {
  const JavaObject activity = fake_.AddObject("com.example.Activity");
  fake_.SetResult("com.example.Player", "currentActivity", activity);
  fake_.SetResult("com.example.AdsBridge", "isAdReady", true);

  const JavaObject found = bridge_.GetStatic<JavaObject>("com.example.Player", "currentActivity");
  const JavaObject ads = bridge_.New("com.example.AdsBridge", found, std::string("app"), 7);
  EXPECT_TRUE(bridge_.Call<bool>(ads, "isAdReady", 2));
  // The activity belongs to another class, which has no isAdReady script, so the member name alone
  // is not enough.
  EXPECT_THROW(bridge_.Call<bool>(activity, "isAdReady", 2), JavaException);

  EXPECT_EQ(found, activity);
  EXPECT_NE(ads, activity);
  // The entry of a construction carries the handle of the new object next to the constructor
  // arguments.
  const FakeJavaBridge::Call construction = fake_.CallsTo("com.example.AdsBridge", "").at(0);
  EXPECT_EQ(construction.object, ads);
  EXPECT_EQ(construction.args[0], JavaValue(activity));
  const FakeJavaBridge::Call call = fake_.CallsTo("com.example.AdsBridge", "isAdReady").at(0);
  EXPECT_EQ(call.kind, Kind::Method);
  EXPECT_EQ(call.object, ads);
}

TEST_F(FakeJavaBridgeTest, ProxyCallbackFiredFromAnotherThreadArrives) {
  std::thread::id caller;
  std::vector<JavaValue> received;
  // The handler captures locals by reference, so they must outlive every firing. Its "fail" branch
  // throws before touching them, which leaves the earlier results as they were.
  const JavaObject proxy = bridge_.CreateProxy(
      "com.example.AdCallback", [&](std::string_view method, JavaArgs args) -> JavaValue {
        if (method == "fail") throw JavaException("from java");
        caller = std::this_thread::get_id();
        received.assign(args.begin(), args.end());
        return 1;
      });
  fake_.AddClass(kUtils);
  bridge_.CallStatic(kUtils, "show", 2, proxy);
  ASSERT_EQ(fake_.ProxiesOf("com.example.AdCallback"), std::vector<JavaObject>{proxy});
  EXPECT_EQ(fake_.CallsTo(kUtils, "show").at(0).args[1], JavaValue(proxy));

  // Returns the handler's answer, so the handler has finished by then and its captured variables
  // can be read without a lock.
  const JavaValue answer =
      fake_.FireProxyFromThread(proxy, "onShowFailed", {std::string("no fill")});

  EXPECT_EQ(answer, JavaValue(1));
  // An id that was never assigned would differ as well; the answer and the received arguments
  // prove that the handler ran.
  EXPECT_NE(caller, std::this_thread::get_id());
  EXPECT_EQ(received, std::vector<JavaValue>{std::string("no fill")});
  // An exception leaving a std::thread function would end the process, so it has to be carried
  // over and thrown again in the calling thread.
  EXPECT_THROW(fake_.FireProxyFromThread(proxy, "fail"), JavaException);
  EXPECT_THROW(fake_.FireProxy(JavaObject{999}, "onClosed"), JavaException);
}

}  // namespace
}  // namespace Engine
