#pragma once
#include <algorithm>

#include "engine/Display.h"
#include "engine/Math.h"

namespace engine {

// How the orthographic camera maps the world onto the screen: its object sits in
// the middle of the screen and the screen's height shows twice its orthographic
// size. Screen pixels grow right and down, world units right and up. The window
// draws with this and the map picks taps with it, so both always agree.
struct CameraView {
  Vec2 center;
  float pixelsPerUnit = 100;
  float width = 1280, height = 720;

  static float PixelsPerUnit(float screenHeight, float orthographicSize) {
    return screenHeight / (2.0f * std::max(0.1f, orthographicSize));
  }
  static CameraView Of(Vec2 cameraAt, float orthographicSize, float screenWidth, float screenHeight) {
    return {cameraAt, PixelsPerUnit(screenHeight, orthographicSize), screenWidth, screenHeight};
  }
  static CameraView Of(const Camera& camera, float screenWidth, float screenHeight) {
    return Of(camera.gameObject().WorldPosition().xy(), camera.orthographicSize, screenWidth, screenHeight);
  }

  Vec2 WorldToScreen(Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + width / 2.0f, (center.y - world.y) * pixelsPerUnit + height / 2.0f};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    return {(screen.x - width / 2.0f) / pixelsPerUnit + center.x, center.y - (screen.y - height / 2.0f) / pixelsPerUnit};
  }
  // Half the world width and height the screen shows.
  Vec2 HalfExtent() const { return {width / 2.0f / pixelsPerUnit, height / 2.0f / pixelsPerUnit}; }
};

}  // namespace engine
