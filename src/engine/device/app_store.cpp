/*
 * Turns an application's identifier into a store page path, logs it and appends it to a list in
 * global state, which is handed out by reference.
 */
#include "engine/device/app_store.h"

#include <fmt/core.h>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace sv {
namespace {

struct Pages {
  std::vector<std::string> opened;
};

}  // namespace

void AppStore::OpenAppDetails(std::string_view applicationId) {
  std::string page = fmt::format("store/apps/details?id={}", applicationId);
  Log::Info("[AppStore] Opening {}", page);
  Global<Pages>().opened.push_back(std::move(page));
}

const std::vector<std::string>& AppStore::openedPages() { return Global<Pages>().opened; }

}  // namespace sv
