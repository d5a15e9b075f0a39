// The History window's program. Kelvora starts it for "History…"; it alone links the charts, so
// the tray process never loads them.
#include <QApplication>

#include "app/identity.h"
#include "language/language.h"
#include "screens/history_window.h"

int main(int, char** argv) {
  // The toolkit sees only the program's name, as in Kelvora itself.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  QApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(kelvora::APP_NAME);
  QGuiApplication::setDesktopFileName(kelvora::APP_ID);
  kelvora::install_user_language(app);
  kelvora::run_history_window();
  return 0;
}
