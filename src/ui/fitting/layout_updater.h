#pragma once

#include "engine/scene/component.h"

namespace sv {

/// The base of the small fitters, which says when they do their work.
class LayoutUpdater : public Component {
 public:
  enum class UpdateType { OnStart = 1, OnStartFrameDelay, OnUpdate, Manual };

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 protected:
  virtual void Fit() = 0;

 private:
  UpdateType updateType = UpdateType::OnStart;
};

}  // namespace sv
