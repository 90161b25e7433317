#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace sv {

class TextAsset;

/// Logs each character that a text uses once, in the order they first come: the set a font must cover for it.
class UniqueCharactersDebug : public Component {
 public:
  static std::string UniqueCharacters(std::string_view text);

  void Describe(Fields& fields) override;
  void Start() override;

 private:
  std::shared_ptr<TextAsset> text;
};

}  // namespace sv
