/*
 * Fades an image in and out for a number of loops, with an optional companion node shown beside
 * it.
 */
#include "game/ui/HighlightImage.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace kestrapine {

void HighlightImage::Highlight(int loops) {
  image->GetNode().SetActive(true);
  // Ends a pulse that is still running, so that two never fade the image at once, and starts from
  // alpha 0. It also hides the companion, which is why that is shown afterwards.
  Stop();
  pulse = Tween::Sequence(this).Append(image->FadeTo(1, duration / 2)).Append(image->FadeTo(0, duration / 2));
  pulse.SetLoops(loops);
  if (addtionalObject) addtionalObject->SetActive(true);
}

void HighlightImage::Stop() {
  pulse.Kill();
  image->SetAlpha(0);
  if (addtionalObject) addtionalObject->SetActive(false);
}

void HighlightImage::OnCreated() {
  // A cell may be highlighted before it is first shown.
  if (!IsPlaying()) Stop();
}

}  // namespace kestrapine
