/*
 * Checks that listeners can be replaced during a call and that they fall silent with their owner.
 */
#include <gmock/gmock.h>

#include "engine/core/Observable.h"
#include "engine/core/Signal.h"

namespace kestrapine {
namespace {

TEST(Signal, MayBeChangedWhileItFires) {
  const Object owner;
  Signal<> signal;
  std::string heard;
  signal.Connect(&owner, [&] {
    // Set drops both listeners of this owner while the first is still running: the second is not
    // called any more, and the new one waits for the next Emit.
    signal.Set(&owner, [&] { heard += "new "; });
    heard += "first ";
  });
  signal.Connect(&owner, [&] { heard += "cleared "; });
  signal.Emit();
  signal.Emit();
  EXPECT_EQ(heard, "first new ");
}

TEST(Observable, TellsThePresentValueAndThenOnlyChanges) {
  Observable<int> gems(5);
  std::vector<int> heard;
  {
    const Object owner;
    gems.Subscribe(&owner, [&](int value) { heard.push_back(value); });
    gems.Set(5);
    gems.Set(7);
  }
  // The owner is gone, so 9 is not heard. The second 5 was no change.
  gems.Set(9);
  EXPECT_THAT(heard, testing::ElementsAre(5, 7));
}

}  // namespace
}  // namespace kestrapine
