// What travels on the message bus: a type, and the values that the type's comment lists.
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace core {

enum class KeshMessageType {
  OnGameStart = 0,
  OnGameEnd = 1,
  OnWinGame = 2,
  OnLoseGame = 3,
  OnDataChange = 4,
  OnGamePlay = 7,
  OnGamePause = 8,
  OnCollectibleSpend = 12,
  OnWatchAds = 13,
  OnUpgrade = 14,
  OnShareScreenShot = 15,
  OnBuyFurniture = 16,
  OnRelaxProgressChange = 17,
  OnGainExp = 18,
  OnItemServed = 19,
  OnSceneLoaded = 20,
  OnChangeFurnitureSkin = 21,  // furniture id, skin (-1 only focuses), whether applied, whether for a task
  OnDecorationStateEnable = 22,
  OnDecorationStateDisable = 23,
  OnLoadingCompleted = 24,
  OnItemMerged = 25,   // item id of the two merged items
  OnItemSpawned = 26,  // item id, item status
  OnTutorial10000000 = 27,
  ShowTaskPopUp = 28,
  HideTaskPopUp = 29,
  // Dialog type; then nothing (hide), or text and perhaps a portrait, or text and two speakers' state and portrait.
  TutorialDialog = 30,
  OnBannerStateChange = 31,  // whether the banner is shown
  OnItemOnBoardChange = 32,
  OnBackToMergeScene = 33,
  ActiveSelectSkin = 34,  // furniture id
  OnTutorial20000000 = 35,
  OnBuyDailyPack = 36,
  OnFocusFurniture = 37,
  OnSelectItem = 38,
};

struct Message {
  using Value = std::variant<int, bool, std::string>;

  // Takes whole numbers, enumerations (which travel as numbers), flags and texts.
  template <class... Values>
  explicit Message(KeshMessageType messageType, const Values&... values) : type(messageType), data{Pack(values)...} {}

  // Each throws when the payload has no value of that kind at the index.
  int Int(size_t index) const { return std::get<int>(data.at(index)); }
  bool Bool(size_t index) const { return std::get<bool>(data.at(index)); }
  const std::string& Text(size_t index) const { return std::get<std::string>(data.at(index)); }
  template <class Enumeration>
  Enumeration Enum(size_t index) const {
    return static_cast<Enumeration>(Int(index));
  }

  KeshMessageType type;
  std::vector<Value> data;

 private:
  template <class T>
  static Value Pack(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return std::string(value);
    }
  }
};

// Implemented by components that listen on the bus.
struct IMessageHandle {
  virtual ~IMessageHandle() = default;
  virtual void Handle(const Message& message) = 0;
};

}  // namespace core
