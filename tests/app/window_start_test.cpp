/*
 * Runs LaunchFromArguments on argument lists and checks the WindowLaunch it returns: open a file,
 * show the help or report a usage error. When a file is to be opened, the start data also carries
 * the exchange file and the settings file, both derived from the program's path unless an argument
 * or the user's folder takes over.
 */
#include "app/window_start.h"

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/utf8.h"
#include "support/temp_folder.h"

namespace vesk {
namespace {

using Action = WindowLaunch::Action;

TEST(WindowStart, ArgumentsGiveTheFileTheHelpOrAUsageError) {
  test::TempFolder folder;
  const std::filesystem::path exe = folder.Dir() / "vesk";
  const struct {
    std::vector<std::u16string> args;
    Action action;
    std::u16string file;  // kOpen
    int exitCode;
  } cases[] = {
      {{}, Action::kOpen, HostPathText(folder.Dir() / "JWC_TEMP.TXT"), 0},
      {{u"図面.jww"}, Action::kOpen, u"図面.jww", 0},
      {{u"a", u"--help"}, Action::kHelp, u"", 0},
      {{u"-h"}, Action::kHelp, u"", 0},
      {{u"-x"}, Action::kUsageError, u"", 2},
      {{u"a", u"b"}, Action::kUsageError, u"", 2},
  };
  for (const auto& c : cases) {
    const WindowLaunch launch = LaunchFromArguments(c.args, exe, {});
    // Labels failures with the last argument; back() on an empty list would be undefined, hence
    // the check.
    const std::string what = c.args.empty() ? "(none)" : ToUtf8(c.args.back());
    EXPECT_EQ(launch.action, c.action) << what;
    EXPECT_EQ(launch.exitCode, c.exitCode) << what;
    if (c.action == Action::kOpen) {
      EXPECT_EQ(launch.start.exchangeFile, c.file);
      EXPECT_EQ(launch.start.settingsFile, folder.Dir() / "vesk.dat");
    } else {
      // Help and usage errors both carry the usage line; the exit code, 0 or 2, tells them apart.
      EXPECT_NE(launch.text.find(u"usage: vesk [FILE]"), std::u16string::npos) << what;
    }
  }
  // rfind from position 0 can match only at the start, so this checks that the message leads the
  // text and names the second argument.
  EXPECT_EQ(
      LaunchFromArguments({u"a", u"b"}, exe, {}).text.rfind(u"unexpected argument 'b'\n\n", 0), 0u);
}

// A program folder that cannot be written keeps the settings in the user's folder.
TEST(WindowStart, SettingsFallBackToTheUserFolder) {
  test::TempFolder folder;
  // The folder "none" is never created, which makes it unwritable for root too. Only the settings
  // move to the user's folder; the exchange file is still looked for beside the program.
  const std::filesystem::path exe = folder.Dir() / "none" / "vesk";
  const WindowLaunch launch = LaunchFromArguments({}, exe, folder.Dir() / "config");
  EXPECT_EQ(launch.start.settingsFile, folder.Dir() / "config" / "vesk.dat");
  EXPECT_EQ(launch.start.exchangeFile, HostPathText(folder.Dir() / "none" / "JWC_TEMP.TXT"));
}

}  // namespace
}  // namespace vesk
