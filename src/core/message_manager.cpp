/*
 * Keeps a list of handlers for each message type and calls them when such a message is sent.
 * Sending works on that list itself, not on a copy, and erases the entries whose handler is gone
 * as it meets them. The free functions reach the bus through its single instance.
 */
#include "core/message_manager.h"

#include <algorithm>

namespace core {

void MessageManager::AddSubcriber(KeshMessageType type, engine::Ref<IMessageHandle> handle) {
  auto& list = subcribers[type];
  if (std::ranges::find(list, handle) == list.end()) list.push_back(std::move(handle));
}

void MessageManager::RemoveSubcriber(KeshMessageType type, const IMessageHandle* handle) {
  const auto found = subcribers.find(type);
  if (found != subcribers.end()) std::erase_if(found->second, [&](const auto& entry) { return entry == handle; });
}

void MessageManager::SendMessage(const Message& message) {
  const auto found = subcribers.find(message.type);
  if (found == subcribers.end()) return;
  // A map keeps its entries in place when others are added, so this reference survives a handler
  // that subscribes to another type.
  auto& list = found->second;
  for (size_t i = list.size(); i-- > 0;) {
    // If the handler at index 2 removes the two others, one entry is left and index 1 must be
    // skipped.
    if (i >= list.size()) continue;
    if (IMessageHandle* handle = list[i].Get()) {
      handle->Handle(message);
    } else {
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
    }
  }
}

void MessageManager::SendMessageWithDelay(Message message, float gameSeconds) {
  AfterGameSeconds(gameSeconds, [this, message = std::move(message)] { SendMessage(message); });
}

void Subscribe(KeshMessageType type, IMessageHandle& handle) { MessageManager::Instance()->AddSubcriber(type, handle); }

void Unsubscribe(KeshMessageType type, const IMessageHandle& handle) {
  if (const auto& bus = MessageManager::Instance()) bus->RemoveSubcriber(type, &handle);
}

engine::Sequence DelaySendMessage::SendLater() {
  co_await engine::GameSeconds(delay);
  Send(keshMessageType);
}

}  // namespace core
