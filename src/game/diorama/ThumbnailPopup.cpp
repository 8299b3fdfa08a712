/*
 * Shows which part of the screen the thumbnail will take in, beside a small preview and two
 * buttons. Build lays out a dark frame with a square hole and a sheet below it. OnFrame then keeps
 * the hole on the main camera's axis, and OnShow calls it too, so the frame is in place from the
 * start.
 */
#include "game/diorama/ThumbnailPopup.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/diorama/ThumbnailCamera.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float PreviewSide = 232;
constexpr float SheetPadding = 44;
/// The shade is a frame so broad that its outer edge is off any screen.
constexpr float ShadeWidth = 3000;

}  // namespace

void ThumbnailPopup::Build(Node& node) {
  node.name = "ThumbnailPopup";
  auto& popup = node.Add<ThumbnailPopup>();
  popup.doNotChangeSize = true;
  // The outline eats ShadeWidth off the outer radius, which leaves the hole with corners of
  // CardRadius.
  Image& shade = Widgets::AddPlate(node, "shade", Place(), Theme::Dim, ShadeWidth + Theme::CardRadius);
  shade.outline = ShadeWidth;
  popup.shade = shade.GetRect();

  Node& sheet = Widgets::AddSheet(node, "sheet", PreviewSide + 2 * SheetPadding);
  Widgets::MakeRow(sheet, Insets::All(SheetPadding), Theme::Margin);
  popup.preview = Widgets::AddPicture(sheet, "preview", Place::Width(PreviewSide));
  popup.preview->corners = Theme::PictureRadius;

  Node& side = Widgets::AddColumn(sheet, "side", Place::Flexible());
  popup.messageText =
      Widgets::AddText(side, "messageText", Place::Flexible(), "ui.popup.thumbnail.msg", Theme::Small);
  Node& buttons = Widgets::AddRow(side, "buttons", Place::Height(Theme::TouchTarget + 8));
  popup.closeButton =
      Widgets::AddButton(buttons, "closeButton", Place::Flexible(), "ui.btn.cancel", ButtonKind::Secondary);
  popup.confirmButton = Widgets::AddButton(buttons, "confirmButton", Place::Flexible(), "ui.btn.ok");
}

void ThumbnailPopup::ShowPreview(std::shared_ptr<Texture> texture) {
  preview->texture = std::move(texture);
}

void ThumbnailPopup::OnFrame() {
  const Camera& camera = *Camera::Main();
  // Uses the camera's own Scale, so the hole and the picture agree. On a canvas 1000 high the
  // frame is 600 + 2 * 3000 = 6600 wide, and its outline leaves a hole of 600.
  shade->SetSize(Vec2(Canvas::Size().y * ThumbnailCamera::Scale + 2 * ShadeWidth));
  shade->GetNode().SetPosition(camera.ViewportToScreen({camera.axisPoint, 0}));
}

}  // namespace kestrapine
