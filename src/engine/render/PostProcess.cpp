/*
 * Decodes post-process settings from JSON text, where an absent key keeps its default and a value
 * that does not fit throws.
 */
#include "engine/render/PostProcess.h"

#include "engine/render/RenderRecords.h"

namespace kestrapine {

std::shared_ptr<PostProcessSettings> PostProcessSettings::Decode(const std::string& bytes,
                                                                 const std::string& /*path*/) {
  auto settings = std::make_shared<PostProcessSettings>();
  RenderRecords::Read(RenderRecords::Parse(bytes), *settings);
  return settings;
}

}  // namespace kestrapine
