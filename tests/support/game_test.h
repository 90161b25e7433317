#pragma once

#include "engine/storage/prefs.h"
#include "support/engine_test.h"

namespace sv {

/// A test of the real gameplay scene. Prepare a save with `Prefs`, or hand it to `LaunchGame`.
class GameTest : public EngineTest {
 protected:
  /// Goes through the first scene into "Scarvale", as a player who has finished the tutorial, unless the save says
  /// otherwise.
  void LaunchGame(const Prefs::Values& save = {});
  /// Quits, and launches into "Scarvale" again from what was saved.
  void RelaunchGame();
  /// Loads "Scarvale" on the save as it is, as every run does, and runs until the scene's start steps are over.
  void LoadGameplayScene();
  /// Launches on the save as it is; an empty one sees the cutscene and arrives in the first game.
  void StartUp();
  /// Runs until the run that a restart began is under way, its level built, and half a second more.
  void WaitForRunStart();

  /// Runs until the events controller has decided on the event that every launch online starts. A test that sets up
  /// an event state of its own waits for it first, or the event's start replaces that state.
  void SettleEvents();

  /// Off for a test that plays the server's part itself: then no login and no answer of the service comes.
  bool isOnline = true;
};

}  // namespace sv
