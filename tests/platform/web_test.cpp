#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "platform/desktop/desktop.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class Server {
 public:
  Server() {
    const auto echo = [](const Request& in, Response& out) {
      out.body = fmt::format("{} [{}] {}", in.method, in.get_header_value("Authorization"), in.body);
    };
    const auto redirect = [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to"), 307); };
    http_.Get("/echo", echo).Post("/echo", echo).Get("/go", redirect).Post("/go", redirect);
    http_.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    http_.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
    http_.set_keep_alive_max_count(1);
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }
  ~Server() { http_.stop(); }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

 private:
  httplib::Server http_;
  int port_;
  std::jthread thread_;
};

class WebRequests : public testing::Test {
 protected:
  WebResponse Ask(WebRequest request) {
    std::optional<WebResponse> answer;
    web->Send(std::move(request), [&](WebResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer);
    for (web->Poll(); !answer; web->Poll()) std::this_thread::sleep_for(1ms);
    return *answer;
  }

  Server server;
  std::unique_ptr<Web> web = desktop::MakeWeb();
};

TEST_F(WebRequests, CredentialsFollowARedirectOnlyWithinTheSameServer) {
  const Server other;
  const auto post = [&](const std::string& path) {
    return Ask({server.Url(path), "POST", {{"Authorization", "token"}, {"Content-Type", "text/plain"}}, "hello"}).body;
  };
  EXPECT_EQ(post("/echo"), "POST [token] hello");
  EXPECT_EQ(post("/go?to=/echo"), "POST [token] hello");
  EXPECT_EQ(post("/go?to=" + other.Url("/echo")), "POST [] hello");
}

TEST_F(WebRequests, EveryFailureIsAnsweredWithAReason) {
  const struct {
    WebRequest request;
    int status;
    std::string reason;
  } cases[] = {
      {{.url = server.Url("/missing")}, 404, "404"},
      {{.url = server.Url("/circle")}, 302, "302"},
      {{.url = server.Url("/echo"), .maxResponseBytes = 3}, 200, "too large"},
      {{.url = server.Url("/slow"), .timeoutSeconds = 0.05}, 0, "Timeout"},
      {{.url = server.Url("/go?to=http://game.invalid/")}, 0, "Insecure"},
      {{.url = server.Url("/echo"), .headers = {{"A", "b\r\nC: d"}}}, 0, "Malformed"},
  };
  for (const auto& [request, status, reason] : cases) {
    const WebResponse response = Ask(request);
    EXPECT_EQ(response.status, status) << request.url;
    EXPECT_THAT(response.error, testing::HasSubstr(reason)) << request.url;
  }
}

TEST_F(WebRequests, AnUnusableAddressFailsWithoutTouchingTheNetwork) {
  for (const char* url :
       {"", "/api/login", "file:///etc/passwd", "http://127.0.0.1.invalid/", "http://localhost@game.invalid/"}) {
    bool failed = false;
    web->Send({.url = url}, [&](const WebResponse& response) { failed = !response.Succeeded(); });
    EXPECT_FALSE(web->Busy()) << url;
    web->Poll();
    EXPECT_TRUE(failed) << url;
  }
}

TEST_F(WebRequests, ACallbackMayCancelAndSend) {
  std::string calls;
  Web::Ticket ready = 0, inFlight = 0;
  web->Send({}, [&](const WebResponse&) {
    web->Cancel(ready);
    web->Cancel(inFlight);
    web->Send({}, [&](const WebResponse&) { calls += "later"; });
  });
  ready = web->Send({}, [&](const WebResponse&) { calls += "ready"; });
  inFlight = web->Send({.url = server.Url("/slow")}, [&](const WebResponse&) { calls += "in flight"; });
  web->Poll();
  EXPECT_EQ(calls, "");
  EXPECT_FALSE(web->Busy());
  web->Poll();
  EXPECT_EQ(calls, "later");
}

}  // namespace
}  // namespace platform
