/*
 * Sends web requests through one libcurl multi handle, driven by Poll. Send files a Transfer under
 * a new ticket and starts it; each Poll lets libcurl move data, settles what has finished and then
 * runs the callbacks. A null easy handle marks a transfer whose response is ready, whether it
 * succeeded, failed or was refused at the start. A redirect passes through Begin again under the
 * same ticket.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/desktop/desktop.h"

namespace platform::desktop {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr long kConnectSeconds = 20;
constexpr uint32_t kLoopbackNetwork = 127;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

struct Origin {
  std::string scheme, host, port;

  bool operator==(const Origin&) const = default;

  // All empty for an address that cannot be read.
  static Origin Of(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    const auto part = [&](CURLUPart which) {
      char* text = nullptr;
      // An address that leaves out the port gets its scheme's default, so https with no port and
      // https with port 443 compare equal.
      curl_url_get(url.get(), which, &text, CURLU_DEFAULT_PORT);
      const Owned<char, curl_free> owned(text);
      return std::string(text ? text : "");
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT)};
  }

  bool Loopback() const {
    in_addr address{};
    // In host byte order the first number of the address is the top byte: 0x7F000001 shifted right
    // by 24 leaves 0x7F, which is 127.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
    return host == "localhost" || host == "[::1]";
  }

  bool Allowed() const { return scheme == "https" || (scheme == "http" && Loopback()); }
};

// libcurl keeps pointers to the Transfer, its request body and its header list. The Transfer must
// therefore stay in place while easy exists, as a std::map node does, and easy is declared last so
// that it is freed before what it points to.
struct Transfer {
  WebRequest request;
  std::function<void(WebResponse)> done;
  SteadyClock::time_point started = SteadyClock::now();
  int redirects = 0;
  bool tooLarge = false;
  WebResponse response;
  Owned<curl_slist, curl_slist_free_all> headers;
  Owned<CURL, curl_easy_cleanup> easy;  // null once the response is ready
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  transfer.tooLarge = transfer.response.body.size() + count > transfer.request.maxResponseBytes;
  // Taking fewer bytes than offered makes libcurl abort with a write error, which Conclude reports
  // as an answer that is too large.
  if (transfer.tooLarge) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

bool HasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// One limit covers every hop of a redirected request. To libcurl 0 means none.
long MillisecondsLeft(const Transfer& transfer) {
  if (transfer.request.timeoutSeconds <= 0) return 0;
  const std::chrono::duration<double> spent = SteadyClock::now() - transfer.started;
  // At least 1, because 0 would lift the limit: with 10 seconds allowed and 10.2 spent, -200
  // becomes 1.
  return std::max(1L, static_cast<long>((transfer.request.timeoutSeconds - spent.count()) * 1000));
}

void Configure(Transfer& transfer, const Origin& origin) {
  const WebRequest& request = transfer.request;
  // The empty value removes a header that libcurl may add to larger uploads, along with the wait
  // for the server's go-ahead.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.headers)
    headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  transfer.headers.reset(headers);

  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // or cancelling waits for a slow name lookup
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, MillisecondsLeft(transfer));
  if (origin.Loopback()) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  if (request.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The size is given because the body may hold zero bytes, at which libcurl would otherwise
    // stop.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
}

void Redirect(WebRequest& request, std::string target, int status) {
  // Headers carry credentials, which are meant for the server that was asked and no other.
  if (Origin::Of(target) != Origin::Of(request.url)) request.headers.clear();
  // 307 and 308 repeat the method and body; after a 302 a POST becomes a GET, for which Configure
  // sends no body.
  const bool keepsMethod = status == 307 || status == 308;
  if (!keepsMethod) request.method = "GET";
  request.url = std::move(target);
}

class CurlWeb : public Web {
 public:
  ~CurlWeb() override {
    for (auto& [ticket, transfer] : transfers_) Detach(transfer);
  }

  Ticket Send(WebRequest request, std::function<void(WebResponse)> done) override {
    Transfer& transfer = transfers_[++lastTicket_];
    transfer.request = std::move(request);
    transfer.done = std::move(done);
    // A refused request has its error at once, but its callback still waits for the next Poll.
    Begin(transfer);
    return lastTicket_;
  }

  void Cancel(Ticket ticket) override {
    if (auto node = transfers_.extract(ticket)) Detach(node.mapped());
  }

  void Poll() override {
    if (Busy()) Exchange();
    // A callback may send and cancel, so the next ticket is looked up anew each time.
    const Ticket newest = lastTicket_;
    // Tickets issued by callbacks in this round are above newest and wait for the next Poll, so a
    // callback that resends a refused request cannot keep the loop going.
    for (auto next = transfers_.begin(); next != transfers_.end() && next->first <= newest;) {
      const Ticket ticket = next->first;
      if (!next->second.easy) {
        // Taken out of the map before the call, so a callback that cancels its own ticket does not
        // destroy the transfer in use.
        auto node = transfers_.extract(next);
        node.mapped().done(std::move(node.mapped().response));
      }
      next = transfers_.upper_bound(ticket);
    }
  }

  bool Busy() const override {
    return std::ranges::any_of(transfers_, [](const auto& entry) { return entry.second.easy != nullptr; });
  }

 private:
  void Begin(Transfer& transfer) {
    transfer.response = {};
    const Origin origin = Origin::Of(transfer.request.url);
    if (origin.host.empty()) {
      transfer.response.error = "No server address";
    } else if (!origin.Allowed()) {
      transfer.response.error = "Insecure connection not allowed";
    } else if (std::ranges::any_of(transfer.request.headers, HasLineBreak)) {
      transfer.response.error = "Malformed request header";
    } else {
      Connect(transfer, origin);
    }
  }

  void Connect(Transfer& transfer, const Origin& origin) {
    transfer.easy.reset(curl_easy_init());  // the first one also sets the library up, which a launch is spared
    if (!multi_) multi_.reset(curl_multi_init());
    if (transfer.easy) Configure(transfer, origin);
    // A null easy or multi handle is refused here too, so those failures also end in the error
    // below.
    if (curl_multi_add_handle(multi_.get(), transfer.easy.get()) == CURLM_OK) return;
    transfer.easy.reset();
    transfer.response.error = "Cannot start the request";
  }

  void Exchange() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value, since removing the handle from the multi invalidates the
      // message.
      Conclude(*transfer, message->data.result);
    }
  }

  // Redirects are followed here, not by libcurl, so that every hop meets the same rules as the first.
  void Conclude(Transfer& transfer, CURLcode result) {
    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
    // Copied because the text belongs to the easy handle, which Detach frees.
    std::string target = location ? location : "";
    Detach(transfer);

    WebResponse& response = transfer.response;
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response.error = transfer.tooLarge ? "The answer is too large" : curl_easy_strerror(result);
    } else if (!target.empty() && ++transfer.redirects <= kMaxRedirects) {
      Redirect(transfer.request, std::move(target), response.status);
      // Begin clears the redirect's own response and leaves either a new handle or an error. A
      // sixth redirect does not get here and ends as an error such as HTTP 302.
      Begin(transfer);
    } else if (status < 200 || status > 299) {
      response.error = fmt::format("HTTP {}", status);
    }
  }

  void Detach(Transfer& transfer) {
    // libcurl wants a handle taken out of the multi before it is cleaned up.
    if (transfer.easy) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    transfer.easy.reset();
  }

  Owned<CURLM, curl_multi_cleanup> multi_;
  std::map<Ticket, Transfer> transfers_;
  Ticket lastTicket_ = 0;
};

}  // namespace

std::unique_ptr<Web> MakeWeb() { return std::make_unique<CurlWeb>(); }

}  // namespace platform::desktop
