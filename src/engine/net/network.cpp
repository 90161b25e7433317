/*
 * Keeps the online flag and the server's address in one `Global`, for as long as the launch lasts.
 * The device counts as online until `SetReachable` says otherwise.
 */
#include "engine/net/network.h"

#include "engine/base/global.h"

namespace sv {
namespace {

struct NetworkState {
  bool isReachable = true;
  std::string serverUrl;
};

}  // namespace

bool Network::isReachable() { return Global<NetworkState>().isReachable; }
void Network::SetReachable(bool isReachable) { Global<NetworkState>().isReachable = isReachable; }

const std::string& Network::serverUrl() { return Global<NetworkState>().serverUrl; }
void Network::SetServerUrl(std::string url) { Global<NetworkState>().serverUrl = std::move(url); }

}  // namespace sv
