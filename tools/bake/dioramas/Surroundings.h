#pragma once

#include "bake/frame/Step.h"
#include "content/kit/Diorama.h"

namespace kestrapine::bake {

/// The names of a diorama's light and backdrops, which are also their item keys.
std::string LightName(const content::Diorama& diorama);
std::string BackdropName(const content::Diorama& diorama);
std::string ReplacementBackdropName(const content::Diorama& diorama);
/// Resource paths.
std::string CubeMapPath(const content::Diorama& diorama);
std::string PostProcessPath(const content::Diorama& diorama);

std::string LightModel(const std::string& name, const content::Lighting& lighting);
std::string BackdropModel(const std::string& name, const content::Backdrop& backdrop);

/// Stands for the default light and backdrop.
content::Diorama DefaultSurroundings();

/// The light, cube map, backdrops and post-process settings.
void AddSurroundings(const content::Diorama& diorama, Outputs& outputs);

}  // namespace kestrapine::bake
