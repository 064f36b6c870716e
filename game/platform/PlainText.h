#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the game accepts as a text from the web: the maker's host is trusted to
// serve its two small files, not to serve them right, and a misconfigured host,
// a captive portal or a hostile network must never reach the screen as text.
struct PlainText {
  // The news feed and the version file are a few hundred bytes each.
  static constexpr std::size_t kMaxBytes = 64 * 1024;

  // The text fit to show, or nothing and the reason it was refused.
  struct Verdict {
    std::optional<std::string> text;
    std::string reason;
  };

  // Checks a body as it came from the server: `contentType` is the server's
  // Content-Type header, empty when it sent none. The text keeps line feeds and
  // tabs; a Windows line end becomes a plain line feed, a leading byte-order
  // mark goes, and every other control character is dropped.
  static Verdict Clean(std::string_view body, std::string_view contentType = {}, std::size_t maxBytes = kMaxBytes);

  // Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
  static bool IsValidUtf8(std::string_view text);
  // A page of a web site (an error page, a login portal) rather than a text file.
  static bool LooksLikeHtml(std::string_view text);
  // Whether a Content-Type header names plain text (parameters such as the charset aside).
  static bool IsPlainTextType(std::string_view contentType);
};

}  // namespace game
