/*
 * Compares a typed code with the expected one and limits how often that may be tried. Check()
 * takes the typed text first and the expected code second; it counts wrong codes and, at the
 * limit, starts a lock measured in real time. The count and the lock are static, so they carry
 * over from call to call and have to be reset around each test.
 */
#include "debug/AccessGate.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace {

using TOLM::AccessGate;
using Verdict = AccessGate::Verdict;

class AccessGateTest : public ::testing::Test {
 protected:
  // The clock is reset before the gate, and the destructor resets the gate again so that a lock
  // does not leak into later tests.
  AccessGateTest() {
    Engine::Time::Reset();
    AccessGate::Reset();
  }
  ~AccessGateTest() override { AccessGate::Reset(); }
};

TEST_F(AccessGateTest, SameCodeOnlyForEqualTexts) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Besides equal texts and a wrong last digit, the pairs cover a prefix on either side: neither a
  // shorter nor a longer text may match.
  const Case cases[] = {{"7392", "7392", true},  {"7392", "739", false}, {"739", "7392", false},
                        {"7392", "7393", false}, {"", "", true},         {"7392", "", false},
                        {"73920", "7392", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(AccessGate::SameCode(c.a, c.b), c.same);
  }
}

TEST_F(AccessGateTest, AnEmptyExpectedCodeAcceptsNothingAndAnEmptyTryIsNoTry) {
  // The first check leaves the count alone because nothing was typed. The second adds one although
  // no code is expected, which gives the 1 below.
  EXPECT_EQ(AccessGate::Check("", ""), Verdict::Wrong);
  EXPECT_EQ(AccessGate::Check("7392", ""), Verdict::Wrong);
  EXPECT_EQ(AccessGate::WrongCodes(), 1);
  EXPECT_EQ(AccessGate::Check("", "7392"), Verdict::Wrong);
  EXPECT_EQ(AccessGate::WrongCodes(), 1) << "ending an empty edit is no try";
}

TEST_F(AccessGateTest, FiveWrongCodesLockEveryTryForAMinuteOfRealTime) {
  // Runs four times, one short of the limit, so there is no lock yet. The fifth wrong code still
  // answers Wrong but starts the lock.
  for (int i = 1; i < AccessGate::MAX_WRONG_CODES; ++i)
    EXPECT_EQ(AccessGate::Check("0000", "7392"), Verdict::Wrong);
  EXPECT_EQ(AccessGate::LockLeft(), 0);
  EXPECT_EQ(AccessGate::Check("0000", "7392"), Verdict::Wrong);
  EXPECT_DOUBLE_EQ(AccessGate::LockLeft(), AccessGate::LOCK_SECONDS);
  EXPECT_EQ(AccessGate::Check("7392", "7392"), Verdict::Locked);
  Engine::Time::AdvanceRealtime(AccessGate::LOCK_SECONDS - 1);
  // A try during the lock does not prolong it: after 59 seconds the right code is still refused,
  // and at exactly 60 it is accepted.
  EXPECT_EQ(AccessGate::Check("7392", "7392"), Verdict::Locked);
  Engine::Time::AdvanceRealtime(1);
  EXPECT_EQ(AccessGate::Check("7392", "7392"), Verdict::Accepted);
  // A right code clears the count of wrong ones.
  for (int i = 1; i < AccessGate::MAX_WRONG_CODES; ++i) AccessGate::Check("0000", "7392");
  AccessGate::Check("7392", "7392");
  EXPECT_EQ(AccessGate::Check("0000", "7392"), Verdict::Wrong);
  EXPECT_EQ(AccessGate::LockLeft(), 0);
}

}  // namespace
