#include "game/platform/PlainText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace game {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A header the server wrote goes into the log, so it is cut short and kept printable.
std::string Printable(std::string_view text) {
  std::string shown(text.substr(0, 60));
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  return shown;
}

// Drops what a label cannot show and should not be fed: C0 and C1 controls but
// the line feed and the tab. A carriage return goes too, so a Windows line end
// is a plain line feed and a version line compares the same either way. The
// text is valid UTF-8 by now, so C1 controls are the two-byte forms C2 80 to C2 9F.
std::string StripControls(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7f && c != 0xc2)) {
      kept += text[i];
    } else if (c == 0xc2) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0xa0) kept.append(text.substr(i, 2));
      ++i;
    }
  }
  return kept;
}

}  // namespace

bool PlainText::IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t length;
    uint32_t point, smallest;
    if ((lead & 0xe0) == 0xc0) {
      length = 2, point = lead & 0x1f, smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      length = 3, point = lead & 0x0f, smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return false;
      point = (point << 6) | (next & 0x3f);
    }
    if (point < smallest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
    i += length;
  }
  return true;
}

bool PlainText::LooksLikeHtml(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xef\xbb\xbf";
  for (;;) {
    if (!text.empty() && IsSpace(text.front()))
      text.remove_prefix(1);
    else if (text.starts_with(byteOrderMark))
      text.remove_prefix(byteOrderMark.size());
    else
      break;
  }
  return StartsWithNoCase(text, "<!doctype") || StartsWithNoCase(text, "<html");
}

bool PlainText::IsPlainTextType(std::string_view contentType) {
  const auto type = Trim(contentType.substr(0, contentType.find(';')));
  return type.size() == 10 && StartsWithNoCase(type, "text/plain");
}

PlainText::Verdict PlainText::Clean(std::string_view body, std::string_view contentType, std::size_t maxBytes) {
  if (body.size() > maxBytes) return {std::nullopt, "larger than " + std::to_string(maxBytes) + " bytes"};
  if (!contentType.empty() && !IsPlainTextType(contentType))
    return {std::nullopt, "served as " + Printable(contentType) + ", not as plain text"};
  if (body.find('\0') != std::string_view::npos) return {std::nullopt, "holds a NUL byte"};
  if (!IsValidUtf8(body)) return {std::nullopt, "not valid UTF-8"};
  std::string text = StripControls(body);
  // Editors on Windows start a file with a byte-order mark (one for every save, at
  // times); it is no part of the text.
  while (text.starts_with("\xef\xbb\xbf")) text.erase(0, 3);
  // Judged as it would be shown: a control character ahead of the markup hides no web page.
  if (LooksLikeHtml(text)) return {std::nullopt, "a web page, not a text file"};
  if (Trim(text).empty()) return {std::nullopt, "empty"};
  return {std::move(text), {}};
}

}  // namespace game
