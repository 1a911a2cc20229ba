/*
 * Finds templates by key, at once through Find or from a posted job through Load. Single entries
 * win over sources, which are asked in the order they were added.
 */
#include "engine/scene/catalogue.h"

#include "engine/services.h"

namespace engine {

void AssetCatalogue::Add(std::string key, Template recipe) { entries_[std::move(key)] = std::move(recipe); }

void AssetCatalogue::AddSource(Source source) { sources_.push_back(std::move(source)); }

std::optional<Template> AssetCatalogue::Find(std::string_view key) const {
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  for (const Source& source : sources_) {
    if (auto recipe = source(key)) return recipe;
  }
  return std::nullopt;
}

Request<std::optional<Template>> AssetCatalogue::Load(std::string key) const {
  Request<std::optional<Template>> request;
  Jobs().Post([this, request, key = std::move(key)] {
    std::optional<Template> recipe;
    // If a source throws, `recipe` stays empty and the request is still resolved, so nobody waits
    // for ever.
    Guarded([&] { recipe = Find(key); });
    if (!recipe) LogError("No asset has the key \"{}\"", key);
    request.Resolve(std::move(recipe));
  });
  return request;
}

}  // namespace engine
