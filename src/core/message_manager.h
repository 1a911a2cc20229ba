// The message bus. A send calls the type's subscribers before it returns, the newest first, and whatever they throw
// goes back to the sender. A subscriber that is gone is simply dropped.
//
//   core::Subscribe(KeshMessageType::OnItemMerged, *this);
//   core::Send(KeshMessageType::OnItemSpawned, item.id, item.status);
#pragma once

#include <map>
#include <vector>

#include "core/message.h"
#include "core/sole_manager.h"

namespace core {

class MessageManager : public SoleManager<MessageManager> {
 public:
  // Subscribing twice counts once.
  void AddSubcriber(KeshMessageType type, engine::Ref<IMessageHandle> handle);
  void RemoveSubcriber(KeshMessageType type, const IMessageHandle* handle);

  // Walks the live list by index, and the game relies on what follows from that: a subscriber added meanwhile is not
  // called, and a handler that removes an older subscriber is itself called again.
  void SendMessage(const Message& message);
  void SendMessageWithDelay(Message message, float gameSeconds);

 private:
  std::map<KeshMessageType, std::vector<engine::Ref<IMessageHandle>>> subcribers;
};

void Subscribe(KeshMessageType type, IMessageHandle& handle);
// Safe while the app is being torn down, when the bus may have gone first.
void Unsubscribe(KeshMessageType type, const IMessageHandle& handle);

template <class... Values>
void Send(KeshMessageType type, const Values&... values) {
  if (const auto& bus = MessageManager::Instance()) bus->SendMessage(Message(type, values...));
}

// Sends one message without a payload, some game time after its object starts.
class DelaySendMessage : public engine::Component {
 public:
  DelaySendMessage(KeshMessageType type, float seconds) : delay(seconds), keshMessageType(type) {}

  float delay;
  KeshMessageType keshMessageType;

 private:
  void OnStart() override { Run(SendLater()); }
  engine::Sequence SendLater();
};

}  // namespace core
