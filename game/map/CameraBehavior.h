#pragma once
#include "engine/Display.h"
#include "engine/Runtime.h"

namespace game {

class Hex;

// A box of the world the camera's centre must stay in.
struct CameraBoundary {
  engine::Vec2 center;
  engine::Vec2 size;
  engine::Vec2 Min() const { return {center.x - size.x / 2, center.y - size.y / 2}; }
  engine::Vec2 Max() const { return {center.x + size.x / 2, center.y + size.y / 2}; }
};

// Drives the main camera: its lens size between the zoom limits, the hex it
// follows after a tap, and its position inside the map's boundary. A finger or
// the mouse moves it freely; a selected hex pulls it in, and a timer lets it go.
class CameraBehavior : public engine::Component {
  Z_COMPONENT(CameraBehavior)
 public:
  // The framing of the follow: the hex followed, and the part of the screen
  // (fractions of its width and height) in which it may sit without the camera moving.
  engine::Ref<Hex> followTarget;
  engine::Vec2 deadZone;
  float lookaheadTime = 0;
  float viewSize = 3;  // the lens size a zoom-out returns to
  float viewSizeZoomed = 1.45f;
  engine::Vec3 cameraStartPosition;
  float deadZoneWidth = 0.1f, deadZoneHeight = 0.1f;
  CameraBoundary boundary;
  CameraBoundary mapArea;  // the world rectangle the map covers; empty until the map is laid out
  bool doZoom = false;
  float duration = 0, newSize = 0, elapsed = 0;
  float zoomInLimit = 0.8f, zoomOutLimit = 3.5f;
  bool doZoomOut = true;  // a zoom-in is in effect that may still be undone
  float followDamping = 3;  // how briskly the camera catches up with the hex it follows
  // Where a zoom-out brings the camera, in step with the lens.
  engine::Vec3 returnPosition;
  bool doReturn = false;

  void SetBoundarySize();
  void Move(engine::Vec3 direction);
  void SetZoom(float delta);
  void ZoomIn(Hex* target);
  // Back to the normal view over (zoomed ÷ current size) × 0.8 s, if a zoom-in may be undone,
  // and back over the map: a hex followed to the coast would leave the wide view on the sea.
  void ZoomOut();
  void StopZoomOut();
  void ResizeView(float size, float seconds);
  // Centres the camera and its boundary on a rectangle of the world and makes the
  // normal view the one that shows all of it.
  void FitTo(engine::Vec2 min, engine::Vec2 max, float aspect);

  float LensSize() const;
  void SetLensSize(float size);
  engine::Camera* camera() const { return gameObject().GetComponent<engine::Camera>(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Begin();
  void Follow(float dt);
  engine::Vec3 Clamped(engine::Vec3 position) const;
  // The position nearest to `position` from which a view of `lens` lies over the map,
  // centred on it along a side the view is wider than.
  engine::Vec3 OverTheMap(engine::Vec3 position, float lens) const;
  static float ScreenAspect();
  bool begun_ = false;
};

}  // namespace game
