/*
 * Checks how a signal delivers: the order of its calls, the entry a removal picks, calls raised
 * from within a call, and entries whose owner is gone.
 */
#include "engine/base/signal.h"

#include <gtest/gtest.h>

namespace zenth {
namespace {

struct Listener : Object {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void Hear() { heard += name; }
  std::string& heard;
  char name;
};

TEST(Signal, CallsInOrderAndRemovesTheLastEntry) {
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b');
  Signal<> signal;
  for (Listener* listener : {&a, &b, &a}) signal.Add(listener, &Listener::Hear);
  signal();
  // Takes away the later of the two entries for a, so the second call adds "ab" to the "aba" of
  // the first.
  signal.Remove(&a, &Listener::Hear);
  signal();
  EXPECT_EQ(heard, "abaab");
}

TEST(Signal, WalksASnapshotAndMayBeRaisedFromInside) {
  std::string heard;
  Listener a(heard, 'a'), b(heard, 'b');
  Signal<> signal;
  signal.Add(&a, [&] {
    signal.Clear();
    signal.Add(&a, &Listener::Hear);
    // The inner call finds just the new entry and adds "a". The outer walk then still reaches b,
    // though Clear dropped it, and adds "b".
    signal();
  });
  signal.Add(&b, &Listener::Hear);
  signal();
  EXPECT_EQ(heard, "ab");
}

TEST(Signal, SubscriptionsAndBoundCallsEndWithTheirOwner) {
  std::string heard;
  auto a = std::make_unique<Listener>(heard, 'a');
  Listener killer(heard, 'k');
  const Ref<Listener> ref = a.get();
  const Callback bound = Bind(a.get(), &Listener::Hear);
  Signal<> signal;
  // Destroys a in the middle of the walk, so the entry after this one must be skipped.
  signal.Add(&killer, [&] { a.reset(); });
  signal.Add(a.get(), &Listener::Hear);
  signal();
  bound();
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Hear(), std::logic_error);
}

}  // namespace
}  // namespace zenth
