/*
 * Schedules the game's local notices in two stages. Some seconds after the start InitLocalPush
 * plans the daily and retention reminders, and the controller then subscribes to the end of
 * loading. From then on each such message makes Handle plan the energy, morning and recharge
 * notices afresh, provided the decoration scene is showing. All of them pass through Plan to
 * SendNotification, which turns the game's time stamps into those of the platform's manager.
 */
#include "online/push_notification_controller.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "engine/services.h"
#include "shell/scenes/scene_controller.h"

namespace online {
namespace {

using core::DateTime;
using core::kSecondsPerDay;
using core::kSecondsPerHour;
using core::ToolHelper::ConvertToUnixTimeNow;
using data::DataController;
using data::Hub;
using engine::Translate;

constexpr double kSecondsBeforePlanning = 7;
// A daily reminder that would come sooner than this after playing is left out.
constexpr double kShortestNotice = 3 * kSecondsPerHour;
// Cancelling goes by id, so a new id must differ from these, from the 12 and 20 in kDailies and
// from the 3, 7 and 15 in kRetentionDays.
constexpr int kEnergyId = 1, kMorningId = 8, kRechargedId = 9;
constexpr int kFirstWakingHour = 8, kLastWakingHour = 22;

constexpr int At(int hour, int minute) { return hour * kSecondsPerHour + minute * core::kSecondsPerMinute; }
// Seconds since midnight: 08:30 is 8 * 3600 + 30 * 60 = 30600.
constexpr int kMorning = At(8, 30), kEvening = At(20, 0);

struct Daily {
  int id;
  std::string_view name;
  int secondOfDay;
};
constexpr Daily kDailies[] = {
    {kMorningId, "Noti_Piggy_Bank", kMorning}, {12, "Noti_Noon", At(11, 55)}, {20, "Noti_Night", At(20, 30)}};
// Each is its own id.
constexpr int kRetentionDays[] = {3, 7, 15};

// The stamp of today's midnight plus the given second. It reads the clock on each call, so the
// result moves on by a day after midnight.
double Today(int secondOfDay) { return core::ToolHelper::ConvertToUnixTime(DateTime::Now().Date()) + secondOfDay; }

}  // namespace

void PushNotificationController::OnStart() {
  manager_->Initialize({{std::string(ChannelId), "Default Game Channel", "Generic notifications"},
                        {std::string(NewsChannelId), "News Channel", "News feed notifications"},
                        {std::string(ReminderChannelId), "Reminder Channel", "Reminder notifications"}});
  manager_->DismissAll();
  // Subscribing waits for the same delay, so a loading that completes before it is over does not
  // reach Handle.
  AfterGameSeconds(kSecondsBeforePlanning, [this] {
    InitLocalPush();
    core::Subscribe(core::KeshMessageType::OnLoadingCompleted, *this);
  });
}

void PushNotificationController::SendNotification(std::string title, std::string body, double deliveryTime,
                                                  std::optional<int> badgeNumber, bool reschedule, int id,
                                                  std::string_view channelId, std::string smallIcon,
                                                  std::string largeIcon) {
  // Shifts stamps from the helper's zero point to 1970. If the helper gave -100 for 1970, a
  // delivery at its 50 would be scheduled at 150; if it gave 0, nothing would change.
  const double timeBaseStart = -core::ToolHelper::ConvertToUnixTime({.year = 1970});
  manager_->Schedule({id, std::move(title), std::move(body), timeBaseStart + deliveryTime, badgeNumber,
                      std::string(channelId.empty() ? ChannelId : channelId), std::move(smallIcon),
                      std::move(largeIcon), reschedule});
}

void PushNotificationController::Plan(int id, std::string title, std::string body, double deliveryTime,
                                      std::string_view channelId) {
  SendNotification(std::move(title), std::move(body), deliveryTime, id, false, id, channelId, "icon_small", "icon_big");
}

void PushNotificationController::PlanReminder(int id, std::string_view name, double deliveryTime) {
  // The name becomes part of the text keys: "Noti_Noon" looks up
  // "PushNotificationType_Noti_Noon_title" and the same with "_des".
  Plan(id, Translate(fmt::format("PushNotificationType_{}_title", name)),
       Translate(fmt::format("PushNotificationType_{}_des", name)), deliveryTime, ChannelId);
}

void PushNotificationController::InitLocalPush() {
  const double now = ConvertToUnixTimeNow();
  for (const Daily& daily : kDailies) {
    // A time that has passed moves to tomorrow. At 10:00 the 08:30 reminder is planned for the
    // next day, 22.5 hours ahead, and the 20:30 one for today; the one at 11:55 is less than three
    // hours away and is left out.
    const double delivery = Today(daily.secondOfDay) + (now < Today(daily.secondOfDay) ? 0 : kSecondsPerDay);
    if (delivery - now >= kShortestNotice) PlanReminder(daily.id, daily.name, delivery);
  }
  // These count from today, so day 3 means 20:00 three days on. Even just before midnight that is
  // some 68 hours away, so kShortestNotice need not be checked.
  for (const int days : kRetentionDays)
    PlanReminder(days, fmt::format("noti_D{}", days), Today(kEvening) + days * kSecondsPerDay);
}

void PushNotificationController::Handle(const core::Message&) {
  if (shell::SceneController::Instance()->currentScene.name != shell::kDecorationScene) return;
  PlanEnergyNotice();
  if (ShouldPushNormalMorningNotification()) PushNormalMorningNotification();
  ReSetNoti_ItemRecharged();
}

void PushNotificationController::PlanEnergyNotice() {
  const double missing = DataController::ENERGY_MAX - static_cast<double>(Hub().Energy());
  if (missing <= 0) return;
  // The old notice goes before the new hour is checked. Otherwise, if full energy now fell in the
  // night, the notice with the outdated time would still stand.
  CancelNotification(kEnergyId);
  // Each missing point adds one cooldown: 10 missing points at 120 seconds each would put the
  // notice 1200 seconds from now.
  const double delivery = ConvertToUnixTimeNow() + missing * DataController::ENERGY_COOLDOWN;
  const int hour = core::ToolHelper::ConvertFromUnixTime(delivery).hour;
  // Just the hour is compared and both ends count, so notices may come from 08:00 until 22:59.
  if (hour >= kFirstWakingHour && hour <= kLastWakingHour) {
    Plan(kEnergyId, Translate("txt_Noti_EnergyFull_title"), "Let's bake! 🥐🥐🥐", delivery, ReminderChannelId);
  }
}

bool PushNotificationController::ShouldPushNormalMorningNotification() const {
  // "Get_Free" is compared with the day of the year. The default of -1 matches no day, so a player
  // without the entry gets no morning notice.
  const bool tookFreeOfferToday = engine::Prefs().GetInt("Get_Free", -1) == DateTime::Now().DayOfYear();
  // Three hours before 08:30 is 05:30, so after that the answer is false for the rest of the day.
  return tookFreeOfferToday && Today(kMorning) - ConvertToUnixTimeNow() >= kShortestNotice;
}

void PushNotificationController::PushNormalMorningNotification() {
  PlanReminder(kMorningId, "Noti_Morning", Today(kMorning));
}

void PushNotificationController::ReSetNoti_ItemRecharged() {
  // Cancelled even if no generator qualifies below, so a notice from an earlier visit does not
  // outlive the state it was planned for.
  CancelNotification(kRechargedId);
  for (const data::ItemPtr& item : Hub().gameData.IIDOnBoard) {
    // Items with a zero stamp or with drops left are passed over, as are those without a row or of
    // another type.
    if (item->DropItemTimeStamp == 0 || item->CurrentItemCandrop != 0) continue;
    const data::ItemDataBase* row = Hub().GetItemDataBase(item->ID);
    if (!row || row->ItemType != data::item_type::kGenerator) continue;
    if (item->DropItemTimeStamp == -1) return;
    // The time for a whole stack, counted from now: a MaxStack of 5 at 60 seconds each gives 300
    // seconds.
    const double delivery = ConvertToUnixTimeNow() + static_cast<double>(row->MaxStack) * row->StackRecharge;
    Plan(kRechargedId, Translate("name_" + item->ID) + " is ready!",
         "Ready to go back? \U0001F64B\u200D\u200D\u2642\uFE0F\U0001F64B\u200D\u2640\uFE0F", delivery, NewsChannelId);
    // The first generator in board order that qualifies ends the search, since there is one id and
    // so one notice for all of them.
    return engine::LogInfo("{} is recharged at {:.0f}", item->ID, delivery);
  }
}

}  // namespace online
