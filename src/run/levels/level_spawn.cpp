/*
 * Fills a level's row from its template and measures where the checkpoints lie. Both jobs go
 * through the survey that the template's `Surveyable` component gives, which describes the course
 * either by the lengths of its streamed segments or by the x of its checkpoints.
 */
#include "run/levels/level_spawn.h"

#include <numeric>

#include "engine/prelude.h"
#include "run/levels/course_survey.h"

namespace sv {
namespace {

// A missing node or one without a course gives a default survey, so callers need no null check.
CourseSurvey SurveyOf(const Node* level) {
  const Surveyable* course = level ? level->GetComponent<Surveyable>() : nullptr;
  return course ? course->Survey() : CourseSurvey();
}

}  // namespace

LevelSpawn LevelSpawn::FromTemplate(const std::string& path) {
  const Node* level = Content::FindTemplate(path);
  if (!level) return {};
  const CourseSurvey survey = SurveyOf(level);
  // The finish line ends the last stretch as a checkpoint would.
  const size_t stretches = std::max(survey.streamedSegmentLengths.size(), survey.checkpointXs.size() + 1);
  // Two checkpoints and no streamed segments make max(0, 2 + 1) = 3 stretches.
  return {.levelPath = path,
          .levelChestKey = survey.levelChestKey,
          .isRaceLevel = survey.isRace,
          .numCheckPoints = static_cast<int>(stretches)};
}

void LevelSpawn::Describe(Fields& fields) {
  fields("levelPath", levelPath);
  fields("particleFXName", particleFXName);
  fields("themeNumber", themeNumber);
  fields("difficultyRating", difficultyRating);
  fields("coinMultiplier", coinMultiplier);
  fields("completionBonus", completionBonus);
  fields("levelChestKey", levelChestKey);
  fields("isRaceLevel", isRaceLevel);
  fields("numCheckPoints", numCheckPoints);
}

std::vector<float> LevelSpawn::GetCheckpointDistances() const {
  const CourseSurvey survey = SurveyOf(Content::FindTemplate(levelPath));
  std::vector<float> distances = survey.streamedSegmentLengths;
  // Running totals turn lengths into distances: 100, 150 becomes 100, 250.
  std::partial_sum(distances.begin(), distances.end(), distances.begin());
  // Segment lengths take precedence over checkpoint positions. With neither, the list is empty.
  if (!distances.empty() || survey.checkpointXs.empty()) return distances;

  // Rows beyond the checkpoints end at the finish. With the start at 10, checkpoints at 110 and
  // 310, the finish at 410 and three rows, the distances are 100, 300 and 400.
  for (int i = 0; i < numCheckPoints; ++i) {
    distances.push_back((i < std::ssize(survey.checkpointXs) ? survey.checkpointXs[i] : survey.finishX) -
                        survey.startX);
  }
  return distances;
}

}  // namespace sv
