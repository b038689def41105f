#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "app/shell/ui/CMdiApp.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Numbers in files never depend on the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  // The frame closes the application itself, once the application thread has ended.
  application.setQuitOnLastWindowClosed(false);
  const std::vector<std::string> arguments(argv, argv + argc);
  CMdiApp app;
  if (!app.InitInstance(arguments)) return 1;
  return application.exec();
}
