#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

// Plain drawing data that the game writes and the program reads. Sprites are
// named by their file under assets/sprites without extension.

enum class OutlineStyle { Solid, Dashed, Hatched };

struct Outline {
  float thickness = 0;  // world units; 0 = none
  Color color;
  OutlineStyle style = OutlineStyle::Solid;
};

class SpriteRenderer : public Component {
  Z_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;
  int sortingOrder = 0;
  bool flipX = false;
  Color color;  // tint; white leaves the picture as drawn
  Outline outline;
  Vec2 offset;  // drawn this far from the object's position, in world units
};

// A picture that changes through its frames on game time.
class SpriteAnimation : public Component {
  Z_COMPONENT(SpriteAnimation)
 public:
  std::vector<std::string> frames;
  float framesPerSecond = 6;
  bool loop = true;
  void Play(std::vector<std::string> newFrames, bool looped = true);

 protected:
  void Update() override;

 private:
  double clock_ = 0;
};

class TextLabel : public Component {
  Z_COMPONENT(TextLabel)
 public:
  std::string text;
  int visibleCharacters = -1;  // -1 shows the whole text
  Color color;
};

// The main camera: it looks at its object's position and shows `orthographicSize`
// world units above and below it.
class Camera : public Component {
  Z_COMPONENT(Camera)
 public:
  float orthographicSize = 3;
  bool postProcessing = true;
};

// The scene's colour grading: its filter tints everything the camera shows.
class PostProcessVolume : public Component {
  Z_COMPONENT(PostProcessVolume)
 public:
  Color colorFilter;
};

}  // namespace engine
