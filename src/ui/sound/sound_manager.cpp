/*
 * Plays named sounds on a ring of 32 sources, and music on a source of its own. The static calls
 * find the manager through `Instance`, look the name up in `audioItems` and play its clip;
 * `Update` fits the pitches to slow motion and changes the track when the game enters or leaves
 * the menu. The sound setting, the last kind of track and the event live in `Shared`, outside the
 * component, so they can be read without a manager.
 */
#include "ui/sound/sound_manager.h"

#include "core/controllers/state_controller.h"
#include "core/save/save_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace sv {

SV_COMPONENT(SoundManager);

namespace {

constexpr std::array<std::string_view, 2> TRACK_NAMES = {"game_music1", "game_music2"};
constexpr float LOWEST_PITCH = 0.05f;

struct Shared {
  Ref<SoundManager> instance;
  bool isEnabled = true;
  bool wasMenu = false;
  Event<bool> onEnableStateChanged;
};

}  // namespace

Ref<SoundManager> SoundManager::Instance() {
  auto& instance = Global<Shared>().instance;
  if (!instance) instance = Scenes::Find<SoundManager>();
  return instance;
}

bool SoundManager::isEnabled() { return Global<Shared>().isEnabled; }
Event<bool>& SoundManager::OnEnableStateChanged() { return Global<Shared>().onEnableStateChanged; }
bool SoundManager::wasMenu() { return Global<Shared>().wasMenu; }
void SoundManager::SetWasMenu(bool wasMenu) { Global<Shared>().wasMenu = wasMenu; }

void SoundManager::AudioItem::Describe(Fields& fields) {
  fields("audioClip", audioClip);
  fields("name", name);
  fields("volume", volume);
}

void SoundManager::Describe(Fields& fields) {
  fields("audioItems", audioItems);
  fields("audioSourceMusic", audioSourceMusic);
}

void SoundManager::OnCreate() {
  Shared& shared = Global<Shared>();
  // `Instance()` may have found this manager before its own `OnCreate` ran, so only a different
  // one makes this a duplicate. A duplicate leaves before it touches the sources or the setting.
  if (shared.instance && shared.instance.get() != this) {
    SetEnabled(false);
    return Destroy(node());
  }
  shared.instance = this;
  Scenes::MakePersistent(node());
  for (auto& source : audioSources) {
    source = node().AddComponent<AudioSource>();
    source->SetBypassEffects(true);
  }
  shared.isEnabled = SaveController::GetInt(SOUND_ENABLED_KEY, 1) == 1;
}

// The result points into `audioItems`, so it holds only while that list is unchanged.
const SoundManager::AudioItem* SoundManager::FindAudioItem(std::string_view nameItem) const {
  for (const AudioItem& item : audioItems) {
    if ((item.name.empty() ? item.audioClip.name() : item.name) == nameItem) return &item;
  }
  Log::Error("Sound not found! - {}", nameItem);
  return nullptr;
}

void SoundManager::PlaySound(const AudioClip& clip, float pitch, float volume) {
  if (!isEnabled()) return;
  // The index moves before use: the first sound takes source 1, the 32nd source 0, and the 33rd
  // takes source 1 again and cuts off the first.
  currentAudioSourceIndex = (currentAudioSourceIndex + 1) % MAX_SOURCES;
  const Ref<AudioSource> source = audioSources[currentAudioSourceIndex];
  if (!source) return Log::Error("No audio sources available");
  source->Stop();
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetClip(clip);
  source->Play();
}

void SoundManager::PlaySound(std::string_view name, bool randomPitch) {
  // Both values are floats, which selects the overload below; a bool would call this one again.
  PlaySound(name, randomPitch ? Random::Range(0.8f, 1.2f) : 1.0f);
}

void SoundManager::PlaySound(std::string_view name, float pitch) {
  const auto manager = Instance();
  if (!manager) return Log::Warning("[SoundManager.PlaySound] No instance found.");
  // The lookup comes before the sound setting is checked, so an unknown name is logged even with
  // the sound off.
  const AudioItem* item = manager->FindAudioItem(name);
  if (!item) return Log::Warning("[SoundManager.PlaySound] No Sound Found: {}", name);
  manager->PlaySound(item->audioClip, pitch, item->volume);
}

void SoundManager::PlayRandomSound(std::span<const std::string> names, bool randomPitch) {
  if (!names.empty()) PlaySound(names[Random::Range(0, static_cast<int>(names.size()))], randomPitch);
}

