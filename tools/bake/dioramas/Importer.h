#pragma once

#include "bake/dioramas/Studio.h"
#include "bake/frame/Step.h"

namespace kestrapine::bake {

/// Paths in the baked folder.
std::string ModelFile(const std::string& id);
std::string RecordFile(const std::string& id);

/// Checks a glTF model and derives its item templates, its record and its icons. The description of an
/// outside model has no items. Throws a ContentError that names every faulty node.
Outputs ImportModel(const std::string& bytes, const content::Diorama& diorama, Studio& studio);

}  // namespace kestrapine::bake
