// Notices that the system shows at a set time, whether or not the game is running.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
  std::string id, name, description;
  bool popUp = true, showsBadge = true, showsLights = false, highPriority = false, publicOnLockScreen = true;
  std::vector<int> vibrationMilliseconds{0, 100};
};

struct Notification {
  int id = 0;
  std::string title, body;
  double deliveryTime = 0;  // as Clock::LocalSeconds
  std::optional<int> badgeNumber;
  std::string group, smallIcon, largeIcon;
  bool reschedule = false;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
  // Takes the place of a notice with the same id.
  virtual void Schedule(const Notification& notice) = 0;
  virtual void Cancel(int id) = 0;
  // Clears away the notices that have been delivered.
  virtual void DismissAll() = 0;
};

}  // namespace platform
