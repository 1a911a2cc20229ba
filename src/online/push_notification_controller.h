// Plans the notices that call the player back: daily and retention reminders soon after launch, and on each arrival in
// the restaurant one for full energy, one for a recharged generator and perhaps one for the morning.
#pragma once

#include "core/message.h"
#include "engine/scene/singleton.h"
#include "platform/notifications.h"

namespace online {

class PushNotificationController : public engine::Singleton<PushNotificationController>, public core::IMessageHandle {
 public:
  static constexpr std::string_view ChannelId = "game_channel0";
  static constexpr std::string_view ReminderChannelId = "reminder_channel1";
  static constexpr std::string_view NewsChannelId = "news_channel2";

  explicit PushNotificationController(engine::Ref<platform::Notifications> manager) : manager_(std::move(manager)) {}

  // `deliveryTime` is a time stamp. An empty channel is the game's.
  void SendNotification(std::string title, std::string body, double deliveryTime, std::optional<int> badgeNumber,
                        bool reschedule, int id, std::string_view channelId, std::string smallIcon,
                        std::string largeIcon);
  void CancelNotification(int notificationId) { manager_->Cancel(notificationId); }

  void Handle(const core::Message& message) override;
  void InitLocalPush();
  bool ShouldPushNormalMorningNotification() const;
  void PushNormalMorningNotification();
  void ReSetNoti_ItemRecharged();

 private:
  void OnStart() override;
  void PlanEnergyNotice();
  // A notice's badge is its id.
  void Plan(int id, std::string title, std::string body, double deliveryTime, std::string_view channelId);
  void PlanReminder(int id, std::string_view name, double deliveryTime);

  engine::Ref<platform::Notifications> manager_;
};

}  // namespace online
