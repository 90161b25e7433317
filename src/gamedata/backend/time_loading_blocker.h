#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace sv {

class CanvasGroup;
class Image;
class IntVariable;
class Label;

/// An overlay that holds a popup back until there is a time to go by. The device's clock will do, so it only ever
/// shows on a device whose clock is not set.
class TimeLoadingBlocker : public Component {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  /// Calls back with the epoch time, normally before it returns. After a time-out it never does.
  void LoadTime(std::function<void(int)> toCallOnLoad);
  int GetEpochTime() const;
  /// The callback has run.
  bool isLoaded() const { return _isLoaded; }

 private:
  void Finish();
  void StopWaiting();
  void SetBlocking(bool isBlocking);

  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _bg;
  Ref<Image> _icon;
  Ref<Label> _text;
  std::shared_ptr<IntVariable> _loadingTimeout;
  bool _isLoaded = false;
  float _timeoutTimeLeft = 0;
  std::function<void(int)> _toCallOnLoad;
};

}  // namespace sv
