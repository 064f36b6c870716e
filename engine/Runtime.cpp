/*
 * Drives the game frame by frame and owns what the frame works on. Step advances the clock, runs
 * both scenes, resumes routines, destroys what is due and only then swaps scenes, so no scene is
 * replaced while it is being walked. Searches by type read a flat component list that is rebuilt
 * when the structure version has moved on.
 */
#include "engine/Runtime.h"

#include <cassert>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : prefs(std::move(options.preferences)),
      resources(options.assetsRoot),
      platform(options.platform),
      persistentDataPath(options.persistentDataPath),
      previous_(g_current) {
  g_current = this;
  Reseed(options.seed);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", *this);
  current_ = std::make_unique<Scene>("", *this);
  templates.Load(resources);
}

Runtime::~Runtime() {
  // Unloading erases from the registry, stops routines and runs handlers that may call Current().
  // The scenes therefore go first, while this runtime is current and its other members are alive.
  current_.reset();
  persistent_.reset();
  g_current = previous_;
}

void Runtime::Reseed(uint64_t seed) {
  random.Seed(seed);
  // The changed seed gives cosmetic draws a stream of their own.
  cosmetic.Seed(seed ^ 0xC05E71Cull);
}

Runtime& Runtime::Current() {
  assert(g_current && "no runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) { pendingScene_ = name; }

void Runtime::LoadSceneNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene " + name + " couldn't be loaded: no such scene");
    return;
  }
  // The old scene runs its OnDestroy handlers before the new one exists. An unknown name has
  // already returned, leaving the old scene in place.
  current_.reset();
  Touch();
  current_ = std::make_unique<Scene>(name, *this);
  it->second(*current_);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  if (&root->scene() == persistent_.get()) return;
  Scene& from = root->scene();
  // The whole tree is gathered before anything moves, parents ahead of children, and the parent
  // links stay as they are.
  std::vector<GameObject*> tree{root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (auto* child : tree[i]->children()) tree.push_back(child);
  for (auto* o : tree) persistent_->Adopt(from.Take(*o));
}

const std::vector<Runtime::Listed>& Runtime::Everything() {
  if (everythingValid_ && everythingVersion_ == structureVersion_) return everything_;
  everything_.clear();
  for (auto& ofClass : byClass_) ofClass.clear();
  for (Scene* s : {current_.get(), persistent_.get()})
    for (auto& o : s->objects_) {
      if (o->destroyed_) continue;
      for (auto& c : o->components_) {
        if (c->class_ >= byClass_.size()) byClass_.resize(c->class_ + 1);
        // The size before the push is the index the component is about to get.
        byClass_[c->class_].push_back(static_cast<uint32_t>(everything_.size()));
        everything_.push_back({c.get(), o.get()});
      }
    }
  everythingVersion_ = structureVersion_;
  everythingValid_ = true;
  return everything_;
}

GameObject* Runtime::FindObject(uint64_t id) const {
  auto it = registry_.find(id);
  return it == registry_.end() ? nullptr : it->second;
}

void Runtime::Step(double realStep) {
  time.Advance(realStep);
  if (platform.http) platform.http->Poll();
  persistent_->StartAndUpdate();
  current_->StartAndUpdate();
  scheduler.Resume(time);
  persistent_->DestroyDue(time.time);
  current_->DestroyDue(time.time);
  persistent_->FlushDestroyed();
  current_->FlushDestroyed();
  if (!pendingScene_.empty()) {
    // Taking the name out first lets a LoadScene call made during loading stand for the next
    // frame.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void Runtime::Run(double seconds, double frame) {
  // Rounds to whole frames: 1 second in frames of 0.3 runs 3.
  const long frames = std::lround(seconds / frame);
  for (long i = 0; i < frames; ++i) Step(frame);
}

void Runtime::Quit() {
  for (Scene* s : {persistent_.get(), current_.get()})
    for (size_t i = 0; i < s->objects_.size(); ++i) {
      GameObject* o = s->objects_[i].get();
      if (o->IsDestroyed()) continue;
      for (size_t k = 0; k < o->components_.size(); ++k)
        if (o->components_[k]->awoken_) o->components_[k]->OnApplicationQuit();
    }
}

}  // namespace engine
