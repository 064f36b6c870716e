#pragma once
#include <array>
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/NavigationBar.h"
#include "game/ui/Relabelled.h"

namespace game {

// The encyclopedia: chapters on the world and its machinery, one tab each. A
// window is made each time it is opened and gone when it is closed, so every
// reading starts again at the chapter it was opened on.
class Zentraviapedia : public engine::Component, public Relabelled {
  Z_COMPONENT(Zentraviapedia)
 public:
  static constexpr std::array<const char*, 7> chapters = {"backstory", "compass", "budget", "taxes",
                                                          "pension",   "default", "crime"};
  static constexpr const char* firstChapter = "backstory";

  engine::Panel window;
  engine::Label title;
  engine::Label content;
  NavigationBar navigationBar;
  std::string chapter;  // the one on the page

  // Opens the encyclopedia at a chapter; one already open turns to it instead.
  static Zentraviapedia* Open(const std::string& chapter = firstChapter);
  // The encyclopedia on the screen, if any.
  static Zentraviapedia* Find();

  void SetContent(const std::string& mTitle);
  void SwitchTab(const std::string& key) { SetContent(key); }
  void ClickClose();
  void Relabel() override;

 protected:
  void Awake() override;
};

}  // namespace game
