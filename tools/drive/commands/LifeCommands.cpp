/*
 * Moves the game on by fixed steps, pauses and resumes its engine, and ends the program.
 */
#include <cmath>

#include "drive/Command.h"

namespace kestrapine::drive {
namespace {

constexpr double LongestWait = 7 * 24 * 3600;

const Command step("step [N]", [](Call& call) {
  call.driver.Step(call.arguments.Has(0) ? call.arguments.Integer(0, 0) : 1);
});

const Command wait("wait SECONDS", [](Call& call) {
  // Rounds to the nearest whole step, so a wait of less than half a step runs none.
  call.driver.Step(std::lround(call.arguments.Number(0, 0, LongestWait) / Engine::FixedStep));
});

const Command pause("pause", [](Call& call) { call.driver.engine.SetPaused(true); });

const Command resume("resume", [](Call& call) { call.driver.engine.SetPaused(false); });

const Command quit("quit", [](Call&) { Application::Quit(); });

}  // namespace
}  // namespace kestrapine::drive
