#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace sv {
class Database;
}

namespace sv::server {

/// Where the public routes live: packages by file name, and the configuration feeder.
inline const std::string PACKAGES_PATH = "/packages/";
inline const std::string FEEDER_PATH = "/configuration-feeder";

/// Opens, or creates, the service's file in a data folder, with every table in place.
std::unique_ptr<Database> OpenDatabase(const std::string& dataFolder);

/// A catalog entry's custom data: what an operator set, else the content's; nothing for an unknown key.
std::optional<nlohmann::ordered_json> CatalogEntry(Database& database, const std::string& contentFolder,
                                                   const std::string& key);

}  // namespace sv::server
