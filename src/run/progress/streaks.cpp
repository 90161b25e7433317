/*
 * Reads and writes the run counters straight through `SaveController`, with no copy held here. The
 * setters overwrite a count rather than add to it, so a caller that wants one more has to read,
 * add and set. The number of games has a getter alone, as its key belongs to `StateController`.
 */
#include "run/progress/streaks.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"

namespace sv {
namespace {

constexpr std::string_view WIN_STREAK_KEY = "WIN_STREAK";
constexpr std::string_view LOSE_STREAK_KEY = "LOSE_STREAK";
constexpr std::string_view NO_PROGRESS_STREAK_KEY = "NO_PROGRESS_STREAK";
constexpr std::string_view LEVEL_ATTEMPTS_KEY = "LEVEL_ATTEMPTS";

// All four setters go through here, which keeps their counts in the same save location.
void Store(std::string_view key, int count) { SaveController::SetInt(key, count, SaveLocation::LocalAndCloud); }

}  // namespace

int Streaks::winStreak() { return SaveController::GetInt(WIN_STREAK_KEY); }
void Streaks::SetWinStreak(int wins) { Store(WIN_STREAK_KEY, wins); }
int Streaks::loseStreak() { return SaveController::GetInt(LOSE_STREAK_KEY); }
void Streaks::SetLoseStreak(int losses) { Store(LOSE_STREAK_KEY, losses); }
int Streaks::noProgressStreak() { return SaveController::GetInt(NO_PROGRESS_STREAK_KEY); }
void Streaks::SetNoProgressStreak(int runs) { Store(NO_PROGRESS_STREAK_KEY, runs); }
int Streaks::levelAttempts() { return SaveController::GetInt(LEVEL_ATTEMPTS_KEY); }
void Streaks::SetLevelAttempts(int runs) { Store(LEVEL_ATTEMPTS_KEY, runs); }
int Streaks::numGames() { return SaveController::GetInt(StateController::NUM_GAMES_KEY); }

}  // namespace sv
