#include "engine/base/faults.h"

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace sv {
namespace {

struct FaultCount {
  int value = 0;
};

}  // namespace

void Faults::Report(const Object* where, std::string_view what) {
  ++Global<FaultCount>().value;
  // A fault is worth hearing of even where the game has switched its log off.
  const bool wasEnabled = Log::isOutputEnabled();
  Log::SetOutputEnabled(true);
  Log::Error("[Fault] {}{}", where ? where->DebugName() + ": " : "", what);
  Log::SetOutputEnabled(wasEnabled);
}

int Faults::count() { return Global<FaultCount>().value; }

}  // namespace sv
