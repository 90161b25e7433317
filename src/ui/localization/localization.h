#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "ui/localization/language.h"

namespace sv {

template <class T>
class Task;

/// Languages for checking the screens, each read from the file of its name.
enum class DebugMode { IDENTIFIERS, SOURCES, EMPTY, LONGEST };

/// The languages and their texts. The first call of any operation reads the files and restores the player's language.
/// To show a text, see `SVLocalization` and `LocalizedText`.
class Localization {
 public:
  static void Initialize();

  static const std::vector<std::shared_ptr<const Language>>& languages();
  /// "None" until one is set.
  static const Language& language();
  /// Selects and remembers the first language whose name contains this one, in any case. Without one nothing happens.
  static void SetLanguage(std::string_view languageName);
  /// Raised once the new texts are in place.
  static Event<>& onLanguageChanged();

  /// With its variables filled in and "\%" still escaped. An unknown identifier gives itself.
  static std::string GetTranslation(std::string_view identifier);
  /// Turns "\%" into "%", for showing.
  static std::string Unescape(std::string text);
  static std::string GetSource(std::string_view identifier);
  /// Sets what every text shows in place of "%variable%".
  static void SetVariable(const std::string& variable, std::string_view value);
  /// The callback hears the current text at once, then every change until it stops or its owner is destroyed.
  static void StartListeningForChanges(std::string_view identifier, const Object* owner,
                                       const std::function<void(const std::string&)>& callback);
  static void StopListeningForChanges(std::string_view identifier, const Object* owner);

  /// Does nothing once a cached file is in use, as the check languages would not match it.
  static void StartDebugMode(DebugMode mode);
  static void StopDebugMode();
  static void ClearCacheFolder();
  /// Done at once: texts come with the build.
  static Task<void> UpdateTranslations();
};

}  // namespace sv
