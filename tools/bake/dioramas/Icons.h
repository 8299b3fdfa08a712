#pragma once

#include "bake/dioramas/Studio.h"
#include "bake/dioramas/Survey.h"
#include "bake/frame/Step.h"

namespace kestrapine::bake {

/// The picture of the diorama as a player finishes it, and those of its effects.
void AddModelIcons(const Survey& survey, const content::Diorama& diorama, Studio& studio, Outputs& outputs);

/// A small sample scene under the diorama's light.
void AddLightIcon(const content::Diorama& diorama, Studio& studio, Outputs& outputs);

}  // namespace kestrapine::bake
