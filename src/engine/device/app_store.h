#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sv {

/// The platform's store. This one is local: it opens nothing, and records the pages that it was asked for.
class AppStore {
 public:
  /// The app-details page of an application, "store/apps/details?id=" and its identifier.
  static void OpenAppDetails(std::string_view applicationId);

  /// The pages asked for in this launch, in order.
  static const std::vector<std::string>& openedPages();
};

}  // namespace sv
