/*
 * Fills several labels by pairing two lists by index, and logs an error when their lengths differ.
 */
#include "game/text/TextLocalizer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/text/Locale.h"

namespace kestrapine {

void TextLocalizer::Refresh() {
  if (uiTexts.size() != keys.size()) ReportMismatch();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With three keys and two labels, index 2 stops here before reading past uiTexts.
    if (i == uiTexts.size()) return ReportMismatch();
    if (!keys[i].empty() && uiTexts[i]) uiTexts[i]->SetText(Locale::Get(keys[i]));
  }
}

void TextLocalizer::ReportMismatch() const {
  Log::Error("Invalid TextLocalizer: {}/{}", GetNode().Parent()->name, GetNode().name);
}

}  // namespace kestrapine
