/*
 * Feeds bodies and content types to PlainText::Clean and checks its verdict, which holds either
 * the cleaned text or a reason for the refusal. Most cases are rows of one table that a single
 * test walks through; two further tests cover a cap chosen by the caller and a content type that
 * is long and contains control characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/platform/PlainText.h"

using game::PlainText;

namespace {

struct TextCase {
  const char* what;
  std::string body;
  std::string contentType;
  std::optional<std::string> kept;  // nothing: the body is refused
  // Rows with a kept text leave this out, because an accepted body must come with an empty reason.
  std::string reason = {};          // a word of the refusal
};

// Has to stand before kTexts, which copies it: globals in one source file are initialised in the
// order they are written.
const std::string kRussian = "Новости Зентравии: министр финансов нашёл бюджет.\nВсё хорошо.";

// Some literals are split because a hex escape takes in every hex digit after it: "\xbf" directly
// followed by "0.1.0" would be read as one longer escape. In the C0 row only the escape byte goes,
// so "[31m" stays as ordinary text. In the C1 row c2 85 and c2 9f are controls, but c2 a0 is a
// no-break space and stays. Of the refused sequences, c0 af is "/" in two bytes, ed a0 80 is
// U+D800 and f4 90 80 80 is U+110000, one past the last code point.
const TextCase kTexts[] = {
    {"English text as it stands", "The Reich prospers.\n", "", "The Reich prospers.\n"},
    {"Russian text as it stands", kRussian, "text/plain; charset=utf-8", kRussian},
    {"four-byte characters", "Flag \xf0\x9f\x87\xb7", "", "Flag \xf0\x9f\x87\xb7"},
    {"tabs and line feeds stay", "a\tb\nc", "", "a\tb\nc"},
    {"a Windows line end is a line feed", "0.1.0\r\n", "", "0.1.0\n"},
    {"a lone carriage return goes", "a\rb", "", "ab"},
    {"C0 controls and DEL go", std::string("a\x01\x07\x1b[31mb\x7f", 10), "", "a[31mb"},
    {"C1 controls go, the letters beside them stay", "x\xc2\x85y\xc2\x9f\xc2\xa0z", "",
     "x"
     "y\xc2\xa0z"},
    {"a byte-order mark goes",
     "\xef\xbb\xbf"
     "0.1.0",
     "", "0.1.0"},
    {"Content-Type in capitals", "ok", "TEXT/PLAIN", "ok"},
    {"exactly at the cap", std::string(64 * 1024, 'a'), "", std::string(64 * 1024, 'a')},
    {"a byte past the cap", std::string(64 * 1024 + 1, 'a'), "", std::nullopt, "larger"},
    {"a NUL byte", std::string("ab\0cd", 5), "", std::nullopt, "NUL"},
    {"Latin-1, not UTF-8", "caf\xe9", "", std::nullopt, "UTF-8"},
    {"a cut sequence at the end", "\xd0\x9d\xd0", "", std::nullopt, "UTF-8"},
    {"a lone continuation byte", "a\x80z", "", std::nullopt, "UTF-8"},
    {"an overlong slash", "\xc0\xaf", "", std::nullopt, "UTF-8"},
    {"an overlong three-byte NUL", "\xe0\x80\x80", "", std::nullopt, "UTF-8"},
    {"an overlong four-byte form", "\xf0\x8f\xbf\xbf", "", std::nullopt, "UTF-8"},
    {"a surrogate half", "\xed\xa0\x80", "", std::nullopt, "UTF-8"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "", std::nullopt, "UTF-8"},
    {"a five-byte lead", "\xf8\x88\x80\x80\x80", "", std::nullopt, "UTF-8"},
    {"a web page", "<!DOCTYPE html><p>Login</p>", "", std::nullopt, "web page"},
    {"a web page after blank lines, in lower case", "\r\n  \t<html><body>", "", std::nullopt, "web page"},
    {"a web page behind a byte-order mark", "\xef\xbb\xbf<HTML>", "", std::nullopt, "web page"},
    {"a web page behind a control character", "\x01<html>", "", std::nullopt, "web page"},
    {"a web page behind marks and blank lines", "\xef\xbb\xbf\n\xef\xbb\xbf <!doctype html>", "", std::nullopt,
     "web page"},
    {"every byte-order mark of a file saved twice goes",
     "\xef\xbb\xbf\xef\xbb\xbf"
     "0.1.0",
     "", "0.1.0"},
    {"served as a web page", "Plain words", "text/html; charset=utf-8", std::nullopt, "text/html"},
    {"served as something else", "{}", "application/json", std::nullopt, "application/json"},
    {"a type that only starts like plain text", "x", "text/plainish", std::nullopt, "plainish"},
    {"nothing at all", "", "", std::nullopt, "empty"},
    {"only blanks and controls", " \r\n\t\x01", "", std::nullopt, "empty"},
};

}  // namespace

TEST(PlainText, KeepsTextsAndRefusesWhatIsNotOne) {
  for (const auto& c : kTexts) {
    const auto verdict = PlainText::Clean(c.body, c.contentType);
    EXPECT_EQ(verdict.text, c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(verdict.reason, "") << c.what;
    } else {
      // Only a word of the reason is compared, so the rest of the message can change without
      // breaking the table.
      EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << c.what << ": " << verdict.reason;
    }
  }
}

TEST(PlainText, TheCapIsTheCallers) {
  // Five bytes with a cap of 5 still pass, so the limit is inclusive, and the refusal names the
  // caller's number instead of the 64 KiB that applies when no cap is given.
  EXPECT_TRUE(PlainText::Clean("12345", "", 5).text);
  EXPECT_EQ(PlainText::Clean("123456", "", 5).reason, "larger than 5 bytes");
}

TEST(PlainText, AHostileContentTypeReachesTheLogShortAndPrintable) {
  // The type is 213 characters long, 13 up to the end of the escape sequence and 200 times "h", so
  // a reason under 120 can't quote it whole.
  const auto reason = PlainText::Clean("x", "text/html\x1b[2J" + std::string(200, 'h')).reason;
  EXPECT_EQ(reason.find('\x1b'), std::string::npos);
  EXPECT_LT(reason.size(), 120u);
}
