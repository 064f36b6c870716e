#include <emscripten.h>

#include <iostream>

#include "app/Program.h"
#include "app/web/BrowserPage.h"

// In a page the game runs in its canvas; under node (the tests' headless reigns)
// it is the desktop's program, command line and all.
int main(int argc, char** argv) {
  if (!EM_ASM_INT({ return typeof window !== 'undefined' && typeof document !== 'undefined'; }))
    return app::RunProgram(argc, argv, std::cout, std::cerr);
  app::BrowserPage::Start();
  return 0;
}
