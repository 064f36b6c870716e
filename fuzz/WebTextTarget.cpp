#include <string>

#include "fuzz/FuzzTarget.h"
#include "game/platform/PlainText.h"

namespace fuzz {

namespace {

// The longest header line taken from an input; a longer first line is all body.
constexpr size_t kMaxHeader = 200;

bool Shows(unsigned char c) { return c == '\n' || c == '\t' || (c >= 0x20 && c != 0x7f); }

// A text the cleaner let through, as the news card and the version check get it.
void CheckAccepted(const std::string& text, std::string_view body) {
  Expect(text.size() <= body.size(), "cleaning never adds to a text");
  Expect(game::PlainText::IsValidUtf8(text), "an accepted text is valid UTF-8");
  bool printable = true, c1 = false, blank = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    printable = printable && Shows(c);
    c1 = c1 || (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0);
    blank = blank && (c == ' ' || c == '\n' || c == '\t');
  }
  Expect(printable && !c1, "an accepted text holds no control character but line feeds and tabs");
  Expect(!blank, "an accepted text is not blank");
  Expect(!game::PlainText::LooksLikeHtml(text), "a web page never passes as a text");
  const auto again = game::PlainText::Clean(text, "text/plain");
  Expect(again.text.has_value(), "a text once accepted is accepted again");
  TypeOut(text);
}

}  // namespace

// A body from the web host, as the main menu reads the news feed and the version
// file. The first line of the input is the Content-Type header the server sent.
void WebText(std::string_view bytes) {
  QuietLog quiet;
  const size_t cut = bytes.find('\n');
  const bool header = cut != std::string_view::npos && cut <= kMaxHeader;
  const std::string_view type = header ? bytes.substr(0, cut) : std::string_view{};
  const std::string_view body = header ? bytes.substr(cut + 1) : bytes;
  for (const std::string_view sent : {type, std::string_view{}}) {
    const auto verdict = game::PlainText::Clean(body, sent);
    if (verdict.text)
      CheckAccepted(*verdict.text, body);
    else
      Expect(!verdict.reason.empty(), "a refused text says why");
  }
}

}  // namespace fuzz
