#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/Shape.h"

namespace kestrapine {

class Texture;

/// A rectangle of colour or a picture tinted by it. Corners, outlines and shadows are computed, so they
/// are crisp at any size. Lengths are canvas units.
class Image : public Drawable {
 public:
  explicit Image(Color tint = Color::White(), Corners corners = {}) : corners(corners) { color = tint; }

  std::shared_ptr<Texture> texture;
  /// Shows the whole picture, undistorted and centred.
  bool keepAspect = false;
  /// With `keepAspect`: fills the whole rectangle, undistorted, and cuts off what the picture has beyond it.
  bool cropToFill = false;
  /// Borders of the picture, in its pixels, that keep their size while the middle stretches.
  Insets slices;
  /// The share of the picture, from the top, that is shown as unpainted clay.
  float unpainted = 0;
  /// Draws nothing while there is no texture, instead of a rectangle of colour.
  bool needsTexture = false;

  Corners corners;
  /// Above 0, only a line of this width along the inside of the edge is drawn.
  float outline = 0;
  Shadow shadow;
  /// When set, it fills the rectangle, tinted by the colour, in place of all the above.
  std::optional<Gradient> gradient;
  /// How far a `Shine` has crossed it; outside 0 to 1 there is none.
  float shine = -1;

  /// Sets the texture to a picture resource; a missing one is logged and leaves none.
  void LoadTexture(const std::string& path);
  /// Takes the gradient of a backdrop's material.
  void SetMaterial(const Material& backdrop) { gradient = backdrop.gradient; }

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  Rect Fitted(const Rect& rect) const;
  /// The middle part of the picture that has the rectangle's shape.
  Rect CroppedPart(const Rect& rect) const;
  void PaintShadow(Painter& painter, const Rect& rect) const;
};

}  // namespace kestrapine
