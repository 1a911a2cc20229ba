/*
 * Keeps channels and scheduled notices as JSON in memory and mirrors them to a file. Calls that
 * alter them raise changed_, and the late update, which also runs at quit, writes both and lowers
 * the flag. The schedule is read back on construction, while the channels stay empty until
 * Initialize supplies them.
 */
#include "sandbox/sandbox_notifications.h"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/services.h"

namespace sandbox {
namespace {

using nlohmann::json;

// Texts of this form sort by time.
std::string TimeText(double localSeconds) {
  // gmtime applies no time zone, so the seconds must already be local. For example, 86400 gives
  // "1970-01-02 00:00:00".
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(localSeconds)));
}

}  // namespace

SandboxNotifications::SandboxNotifications()
    : channels_(std::make_unique<json>(json::array())), scheduled_(std::make_unique<json>(json::object())) {
  // With exceptions off, a missing or broken file gives a discarded value. It contains no keys, so
  // the schedule starts empty.
  const json stored = json::parse(engine::Platform().data.Read(kFile).value_or(""), nullptr, false);
  if (stored.contains("scheduled") && stored["scheduled"].is_object()) *scheduled_ = stored["scheduled"];
}

SandboxNotifications::~SandboxNotifications() = default;

void SandboxNotifications::Initialize(const std::vector<platform::NotificationChannel>& channels) {
  // The new list replaces the old one, so calling this again does not double the channels.
  channels_->clear();
  for (const auto& channel : channels) {
    channels_->push_back({{"id", channel.id},
                          {"name", channel.name},
                          {"description", channel.description},
                          {"popUp", channel.popUp},
                          {"showsBadge", channel.showsBadge},
                          {"showsLights", channel.showsLights},
                          {"highPriority", channel.highPriority},
                          {"publicOnLockScreen", channel.publicOnLockScreen},
                          {"vibration", channel.vibrationMilliseconds}});
  }
  changed_ = true;
}

// The id is the key, so scheduling the same id again replaces the earlier notice. Without a badge
// number, null is stored.
void SandboxNotifications::Schedule(const platform::Notification& notice) {
  (*scheduled_)[std::to_string(notice.id)] = {{"title", notice.title},
                                              {"body", notice.body},
                                              {"delivery", TimeText(notice.deliveryTime)},
                                              {"badge", notice.badgeNumber ? json(*notice.badgeNumber) : json()},
                                              {"channel", notice.group},
                                              {"smallIcon", notice.smallIcon},
                                              {"largeIcon", notice.largeIcon},
                                              {"reschedule", notice.reschedule}};
  changed_ = true;
}

// Cancelling an unknown id causes no write, and the |= keeps a change that is already waiting.
void SandboxNotifications::Cancel(int id) { changed_ |= scheduled_->erase(std::to_string(id)) > 0; }

void SandboxNotifications::DismissAll() {
  const json now = TimeText(engine::Platform().clock.LocalSeconds());
  for (auto notice = scheduled_->begin(); notice != scheduled_->end();) {
    // A notice due exactly now counts as delivered and goes, as does one without a delivery time.
    const bool stillToCome = notice->contains("delivery") && (*notice)["delivery"] > now;
    notice = stillToCome ? std::next(notice) : scheduled_->erase(notice);
  }
  changed_ = true;
}

// However many changes a frame makes, the file is written once.
void SandboxNotifications::OnLateUpdate() {
  if (!std::exchange(changed_, false)) return;
  const json state{{"channels", *channels_}, {"scheduled", *scheduled_}};
  // With the replace handler, invalid UTF-8 in a title or body is substituted; by default dump
  // would throw.
  engine::Platform().data.Write(kFile, state.dump(1, ' ', false, json::error_handler_t::replace));
}

}  // namespace sandbox
