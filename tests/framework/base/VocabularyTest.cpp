/*
 * Pins down the behaviour of the base types: counted and weak references, strings, arrays, lists,
 * dictionaries, signals and number conversions. Lifetimes are observed through Mortal, whose
 * destructor calls a function that counts the death, locks a weak reference or refills the
 * container that the object is leaving. Many cases make a change during destruction, iteration or
 * a call, so the order of statements and declarations inside a test is part of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <thread>

#include "framework/base/FrameKeeper.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/Signal.h"
#include "framework/base/Vocabulary.h"

namespace velmo {
namespace {

// Runs a function as it dies.
struct Mortal : Object {
  explicit Mortal(std::function<void()> lastWords = nullptr) : onDeath(std::move(lastWords)) {}
  ~Mortal() override {
    if (onDeath) onDeath();
  }
  std::function<void()> onDeath;
  Ref<Mortal> next;
};

TEST(RefTest, ObjectLivesUntilItsLastRefAndTheEndOfTheFrame) {
  int deaths = 0;
  auto first = New<Mortal>([&] { ++deaths; });
  first->next = New<Mortal>([&] { ++deaths; });
  // The assignment must secure the second object before it lets go of the first, or it would read
  // a field already destroyed.
  first = first->next;  // The source lies inside the object that dies.
  EXPECT_EQ(deaths, 1);
  FrameKeeper::Keep(std::exchange(first, nullptr));
  EXPECT_EQ(deaths, 1);
  FrameKeeper::Release();
  EXPECT_EQ(deaths, 2);
}

TEST(RefTest, RefToThisIsSafeInConstructorDestructorAndOnTheStack) {
  struct Vain : Object {
    Vain() { Ref<Vain> self(this); }
    ~Vain() override { Ref<Vain> self(this); }
    // New calls this once the object is built; the object on the stack gets no such call, so its
    // flag stays false.
    void Construct() override { constructed = true; }
    bool constructed = false;
  };
  EXPECT_TRUE(New<Vain>()->constructed);
  Vain local;
  EXPECT_FALSE(Ref(&local)->constructed);
}

TEST(RefTest, NullAndWrongClassThrow) {
  EXPECT_THROW(Ref<Mortal>()->next = nullptr, NullReferenceException);
  EXPECT_EQ(As<Mortal>(New<Object>()), nullptr);
  EXPECT_THROW(Cast<Mortal>(New<Object>()), InvalidCastException);
  EXPECT_EQ(Cast<Mortal>(Ref<Object>()), nullptr);
}

TEST(WeakRefTest, ReadsNullFromTheStartOfDestructionAndKeepsItsIdentity) {
  WeakRef<Mortal> weak;
  auto object = New<Mortal>([&] { EXPECT_EQ(weak.Lock(), nullptr); });
  weak = object;
  // Filled while the object lives and searched after its death, so hash and equality must not need
  // a living object.
  const HashSet<WeakRef<Mortal>> seen{WeakRef(object)};
  EXPECT_EQ(weak.Lock(), object);
  object = nullptr;
  EXPECT_THROW(weak->next = nullptr, NullReferenceException);
  EXPECT_TRUE(seen.Contains(weak));
  EXPECT_FALSE(seen.Contains(WeakRef(New<Mortal>())));
}

TEST(WeakRefTest, LockMayRaceWithTheLastRelease) {
  for (int round = 0; round < 200; ++round) {
    int deaths = 0;
    auto object = New<Mortal>([&] { ++deaths; });
    std::thread locker([weak = WeakRef(object)] {
      for (int i = 0; i < 1000 && weak.Lock(); ++i) std::this_thread::yield();
    });
    object = nullptr;
    // Either thread may drop the last reference and raise this plain int; the join orders that
    // write before the read below.
    locker.join();
    ASSERT_EQ(deaths, 1);
  }
}

TEST(StringTest, NullDiffersFromEmptyAndBadRangesThrow) {
  EXPECT_NE(String(), String(u""));
  EXPECT_LT(String(), String(u""));
  EXPECT_FALSE(Concat(String()).IsNull());
  EXPECT_THROW(String().Length(), NullReferenceException);
  EXPECT_THROW(String(u"ab")[2], IndexOutOfRangeException);
  // 1 + INT32_MAX overflows an int, so the range check cannot simply add start and length.
  EXPECT_THROW(String(u"ab").Substring(1, INT32_MAX), IndexOutOfRangeException);
  EXPECT_EQ(String::Join(u"|", String(u",a,,").Split(u',')), u"|a||");
}

TEST(StringTest, ConvertsUtf8AndNumbers) {
  EXPECT_EQ(String::FromUtf8("あ😀"), u"あ😀");
  // The cut falls between the two surrogates of the emoji, and the lone half becomes U+FFFD.
  EXPECT_EQ(String(u"あ😀").Substring(0, 2).ToUtf8(), "あ\uFFFD");
  EXPECT_EQ(String::FromUtf8("\xE3\x81!\xC0\x80"), u"\uFFFD!\uFFFD\uFFFD");
  EXPECT_EQ(Concat(true, ' ', int8_t{-3}, ' ', 0.1f, ' ', 1e20, ' ', kNaN), u"True -3 0.1 1E+20 NaN");
}

TEST(ArrayTest, HandlesShareAndAccessIsChecked) {
  const Array<int> numbers{1, 2};
  const Array<int> shared = numbers;
  const Array<int> copy = numbers.Clone();
  shared[0] = 9;
  EXPECT_EQ(numbers[0], 9);
  EXPECT_EQ(copy[0], 1);
  EXPECT_THROW(numbers[-1], IndexOutOfRangeException);
  EXPECT_THROW(Array<int>()[0], NullReferenceException);
  EXPECT_THROW(Array<int>(-1), OverflowException);
}

TEST(ListTest, MayChangeWhileItIsWalked) {
  List<int> list{1, 2};
  List<int> visited;
  // Item 1 lengthens the list to 1, 2, 3, 4, 5 under the walk, and item 4 empties it, so 5 is
  // never visited.
  for (const int item : list) {
    visited.Add(item);
    if (item == 1) list.AddRange(List<int>{3, 4, 5});
    if (item == 4) list.Clear();
  }
  EXPECT_EQ(visited, (List<int>{1, 2, 3, 4}));
  EXPECT_THROW(list.Last(), IndexOutOfRangeException);
}

TEST(ListTest, DyingItemsSeeAWholeContainer) {
  using Mortals = List<Ref<Mortal>>;
  const std::function<void(Mortals&)> removals[] = {
      [](Mortals& list) { list.Clear(); },
      [](Mortals& list) { list.RemoveRange(0, 2); },
      [](Mortals& list) { list.RemoveAll([](const Ref<Mortal>& item) { return item->onDeath != nullptr; }); },
  };
  for (const auto& remove : removals) {
    Mortals list;
    // Each dying item adds a fresh one to the list it is leaving, so a removal must have the list
    // in order before it lets items die. Two leave and two arrive, hence the count of 2. The
    // newcomers have no onDeath, which ends the chain.
    for (int i = 0; i < 2; ++i) list.Add(New<Mortal>([&] { list.Add(New<Mortal>()); }));
    remove(list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Contains(nullptr));
  }

  Dictionary<int, Ref<Mortal>> map;
  map.Add(1, New<Mortal>([&] { map.Set(2, New<Mortal>()); }));
  map.Clear();
  EXPECT_EQ(map.Keys(), List<int>{2});
}

TEST(DictionaryTest, KeepsInsertionOrderThroughRemovalAndGrowth) {
  Dictionary<int, int> map;
  List<int> order;
  std::mt19937 random(1);
  for (int step = 0; step < 5000; ++step) {
    const auto key = static_cast<int>(random() % 200);
    if (random() % 3 == 0) {
      ASSERT_EQ(map.Remove(key), order.Remove(key));
    } else {
      // Setting a key that is already present keeps its place, so the model list grows only for
      // new keys.
      if (!order.Contains(key)) order.Add(key);
      map.Set(key, step);
      ASSERT_EQ(map[key], step);
    }
  }
  EXPECT_EQ(map.Keys(), order);
  EXPECT_THROW(map[-1], KeyNotFoundException);
  EXPECT_THROW(map.Add(order[0], 0), ArgumentException);
  for (const auto& entry : map) map.Remove(entry.first);
  EXPECT_TRUE(map.IsEmpty());
}

TEST(SignalTest, ChangesDuringACallAreSafeAndTokensMayOutliveIt) {
  // Declared before the signal and therefore destroyed after it: a token must cope with a signal
  // that is gone.
  Subscription first, second, late;
  Signal<> signal;
  StringBuilder calls;
  first = signal.Subscribe([&] {
    first.Cancel();
    second.Cancel();
    late = signal.Subscribe([&] { calls.Append(u'c'); });
    calls.Append(u'a');
  });
  second = signal.Subscribe([&] { calls.Append(u'b'); });
  // The first handler cancels itself and the second, so b never runs, and its lambda must stay
  // alive until it returns because it still uses its captures. The handler added during this call
  // waits for the next one, which appends c.
  signal();
  EXPECT_EQ(calls.ToString(), u"a");
  signal();
  EXPECT_EQ(calls.ToString(), u"ac");
}

TEST(NumericTest, EveryInputHasAnAnswer) {
  EXPECT_EQ(ToInt(-1.9f), -1);
  EXPECT_EQ(ToInt(kNaN), 0);
  EXPECT_EQ(ToInt(3e9f), INT32_MAX);
  // 0.53f * 100 falls just short of 53.
  const float almostWhole = 0.53f * 100;
  EXPECT_EQ(ToInt(almostWhole), 52);
  EXPECT_EQ(ToWholeInt(almostWhole), 53);
  EXPECT_EQ(ToWholeInt(28.98f), 28);
  // The true quotient, 2147483648, does not fit an int and wraps back to INT32_MIN.
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_THROW(Remainder(1, 0), DivideByZeroException);
}

}  // namespace
}  // namespace velmo
