// Scales objects once, when it starts, by a factor chosen for the shape of the screen.
#pragma once

#include "data/records/key_value.h"
#include "engine/scene/object.h"

namespace shell {

enum class ScreenRotation { Portrait = 0, Landscape = 1 };

class AutoSizeObjects : public engine::Component {
 public:
  // In each table a key is an aspect ratio and its value a factor. The first key within 0.1 of the screen's is used.
  std::vector<engine::Ref<engine::Object>> ListObjects, ListOverLayObjects;
  data::KeyValues SizeAlongRaito, OverLaySizeAlongRaito;
  shell::ScreenRotation ScreenRotation = ScreenRotation::Portrait;
  float Raito = 1;  // the long side over the short one, once it has started

 private:
  void OnStart() override;
  void Scale(const std::vector<engine::Ref<engine::Object>>& objects, const data::KeyValues& factors) const;
};

}  // namespace shell
