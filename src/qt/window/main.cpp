// vesk: the window that Jw_cad starts as an external transformation.

#include <QApplication>
#include <QStandardPaths>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/window_start.h"
#include "platform/clock.h"
#include "platform/executable_path.h"
#include "platform/huge_pages.h"
#include "platform/registry.h"
#include "platform/utf8.h"
#include "qt/runtime_folder.h"
#include "qt/window/escape_reader.h"
#include "qt/window/qt_main_window.h"

namespace {

constexpr int kExitUsage = 2;

std::vector<std::u16string> Arguments(const QStringList& list) {
  std::vector<std::u16string> args;
  for (const QString& arg : list)
    args.push_back(arg.toStdU16String());
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  vesk::KeepFreedMemory();
  const std::filesystem::path exe = vesk::ExecutablePath();
  // The help needs no display: asked for before the toolkit starts.
  QStringList raw;
  for (int i = 1; i < argc; ++i)
    raw << QString::fromLocal8Bit(argv[i]);
  // This first pass acts on help alone. The list still holds the toolkit's own options and no
  // settings folder is given, so other outcomes wait for the second pass.
  const vesk::WindowLaunch early = vesk::LaunchFromArguments(Arguments(raw), exe, {});
  if (early.action == vesk::WindowLaunch::Action::kHelp) {
    std::cout << vesk::ToUtf8(early.text);
    return early.exitCode;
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
  // Made before the application, which reads the variable, and so destroyed after it: the folder
  // lasts as long as the application does.
  const vesk::RuntimeFolder runtime;
  QApplication app(argc, argv);
  // The settings folder asked for below contains the application's name, so the name is set first.
  QApplication::setApplicationName("vesk");
  // Qt has taken its own options (-platform ...); what is left is ours.
  vesk::WindowLaunch launch = vesk::LaunchFromArguments(
      Arguments(QApplication::arguments().mid(1)), exe,
      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdU16String());
  if (launch.action != vesk::WindowLaunch::Action::kOpen) {
    std::cerr << "vesk: " << vesk::ToUtf8(launch.text);
    return launch.exitCode;
  }
  const std::unique_ptr<vesk::ClassesRoot> classes = vesk::OpenClassesRoot();
  // The start data borrows the pointer; classes is declared before the window and therefore
  // outlives it.
  launch.start.classes = classes.get();

  const std::unique_ptr<vesk::Keyboard> keyboard = vesk::OpenEscapeReader();
  const vesk::SystemClock clock;
  // The window takes the keyboard and clock by reference. Both are declared above it, so they are
  // destroyed after it.
  vesk::QtMainWindow window(*keyboard, clock);
  window.Start(launch.start);
  const std::string loadError = window.Model().LoadErrorText();
  // A load error is reported on the terminal but does not end the program: the window stays open
  // and the event loop still runs.
  if (!loadError.empty()) std::cerr << "vesk: " << loadError << '\n';
  return QApplication::exec();
}
