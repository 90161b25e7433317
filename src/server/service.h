#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/periods.h"

namespace sv {
class Database;
}

namespace sv::server {

/// One call, as either transport carries it: over HTTP the tokens travel in the "X-App-Token" and "X-Session" headers.
struct Request {
  std::string method = "POST";
  /// Such as "/api/login" or "/packages/GAME_DATA_3.zip"; the query after '?', if any, in `query`.
  std::string path;
  std::string query;
  std::string body;
  std::string appToken;
  std::string session;
  /// The "Host" header over HTTP: the address the caller reached the service at. Empty in-process.
  std::string host;
};

struct Reply {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

/// The online service: players and their sessions, their records, leaderboards, the catalog, packages, gifts and the
/// remote configuration, in one SQLite file of its data folder. Its contract is docs/server.md. Safe to call from many
/// threads; calls are answered one at a time.
class Service {
 public:
  struct Options {
    /// Holds "service.db" and the published packages; created when missing.
    std::string dataFolder;
    /// The authored defaults (content/server/), read at every start. What an operator set overrides them.
    std::string contentFolder;
    /// The service's clock, in epoch seconds.
    std::function<int64_t()> now;
    /// Accepted in place of those of the content's settings, when not empty.
    std::vector<std::string> appTokens;
  };

  /// The longest body accepted; a longer one gets an error and is not read.
  static constexpr size_t MAX_BODY_BYTES = 4 << 20;

  /// Throws when the data folder cannot be opened or the content is unreadable.
  explicit Service(Options options);
  ~Service();

  /// Never throws: a fault inside a call is logged and answered as an error of code 1.
  Reply Answer(const Request& request);

  /// The file that operators' sub-commands open too.
  static std::string DatabasePath(const std::string& dataFolder);

 private:
  struct Board {
    std::string key;
    Reset reset;
  };
  /// An authored package: a folder of the content's "packages", zipped at start.
  struct ContentPackage {
    std::string file;
    std::string bytes;
  };
  class Call;

  void LoadContent();
  Reply Route(const Request& request);
  Reply Public(const Request& request);
  Reply DataFile(const Request& request, const std::string& file);
  const Board* FindBoard(const std::string& key) const;
  void LoadContentPackages(const std::filesystem::path& folder);

  Options options;
  std::unique_ptr<Database> database;
  std::vector<Board> boards;
  std::map<std::string, ContentPackage> contentPackages;
  std::vector<std::string> appTokens;
  std::string versionsFile;
  std::string configuration;
  std::string configurationVersion;
  std::mutex mutex;
};

}  // namespace sv::server
