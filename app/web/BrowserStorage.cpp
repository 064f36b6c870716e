#include "app/web/BrowserStorage.h"

#include <emscripten.h>

// The page's side, in BrowserStorage.js.
extern "C" {
void zentravia_storage_open(const char* folder);
void zentravia_storage_sync();
}

namespace app::BrowserStorage {

namespace {
void (*whenReady)(bool) = nullptr;
double lastSync = 0;
constexpr double kSyncEvery = 1.0;
}  // namespace

void Open(const char* folder, void (*ready)(bool)) {
  whenReady = ready;
  zentravia_storage_open(folder);
}

void Tick(double nowSeconds) {
  if (nowSeconds - lastSync < kSyncEvery) return;
  lastSync = nowSeconds;
  zentravia_storage_sync();
}

void Ready(bool stored) {
  if (whenReady) whenReady(stored);
}

}  // namespace app::BrowserStorage

// Called by the page's side once the store has been read.
extern "C" EMSCRIPTEN_KEEPALIVE void ZentraviaStorageReady(int stored) { app::BrowserStorage::Ready(stored != 0); }
