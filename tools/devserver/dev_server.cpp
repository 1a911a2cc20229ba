/*
 * Runs a small HTTP server on this machine that plays the game's backend: log-in, gift codes,
 * events and ad campaigns with their pictures. The constructor binds the port and starts a
 * listener thread, which passes GET and POST requests to State::Serve. That records the call,
 * tells the callback, and picks a reply: a fixed one set through Answer if there is one, else one
 * made on the spot. Serve, CallsTo and Answer share the state under one mutex.
 */
#include "devserver/dev_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "devserver/creatives.h"

namespace devserver {
namespace {

using nlohmann::json;

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kMaxRequestBytes = size_t{64} << 10;

struct Reply {
  // These defaults make an empty Reply a success with an empty JSON object.
  int status = 200;
  std::string body = "{}";
};

const std::map<std::string, std::vector<std::pair<std::string, std::string>>> kGifts{
    {"WELCOME", {{"Coin", "500"}, {"Gem", "20"}, {"Energy", "50"}}},
    {"PICNIC", {{"201_7_1", "1"}, {"204_4_2", "3"}, {"209_4_1", "2"}}},
};

struct Creative {
  const char* type;
  const char* name;
  std::string (*make)(int width, int height);
  int width, height;
};

constexpr std::string_view kCreativesPath = "/creatives/";
// The video sizes are multiples of 16, as SampleVideo requires: 288 is 18 * 16 and 512 is 32 * 16.
constexpr Creative kCreatives[] = {{"1", "doughnut_icon.png", SampleImage, 192, 192},
                                   {"4", "doughnut_tall.png", SampleImage, 720, 1280},
                                   {"5", "doughnut_wide.png", SampleImage, 1280, 720},
                                   {"6", "doughnut_tall.mp4", SampleVideo, 288, 512},
                                   {"7", "doughnut_wide.mp4", SampleVideo, 512, 288}};

Reply Campaigns(int port) {
  json campaign{
      {"id", "doughnut-dash"}, {"pknId", "example.doughnut"}, {"targetUrl", "https://doughnut.example/"}, {"time", 1}};
  for (const Creative& creative : kCreatives) {
    const std::string url = fmt::format("http://{}:{}{}{}", kHost, port, kCreativesPath, creative.name);
    // The first push_back turns the entry, still null, into an array.
    campaign["arrImages"].push_back({{"type", creative.type}, {"url", url}, {"name", creative.name}});
  }
  return {.body = json{{"code", 0}, {"result", json::array({campaign})}}.dump()};
}

Reply CreativeFile(std::string_view name) {
  for (const Creative& creative : kCreatives) {
    if (name == creative.name) return {.body = creative.make(creative.width, creative.height)};
  }
  return {.status = 404};
}

// A refusal goes out with status 200; the code of 1 in the body tells it from a success, which has
// 0.
Reply Refusal(const char* reason) { return {.body = json{{"code", 1}, {"result", reason}}.dump()}; }

}  // namespace

struct DevServer::State {
  Reply Serve(const Call& call) {
    const std::scoped_lock lock(mutex);
    calls.push_back(call);
    // Runs on the server's side with the mutex held, so the callback must not call CallsTo or
    // Answer, which would wait for the same mutex.
    if (onCall) onCall(call);
    // Looked up after the call is recorded, so CallsTo also reports calls that get a fixed reply,
    // and before the built-in paths, so a fixed reply can replace those.
    if (const auto fixed = fixedReplies.find(call.path); fixed != fixedReplies.end()) return fixed->second;
    if (call.path == "/api/camp/get") return Campaigns(port);
    if (call.path.starts_with(kCreativesPath)) return CreativeFile(call.path.substr(kCreativesPath.size()));
    try {
      // The paths below need a JSON body with a deviceId. A malformed body or a missing or
      // mistyped field gives 400, even on an unknown path; 404 comes after a valid body.
      const json request = json::parse(call.body);
      const std::string device = request.at("deviceId");
      if (call.path == "/api/auth/login") return LogIn();
      if (call.path == "/api/giftcode/check") return Redeem(device, request.at("code"));
      if (call.path == "/api/camp/update") return {};
      return {.status = call.path == "/api/user/event" ? 201 : 404};
    } catch (const json::exception&) {
      return {.status = 400};
    }
  }

  Reply LogIn() { return {.body = json{{"accessToken", fmt::format("dev-token-{}", ++logins)}}.dump()}; }

  Reply Redeem(const std::string& device, const std::string& code) {
    const auto gift = kGifts.find(code);
    if (gift == kGifts.end()) return Refusal("This code is not valid.");
    // The pair is stored by the same step that tests it: a second try by one device finds it there
    // and is refused, while another device can still use the code. Unknown codes have returned
    // above and leave no trace.
    if (!redeemed.emplace(device, code).second) return Refusal("This code has already been used.");
    json pack{{"PackID", "gift_" + code}, {"Price", 0}, {"PackName", code}};
    for (const auto& [key, amount] : gift->second) pack["Items"].push_back({{"Key", key}, {"Value", amount}});
    return {.body = json{{"code", 0}, {"result", {{"gift", pack}, {"message", "Enjoy!"}}}}.dump()};
  }

  httplib::Server http;
  std::thread listener;
  int port = 0;

  // Guards the calls, fixed replies, redeemed codes and log-in count, which the server's threads
  // and the owner's thread both reach.
  std::mutex mutex;
  std::function<void(const Call&)> onCall;
  std::vector<Call> calls;
  std::map<std::string, Reply> fixedReplies;
  std::set<std::pair<std::string, std::string>> redeemed;
  int logins = 0;
};

DevServer::DevServer(int port, std::function<void(const Call&)> onCall) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.onCall = std::move(onCall);
  state.http.set_payload_max_length(kMaxRequestBytes);
  // An idle connection would keep the server from stopping.
  state.http.set_keep_alive_max_count(1);
  const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = state.Serve({.path = request.path,
                                     .authorization = request.get_header_value("Authorization"),
                                     .contentType = request.get_header_value("Content-Type"),
                                     .body = request.body});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  };
  state.http.Post(".*", serve).Get(".*", serve);

  // Port 0 lets the system choose a free one, and the result is the real number. A given port, say
  // 8080, stays 8080 if it can be bound and becomes -1 if not.
  state.port = port == 0 ? state.http.bind_to_any_port(kHost) : state.http.bind_to_port(kHost, port) ? port : -1;
  if (state.port < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}.", port));
  // Binding came first, so a taken port throws in the caller's thread before there is a thread to
  // join. The wait that follows means that requests can be served, and stop takes effect, once the
  // constructor returns.
  state.listener = std::thread([&state] { state.http.listen_after_bind(); });
  while (!state.http.is_running()) std::this_thread::yield();
}

DevServer::~DevServer() {
  // Stopping makes listen_after_bind return, which ends the thread; joining first would wait for
  // ever.
  state_->http.stop();
  state_->listener.join();
}

std::string DevServer::Address() const { return fmt::format("http://{}:{}", kHost, state_->port); }

std::vector<Call> DevServer::CallsTo(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<Call> calls;
  std::ranges::copy_if(state_->calls, std::back_inserter(calls), [&](const Call& call) { return call.path == path; });
  return calls;
}

void DevServer::Answer(const std::string& path, int status, std::string body) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces an earlier answer for the same path and holds for later calls until it is replaced in
  // turn.
  state_->fixedReplies[path] = {status, std::move(body)};
}

}  // namespace devserver
