// Reuses copies of templates instead of building and destroying them. Templates are told apart by name. A copy comes
// back as it was left, so whatever must be fresh belongs in OnEnable. Idle copies wait, inactive, under Container().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace core {

// The copies of one template.
class Pool : public engine::Tracked {
 public:
  Pool(engine::Template recipe, int capacity);

  engine::Object& Spawn(engine::Vec2 screenPosition, float degrees);
  engine::Object& Spawn(engine::Object& parent);
  void Keep(engine::Object& copy);

 private:
  // The one returned last, or null.
  engine::Object* TakeIdle();
  engine::Object& MakeCopy(engine::Object& parent);

  engine::Template recipe_;
  std::vector<engine::Ref<engine::Object>> inactive;
  int nextId = 0;
};

// Marks a copy with the pool that made it.
class PoolIdentify : public engine::Component {
 public:
  explicit PoolIdentify(Pool& maker) : pool(maker) {}

  engine::Ref<Pool> pool;
};

class SmartPool : public engine::Singleton<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 5;

  engine::Object& Container() const { return Owner(); }

  void Init(const engine::Template& recipe, int quantify);
  // The copy stays under the container or the active scene, so it needs a Canvas of its own to be drawn on top.
  engine::Object& Spawn(const engine::Template& recipe, engine::Vec2 screenPosition, float degrees = 0);
  // The copy sits on its anchor in the parent, at full size.
  engine::Object& Spawn(const engine::Template& recipe, engine::Object& parent);
  // Returning a copy twice is harmless. An object that no pool made is only deactivated.
  void Despawn(engine::Object& object);

  void Preload(const engine::Template& recipe, int quantify);
  // Preloads every template of the catalogue whose key is `pathFolder` + "/" + something.
  void PreloadResource(std::string_view pathFolder, int numberPreload);

 private:
  Pool& PoolOf(const engine::Template& recipe);

  std::map<std::string, Pool, std::less<>> pools;
};

}  // namespace core
