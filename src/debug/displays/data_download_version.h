#pragma once

#include "engine/scene/component.h"

namespace sv {

class Label;

/// The version of the downloaded data in use, or "NOT LOADED" until a manifest is loaded; written every frame.
class DataDownloadVersion : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Ref<Label> _text;
};

}  // namespace sv
