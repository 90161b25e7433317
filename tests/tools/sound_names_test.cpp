/*
 * Checks that sound names written as literals in code exist, with a hand-made list and with the
 * names read from the game's content. Each unknown name is logged as a fault with its file and
 * line.
 */
#include "sound_names.h"

#include "support/engine_test.h"

namespace sv {
namespace {

using SoundNamesTest = EngineTest;

TEST_F(SoundNamesTest, ALiteralNameThatNoSoundHasIsReportedWithFileAndLine) {
  const SoundNames names({"ButtonClick", "menu_music"});
  // Names match by case, so "Buttonclick" is unknown. Variables, conditionals, concatenations and
  // the declaration are passed over, which leaves two faults.
  names.CheckCode(R"(SoundManager::PlaySound("ButtonClick", false);
SoundManager::PlaySound("Buttonclick", 1.2f);
PlaySound(name, true); PlaySound(isBig ? "big" : "small", true); PlaySound("prefix_" + kind, true);
SoundManager::PlayMusic( "menu_music" , true); PlayMusic("menu_musik", true);
void PlaySound(std::string_view soundName);)",
                  "src/code.cpp");
  expectedFaults = 2;
  EXPECT_TRUE(Logged("src/code.cpp:2: no sound 'Buttonclick'"));
  EXPECT_TRUE(Logged("src/code.cpp:4: no sound 'menu_musik'"));
}

TEST_F(SoundNamesTest, TheNamesAreTheSoundManagersItems) {
  const SoundNames names = SoundNames::Read("Game/SoundManager");
  // The correct name beside the misspelt one shows that the content was really read.
  names.CheckCode(R"(SoundManager::PlaySound("blockerswipe", false); SoundManager::PlaySound("blockerswip", false);)",
                  "src/map.cpp");
  expectedFaults = 1;
  EXPECT_TRUE(Logged("src/map.cpp:1: no sound 'blockerswip' in content/Game/SoundManager.yaml"));
}

}  // namespace
}  // namespace sv
