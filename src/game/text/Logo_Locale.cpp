/*
 * Activates one of two logo nodes: logo_kr for Korean, logo_en for every other language.
 */
#include "game/text/Logo_Locale.h"

#include "engine/core/Node.h"
#include "game/text/Locale.h"

namespace kestrapine {

void Logo_Locale::OnFirstFrame() {
  const bool isKorean = Locale::currentLanguage == Language::Korean;
  logo_kr->SetActive(isKorean);
  logo_en->SetActive(!isKorean);
}

}  // namespace kestrapine
