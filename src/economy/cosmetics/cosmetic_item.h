#pragma once

#include <string>
#include <vector>

#include "economy/cosmetics/cosmetic_type.h"
#include "engine/render/sprite.h"
#include "ui/localization/text_id.h"

namespace sv {

/// Something that changes how the boulder looks. It lives in its list asset for the whole launch, so a plain pointer
/// to it can be kept, and compared.
class CosmeticItem {
 public:
  /// The sprite "Cosmetics/<folderName>/<path>", in lower case as all art is. Empty for an empty path; a missing one
  /// is also logged.
  static Sprite LoadSprite(std::string_view path, std::string_view folderName);
  /// One for each path, empty where there is none.
  static std::vector<Sprite> LoadSprites(const std::vector<std::string>& paths, std::string_view folderName);
  /// Like `LoadSprite`, for a template.
  static Node* LoadTemplate(std::string_view path, std::string_view folderName);

  virtual ~CosmeticItem() = default;
  virtual void Describe(Fields& fields);

  virtual Sprite icon() const = 0;
  /// What lies behind the icon. May be empty.
  virtual Sprite iconBG() const = 0;
  virtual CosmeticType cosmeticType() const = 0;

  /// In the player's language.
  std::string name() const;
  /// Not saved.
  bool isNew() const { return _isNew; }
  void SetNew() { _isNew = true; }
  void SetNotNew() { _isNew = false; }

  /// Unique within its list.
  std::string id;
  /// Owned from the start.
  bool isDefault = false;

 private:
  TextId _name;
  bool _isNew = false;
};

}  // namespace sv
