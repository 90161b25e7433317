#pragma once

#include <cstdint>
#include <string>

namespace sv::server {

/// What an operator does to a service's data folder, also while the service runs, or to a game's, whose built-in
/// service keeps the same file there. Each throws `std::runtime_error` with a message for the operator.
class Operations {
 public:
  /// The sheets that every published package holds.
  static const char* const SHEETS[5];

  explicit Operations(std::string dataFolder);

  /// Packs the five sheets of a folder as the next data version, names it first in "GAME_DATA_VERSIONS", and answers
  /// the version. A missing sheet stops it before anything changes.
  int64_t Publish(const std::string& sheetsFolder);
  /// Sets a catalog entry's custom data, a JSON text.
  void SetCatalogEntry(const std::string& key, const std::string& customData);
  /// Sets a zip package from a file, with its custom data, a JSON text.
  void SetPackage(const std::string& key, const std::string& zipPath, const std::string& customData);
  /// Adds a gift to a player's "rewards" record.
  void SendGift(const std::string& player, int64_t coins, int64_t gems, const std::string& message);
  /// Puts a player in a group of an A/B test; an empty test clears it.
  void AssignGroup(const std::string& player, const std::string& testKey, const std::string& groupKey);
  /// Replaces a player's cloud save, the "data" record's attachment, with a file's text, and raises its lock so that
  /// the game's next upload meets a conflict and offers it.
  void ForceSave(const std::string& player, const std::string& savePath);

 private:
  void RequirePlayer(const std::string& player);

  std::string dataFolder;
};

}  // namespace sv::server
