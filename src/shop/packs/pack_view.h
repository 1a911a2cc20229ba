// How packs look. Every name, picture and list of contents comes from the catalogue.
#pragma once

#include "shell/kit/widgets.h"
#include "shop/packs/pack_controller.h"
#include "shop/packs/pack_count_down.h"

namespace shop {

struct PackOffer {
  std::string productId;
  std::function<bool()> isOnOffer = {};
  // These three show on a pop-up only.
  std::string pitchKey = {};
  std::optional<PACK_TYPE> clock = {};
  int percentOff = 0;
};

// A banner is as wide as its parent, which should be about this size.
inline constexpr engine::Vec2 kMiniPackSize{790, 186};

// Each template is named after its product.
engine::Template PackPanel(PackOffer offer);
engine::Template ItemPackPanel(std::string productId);
// It hides its parent once its offer is over.
engine::Template MiniPack(PackOffer offer);

// Makes `root` a banner, or the shop's large card of a bundle, or its small card of one currency.
PackController& BuildPackBanner(engine::Object& root, const std::string& productId, kit::Tone tone);
void BuildBundleCard(engine::Object& root, const std::string& productId);
void BuildCurrencyPackCard(engine::Object& root, const std::string& productId);

kit::Part<engine::Button> BuyButton(engine::Object& parent, PackController& seller, const std::string& productId,
                                    engine::Vec2 size);
// A row of tiles, one for each entry of the pack.
kit::Part<engine::Stack> Contents(engine::Object& parent, const data::Pack& pack, float tileSide);
// "500" of a currency, "x2" of an item.
std::string AmountText(const data::KeyValue& entry);

}  // namespace shop
