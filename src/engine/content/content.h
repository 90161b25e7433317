#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace sv {

class Node;
struct Data;

/// The templates and assets under content/, by resource path: "UI/Popups/SettingsPopup" is
/// content/UI/Popups/SettingsPopup.yaml. Each is read once, on first use. A mistake in one is counted as a fault, with
/// file and line, and the rest of it still loads.
class Content {
 public:
  /// The baked content: "content" beside the program, as the build leaves it, or else share/scarvale/content under
  /// the program's prefix, where an install puts it.
  static const std::string& folder();

  /// A template: a tree that is in no scene and never wakes, to read from or to `Instantiate`. Null when there is none.
  static Node* FindTemplate(std::string_view path);

  /// Null when there is no asset of that type at the path.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view path) {
    return std::dynamic_pointer_cast<T>(FindAsset(path));
  }

  /// For an asset that the game cannot do without: throws `ContentError` when it is missing.
  template <class T>
  static T& Get(std::string_view path) {
    T* asset = Find<T>(path).get();
    if (!asset) ThrowMissing(path);
    return *asset;
  }

  /// The assets of a type in a folder and below it, by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> FindAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
      if (auto asset = Find<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  /// The resource paths in a folder and below it, sorted; "" lists everything.
  static std::vector<std::string> List(std::string_view folder);
  static bool Exists(std::string_view path);

  /// Supplies a resource that has not been used yet from text, in place of any file. For tests.
  static void Define(std::string_view path, const std::string& yaml);
  /// Replaces one value of a resource that has not been used yet. `resource` is a path or its last part; dots in
  /// `field` descend. Throws `ContentError` when nothing has that name.
  static void Override(std::string_view resource, std::string_view field, const std::string& yaml);

  /// Loads everything and validates every component. Mistakes are counted as faults.
  static void CheckAll();

  /// Reads the asset that a field names by path or writes in place. `fallback` makes one that names no type.
  static std::shared_ptr<Asset> ReadAsset(const Data& data, std::shared_ptr<Asset> (*fallback)());
  /// The template that `from` names, complete. Throws when it is missing or depends on its own user.
  static Node& BaseTemplate(const Data& from);

 private:
  static std::shared_ptr<Asset> FindAsset(std::string_view path);
  [[noreturn]] static void ThrowMissing(std::string_view path);
};

}  // namespace sv
