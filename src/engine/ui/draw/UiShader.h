#pragma once

#include <memory>

namespace kestrapine {

class GlProgram;

/// The program for a set of `BatchState::Feature`s. Its attributes are the fields of `UiVertex`, in order.
std::unique_ptr<GlProgram> MakeUiProgram(unsigned features);

}  // namespace kestrapine
