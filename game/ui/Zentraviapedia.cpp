/*
 * Shows one localized chapter at a time in a window whose object is destroyed on closing. Open
 * turns a book already on the screen to the wanted chapter or creates a new one, and every change
 * of page, from a tab, a relabel or Open, goes through SetContent.
 */
#include "game/ui/Zentraviapedia.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/persistence/Localization.h"

namespace game {

Zentraviapedia* Zentraviapedia::Find() {
  // ClickClose hides the window before destroying the object, so the `shown` test passes over a
  // book that is on its way out.
  for (auto* open : engine::Runtime::Current().FindObjectsOfType<Zentraviapedia>())
    if (open->window.shown) return open;
  return nullptr;
}

Zentraviapedia* Zentraviapedia::Open(const std::string& chapter) {
  auto& runtime = engine::Runtime::Current();
  Zentraviapedia* book = Find();
  if (!book) book = runtime.scene().CreateObject("Zentraviapedia").AddComponent<Zentraviapedia>();
  book->SetContent(chapter);
  return book;
}

void Zentraviapedia::Awake() {
  SetContent(firstChapter);
  navigationBar.SetPrefix("zentraviapedia_title_", true);
  navigationBar.SetNavigationFunction([this](const std::string& key) { SwitchTab(key); });
  for (const char* key : chapters) navigationBar.AddButton(key);
  window.Show();
}

void Zentraviapedia::SetContent(const std::string& mTitle) {
  // An unknown name leaves the page as it was. This method stores a name from the list or nothing,
  // which lets Relabel pass `chapter` straight back in.
  if (std::find(chapters.begin(), chapters.end(), mTitle) == chapters.end()) {
    engine::Log::Warning("The encyclopedia has no chapter " + mTitle + "; it stays on " + chapter);
    return;
  }
  chapter = mTitle;
  const std::string name = Localization::GetLocalized("zentraviapedia_title_" + mTitle);
  title.text = Localization::GetLocalized("zentraviapedia_title") + ": " + name;
  content.text = Localization::GetLocalized("zentraviapedia_chapter_" + mTitle);
}

void Zentraviapedia::Relabel() {
  navigationBar.Relabel();
  SetContent(chapter);
}

void Zentraviapedia::ClickClose() {
  // A second click in the moment before the object goes must not close it twice.
  if (!window.shown) return;
  PlaySound(SoundType::ClickDecline);
  window.Hide();
  gameObject().scene().Destroy(gameObject());
}

}  // namespace game
