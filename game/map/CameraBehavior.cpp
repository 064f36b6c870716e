/*
 * Moves the map camera and sets its zoom, both by hand and by itself. ZoomIn, ZoomOut and
 * ResizeView only set a goal and a duration, which Update works through frame by frame before it
 * follows the target hex. Move and SetZoom act at once and break off automatic motion that would
 * fight the player. The boundary limits the camera's centre, while mapArea, known after FitTo,
 * serves to keep the picture over the map.
 */
#include "game/map/CameraBehavior.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameConfig.h"
#include "game/map/Hex.h"

namespace game {

namespace {
float FrameTime() { return static_cast<float>(engine::Runtime::Current().time.deltaTime); }
}  // namespace

// Prefers the window size from the input, then the device's screen, then 16:9. The height tests
// keep a size that isn't known yet from dividing by zero.
float CameraBehavior::ScreenAspect() {
  const auto& runtime = engine::Runtime::Current();
  if (runtime.input.screenWidth > 0 && runtime.input.screenHeight > 0)
    return static_cast<float>(runtime.input.screenWidth) / static_cast<float>(runtime.input.screenHeight);
  if (const auto* device = runtime.platform.device; device && device->ScreenHeight() > 0)
    return static_cast<float>(device->ScreenWidth()) / static_cast<float>(device->ScreenHeight());
  return 16.0f / 9.0f;
}

void CameraBehavior::Start() { Begin(); }

// The camera's start: the designer's framing, the boundary and the zoom limits from the grid's size.
void CameraBehavior::Begin() {
  // FitTo may get here before Start does; a second pass would undo its boundary and reset the
  // zoom.
  if (begun_) return;
  begun_ = true;
  const auto& templates = engine::Runtime::Current().templates;
  viewSizeZoomed = templates.Value<float>("CameraBehavior", "viewSizeZoomed", viewSizeZoomed);
  deadZoneWidth = templates.Value<float>("CameraBehavior", "deadZoneWidth", deadZoneWidth);
  deadZoneHeight = templates.Value<float>("CameraBehavior", "deadZoneHeight", deadZoneHeight);
  lookaheadTime = templates.Value<float>("CameraBehavior", "lookaheadTime", lookaheadTime);
  followDamping = templates.Value<float>("CameraBehavior", "followDamping", followDamping);
  cameraStartPosition = gameObject().transform.localPosition;
  if (auto* cam = camera()) viewSize = cam->orthographicSize;
  SetBoundarySize();
  const auto [columns, rows] = GameConfig::GetMapSize();
  // The limits grow with the side of a square of equal area. For 27 by 27 cells that side is 27,
  // so the lens may go from 2 to about 7.3 and opens at about 5.8. The floor of one cell keeps the
  // limits above zero.
  const float cells = std::sqrt(static_cast<float>(std::max(1, columns * rows)));
  zoomOutLimit = cells / 3.7f;
  zoomInLimit = cells / 13.5f;
  SetLensSize(zoomOutLimit * 0.8f);
}

void CameraBehavior::SetBoundarySize() {
  const auto [columns, rows] = GameConfig::GetMapSize();
  // Centred on the middle of the grid until the map tells the camera where it lies.
  const engine::Vec2 last = Hex::CalculateNewHexPosition(std::max(0, columns - 1), 0);
  const float rightmost = last.x + (rows > 1 ? Hex::radius : 0.0f);  // odd rows stick out half a hex
  const float top = Hex::CalculateNewHexPosition(0, std::max(0, rows - 1)).y;
  boundary.center = {rightmost / 2, top / 2};
  boundary.size = {static_cast<float>(columns) * 0.48f, static_cast<float>(rows) * 0.43f};
}

float CameraBehavior::LensSize() const {
  const auto* cam = camera();
  return cam ? cam->orthographicSize : viewSize;
}

void CameraBehavior::SetLensSize(float size) {
  if (auto* cam = camera()) cam->orthographicSize = size;
}

engine::Vec3 CameraBehavior::Clamped(engine::Vec3 p) const {
  const engine::Vec2 lo = boundary.Min(), hi = boundary.Max();
  return {engine::Clamp(p.x, lo.x, hi.x), engine::Clamp(p.y, lo.y, hi.y), p.z};
}

// Finds the nearest centre at which a picture of this lens size stays inside mapArea. On an axis
// from 0 to 10 with a half-view of 3, a centre at 9 moves to 7; with a half-view of 6 the map is
// too small and its middle, 5, is used. Before FitTo the area is empty and the point comes back
// unchanged.
engine::Vec3 CameraBehavior::OverTheMap(engine::Vec3 p, float lens) const {
  if (mapArea.size.x <= 0 || mapArea.size.y <= 0) return p;
  const engine::Vec2 half{lens * ScreenAspect(), lens};
  const engine::Vec2 lo = mapArea.Min(), hi = mapArea.Max();
  auto axis = [](float at, float half, float lo, float hi) {
    return hi - lo <= 2 * half ? (lo + hi) / 2 : engine::Clamp(at, lo + half, hi - half);
  };
  return Clamped({axis(p.x, half.x, lo.x, hi.x), axis(p.y, half.y, lo.y, hi.y), p.z});
}

void CameraBehavior::Move(engine::Vec3 direction) {
  // Taking over by hand also disarms ZoomOut, which returns at once while this is false.
  doZoomOut = false;
  doReturn = false;
  deadZone = {0, 0};
  followTarget = {};
  auto& position = gameObject().transform.localPosition;
  const engine::Vec3 wanted = Clamped(position + direction);
  // The step grows with the lens, so panning is quicker when zoomed out: a lens of 5 at a frame
  // time of 0.02 covers 0.45 of the way.
  const float t = std::min(1.0f, LensSize() * FrameTime() * 4.5f);
  position = {engine::Lerp(position.x, wanted.x, t), engine::Lerp(position.y, wanted.y, t),
              engine::Lerp(position.z, wanted.z, t)};
}

void CameraBehavior::SetZoom(float delta) {
  if (delta != 0 && doZoomOut) StopZoomOut();
  // A hand on the zoom overrides an automatic resize still under way.
  if (delta != 0) elapsed = std::max(elapsed, duration);
  // A positive delta zooms in: 1 takes a lens of 5 to 4.3, within the limits.
  SetLensSize(engine::Clamp(LensSize() - 0.7f * delta, zoomInLimit, zoomOutLimit));
}

void CameraBehavior::ZoomIn(Hex* target) {
  followTarget = target;
  doReturn = false;
  deadZone = {deadZoneWidth, deadZoneHeight};
  doZoom = true;
  doZoomOut = true;
  newSize = viewSizeZoomed;
  elapsed = 0;
  // A longer way takes longer: a lens twice the zoomed size needs 1.6 seconds.
  duration = LensSize() / viewSizeZoomed * 0.8f;
}

void CameraBehavior::ZoomOut() {
  if (!doZoomOut) return;
  followTarget = {};
  deadZone = {0, 0};
  doZoom = true;
  newSize = viewSize;
  elapsed = 0;
  const float current = LensSize();
  duration = current > 0 ? viewSizeZoomed / current * 0.8f : 0.0f;
  // Worked out for the final lens, not the present one, so the wider picture still fits the map
  // when the zoom ends.
  returnPosition = OverTheMap(gameObject().transform.localPosition, viewSize);
  doReturn = true;
}

void CameraBehavior::StopZoomOut() {
  doZoomOut = false;
  deadZone = {0, 0};
  followTarget = {};
}

void CameraBehavior::ResizeView(float size, float seconds) {
  doZoom = true;
  doReturn = false;
  newSize = size;
  duration = seconds;
  elapsed = 0;
}

void CameraBehavior::FitTo(engine::Vec2 min, engine::Vec2 max, float aspect) {
  // The clamp below needs the zoom limits, which Begin computes.
  Begin();
  const float halfHeight = (max.y - min.y) / 2;
  const float halfWidth = (max.x - min.x) / 2;
  // The lens size is half the view's height, so the width counts divided by the aspect. An area 16
  // wide and 6 high at aspect 2 needs max(3, 8 / 2) = 4.
  const float fit = std::max(halfHeight, aspect > 0 ? halfWidth / aspect : halfHeight);
  viewSize = engine::Clamp(fit, zoomInLimit, zoomOutLimit);
  boundary.center = {(min.x + max.x) / 2, (min.y + max.y) / 2};
  mapArea = {boundary.center, max - min};
  gameObject().transform.localPosition = {boundary.center.x, boundary.center.y, -10};
}

void CameraBehavior::Update() {
  const float dt = FrameTime();
  if (doZoom && elapsed < duration) {
    elapsed += dt;
    const float progress = engine::Clamp01(duration > 0 ? elapsed / duration : 1.0f);
    const float size = LensSize();
    // Closes a growing share of what is left, not of the whole way. A gap of 4 at progress 0.25,
    // 0.5, 0.75 and 1 shrinks to 3, 1.5, 0.375 and 0, so the last step lands exactly on newSize.
    SetLensSize(size + (newSize - size) * progress);
    if (doReturn) {
      auto& position = gameObject().transform.localPosition;
      position = position + (returnPosition - position) * progress;
      doReturn = progress < 1;
    }
  }
  // Comes after the resize because the dead zone is measured with the current lens.
  Follow(dt);
}

void CameraBehavior::Follow(float dt) {
  Hex* target = followTarget.get();
  if (!target) return;
  auto& position = gameObject().transform.localPosition;
  const engine::Vec3 at = target->Position();
  const float size = LensSize();
  const engine::Vec2 slack{deadZone.x * size * ScreenAspect(), deadZone.y * size};
  engine::Vec3 wanted = position;
  // Moves just far enough to bring the target back to the edge of the dead zone: with a slack of 1
  // and the camera at 0, a target at 3 asks for 2, while one at 0.5 asks for nothing. A zero dead
  // zone centres the target.
  if (at.x > position.x + slack.x) wanted.x = at.x - slack.x;
  if (at.x < position.x - slack.x) wanted.x = at.x + slack.x;
  if (at.y > position.y + slack.y) wanted.y = at.y - slack.y;
  if (at.y < position.y - slack.y) wanted.y = at.y + slack.y;
  wanted = Clamped(wanted);
  const float t = std::min(1.0f, dt * followDamping);
  position = {engine::Lerp(position.x, wanted.x, t), engine::Lerp(position.y, wanted.y, t), position.z};
}

}  // namespace game
