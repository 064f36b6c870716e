#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
struct Time;

// Which clock a suspended routine waits on.
enum class WaitKind { None, GameTime, RealTime, NextFrame };

struct Wait {
  WaitKind kind = WaitKind::None;
  double until = 0.0;
  uint64_t afterFrame = 0;
};

// A timed routine: a coroutine owned by a component. It is created suspended and
// runs its first step inside StartRoutine, as the callers expect. Member functions
// make good routines; a capturing lambda does not (its captures die first).
class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// co_await WaitForSeconds{s}: s seconds of game time (stands still while paused).
struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{s}: s seconds of real time, paused or not.
struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes on the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Resumes routines whose time has come. It owns the coroutine frames but never
// the components they belong to: a destroyed owner has its routines stopped.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  void Resume(const Time& time);
  size_t Count() const;

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    Routine::Handle h;
    bool dead = false;
    bool resuming = false;
    // What the routine last waited on, copied from its frame as it suspended: a
    // routine sets its wait only while it runs, and a frame's look at every
    // waiting routine then reads the list alone.
    Wait wait;
  };
  static bool IsDue(const Wait& wait, const Time& time);
  static double DueFor(const Wait& wait, const Time& time);
  void Run(size_t index);
  void Kill(size_t index);
  long Find(uint64_t id) const;

  // In the order started, which is the order of their ids: entries are only
  // appended, and removed without reordering the rest.
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  struct Due {
    long long ago;  // nanoseconds before the end of the frame
    size_t index;
  };
  std::vector<Due> due_;  // a frame's own, kept for its room
};

}  // namespace engine
