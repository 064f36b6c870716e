// A page cannot start other programs. The desktop's link opener asks for one;
// in the page it is never called (the page's links open tabs), and were it
// called, it hears the plain answer instead of the page failing to load.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
