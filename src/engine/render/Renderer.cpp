#include "engine/render/Renderer.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/render/Overlay.h"
#include "engine/render/ViewPainter.h"

namespace kestrapine {
namespace {

using Occasion = SceneryPainter::Occasion;

constexpr int SamplesOnDemand = 4;

/// What the screen shows, but for the interface.
struct Frame {
  IVec2 size{0};
  IVec2 displaySize{0};
  std::vector<View> views;

  bool operator==(const Frame&) const = default;
};

/// What is kept for a camera from frame to frame.
struct CameraMemory {
  ViewPainter painter;
  /// For a camera with a target texture: what it last drew, and the stamp that this left.
  View drawn;
  std::uint64_t targetStamp = 0;
};

/// All that lives with the graphics context.
struct Workshop {
  SceneryPainter sceneryPainter;
  Compositor compositor;
  std::map<const Camera*, CameraMemory> cameras;
  ViewPainter onDemand;
  /// The screen, while it differs from the display in size.
  std::optional<RenderTexture> stretched;
  Frame shown;
  bool isStale = true;
};

std::unique_ptr<Workshop> workshop;
Overlay* overlay = nullptr;
int quality = Renderer::DefaultQuality;

void GatherOverlay() {
  if (overlay && overlay->Gather()) workshop->isStale = true;
}

void DrawOverlay(const Camera* camera, IVec2 size) {
  glEnable(GL_BLEND);
  if (overlay) overlay->Draw(camera, size);
}

std::vector<const Camera*> CamerasInOrder() {
  std::vector<const Camera*> cameras(Camera::Enabled().begin(), Camera::Enabled().end());
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->order; });
  return cameras;
}

void ForgetIdleCameras() {
  std::erase_if(workshop->cameras,
                [](const auto& each) { return std::ranges::count(Camera::Enabled(), each.first) == 0; });
}

void Paint(const View& view, const ViewPainter& painter) {
  painter.Paint(view, workshop->compositor);
  DrawOverlay(view.camera, view.scenery.size);
}

void PaintInto(RenderTexture& target, const View& view, ViewPainter& painter) {
  GatherOverlay();
  painter.Prepare(view, workshop->sceneryPainter, Occasion::OnDemand);
  target.BindAsTarget();
  Paint(view, painter);
}

void UpdateTargetTexture(const Camera& camera) {
  RenderTexture& target = *camera.targetTexture;
  CameraMemory& memory = workshop->cameras[&camera];
  View view = View::Gather(camera, target.Size(), Renderer::QualityPresets[quality]);
  if (view == memory.drawn && target.Stamp() == memory.targetStamp) return;
  PaintInto(target, view, memory.painter);
  memory.drawn = std::move(view);
  memory.targetStamp = target.Stamp();
}

void AddScreenView(Frame& frame, View view) {
  if (view.clearColor) view.clearColor->a = 1;
  for (View& earlier : frame.views) {
    if (earlier.backdrop && view.postProcess != PostProcessSettings{})
      earlier.backdrop->postProcess = view.postProcess;
  }
  frame.views.push_back(std::move(view));
}

/// Also brings the cameras' target textures, which the interface may show, up to date.
Frame GatherFrame() {
  ForgetIdleCameras();
  Frame frame{Screen::Size(), Screen::GetDisplay().size};
  for (const Camera* camera : CamerasInOrder()) {
    if (camera->targetTexture) {
      UpdateTargetTexture(*camera);
    } else {
      AddScreenView(frame, View::Gather(*camera, frame.size, Renderer::QualityPresets[quality]));
    }
  }
  GatherOverlay();
  // Nothing that moves under the interface's cover calls for a picture, nor is drawn.
  if (overlay && overlay->CoversScreen()) frame.views.clear();
  return frame;
}

/// With no target, on the display.
void PaintFrame(const Frame& frame, RenderTexture* target) {
  for (const View& view : frame.views) {
    workshop->cameras[view.camera].painter.Prepare(view, workshop->sceneryPainter, Occasion::Frame);
  }
  if (target) {
    target->BindAsTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.size.x, frame.size.y);
  }
  if (std::ranges::none_of(frame.views, [](const View& view) { return view.backdrop || view.clearColor; })) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  for (const View& view : frame.views) Paint(view, workshop->cameras[view.camera].painter);
  DrawOverlay(nullptr, frame.size);
}

/// A camera that the screen shows from where it stands gives the target the picture on screen, scaled,
/// instead of drawing its meshes again. What moved since, such as water, is as the player last saw it.
/// The interface is drawn as it is now, so a change to it since, such as the popup that asks for the
/// picture, leaves the camera's picture good.
bool PaintShownInto(const Camera& camera, RenderTexture& target) {
  const Frame& shown = workshop->shown;
  const auto view = std::ranges::find(shown.views, &camera, &View::camera);
  if (view == shown.views.end() || view->scenery.IsEmpty()) return false;
  if (camera.PreciseViewProjection(shown.size) != view->scenery.viewProjection) return false;
  GatherOverlay();
  target.BindAsTarget();
  Paint(*view, workshop->cameras[&camera].painter);
  return true;
}

void PaintOnDisplay(const Frame& frame) {
  std::optional<RenderTexture>& stretched = workshop->stretched;
  if (frame.size == frame.displaySize) {
    stretched.reset();
    return PaintFrame(frame, nullptr);
  }
  if (!stretched || stretched->Size() != frame.size) stretched.emplace(frame.size);
  PaintFrame(frame, &*stretched);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, frame.size.x, frame.size.y, 0, 0, frame.displaySize.x, frame.displaySize.y,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace

void Renderer::Start() {
  GLint majorVersion = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &majorVersion);
  if (majorVersion < 3) throw std::runtime_error("OpenGL ES 3.0 is needed, and the graphics driver lacks it");
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  workshop = std::make_unique<Workshop>();
}

void Renderer::Stop() {
  workshop.reset();
  overlay = nullptr;
  GlObject::AbandonAll();
}

bool Renderer::IsRunning() {
  return workshop != nullptr;
}

void Renderer::SetOverlay(Overlay* newOverlay) {
  overlay = newOverlay;
  Invalidate();
}

int Renderer::Quality() {
  return quality;
}

void Renderer::SetQuality(int level) {
  quality = std::clamp<int>(level, 0, QualityPresets.size() - 1);
}

bool Renderer::DrawFrame() {
  if (!workshop) return false;
  Frame frame = GatherFrame();
  if (!std::exchange(workshop->isStale, false) && frame == workshop->shown) return false;

  workshop->shown = std::move(frame);
  Gl::TakeDrawCount();
  PaintOnDisplay(workshop->shown);
  RenderStatistics& statistics = Gl::Statistics();
  std::tie(statistics.drawCalls, statistics.triangles) = Gl::TakeDrawCount();
  ++statistics.drawnFrames;
  return true;
}

void Renderer::Invalidate() {
  if (workshop) workshop->isStale = true;
}

void Renderer::Finish() {
  if (workshop) glFinish();
}

Picture Renderer::ReadScreen() {
  RenderTexture target(Screen::Size());
  if (workshop) PaintFrame(GatherFrame(), &target);
  return target.Read();
}

void Renderer::Render(const Camera& camera, RenderTexture& target) {
  if (!workshop || PaintShownInto(camera, target)) return;
  const QualityPreset preset{SamplesOnDemand, QualityPresets[quality].shadowMapSize};
  PaintInto(target, View::Gather(camera, target.Size(), preset), workshop->onDemand);
}

const RenderStatistics& Renderer::Statistics() {
  return Gl::Statistics();
}

}  // namespace kestrapine
