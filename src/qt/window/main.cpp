// vesk: the window that Jw_cad starts as an external transformation.

#include <QApplication>
#include <QStandardPaths>
#include <cstring>
#include <iostream>
#include <string>

#include "app/main_window.h"
#include "app/settings_file.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "qt/runtime_folder.h"
#include "qt/window/escape_reader.h"
#include "qt/window/qt_main_window.h"

namespace {

constexpr int kExitUsage = 2;

void PrintHelp(std::ostream& out) {
  out << "usage: vesk [FILE]\n"
         "\n"
         "Shows the selection that Jw_cad wrote for an external transformation, and\n"
         "lists the pictures its texts reference (press 検索 (S)).\n"
         "\n"
         "  FILE        the exchange file; by default JWC_TEMP.TXT beside this program.\n"
         "              A Jw_cad drawing (.jww) shows the whole drawing.\n"
         "  --help, -h  this text\n"
         "\n"
         "The window's layout and grid are kept in vesk.dat beside this program, or in\n"
         "the user's configuration folder when the program's folder is not writable.\n"
         "Holding Escape cuts a long redraw short (on X11 and Windows).\n";
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintHelp(std::cout);
      return 0;
    }
  }
#ifndef _WIN32
  // Without a display Qt would abort with a message about plugins; say what is missing instead.
  bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i)
    platformGiven |= std::strcmp(argv[i], "-platform") == 0;
  if (!platformGiven && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::cerr << "vesk: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
                 "set);\nvesk-cli lists and renders without one.\n";
    return kExitUsage;
  }
#endif
  const vesk::RuntimeFolder runtime;
  QApplication app(argc, argv);
  QApplication::setApplicationName("vesk");
  // Qt has taken its own options (-platform ...); what is left is ours.
  const QStringList args = QApplication::arguments().mid(1);
  if (args.size() > 1 || (!args.isEmpty() && args[0].startsWith('-'))) {
    std::cerr << "vesk: unexpected argument '" << args.back().toStdString() << "'\n\n";
    PrintHelp(std::cerr);
    return kExitUsage;
  }

  const std::filesystem::path exe = vesk::ExecutablePath();
  vesk::WindowStart start;
  start.exchangeFile =
      args.isEmpty() ? (exe.parent_path() / "JWC_TEMP.TXT").u16string() : args[0].toStdU16String();
  start.settingsFile = vesk::SettingsFileFor(
      exe, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdU16String());
  const std::unique_ptr<vesk::ClassesRoot> classes = vesk::OpenClassesRoot();
  start.classes = classes.get();

  const std::unique_ptr<vesk::Keyboard> keyboard = vesk::OpenEscapeReader();
  const vesk::SystemClock clock;
  vesk::QtMainWindow window(*keyboard, clock);
  window.Start(start);
  if (!window.Model().LoadError.empty())
    std::cerr << "vesk: " << vesk::ToUtf8(window.Model().LoadError) << '\n';
  return QApplication::exec();
}
