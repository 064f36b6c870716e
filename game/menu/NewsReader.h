#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/platform/RemoteText.h"
#include "game/ui/Relabelled.h"

namespace game {

// The main menu's news card: the maker's bulletin from the web host, or, in a
// build without a host, the bulletin that came with this version. A change of
// language while it is up fetches the bulletin in the new one.
class NewsReader : public engine::Component, public Relabelled {
  Z_COMPONENT(NewsReader)
 public:
  static NewsReader* Find();

  engine::Panel newsCard;
  engine::Label content;

  // The bulletin on the web host, and the one packaged, in a language.
  static std::string FeedPath(int language);
  static std::string PackagedPath(int language);

  void ClickShowNews();
  void HideNews();
  void Relabel() override;

 private:
  void Download();
  void ShowText(const std::optional<std::string>& text);
  // Dropped when the card closes, so a late answer changes nothing.
  std::unique_ptr<RemoteText::Request> request_;
};

}  // namespace game
