// The bare loop as a program of its own, for what only a whole process can show: the time that it takes to
// start and the memory that it needs. It prints a line once it has drawn a picture, and then its peak memory.

#include <iostream>

#include "bench/BareLoop.h"
#include "bench/ProcessUsage.h"
#include "engine/core/Files.h"
#include "engine/core/Node.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"

using namespace kestrapine;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kestrapine-bare MODEL.glb CAMERA-SIZE FRAMES\n";
    return 1;
  }
  const Window window("Bare loop", {540, 960}, true);
  const auto model = Model::Decode(Files::Read(argv[1]), argv[1]);
  Node eye("Camera");
  eye.SetEulerAngles({30, 225, 0});
  eye.SetPosition(eye.Forward() * -50.0f);
  Camera& camera = eye.Add<Camera>();
  camera.orthographicSize = std::stof(argv[2]);

  const BareLoop bare(model->Root(), camera, FromEuler({50, 165, 0}) * AxisForward,
                      Renderer::QualityPresets[Renderer::DefaultQuality]);
  bare.DrawFrame(0);
  std::cout << "drawn" << std::endl;
  for (int frame = 1, frames = std::stoi(argv[3]); frame < frames; ++frame) bare.DrawFrame(frame * 3);
  std::cout << ProcessUsage::PeakMegabytes() << std::endl;
}
