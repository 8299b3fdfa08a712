/*
 * Switches drawing and saves the screen as a picture.
 */
#include "drive/Command.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"

namespace kestrapine::drive {
namespace {

// Any word but "on" turns drawing off.
const Command draw("draw on|off",
                   [](Call& call) { call.driver.engine.SetDrawing(call.arguments.Text(0) == "on"); });

const Command shot("shot FILE...", [](Call& call) {
  // A relative name is taken from the working directory.
  Files::Write(std::filesystem::absolute(call.arguments.Text(0)),
               Renderer::ReadScreen().ToPng(Picture::Channels::Rgb));
});

}  // namespace
}  // namespace kestrapine::drive
