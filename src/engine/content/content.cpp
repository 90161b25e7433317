/*
 * Loads templates and assets on first use and keeps them in one library keyed by path. Open reads
 * the baked document, from which FindTemplate builds a tree or FindAsset fills a shared object. A
 * template's document is used up by this, while an asset's stays because other assets may name it
 * in "from". Define and Override work on documents, so they have to run before the resource is
 * first used.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/base/faults.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/content/template_builder.h"
#include "engine/scene/node.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// One library entry. A path without a file gets one too, with nothing in it, so the disk is not
// asked again.
struct Resource {
  bool isAsset() const { return document && document->Find("asset"); }

  /// Dropped once a template is built from it.
  std::unique_ptr<Data> document;
  std::unique_ptr<Node> tree;
  std::shared_ptr<Asset> asset;
  // Stays true after the document is dropped, so Exists and List still report a template that has
  // been built.
  bool exists = false;
  // Set while a template is being built, or while an asset is being read as the base of another.
  // Meeting it again in a "from" means a circle.
  bool isLoading = false;
};

using Library = std::map<std::string, Resource, std::less<>>;

// A local static exists from the first call on, so registrations made during static initialisation
// work in whatever order the source files come.
auto& AssetTypes() {
  static std::map<std::string, std::shared_ptr<Asset> (*)(), std::less<>> types;
  return types;
}

std::string SourceName(std::string_view path) { return fmt::format("content/{}.yaml", path); }

/// Paths also come from downloaded sheets, so none may lead out of the content folder.
bool StaysInside(std::string_view path) { return !path.starts_with('/') && !Contains(path, ".."); }

// Callers keep this reference while nested loads add entries. That works because a std::map never
// moves its elements.
Resource& Open(std::string_view path) {
  Library& library = Global<Library>();
  if (const auto known = library.find(path); known != library.end()) return known->second;
  Resource& resource = library[std::string(path)];
  if (!StaysInside(path)) return resource;
  const std::ifstream file(fmt::format("{}/data/{}.data", Content::folder(), path), std::ios::binary);
  if (!file) return resource;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  Faults::Guard(nullptr, [&] {
    resource.document = std::make_unique<Data>(Data::FromBaked(bytes.str(), SourceName(path)));
    resource.exists = true;
  });
  return resource;
}

std::shared_ptr<Asset> CreateAsset(const Data& type) {
  const auto found = AssetTypes().find(type.AsText());
  if (found == AssetTypes().end()) type.Fail(fmt::format("unknown asset type '{}'", type.text));
  return found->second();
}

// The base's fields go in first, through the whole "from" chain, and the asset's own then
// overwrite them: with 3 in the base and 5 here the result is 5. The members "asset" and "from"
// are skipped as they are no fields of the type.
void ReadAssetFields(Asset& asset, const Data& data) {
  if (const Data* from = data.Find("from")) {
    Resource& base = Open(from->AsText());
    if (!base.isAsset()) from->Fail(fmt::format("no asset '{}'", from->text));
    if (std::exchange(base.isLoading, true)) from->Fail("this asset is made from itself");
    ReadAssetFields(asset, *base.document);
    base.isLoading = false;
  }
  ReadFields(asset, data, {}, {"asset", "from"});
}

void FillAsset(Asset& asset, const Data& data) {
  // OnLoaded runs once, after the entire chain has been applied, and not for each base.
  ReadAssetFields(asset, data);
  try {
    asset.OnLoaded();
  } catch (const std::exception& error) {
    data.Fail(error.what());
  }
}

void Validate(Node& tree, std::string_view path) {
  for (Component* component : tree.GetComponentsInChildren<Component>(Include::Inactive)) {
    // Caught per component, so one failure does not hide those of the rest.
    try {
      component->Validate();
    } catch (const std::exception& error) {
      Faults::Report(nullptr, fmt::format("{}: {}: {}", SourceName(path), component->DebugName(), error.what()));
    }
  }
}

}  // namespace

// The result is there to give the SV_ASSET macro something to initialise its constant with, which
// is what makes the call run at start-up.
bool detail::RegisterAsset(const char* name, std::shared_ptr<Asset> (*create)()) {
  if (!AssetTypes().emplace(name, create).second) throw std::logic_error(fmt::format("two assets are called {}", name));
  return true;
}

const std::string& Content::folder() {
  static const std::string path = [] {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path beside = program / "content";
    // A program in /opt/game/bin looks below /opt/game/share here.
    fs::path installed = program.parent_path() / "share" / "scarvale" / "content";
    std::error_code ignored;
    if (fs::is_directory(beside, ignored)) return beside;
    if (fs::is_directory(installed, ignored)) return installed;
    Log::Error("The game's content is neither in {} nor in {}", beside.string(), installed.string());
    return beside;
  }();
  return path;
}

Node* Content::FindTemplate(std::string_view path) {
  Resource& resource = Open(path);
  if (resource.document && !resource.isAsset()) {
    // Taking the document out first means that a nested request for the same path skips this block
    // and gets the tree published so far.
    const std::unique_ptr<Data> document = std::move(resource.document);
    resource.isLoading = true;
    Faults::Guard(nullptr, [&] {
      TemplateBuilder builder;
      // The tree is published before its fields are read, so that two templates may refer to each other.
      resource.tree = builder.BuildTree(*document, path.substr(path.rfind('/') + 1));
      builder.ReadAllFields(*resource.tree);
    });
    resource.isLoading = false;
  }
  return resource.tree.get();
}

Node& Content::BaseTemplate(const Data& from) {
  // Has to be asked before FindTemplate, which would hand out a half-built tree. A mere reference
  // can live with that, but a base has to be complete.
  if (Open(from.AsText()).isLoading) from.Fail(fmt::format("'{}' needs this template in turn", from.text));
  Node* base = FindTemplate(from.text);
  if (!base) from.Fail(fmt::format("no template '{}'", from.text));
  return *base;
}

std::shared_ptr<Asset> Content::FindAsset(std::string_view path) {
  Resource& resource = Open(path);
  if (!resource.asset && resource.isAsset()) {
    Faults::Guard(nullptr, [&] {
      // Stored before its fields are read, so a reference that leads back here finds this object
      // instead of creating a second one.
      resource.asset = CreateAsset(*resource.document->Find("asset"));
      resource.asset->assetPath = path;
      FillAsset(*resource.asset, *resource.document);
    });
  }
  return resource.asset;
}

std::shared_ptr<Asset> Content::ReadAsset(const Data& data, std::shared_ptr<Asset> (*fallback)()) {
  if (data.isNull()) return nullptr;
  // Anything but a map is taken as the path of a shared asset. A map makes a new object on each
  // call, which never enters the library.
  if (!data.isMap()) {
    auto asset = FindAsset(data.AsText());
    if (!asset) data.Fail(fmt::format("no asset '{}'", data.text));
    return asset;
  }
  const Data* type = data.Find("asset");
  auto asset = type ? CreateAsset(*type) : fallback();
  if (!asset) data.Fail("say which type this is with 'asset:'");
  FillAsset(*asset, data);
  return asset;
}

std::vector<std::string> Content::List(std::string_view inFolder) {
  const fs::path root = fs::path(folder()) / "data";
  const std::string prefix =
      inFolder.empty() || inFolder.ends_with('/') ? std::string(inFolder) : fmt::format("{}/", inFolder);
  std::set<std::string> paths;
  std::error_code missingFolder;
  for (const auto& entry : fs::recursive_directory_iterator(root / prefix, missingFolder)) {
    if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).replace_extension());
  }
  // Adds resources that were supplied by Define and have no file. The set drops paths that turn up
  // in both places.
  for (const auto& [path, resource] : Global<Library>()) {
    if (resource.exists && path.starts_with(prefix)) paths.insert(path);
  }
  return {paths.begin(), paths.end()};
}

bool Content::Exists(std::string_view path) { return Open(path).exists; }

void Content::Define(std::string_view path, const std::string& yaml) {
  // The text is parsed before the entry is touched, so a mistake in it throws and leaves the
  // library as it was.
  Global<Library>()[std::string(path)] = {.document = std::make_unique<Data>(Data::ParseYaml(yaml, SourceName(path))),
                                          .exists = true};
}

void Content::Override(std::string_view resource, std::string_view field, const std::string& yaml) {
  bool isFound = false;
  for (const std::string& path : List("")) {
    // Comparing with the slash in front lets "SettingsPopup" match "UI/Popups/SettingsPopup" but
    // not "UI/OldSettingsPopup".
    if (path != resource && !path.ends_with(fmt::format("/{}", resource))) continue;
    Data* value = Open(path).document.get();
    if (!value) continue;
    const std::vector<std::string> steps = Split(field, '.');
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      const Data* known = value->Find(steps[i]);
      // Puts a copy of the member back and descends into it, or into a new map if there was none.
      // For "size.x" this yields "size", and the Set after the loop replaces its "x" alone.
      value = &value->Set(steps[i], known ? *known : Data::Map());
    }
    value->Set(steps.back(), Data::ParseYaml(yaml, "override"));
    isFound = true;
  }
  if (!isFound) ThrowMissing(resource);
}

void Content::CheckAll() {
  for (const std::string& path : List("")) {
    // Assets go first because FindTemplate answers null for them.
    if (FindAsset(path)) continue;
    if (Node* tree = FindTemplate(path)) Validate(*tree, path);
  }
}

void Content::ThrowMissing(std::string_view path) {
  throw ContentError(fmt::format("{} is missing", SourceName(path)));
}

}  // namespace sv
