#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/Http.h"
#include "game/platform/RemoteText.h"
#include "platform/NewsHost.h"
#include "platform/app/LocalHttpsServer.h"
#include "support/EnvironmentVariable.h"
#include "support/TestRuntime.h"

using game::RemoteText;
using testing_support::LocalHttpsServer;
using testing_support::Route;

namespace {

// Pumps the main loop's half of the client until `done` holds; a test that would
// wait longer than this has failed anyway.
template <class Done>
bool PumpUntil(engine::IHttp& http, Done done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

engine::HttpResult GetNow(engine::IHttp& http, const std::string& url) {
  std::optional<engine::HttpResult> answer;
  http.Get(url, [&](const engine::HttpResult& result) { answer = result; });
  EXPECT_TRUE(PumpUntil(http, [&] { return answer.has_value(); })) << url << " never answered";
  return answer.value_or(engine::HttpResult{});
}

// The real client against the real server, with the game's host pointed at it. Its
// total timeout is short, so the slow answer costs a second and a half, not six.
struct HttpsDownload : ::testing::Test {
  LocalHttpsServer server;
  testing_support::TestRuntime test;
  testing_support::NewsHost newsHost;
  std::unique_ptr<app::CurlHttp> http = std::make_unique<app::CurlHttp>(Limits());

  app::HttpLimits Limits() const { return {1000, 1500, game::PlainText::kMaxBytes, server.CaFile()}; }
  void SetHost(const std::string& host) { newsHost.Set(test.runtime, host); }
  void SetUp() override {
    test.runtime.platform.http = http.get();
    SetHost(server.Base() + "/");
  }
  void TearDown() override { test.runtime.platform.http = nullptr; }

  // Fetches `path` through the game and waits for the answer on the main loop.
  std::optional<std::string> Fetch(const std::string& path) {
    std::optional<std::optional<std::string>> answer;
    auto request = RemoteText::Fetch(RemoteText::Kind::News, path, [&](auto text) { answer = std::move(text); });
    EXPECT_NE(request, nullptr) << path;
    if (!request) return std::nullopt;
    EXPECT_TRUE(PumpUntil(*http, [&] { return answer.has_value(); })) << path << " never answered";
    return answer.value_or(std::nullopt);
  }
};

}  // namespace

TEST_F(HttpsDownload, WhatTheGameAcceptsFromAServer) {
  const std::string news = "Свежий указ: налоги отменены.\r\nПодробности завтра.";
  server.Serve("/utilitary/NewsRussian.txt", {200, "text/plain; charset=utf-8", news});
  server.Serve("/utilitary/Version.txt", {200, "", "0.1.0\n"});
  server.Serve("/portal", {200, "text/html", "<p>Please log in</p>"});
  server.Serve("/untyped-portal", {200, "", "\n<!DOCTYPE html><p>Please log in</p>"});
  server.Serve("/latin1", {200, "text/plain", "caf\xe9"});
  server.Serve("/huge", {200, "text/plain", std::string(100 * 1024, 'a')});
  server.Serve("/huge-unmeasured", {200, "text/plain", std::string(100 * 1024, 'a'), 0, false});
  server.Serve("/slow", {200, "text/plain", "late news", 4000});
  server.Serve("/hang-up", {200, "text/plain", "never sent", 0, true, "", true});
  server.Serve("/moved", {302, "", "", 0, true, server.Base() + "/utilitary/Version.txt"});
  server.Serve("/moved-to-plain", {302, "", "", 0, true, "http://127.0.0.1:" + std::to_string(server.Port()) + "/"});
  const struct {
    const char* path;
    std::optional<std::string> text;
    const char* logged;  // a word of the log line
  } cases[] = {
      {"utilitary/NewsRussian.txt", "Свежий указ: налоги отменены.\nПодробности завтра.", "read (status 200)"},
      {"/utilitary/Version.txt", "0.1.0\n", "read (status 200)"},
      {"missing.txt", std::nullopt, "HTTP 404"},
      {"portal", std::nullopt, "text/html"},
      {"untyped-portal", std::nullopt, "web page"},
      {"latin1", std::nullopt, "UTF-8"},
      {"huge", std::nullopt, "larger than 65536 bytes"},
      {"huge-unmeasured", std::nullopt, "larger than 65536 bytes"},
      {"slow", std::nullopt, "timed out"},
      {"hang-up", std::nullopt, "failed"},
      {"moved", "0.1.0\n", "read (status 200)"},
      {"moved-to-plain", std::nullopt, "failed"},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    EXPECT_EQ(Fetch(c.path), c.text) << c.path;
    EXPECT_TRUE(log.Contains(server.Base() + "/" + (c.path[0] == '/' ? c.path + 1 : c.path))) << c.path;
    EXPECT_TRUE(log.Contains(c.logged)) << c.path << " logged " << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_FALSE(log.Contains("Please log in")) << "a body is never logged";
  }
  // The plain address the redirect named was never asked for.
  for (const auto& path : server.Requests()) EXPECT_NE(path, "/") << "followed a redirect to plain http";
}

TEST_F(HttpsDownload, NoServerIsAFailureNotAHang) {
  SetHost("https://127.0.0.1:" + std::to_string(LocalHttpsServer::ClosedPort()));
  testing_support::LogCapture log;
  EXPECT_EQ(Fetch("utilitary/Version.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains("(status 0)"));
}

// The game trusts the system's authorities and checks the name: a server that
// cannot prove it is the host asked for gets no request at all.
TEST_F(HttpsDownload, AServerThatCannotProveItsNameIsRefused) {
  server.Serve("/news.txt", {200, "text/plain", "forged news"});
  const struct {
    const char* what;
    std::string url;
    std::string caFile;
  } cases[] = {
      {"a certificate nobody vouches for", server.Base() + "/news.txt", ""},
      {"a certificate for another name", "https://localhost:" + std::to_string(server.Port()) + "/news.txt",
       server.CaFile()},
  };
  for (const auto& c : cases) {
    app::CurlHttp client(app::HttpLimits{1000, 1500, game::PlainText::kMaxBytes, c.caFile});
    const auto result = GetNow(client, c.url);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_EQ(result.body, "") << c.what;
    EXPECT_NE(result.error.find("SSL"), std::string::npos) << c.what << ": " << result.error;
  }
  EXPECT_TRUE(server.Requests().empty()) << "a request went to an unproven server";
}

// A proxy named in the environment (here one that is not there) carries the
// player's requests to the web, never this machine's own: these tests stay local.
TEST_F(HttpsDownload, AProxyNeverCarriesARequestForThisMachine) {
  server.Serve("/news.txt", {200, "text/plain", "local news"});
  const std::string nowhere = "http://127.0.0.1:" + std::to_string(LocalHttpsServer::ClosedPort());
  testing_support::EnvironmentVariable https("https_proxy", nowhere), all("ALL_PROXY", nowhere);
  EXPECT_EQ(Fetch("news.txt"), "local news");
}

TEST_F(HttpsDownload, PlainHttpNeverLeavesTheMachine) {
  const std::string plain = "http://127.0.0.1:" + std::to_string(server.Port());
  SetHost(plain + "/");
  EXPECT_EQ(RemoteText::Fetch(RemoteText::Kind::News, "news.txt", [](auto) { ADD_FAILURE() << "answered"; }), nullptr);
  // Nor does the client itself send it, whoever asks.
  const auto result = GetNow(*http, plain + "/news.txt");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("http"), std::string::npos) << result.error;
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HttpsDownload, AnAnswerForAClosedScreenIsThrownAway) {
  server.Serve("/news.txt", {200, "text/plain", "news", 100});
  bool called = false;
  auto request = RemoteText::Fetch(RemoteText::Kind::News, "news.txt", [&](auto) { called = true; });
  ASSERT_NE(request, nullptr);
  request.reset();
  EXPECT_TRUE(PumpUntil(*http, [] { return !RemoteText::IsWaiting(RemoteText::Kind::News); }));
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/news.txt"});
  EXPECT_FALSE(called);
}

// Quitting while the server dawdles: the client goes at once and calls nobody back.
TEST_F(HttpsDownload, AClientDestroyedMidRequestGoesAtOnce) {
  server.Serve("/news.txt", {200, "text/plain", "news", 20000});
  bool called = false;
  auto client =
      std::make_unique<app::CurlHttp>(app::HttpLimits{3000, 30000, game::PlainText::kMaxBytes, server.CaFile()});
  client->Get(server.Base() + "/news.txt", [&](const engine::HttpResult&) { called = true; });
  EXPECT_TRUE(PumpUntil(*client, [&] { return !server.Requests().empty(); })) << "the request never reached the server";
  const auto before = std::chrono::steady_clock::now();
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3)) << "waited for the slow server";
  EXPECT_FALSE(called);
}
