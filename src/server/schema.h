#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace sv {
class Database;
}

namespace sv::server {

/// Where the public routes live: packages by file name, the newest data version for a file server's client, and the
/// configuration feeder.
inline const std::string PACKAGES_PATH = "/packages/";
inline const std::string DATA_PATH = "/data/";
inline const std::string FEEDER_PATH = "/configuration-feeder";
/// The newest data version's manifest, under `DATA_PATH`; each version's sheets are at DATA_PATH + "N/" + sheet.
inline const std::string DATA_MANIFEST = "manifest.json";
/// A published data version's package key is this and its number.
inline const std::string DATA_PACKAGE_PREFIX = "GAME_DATA_";

/// Opens, or creates, the service's file in a data folder, with every table in place.
std::unique_ptr<Database> OpenDatabase(const std::string& dataFolder);

/// A catalog entry's custom data: what an operator set, else the content's; nothing for an unknown key.
std::optional<nlohmann::ordered_json> CatalogEntry(Database& database, const std::string& contentFolder,
                                                   const std::string& key);

}  // namespace sv::server
