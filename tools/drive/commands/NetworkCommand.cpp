/*
 * Sets the network's mode from a single word.
 */
#include "drive/Command.h"
#include "platform/network/Network.h"

namespace kestrapine::drive {
namespace {

const Command network("network on|off|hold|late", [](Call& call) {
  using Mode = platform::Network::Mode;
  const std::string word = call.arguments.Text(0);
  // Hold is what remains once the other three are ruled out, so a new word needs its own branch
  // before it.
  platform::Network::SetMode(word == "on"     ? Mode::On
                             : word == "off"  ? Mode::Off
                             : word == "late" ? Mode::Late
                                              : Mode::Hold);
});

}  // namespace
}  // namespace kestrapine::drive
