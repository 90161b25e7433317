#include "engine/scene/strand.h"

#include <utility>
#include <vector>

#include "engine/base/faults.h"
#include "engine/base/global.h"

namespace sv::detail {
namespace {

using Strands = std::vector<std::shared_ptr<Strand>>;

}  // namespace

std::shared_ptr<Strand> Strand::Create(std::coroutine_handle<> root, const Object* host) {
  auto strand = std::make_shared<Strand>();
  strand->root = strand->innermost = root;
  if (host) strand->host = host->objectId();
  return Global<Strands>().emplace_back(std::move(strand));
}

void Strand::ResumeDue(ResumePoint point) {
  Strands& strands = Global<Strands>();
  // By index, as a strand may start others. Those have had their turn in the call that started them.
  for (size_t i = 0, end = strands.size(); i < end; ++i) strands[i]->ResumeIfDue(point);
  std::erase_if(strands, [](const auto& strand) { return !strand->root; });
}

void Strand::StopAll() {
  for (const auto& strand : std::exchange(Global<Strands>(), {})) strand->Stop();
}

void Strand::ResumeIfDue(ResumePoint point) {
  if (!waitingFor || waitingFor->point != point) return;
  bool isOver = false;
  // The condition lives in the frame, which must survive it even if it stops this strand.
  isExecuting = true;
  try {
    isOver = waitingFor->IsOver();
  } catch (const std::exception& error) {
    Faults::Report(Object::Find(host), error.what());
    isStopped = true;
  }
  isExecuting = false;
  if (isStopped) {
    Free();
  } else if (isOver) {
    Resume();
  }
}

void Strand::Suspend(std::coroutine_handle<> waiter, const Wait* wait) {
  innermost = waiter;
  waitingFor = wait;
}

void Strand::Resume() {
  if (!isRunning()) return;
  const auto self = shared_from_this();
  waitingFor = nullptr;
  isExecuting = true;

  innermost.resume();
  isExecuting = false;
  if (root && (isStopped || root.done())) Free();
}

void Strand::Stop() {
  isStopped = true;
  if (!isExecuting) Free();
}

void Strand::Forget() {
  root = nullptr;
  waitingFor = nullptr;
}

void Strand::Free() {
  waitingFor = nullptr;
  if (const auto frame = std::exchange(root, nullptr)) frame.destroy();
}

}  // namespace sv::detail
