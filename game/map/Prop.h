#pragma once
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// A designer's bag of decorations: templates one of which a spawner puts out.
struct Prop {
  std::vector<std::string> props;

  // One of the templates, each as likely as the next; empty when the bag is.
  std::string GetRandomProp(engine::Random& chance) const;
};

}  // namespace game
