/*
 * Builds a small scene with a lit model and a canvas of controls. `Build` adds the model before
 * the paint button, which needs the block's material, and then stacks the controls up from the
 * bottom: list, pager, name input, and a row with the two buttons. Controls answer through the log
 * or by a visible change, and the `Showcase` component on the canvas logs pausing and quitting.
 */
#include "tests/showcase/Showcase.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pager.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace kestrapine {
namespace {

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);
constexpr int RowCount = 20;
constexpr float RowHeight = 150;

// Each box gets a material of its own, shared only between its renderer and the caller, so
// recolouring one box leaves the others alone.
std::shared_ptr<Material> AddBox(Node& root, Vec3 position, Vec3 size, Color color) {
  Node& box = root.AddChild("box");
  box.SetPosition(position);
  box.SetLocalScale(size);
  return box.Add<MeshRenderer>(Mesh::Cube(), std::make_shared<Material>(Material{.color = color})).material;
}

/// Gives the block's material.
std::shared_ptr<Material> AddModel(Node& root) {
  Node& camera = root.AddChild("camera");
  camera.SetPosition({0, 20, 0});
  camera.SetEulerAngles({90, 0, 0});
  camera.Add<Camera>().orthographicSize = 8;
  Node& sun = root.AddChild("sun");
  sun.SetEulerAngles({45, 90, 0});
  sun.Add<Sun>();
  // The ground's top is at -0.1 + 0.2 / 2 = 0 and the block's underside at 1 - 2 / 2 = 0, so the
  // block stands on the ground.
  AddBox(root, {0, -0.1f, 5}, {8, 0.2f, 4}, Color::White());
  return AddBox(root, {0, 1, 5}, {1, 2, 1}, Red);
}

Node& AddPanel(Node& parent, const std::string& name, const Place& place, Color color = Color::White()) {
  Node& panel = UiRect::AddChild(parent, name, place);
  panel.Add<Image>(color).takesPointer = true;
  return panel;
}

Label& AddLabel(Node& parent, const std::string& text, const Place& place = Place::Fill()) {
  return UiRect::AddChild(parent, "label", place).Add<Label>(text);
}

void AddPaintButton(Node& canvas, std::shared_ptr<Material> block) {
  Node& node = AddPanel(canvas, "paintButton", Place::At(Align::BottomLeft, {400, 120}, {40, 1120}));
  AddLabel(node, "Paint");
  // The lambda holds the material by shared pointer, so it stays valid for as long as the handler
  // does.
  node.Add<Button>().onClick.Connect(&node, [block] { block->color = Green; });
}

/// Its veil covers the button, and holds one label with each fault.
void AddVeilToggle(Node& canvas) {
  Node& node = AddPanel(canvas, "veilToggle", Place::At(Align::BottomRight, {400, 120}, {40, 1120}));
  AddLabel(node, "Veil");
  // The veil spans 0 to 480 across and 1100 to 1260 up; the button spans 40 to 440 and 1120 to
  // 1240, so it is covered on all sides.
  Node& veil = AddPanel(canvas, "veil", Place::At(Align::BottomLeft, {480, 160}, {0, 1100}), Blue);
  AddLabel(veil, "Far too long for its place", Place::At(Align::TopLeft, {60, 30}));
  AddLabel(veil, "[ui.btn.lost]", Place::At(Align::TopRight, {300, 60}));
  // No character is assigned to U+0378, so a font has no glyph for it.
  AddLabel(veil, "\u0378", Place::At(Align::BottomRight, {60, 60}));
  node.Add<Toggle>().onLook = veil;
}

void AddNameInput(Node& canvas) {
  Node& node = AddPanel(canvas, "nameInput", Place::Bottom(120, 960).InsetX(40));
  node.Add<Mask>();
  TextInput& input = node.Add<TextInput>();
  input.label = AddLabel(node, "");
  // The label must be set first, since its style and its node are used from here on.
  input.label->style = input.label->style.OneLine().Aligned(Align::Left);
  input.caret = UiRect::AddChild(input.label->GetNode(), "caret", Place::Left(4));
  input.caret->Add<Image>(Color::Black());
  input.onEndEdit.Connect(&node, [](const std::string& text) { Log::Info("Named {}.", text); });
}

void AddPager(Node& canvas) {
  Node& node = AddPanel(canvas, "pager", Place::Bottom(240, 680));
  node.Add<Mask>();
  Node& pages = UiRect::AddChild(node, "pages");
  for (const Color color : {Red, Green, Blue}) AddPanel(pages, "page", Place::Fill(), color);
  node.Add<Pager>().content = pages;
}

void AddList(Node& canvas) {
  Node& node = AddPanel(canvas, "list", Place::Bottom(640));
  node.Add<Mask>();
  // Twenty rows of 150 make 3000, far more than the list's 640, which leaves 2360 to scroll; row
  // 20 starts at 19 * 150 = 2850.
  Node& rows = UiRect::AddChild(node, "rows", Place::Top(RowCount * RowHeight));
  for (int number = 1; number <= RowCount; ++number) {
    Node& row =
        AddPanel(rows, "row", Place::Top(RowHeight, (number - 1) * RowHeight), number == 1 ? Red : Green);
    AddLabel(row, fmt::format("Row {}", number), Place::Left(300));
    row.Add<Button>().onClick.Connect(&row, [number] { Log::Info("Chose row {}.", number); });
  }
  node.Add<ScrollView>().content = rows;
}

}  // namespace

void Showcase::Build(Node& root) {
  Node& canvas = root.AddChild("canvas");
  canvas.Add<Canvas>();
  canvas.Add<Showcase>();
  AddPaintButton(canvas, AddModel(root));
  // The veil is added after the paint button that it has to cover.
  AddVeilToggle(canvas);
  AddNameInput(canvas);
  AddPager(canvas);
  AddList(canvas);
}

void Showcase::OnPause(bool paused) {
  Log::Info("{}.", paused ? "Paused" : "Resumed");
}

void Showcase::OnQuit() {
  Log::Info("Quit.");
}

}  // namespace kestrapine
