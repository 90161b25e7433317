#include "economy/coins_controller.h"
#include "engine/base/time.h"
#include "engine/device/notification_service.h"
#include "gamedata/backend/backend_loader.h"
#include "run/level_controller.h"
#include "state_reporter.h"

namespace sv {
namespace {

const StateReporter LEVEL([](Json& state) {
  if (const LevelController* controller = LevelController::instance()) state["level"] = controller->selectedLevelNumber;
});

const StateReporter WALLET([](Json& state) {
  if (CoinsController* controller = CoinsController::instance()) {
    state["coins"] = controller->coins().Get();
    state["gems"] = controller->gems().Get();
  }
});

/// The player's id on the online service, which an operator's commands name; null until it has logged in once.
const StateReporter PLAYER([](Json& state) {
  const BackendLoader* backend = BackendLoader::instance();
  const std::optional<std::string> id = backend ? backend->backendID() : std::nullopt;
  state["player"] = id ? Json(*id) : Json(nullptr);
});

/// The notifications that the phone would still show: {`id`, `seconds` from now, `title`, `text`, `badge`}.
const StateReporter NOTIFICATIONS([](Json& state) {
  Json pending = Json::array();
  for (const NotificationService::Notification& notification : NotificationService::scheduled()) {
    pending.push_back({{"id", notification.id},
                       {"seconds", notification.fireTime - Time::epochSeconds()},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"badge", notification.badgeNumber}});
  }
  state["notifications"] = pending;
});

}  // namespace
}  // namespace sv
