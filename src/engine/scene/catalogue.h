// Templates that are asked for by key. Like a download, a load answers on a later frame and can fail.
#pragma once

#include <map>
#include <optional>

#include "engine/scene/object.h"

namespace engine {

class AssetCatalogue {
 public:
  using Source = std::function<std::optional<Template>(std::string_view key)>;

  void Add(std::string key, Template recipe);
  // For families of keys too many to list: asked when no single entry has the key.
  void AddSource(Source source);

  std::optional<Template> Find(std::string_view key) const;
  // The single entries whose key is `folder` + "/" + something.
  std::vector<Template> InFolder(std::string_view folder) const {
    const std::string prefix = std::string(folder) + '/';
    std::vector<Template> found;
    for (const auto& [key, recipe] : entries_) {
      if (key.starts_with(prefix)) found.push_back(recipe);
    }
    return found;
  }
  // Answers nothing, with an error in the log, for an unknown key.
  Request<std::optional<Template>> Load(std::string key) const;

 private:
  std::map<std::string, Template, std::less<>> entries_;
  std::vector<Source> sources_;
};

AssetCatalogue& Catalogue();

}  // namespace engine
