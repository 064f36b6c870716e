#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Short plain texts the main menu reads from the maker's web host (the news
// feed, the version file). The host is the build setting "newsHost"; when it is
// empty no request is ever made and the caller gets nothing, so an offline build
// and a build without a host behave alike.
class RemoteText {
 public:
  // One request of a kind is out at a time.
  enum class Kind { News, Version };

  // What a caller keeps while it waits. Dropping it (the screen closed) means
  // the answer, whenever it comes, is thrown away and `done` never runs.
  class Request {
   public:
    virtual ~Request() = default;
  };

  // True when a host is set, so fetching can give an answer at all.
  static bool HasHost();

  // Asks for `path` under the host (joined with exactly one slash). `done` runs
  // later on the main thread with the text — checked to be valid UTF-8 plain
  // text, not a web page, within the size cap, control characters other than
  // line feeds and tabs removed — or with nullopt on any failure (logged).
  // Returns null, and never calls `done`, when no host is set or a request of
  // this kind is already out. A request out for a caller who has since gone
  // is handed to the next caller of its kind who asks for the same path, so a
  // card closed and opened again waits for the answer already on its way.
  static std::unique_ptr<Request> Fetch(Kind kind, const std::string& path,
                                        std::function<void(std::optional<std::string>)> done);

  // True while a request of this kind is out and unanswered.
  static bool IsWaiting(Kind kind);

  // The host's address and a path under it, with exactly one slash between.
  static std::string Address(std::string_view host, std::string_view path);
};

}  // namespace game
