#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "bake/dioramas/View.h"
#include "content/kit/Diorama.h"
#include "engine/render/Picture.h"

namespace kestrapine {
class Engine;
}

namespace kestrapine::bake {

/// Takes pictures with the engine, which it starts offscreen for the first one.
class Studio {
 public:
  struct Shot {
    View view;
    /// Pixels along each side.
    int side;
    content::Lighting lighting;
    /// Without one, the picture is transparent round the model.
    std::optional<content::Backdrop> backdrop;
    PostProcessSettings postProcess;
    /// The model's yaw.
    float turn = 0;
  };

  Studio();
  ~Studio();

  Picture Take(const Node& model, const Shot& shot);

 private:
  void Open();

  std::filesystem::path dataFolder;
  std::unique_ptr<Engine> engine;
};

}  // namespace kestrapine::bake
