/*
 * Checks the desktop web client against small HTTP and HTTPS servers that run in this process on
 * the loopback address. A request is sent with a callback, and answers are delivered from Poll, so
 * the tests poll until theirs has come. They cover redirects, limits, refused addresses and
 * certificates, and what a callback may itself do to other requests.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

#include "platform/desktop/desktop.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// A certificate that vouches for itself, as anyone between the game and its server could make one.
struct SelfSigned {
  SelfSigned() {
    X509* issued = certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(issued), 1);
    // Valid from a minute ago until an hour from now, so its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(issued), -60);
    X509_gmtime_adj(X509_getm_notAfter(issued), 3600);
    X509_NAME* name = X509_get_subject_name(issued);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(issued, name);
    X509_set_pubkey(issued, key.get());
    // Signs last, because the signature covers the names, dates and key set above.
    X509_sign(issued, key.get(), EVP_sha256());
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

class Server {
 public:
  // Over TLS when given an identity.
  explicit Server(const SelfSigned* identity = nullptr)
      : scheme_(identity ? "https" : "http"),
        http_(identity ? std::make_unique<httplib::SSLServer>(identity->certificate.get(), identity->key.get())
                       : std::make_unique<httplib::Server>()) {
    const auto echo = [](const Request& in, Response& out) {
      out.body = fmt::format("{} [{}] {}", in.method, in.get_header_value("Authorization"), in.body);
    };
    // A 307 has the client repeat the same method and body at the new address, so a redirected
    // POST is still echoed as a POST.
    const auto redirect = [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to"), 307); };
    http_->Get("/echo", echo).Post("/echo", echo).Get("/go", redirect).Post("/go", redirect);
    http_->Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    http_->Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
    // One request per connection, so no idle connection is left open when the server stops.
    http_->set_keep_alive_max_count(1);
    // Binds before the thread starts, so the port is known to Url as soon as the constructor
    // returns.
    port_ = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();
  }
  // Makes listen_after_bind return. The thread is the last member, so it is joined first, while
  // the server it runs on still exists.
  ~Server() { http_->stop(); }

  std::string Url(std::string_view path) const { return fmt::format("{}://127.0.0.1:{}{}", scheme_, port_, path); }

 private:
  std::string scheme_;
  std::unique_ptr<httplib::Server> http_;
  int port_;
  std::jthread thread_;
};

class WebRequests : public testing::Test {
 protected:
  WebResponse Ask(WebRequest request) {
    std::optional<WebResponse> answer;
    web->Send(std::move(request), [&](WebResponse response) { answer = std::move(response); });
    // Send must return before the callback runs, even for a request that fails at once.
    EXPECT_FALSE(answer);
    for (web->Poll(); !answer; web->Poll()) std::this_thread::sleep_for(1ms);
    return *answer;
  }

  Server server;
  std::unique_ptr<Web> web = desktop::MakeWeb();
};

TEST_F(WebRequests, CredentialsFollowARedirectOnlyWithinTheSameServer) {
  // Same host but another port, which is enough to count as another server and lose the
  // Authorization header.
  const Server other;
  const auto post = [&](const std::string& path) {
    return Ask({server.Url(path), "POST", {{"Authorization", "token"}, {"Content-Type", "text/plain"}}, "hello"}).body;
  };
  EXPECT_EQ(post("/echo"), "POST [token] hello");
  EXPECT_EQ(post("/go?to=/echo"), "POST [token] hello");
  EXPECT_EQ(post("/go?to=" + other.Url("/echo")), "POST [] hello");
}

TEST_F(WebRequests, EveryFailureIsAnsweredWithAReason) {
  // The status is that of the last answer received, even when the request fails: the endless
  // circle ends with its 302, and a body over the limit keeps its 200. Where no usable answer
  // came, or a redirect was not followed, it is 0.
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
      {{.url = server.Url("/go?to=file:///etc/passwd")}, 0, "No server address"},
      {{.url = server.Url("/echo"), .headers = {{"A", "b\r\nC: d"}}}, 0, "Malformed"},
  };
  for (const auto& [request, status, reason] : cases) {
    const WebResponse response = Ask(request);
    EXPECT_EQ(response.status, status) << request.url;
    EXPECT_THAT(response.error, testing::HasSubstr(reason)) << request.url;
  }
}

TEST_F(WebRequests, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
  const SelfSigned identity;
  const Server https(&identity);
  const WebResponse response = Ask({.url = https.Url("/echo")});
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.body, "");
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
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
  // A request without an address fails with no network involved, so this one and the next are both
  // due at the first Poll. The tickets are captured by reference because they are filled in only
  // after this call.
  web->Send({}, [&](const WebResponse&) {
    web->Cancel(ready);
    web->Cancel(inFlight);
    web->Send({}, [&](const WebResponse&) { calls += "later"; });
  });
  ready = web->Send({}, [&](const WebResponse&) { calls += "ready"; });
  inFlight = web->Send({.url = server.Url("/slow")}, [&](const WebResponse&) { calls += "in flight"; });
  web->Poll();
  // The first callback has cancelled the other two, and the request it sent has to wait for the
  // next Poll.
  EXPECT_EQ(calls, "");
  EXPECT_FALSE(web->Busy());
  web->Poll();
  EXPECT_EQ(calls, "later");
}

}  // namespace
}  // namespace platform