void SoundManager::PlayFrom(Family SoundManager::*member) {
  const auto manager = Instance();
  if (!manager) return Log::Warning("[SoundManager.PlaySound] No instance found.");
  Family& family = *manager.*member;
  if (Time::time() < family.earliestTime) return;
  // The upper bound is exclusive, hence the + 1: "smash" with a count of 5 gives smash1 to smash5.
  PlaySound(fmt::format("{}{}", family.prefix, Random::Range(1, family.count + 1)), true);
  // A sound at time 5.0 that draws a gap of 0.2 makes its family drop requests before 5.2. The
  // other families are not affected.
  family.earliestTime = Time::time() + Random::Range(family.minGap, family.maxGap);
}

void SoundManager::PlayRandomZombieSound() { PlayFrom(&SoundManager::zombies); }
void SoundManager::PlayRandomSquishSound() { PlayFrom(&SoundManager::squishes); }
void SoundManager::PlayRandomZapSound() { PlayFrom(&SoundManager::zaps); }
void SoundManager::PlayRandomStabSound() { PlayFrom(&SoundManager::stabs); }

void SoundManager::PlayMusic(std::string_view name, bool looped) {
  const auto manager = Instance();
  if (!manager) return Log::Warning("[SoundManager.PlayMusic] No instance found.");
  // With the sound off the lookup is skipped, and the music source keeps its earlier clip or none,
  // which `ToggleSounds` tells apart.
  const AudioItem* item = isEnabled() ? manager->FindAudioItem(name) : nullptr;
  if (!item) return;
  AudioSource& music = *manager->audioSourceMusic;
  music.SetLoop(looped);
  music.SetVolume(item->volume);
  music.SetClip(item->audioClip);
  music.Play();
}

void SoundManager::PlayRandomMusic(bool looped) { PlayMusic(Random::Pick(TRACK_NAMES), looped); }

void SoundManager::SetMusicVolume(float vol) {
  const auto manager = Instance();
  if (!manager) return Log::Warning("[SoundManager.SetMusicVolume] No instance found.");
  manager->audioSourceMusic->SetVolume(vol);
}

void SoundManager::Update() {
  if (!isEnabled()) return;
  FollowSlowMotion();
  FollowGameState(false);
}

// A time scale of 0.3 gives pitch 0.3, and 0.02 is raised to 0.05. At 0, or from 1 up, a source
// keeps its pitch until the next `PlaySound` on it sets another. The music source is not in
// `audioSources`, so its pitch is left alone.
void SoundManager::FollowSlowMotion() {
  const float timeScale = Time::timeScale();
  if (timeScale <= 0 || timeScale >= 1) return;
  for (const auto& source : audioSources) source->SetPitch(std::max(timeScale, LOWEST_PITCH));
}

void SoundManager::FollowGameState(bool forceStart) {
  // The scenes before the game have no state, and no music.
  const auto* state = StateController::instance();
  if (!state) return;
  const bool isMenu = state->gameState == StateController::State::MainMenu;
  // Only entering or leaving the menu starts a track. After `SetWasMenu(true)`, a state other than
  // the menu counts as leaving it and so starts a game track.
  if (isMenu == wasMenu() && !forceStart) return;
  isMenu ? PlayMusic("menu_music", true) : PlayRandomMusic(true);
  SetWasMenu(isMenu);
}

void SoundManager::ToggleSounds() {
  // Flipped first, because `PlayMusic`, reached through `FollowGameState` below, does nothing
  // while the setting is off.
  const bool isOn = Global<Shared>().isEnabled = !isEnabled();
  SaveController::SetInt(SOUND_ENABLED_KEY, isOn, SaveLocation::LocalOnly);
  if (!isOn) {
    audioSourceMusic->Stop();
  } else if (audioSourceMusic->clip()) {
    // Plays the last track again. If the game entered or left the menu while the sound was off,
    // the next `Update` replaces it.
    audioSourceMusic->Play();
  } else {
    // There is no clip to go back to, so a start is forced even if `wasMenu` already matches the
    // state.
    FollowGameState(true);
  }
  Audio::SetListenerVolume(isOn ? 1 : 0);
  OnEnableStateChanged().Raise(isOn);
}

void SoundManager::MuteAudio() {
  // A second call must stop here, or it would save the 0 set by the first as the volume to
  // restore.
  if (std::exchange(_isMuted, true)) return;
  _preMuteAudio = Audio::listenerVolume();
  Audio::SetListenerVolume(0);
}

void SoundManager::UnmuteAudio() {
  if (std::exchange(_isMuted, false)) Audio::SetListenerVolume(_preMuteAudio);
}

}  // namespace sv
