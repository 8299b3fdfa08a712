/*
 * Paints a view in two steps: `Prepare` brings the scenery's picture and its halo up to date in
 * their own targets, and `Paint` lays them over the target then bound. `Paint` relies on `Prepare`
 * having run for the same view, above all for the halo, which exists only once a view has needed
 * bloom.
 */
#include "engine/render/ViewPainter.h"

namespace kestrapine {

void ViewPainter::Prepare(const View& view, SceneryPainter& painter, SceneryPainter::Occasion occasion) {
  if (view.scenery.IsEmpty()) return;
  picture.Update(view.scenery, painter, occasion);
  if (view.postProcess.bloom <= 0) return;
  if (!halo) halo.emplace();
  halo->Update(picture.Pixels(), view.scenery, view.postProcess.bloomThreshold);
}

void ViewPainter::Paint(const View& view, const Compositor& compositor) const {
  if (view.backdrop) {
    compositor.DrawBackdrop(*view.backdrop);
  } else if (view.clearColor) {
    const auto [r, g, b, a] = *view.clearColor;
    // The target takes premultiplied colors: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0).
    glClearColor(r * a, g * a, b * a, a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (!view.scenery.IsEmpty()) {
    compositor.DrawScenery(picture.Pixels(), view.scenery, view.postProcess);
    if (view.postProcess.bloom > 0) compositor.AddHalo(halo->Pixels(), view.scenery, view.postProcess.bloom);
  }
  // An empty scenery still carries the view's size, so lines can be drawn without one.
  if (!view.lines.empty()) compositor.DrawLines(view.lines, view.scenery.size);
}

}  // namespace kestrapine
