#pragma once

#include <string>
#include <vector>

namespace sv {

/// What a level's template says about itself, for checking the levels sheet against it.
struct CourseSurvey {
  float startX = 0;
  float finishX = 0;
  std::vector<float> checkpointXs;
  /// Only of a streamed level, whose checkpoints stand at the ends of its segments.
  std::vector<float> streamedSegmentLengths;
  /// Of a level made of shuffled segments: each template's length, in no particular order.
  std::vector<float> shuffledSegmentLengths;
  std::string levelChestKey;
  bool isRace = false;
};

/// The component on the root of a level's template. It is asked while still asleep in the template.
// LevelManager implements this; the streamed and shuffled kinds add their segments' lengths.
class Surveyable {
 public:
  virtual CourseSurvey Survey() const = 0;

 protected:
  ~Surveyable() = default;
};

}  // namespace sv
