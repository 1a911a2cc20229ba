// The names of the tutorials. A saved game lists those it has seen, so the spellings must never change.
// A tutorial that introduces an item goes by that item's id.
#pragma once

#include <array>
#include <string_view>

namespace tutorial {

// The board.
inline constexpr std::string_view kFirstGame = "3_1_3";
inline constexpr std::string_view kQueue = "11100000";
inline constexpr std::string_view kStorage = "20000000";
inline constexpr std::string_view kTakeFromInventory = "GetItemFromInventoryTutorial";
inline constexpr std::string_view kBubble = "tutorialDoubBubble";
inline constexpr std::string_view kRecharge = "tutorialRecharge";
inline constexpr std::string_view kHarbourDoor = "901_10_1_2";
inline constexpr std::string_view kHarbour = "901_10_1_3";

// Items.
inline constexpr std::string_view kToolbox = "23_6_1";
inline constexpr std::string_view kFortuneCookie = "27_4_1";
inline constexpr std::string_view kCoinStack = "204_4_3";
inline constexpr std::string_view kChefsChest = "107_6_1";
inline constexpr std::string_view kMagicClock = "209_4_5";
inline constexpr std::string_view kBottledLightning = "202_4_5";
inline constexpr std::string_view kCrownJewel = "206_4_4";
inline constexpr std::string_view kGemPouch = "205_7_1";

// Orders and missions.
inline constexpr std::string_view kOrderInfo = "TutShowOrderInfo";
inline constexpr std::string_view kTaskList = "12000000";
inline constexpr std::string_view kTaskListOrder = "1_4_1";  // the task that it is about
inline constexpr std::string_view kFirstClaim = "0_1_1_1";
inline constexpr std::string_view kDailyOrder = "tut_dailyTask_2";
inline constexpr std::string_view kDailyMissions = "tutorial_dailyMission";
inline constexpr std::string_view kMissionChest = "tutorialClaimMilestoneDaily";

// The restaurant.
inline constexpr std::string_view kCafeStory = "Story_2";
inline constexpr std::string_view kSeasideStory = "Story_OpenRes2";
inline constexpr std::string_view kDecorationMode = "13000000";
inline constexpr std::string_view kRedecorating = "15000000";
inline constexpr std::string_view kNextPiece = "17000000";

// The shop.
inline constexpr std::string_view kShop = "ShopTutorial";
inline constexpr std::string_view kBuyEnergy = "FirstBuyEnergy";
inline constexpr std::string_view kLuckyGift = "SantaTutorial";

// Never recorded: each comes whenever its moment does.
inline constexpr std::string_view kClaimLevel2 = "ClaimLevel2TutorialCanvas";
inline constexpr std::string_view kBackToBoard = "Go2MergeSceneTutorial";

// Recorded like tutorials, but with no steps of their own.
inline constexpr std::string_view kDailyOrderInfo = "DailyTutorial";
inline constexpr std::string_view kBubbleBroken = "16100000";
inline constexpr std::string_view kFridgeTwins = "passive_1_2_4";
inline constexpr std::string_view kFewGemsTwins = "206_4_2";
inline constexpr std::string_view kMoreGemsTwins = "206_4_3";

// All that a player may have seen before the harbour opens.
inline constexpr std::array kBeforeHarbour{
    kFirstGame,     kQueue,         kStorage,   kTakeFromInventory, kBubble,         kRecharge,
    kToolbox,       kFortuneCookie, kCoinStack, kChefsChest,        kMagicClock,     kBottledLightning,
    kCrownJewel,    kGemPouch,      kOrderInfo, kTaskList,          kFirstClaim,     kDailyOrder,
    kDailyMissions, kMissionChest,  kCafeStory, kSeasideStory,      kDecorationMode, kRedecorating,
    kNextPiece,     kShop,          kBuyEnergy, kLuckyGift,         kDailyOrderInfo, kFridgeTwins,
    kFewGemsTwins,  kMoreGemsTwins};

}  // namespace tutorial
