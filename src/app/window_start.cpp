/*
 * Turns the command line into a WindowLaunch that the front end carries out. A request for help
 * wins over wrong arguments, and both return before SettingsFileFor is called, which may create
 * the user's settings folder.
 */
#include "app/window_start.h"

#include "app/settings_file.h"
#include "platform/file_system.h"

namespace vesk {

namespace {

std::u16string HelpText(const std::filesystem::path& exePath) {
  return u"usage: " + HostPathText(exePath.filename()) +
         u" [FILE]\n"
         u"\n"
         u"Shows the selection that Jw_cad wrote for an external transformation, and\n"
         u"lists the pictures its texts reference (press 検索 (S)).\n"
         u"\n"
         u"  FILE        the exchange file; by default JWC_TEMP.TXT beside this program.\n"
         u"              A Jw_cad drawing (.jww) shows the whole drawing.\n"
         u"  --help, -h  this text\n"
         u"\n"
         u"The window's layout and grid are kept in vesk.dat beside this program, or in\n"
         u"the user's configuration folder when the program is installed (under /usr or\n"
         u"/opt) or its folder is not writable.\n"
         u"Holding Escape cuts a long redraw short (on X11 and Windows).\n";
}

}  // namespace

WindowLaunch LaunchFromArguments(const std::vector<std::u16string>& args,
                                 const std::filesystem::path& exePath,
                                 const std::filesystem::path& userFolder) {
  WindowLaunch launch;
  // The whole list is searched for a help option before any argument is refused, so "a.jww b.jww
  // --help" still gives the help and exit code 0.
  for (const std::u16string& arg : args) {
    if (arg == u"--help" || arg == u"-h") {
      launch.action = WindowLaunch::Action::kHelp;
      launch.text = HelpText(exePath);
      return launch;
    }
  }
  if (args.size() > 1 || (!args.empty() && args[0].starts_with(u'-'))) {
    launch.action = WindowLaunch::Action::kUsageError;
    // The message names the last argument: for "a.jww b.jww" that is b.jww, for a lone "-x" it is
    // -x itself.
    launch.text = u"unexpected argument '" + args.back() + u"'\n\n" + HelpText(exePath);
    launch.exitCode = 2;
    return launch;
  }
  // A given FILE is passed on unchanged; only the default is built from the program's folder.
  launch.start.exchangeFile =
      args.empty() ? HostPathText(exePath.parent_path() / "JWC_TEMP.TXT") : args[0];
  launch.start.settingsFile = SettingsFileFor(exePath, userFolder);
  return launch;
}

}  // namespace vesk
