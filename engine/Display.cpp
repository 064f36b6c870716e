#include "engine/Display.h"

#include "engine/Runtime.h"

namespace engine {

void SpriteAnimation::Play(std::vector<std::string> newFrames, bool looped) {
  frames = std::move(newFrames);
  loop = looped;
  clock_ = 0;
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>(); sprite && !frames.empty()) sprite->sprite = frames[0];
}

void SpriteAnimation::Update() {
  // Unseen frames need not turn: the base Update tells the scene to stop asking.
  if (!Runtime::Current().drawn) return Component::Update();
  if (frames.empty()) return;
  clock_ += Runtime::Current().time.deltaTime;
  size_t index = static_cast<size_t>(clock_ * framesPerSecond);
  index = loop ? index % frames.size() : std::min(index, frames.size() - 1);
  // Most frames show the picture already shown: a comparison is cheaper than a copy.
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>(); sprite && sprite->sprite != frames[index])
    sprite->sprite = frames[index];
}

}  // namespace engine
