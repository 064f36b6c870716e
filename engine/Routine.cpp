#include "engine/Routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
// A wait that lands a hair early in floating point still counts as arrived.
constexpr double kEpsilon = 1e-9;
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A timed routine failed and was stopped: ") + e.what());
  } catch (...) {
    Log::Error("A timed routine failed and was stopped");
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = {WaitKind::GameTime, Runtime::Current().time.time + seconds, 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  h.promise().wait = {WaitKind::RealTime, Runtime::Current().time.unscaledTime + seconds, 0};
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = {WaitKind::NextFrame, 0.0, Runtime::Current().time.frameCount};
}

Scheduler::~Scheduler() {
  for (auto& e : entries_)
    if (!e.dead) e.h.destroy();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
  Entry entry{nextId_++, owner, routine.Release(), false, false, {}};
  entries_.push_back(entry);
  Run(entries_.size() - 1);
  return {entry.id};
}

void Scheduler::Run(size_t index) {
  const Routine::Handle h = entries_[index].h;
  const uint64_t id = entries_[index].id;
  h.promise().wait = {};
  entries_[index].resuming = true;
  h.resume();
  // The routine may have started others (the vector grew) or stopped itself.
  const long at = Find(id);
  if (at < 0) return;
  Entry& e = entries_[static_cast<size_t>(at)];
  e.resuming = false;
  if (!h.done()) e.wait = h.promise().wait;
  if (e.dead || h.done()) {
    e.dead = false;
    Kill(static_cast<size_t>(at));
  }
}

void Scheduler::Kill(size_t index) {
  Entry& e = entries_[index];
  if (e.dead) return;
  if (e.resuming) {
    e.dead = true;  // destroyed as soon as it suspends
    return;
  }
  e.dead = true;
  e.h.destroy();
}

long Scheduler::Find(uint64_t id) const {
  const auto before = [](const Entry& e, uint64_t wanted) { return e.id < wanted; };
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), id, before);
  return it != entries_.end() && it->id == id ? static_cast<long>(it - entries_.begin()) : -1;
}

void Scheduler::Stop(RoutineHandle handle) {
  const long at = Find(handle.id);
  if (at >= 0) Kill(static_cast<size_t>(at));
}

void Scheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].owner == owner) Kill(i);
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  const long at = Find(handle.id);
  return at >= 0 && !entries_[static_cast<size_t>(at)].dead;
}

size_t Scheduler::Count() const {
  size_t n = 0;
  for (auto& e : entries_) n += e.dead ? 0 : 1;
  return n;
}

double Scheduler::DueFor(const Wait& wait, const Time& time) {
  // How long before the end of this frame the wait came due, in real seconds,
  // so that the two clocks compare. Whatever was due by the frame's start
  // counts as due at its start.
  const double frame = time.unscaledDeltaTime;
  switch (wait.kind) {
    case WaitKind::GameTime:
      if (time.timeScale <= 0) return frame;
      return std::min(frame, (time.time - wait.until) / time.timeScale);
    case WaitKind::RealTime:
      return std::min(frame, time.unscaledTime - wait.until);
    default:
      return frame;
  }
}

bool Scheduler::IsDue(const Wait& wait, const Time& time) {
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::GameTime:
      return time.time + kEpsilon >= wait.until;
    case WaitKind::RealTime:
      return time.unscaledTime + kEpsilon >= wait.until;
    case WaitKind::NextFrame:
      return time.frameCount > wait.afterFrame;
  }
  return false;
}

void Scheduler::Resume(const Time& time) {
  // Routines due in one frame resume in the order their waits ran out, as they
  // would at any frame rate; equal deadlines keep the order they were started
  // in. Routines started during this pass wait for the next frame.
  // The list is taken out while the pass runs, so that nothing a routine does can
  // disturb the one being read; its room is kept for the next frame.
  std::vector<Due> due = std::move(due_);
  due.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.dead || e.resuming || !IsDue(e.wait, time)) continue;
    due.push_back({std::llround(DueFor(e.wait, time) * 1e9), i});
  }
  // Ties keep the order of the list, as a stable sort would, without its buffer.
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.ago != b.ago ? a.ago > b.ago : a.index < b.index; });
  // Entries are only appended or marked during the pass, so indices hold.
  for (const Due& d : due)
    if (!entries_[d.index].dead) Run(d.index);
  due_ = std::move(due);
  std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.resuming; });
}

}  // namespace engine
