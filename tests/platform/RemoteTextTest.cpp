/*
 * Drives the fetching of remote text with a hand-held web client, so each test decides when an
 * answer arrives. A fetch puts a URL and callback in the client's queue, Arrive moves the oldest
 * one to a second list, and the next runtime step polls that list and runs the callbacks. The
 * fixture installs the client, names a host and collects what callers receive. Which kinds are
 * waiting is asked of RemoteText itself, so the tests also check when a kind becomes free again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/RemoteText.h"
#include "platform/NewsHost.h"
#include "support/TestRuntime.h"

using game::RemoteText;
using Kind = game::RemoteText::Kind;

namespace {

// A web client that answers only when the test says, and hands the answer over
// at the next frame's Poll, as the real one does.
struct HeldHttp : engine::IHttp {
  struct Held {
    std::string url;
    std::function<void(const engine::HttpResult&)> done;
  };
  // Requests not yet answered, oldest first; a test counts these to see what really went out.
  std::vector<Held> held;
  // Answers between Arrive and Poll, each paired with the callback it belongs to.
  std::vector<std::pair<std::function<void(const engine::HttpResult&)>, engine::HttpResult>> arrived;

  void Get(const std::string& url, std::function<void(const engine::HttpResult&)> done) override {
    held.push_back({url, std::move(done)});
  }
  // The oldest request's answer comes off the wire; the game sees it at the next Poll.
  void Arrive(engine::HttpResult result) {
    // There must be a held request here, since front() needs a non-empty vector. The callback is
    // moved out before the erase below destroys its entry.
    arrived.emplace_back(std::move(held.front().done), std::move(result));
    held.erase(held.begin());
  }
  void Poll() override {
    // The list is taken over before any callback runs, so a callback that causes another arrival
    // adds to a fresh list and not to the one being walked.
    auto answers = std::move(arrived);
    arrived.clear();
    for (auto& [done, result] : answers) done(result);
  }
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& h : held) urls.push_back(h.url);
    return urls;
  }
};

// A successful answer: status 200, no error text, typed as plain text.
engine::HttpResult Ok(std::string body) { return {true, 200, std::move(body), "", "text/plain"}; }

// A runtime whose build settings name `host`, over the real assets otherwise.
struct RemoteTextTest : ::testing::Test {
  testing_support::TestRuntime test;
  testing_support::NewsHost newsHost;
  // The runtime receives only a raw pointer to this client, so a test that replaces it must set
  // the pointer again.
  std::unique_ptr<HeldHttp> http = std::make_unique<HeldHttp>();
  // One element per callback: nullopt is a reported failure, while an empty vector means nobody
  // was called.
  std::vector<std::optional<std::string>> answers;

  void SetHost(const std::string& host) { newsHost.Set(test.runtime, host); }
  void SetUp() override {
    test.runtime.platform.http = http.get();
    SetHost("https://news.zentravia.example");
  }
  // The caller must keep the returned handle for as long as it wants the answer. Null means no
  // request was started for it.
  std::unique_ptr<RemoteText::Request> Fetch(Kind kind = Kind::News,
                                             const std::string& path = "utilitary/NewsEnglish.txt") {
    return RemoteText::Fetch(kind, path,
                             [this](std::optional<std::string> text) { answers.push_back(std::move(text)); });
  }
};

}  // namespace

// The shipped build names no host: nothing ever goes out, and nobody is called back.
TEST(RemoteTextShipped, NoHostNoRequest) {
  // Builds its own runtime, because the fixture's SetUp would name a host.
  testing_support::TestRuntime test;
  HeldHttp http;
  test.runtime.platform.http = &http;
  EXPECT_FALSE(RemoteText::HasHost());
  bool called = false;
  EXPECT_EQ(RemoteText::Fetch(Kind::Version, "utilitary/Version.txt", [&](auto) { called = true; }), nullptr);
  test.runtime.Step(0.1);
  EXPECT_TRUE(http.held.empty());
  EXPECT_FALSE(called);
}

TEST_F(RemoteTextTest, HostAndPathMeetAtExactlyOneSlash) {
  for (const char* host : {"https://h.example", "https://h.example/", "https://h.example//"})
    for (const char* path : {"utilitary/Version.txt", "/utilitary/Version.txt"})
      EXPECT_EQ(RemoteText::Address(host, path), "https://h.example/utilitary/Version.txt") << host << " + " << path;
  // Only the slashes at the joint are merged; the host's own folder stays, so "/base/" and
  // "/a.txt" give "/base/a.txt".
  EXPECT_EQ(RemoteText::Address("https://h.example/base/", "/a.txt"), "https://h.example/base/a.txt");
}

TEST_F(RemoteTextTest, OnlyAnHttpsHostIsAsked) {
  // Three wrong schemes, one https address spoiled by a space, and one name with no scheme at all.
  for (const char* host : {"http://news.zentravia.example/", "ftp://news.zentravia.example/", "file:///etc/passwd",
                           "https://news.zentravia.example/a b", "news.zentravia.example"}) {
    // Capturing starts before the host is set, so the message is caught whether setting, asking or
    // fetching logs it.
    testing_support::LogCapture log;
    SetHost(host);
    EXPECT_FALSE(RemoteText::HasHost()) << host;
    EXPECT_EQ(Fetch(), nullptr) << host;
    EXPECT_TRUE(log.Contains("not an https address")) << host;
  }
  EXPECT_TRUE(http->held.empty());
}

TEST_F(RemoteTextTest, TheAnswerComesAtAFrameAndIsCleaned) {
  SetHost("https://news.zentravia.example/");
  EXPECT_TRUE(RemoteText::HasHost());
  auto request = Fetch(Kind::News, "/utilitary/NewsRussian.txt");
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(http->Urls(), std::vector<std::string>{"https://news.zentravia.example/utilitary/NewsRussian.txt"});
  EXPECT_TRUE(RemoteText::IsWaiting(Kind::News));
  // The body carries a Windows line end and a control character. The expected text below keeps the
  // newline but loses the carriage return and the \x07.
  http->Arrive(Ok("Указ №1\r\nвступает в силу.\x07"));
  EXPECT_TRUE(answers.empty()) << "an answer waits for the main loop";
  test.runtime.Step(0.1);
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"Указ №1\nвступает в силу."});
  EXPECT_FALSE(RemoteText::IsWaiting(Kind::News));
}

// Every failure reaches the caller as nothing, and the log names the address,
// the status and why, but never repeats what the server sent.
TEST_F(RemoteTextTest, FailuresGiveNothingAndSayWhy) {
  const std::string secret = "hunter2-session-token";
  // The first two cases fail in the client and bring their own error text. The last two arrive as
  // good 200 answers and are refused for their type or content, so they carry the secret that must
  // stay out of the log.
  const struct {
    const char* what;
    engine::HttpResult result;
    const char* reason;
  } cases[] = {
      {"not found", {false, 404, "", "HTTP 404"}, "HTTP 404"},
      {"no server", {false, 0, "", "Connection refused"}, "Connection refused"},
      {"a portal's page", {true, 200, "<!doctype html>" + secret, "", "text/html"}, "text/html"},
      {"binary", {true, 200, secret + std::string(1, '\0'), "", ""}, "NUL"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    answers.clear();
    // Each round also relies on the one before: had a failure left the kind waiting, this fetch
    // would return null.
    auto request = Fetch();
    ASSERT_NE(request, nullptr) << c.what;
    http->Arrive(c.result);
    test.runtime.Step(0.1);
    // Exactly one element, so a failure is reported once and not passed over in silence.
    EXPECT_EQ(answers, std::vector<std::optional<std::string>>{std::nullopt}) << c.what;
    EXPECT_TRUE(log.Contains("https://news.zentravia.example/utilitary/NewsEnglish.txt")) << c.what;
    EXPECT_TRUE(log.Contains("(status " + std::to_string(c.result.status) + ")")) << c.what;
    EXPECT_TRUE(log.Contains(c.reason)) << c.what;
    EXPECT_FALSE(log.Contains(secret)) << c.what;
  }
}

TEST_F(RemoteTextTest, OneRequestOfAKindAtATime) {
  auto news = Fetch(Kind::News);
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(Fetch(Kind::News), nullptr);
  auto version = Fetch(Kind::Version, "utilitary/Version.txt");
  EXPECT_NE(version, nullptr) << "the other kind has its own turn";
  // Two and not three: the refused news request never reached the client.
  EXPECT_EQ(http->held.size(), 2u);
  http->Arrive(Ok("news"));
  test.runtime.Step(0.1);
  EXPECT_NE(Fetch(Kind::News), nullptr) << "answered, the kind is free again";
}

// The screen that asked closes in the very frame its answer lands: the answer is dropped unseen.
TEST_F(RemoteTextTest, ADroppedRequestIsNeverAnswered) {
  auto request = Fetch();
  http->Arrive(Ok("too late"));
  // The answer has already left the held queue, so the client still runs its callback at the next
  // step; dropping the handle is what keeps it from the caller.
  request.reset();
  test.runtime.Step(0.1);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(RemoteText::IsWaiting(Kind::News));
}

TEST_F(RemoteTextTest, ACardOpenedAgainWaitsForTheAnswerAlreadyOnItsWay) {
  // Letting go of the handle does not recall the request, which stays in the client's queue and
  // keeps the kind busy.
  Fetch().reset();
  EXPECT_EQ(Fetch(Kind::News, "utilitary/NewsRussian.txt"), nullptr) << "another file waits its turn";
  // Same kind and same path, so this handle joins the request already out.
  auto again = Fetch();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(http->held.size(), 1u) << "no second request";
  http->Arrive(Ok("news"));
  test.runtime.Step(0.1);
  // Both fetches would record into this list, so a single element shows that the abandoned caller
  // was not called as well.
  EXPECT_EQ(answers, std::vector<std::optional<std::string>>{"news"});
}

TEST_F(RemoteTextTest, ACallerMayLetGoOfItsRequestWhileAnswered) {
  std::unique_ptr<RemoteText::Request> request;
  int calls = 0;
  request = RemoteText::Fetch(Kind::News, "a.txt", [&](std::optional<std::string> text) {
    // Destroys the request from inside its own callback. The lines after it still use the
    // captures, so the running callback has to outlive the request.
    request.reset();
    ++calls;
    EXPECT_EQ(text, "news");
  });
  http->Arrive(Ok("news"));
  test.runtime.Step(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request, nullptr);
}

// A web client that goes away with a request out (the program quits) takes the request with it.
TEST_F(RemoteTextTest, AClientGoneFreesItsKinds) {
  auto request = Fetch();
  EXPECT_TRUE(RemoteText::IsWaiting(Kind::News));
  // The assignment destroys the old client together with the callback it holds, which is never
  // run; that destruction alone must free the kind.
  http = std::make_unique<HeldHttp>();
  test.runtime.platform.http = http.get();
  EXPECT_FALSE(RemoteText::IsWaiting(Kind::News));
  EXPECT_NE(Fetch(), nullptr);
  EXPECT_TRUE(answers.empty());
}
