#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace sv {

namespace server {
class Service;
}  // namespace server

/// The online service over loopback HTTP, on a folder of its own, with the game's server content but for the files
/// given. While it lives, the launch reaches the service through it. Each connection serves one request, so that a
/// restart need not wait for the game's idle connections to time out.
class LoopbackService {
 public:
  /// Content files by name, such as "versions.json", in place of the game's.
  explicit LoopbackService(const std::map<std::string, std::string>& contentFiles = {});
  ~LoopbackService();

  /// Replaces a content file, and starts again on the same data.
  void Restart(const std::map<std::string, std::string>& contentFiles);

  const std::filesystem::path& folder() const { return dataFolder; }

 private:
  void Start();
  void Stop();

  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;
  std::unique_ptr<server::Service> service;
  struct Listener;
  std::unique_ptr<Listener> listener;
};

}  // namespace sv
