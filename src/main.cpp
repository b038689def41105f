#include <clocale>
#include <string>
#include <vector>

#include "app/shell/ui/CMdiApp.h"
#include "app/shell/ui/GuardedApplication.h"
#include "app/ui/graphics/SurfaceFormat.h"
#include "platform/LeakCheckDrivers.h"

int main(int argc, char** argv) {
  drUseCompatibilityProfile();
  GuardedApplication application(argc, argv);
  // Numbers in files never depend on the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // The frame closes the application itself, once the application thread has ended.
  application.setQuitOnLastWindowClosed(false);
  const std::vector<std::string> arguments(argv, argv + argc);
  int result = 1;
  {
    CMdiApp app;
    if (app.InitInstance(arguments)) result = application.exec();
  }
#if defined(__SANITIZE_ADDRESS__)
  ouPinGraphicsDrivers();
#endif
  return result;
}
