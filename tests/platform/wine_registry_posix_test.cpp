/*
 * Checks how Wine registry text becomes class defaults and string values. WineClassesRoot takes
 * either two texts, the machine's and then the user's, or a prefix folder holding system.reg and
 * user.reg, and DefaultValue then looks up a key below Software\Classes. KeyStringValues works on
 * one text and one key. OpenClassesRoot and HostSettingsValues take no path, so those tests need a
 * live TestPrefix with its files written before the call.
 */
#include "platform/wine_registry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/wine_test_prefix.h"

namespace vesk {
namespace {

// Excerpt of a real prefix's system.reg with the host's file type.
constexpr std::string_view kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Classes\\\\.JWW] 1488816998\n"
    "#time=1d2960ea4a4b8b2\n"
    "@=\"Jwwin.Document\"\n"
    "\n"
    "[Software\\\\Classes\\\\Jwwin.Document\\\\shell\\\\open\\\\command] 1488816998\n"
    "#time=1d2960ea4a4b8b2\n"
    "@=\"C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\" \\\"%2\\\" \\\"%3\\\" \\\"%4\\\" \\\"%5\\\"\"\n"
    "\n"
    "[Software\\\\Wine\\\\Drives]\n"
    "@=\"not a class\"\n";

TEST(WineRegistry, ReadsDefaultValuesBelowClasses) {
  const WineClassesRoot root(kSystemReg, "");
  EXPECT_EQ(root.DefaultValue(u".jww"), u"Jwwin.Document");
  // Key names match without regard to case, while the value keeps its own. Four backslashes in
  // these literals are two in the file and one in the key.
  EXPECT_EQ(root.DefaultValue(u"JWWIN.DOCUMENT\\Shell\\Open\\Command"),
            u"C:\\JWW\\Jw_win.exe \"%1\" \"%2\" \"%3\" \"%4\" \"%5\"");
  // Only the deeper command key has a section, so its parent has no default value.
  EXPECT_EQ(root.DefaultValue(u"Jwwin.Document"), std::nullopt);
  // The name is not resolved like a path: ".." does not climb to Software\Wine\Drives, although
  // that section has a default.
  EXPECT_EQ(root.DefaultValue(u"..\\Wine\\Drives"), std::nullopt);
}

TEST(WineRegistry, DecodesEscapes) {
  const WineClassesRoot root(
      "WINE REGISTRY Version 2\r\n"
      "[Software\\\\Classes\\\\\\x30d5\\x30a1\\x30a4\\x30eb]\r\n"
      "@=\"a\\\\b\\\"c\\x3042d\\x41\\tz\"\r\n"
      "[Software\\\\Classes\\\\expand]\r\n"
      "@=str(2):\"%ProgramFiles%\\\\x.exe\"\r\n"
      "[Software\\\\Classes\\\\number]\r\n"
      "@=dword:00000001\r\n",
      "");
  // A \x escape takes at most four hex digits: \x3042d is U+3042 and then the letter d, though d
  // is a hex digit too. Fewer also do, as \x41 gives A.
  EXPECT_EQ(root.DefaultValue(u"ファイル"), u"a\\b\"c\u3042dA\tz");
  // An expandable string comes back with its variable unexpanded.
  EXPECT_EQ(root.DefaultValue(u"expand"), u"%ProgramFiles%\\x.exe");
  EXPECT_EQ(root.DefaultValue(u"number"), std::nullopt);
}

TEST(WineRegistry, LaterSectionsAndTheUsersKeysWin) {
  const WineClassesRoot root(
      "WINE REGISTRY Version 2\n"
      "[Software\\\\Classes\\\\.jww]\n@=\"Old.Type\"\n"
      "[Software\\\\Classes\\\\.abc]\n@=\"Machine.Abc\"\n"
      "[Software\\\\Classes\\\\.JWW]\n@=\"New.Type\"\n"
      "[Software\\\\Classes\\\\.jww\\\\sub]\n@=\"sub\"\n",
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
      "[Software\\\\Classes\\\\.Jww] 1700000000\n@=\"User.Type\"\n");
  // The user's value hides both machine sections for this key, so the order of those two is
  // checked separately below.
  EXPECT_EQ(root.DefaultValue(u".jww"), u"User.Type");
  // The user's text replaces single keys, not the whole machine tree.
  EXPECT_EQ(root.DefaultValue(u".abc"), u"Machine.Abc");
  EXPECT_EQ(WineClassesRoot("WINE REGISTRY Version 2\n"
                            "[Software\\\\Classes\\\\.jww]\n@=\"Old.Type\"\n"
                            "[Software\\\\Classes\\\\.JWW]\n@=\"New.Type\"\n",
                            "")
                .DefaultValue(u".jww"),
            u"New.Type");
}

TEST(WineRegistry, ForeignOrBrokenTextAddsNothing) {
  // The section itself is well formed; the first line alone rules the text out.
  EXPECT_EQ(WineClassesRoot("REGEDIT4\n[Software\\\\Classes\\\\.jww]\n@=\"x\"\n", "")
                .DefaultValue(u".jww"),
            std::nullopt);
  // The value has no closing quote before the text ends, so it is dropped, not kept as "open".
  EXPECT_EQ(WineClassesRoot("WINE REGISTRY Version 2\n[Software\\\\Classes\\\\.jww]\n@=\"open", "")
                .DefaultValue(u".jww"),
            std::nullopt);
}

TEST(WineRegistry, ReadsThePrefixFiles) {
  testing::TestPrefix prefix;
  EXPECT_EQ(WineClassesRoot(prefix.Root()).DefaultValue(u".jww"), std::nullopt);
  prefix.Write("system.reg", kSystemReg);
  EXPECT_EQ(WineClassesRoot(prefix.Root()).DefaultValue(u".jww"), u"Jwwin.Document");
  // The same call is repeated after user.reg is written and must then see the new file.
  EXPECT_EQ(OpenClassesRoot()->DefaultValue(u".jww"), u"Jwwin.Document");
  prefix.Write("user.reg", "WINE REGISTRY Version 2\n[Software\\\\Classes\\\\.jww]\n@=\"Mine\"\n");
  EXPECT_EQ(OpenClassesRoot()->DefaultValue(u".jww"), u"Mine");
}

// The string values of the host's settings key in user.reg, in file order: named and default
// values, expandable strings; not other types, other keys, or a key that only begins the same.
TEST(WineRegistry, ReadsTheHostSettingsValues) {
  constexpr std::string_view kUserReg =
      "WINE REGISTRY Version 2\n"
      ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
      "\n"
      "[Software\\\\Jw_cad\\\\jw_win] 1700000000\n"
      "#time=1d2960ea4a4b8b2\n"
      "\"Path\"=\"C:\\\\jww\\\\\"\n"
      "\"Count\"=dword:00000003\n"
      "@=\"default\"\n"
      "\"Esc\\\"aped\"=str(2):\"C:\\\\Program Files\\\\jwcad\"\n"
      "\"Broken\"\n"
      "\n"
      "[Software\\\\Jw_cad\\\\jw_win\\\\Sub]\n"
      "\"Path\"=\"C:\\\\other\"\n"
      "[Software\\\\JW_CAD\\\\JW_WIN]\n"
      "\"Again\"=\"later\"\n";
  // The first value ends in an escaped backslash, so escapes must be read in pairs or the closing
  // quote would be missed. Count is a dword and Broken has no value, so both are skipped; the last
  // section is the same key in other case and adds "later".
  EXPECT_EQ(KeyStringValues(kUserReg, kHostSettingsKey),
            (std::vector<std::u16string>{u"C:\\jww\\", u"default", u"C:\\Program Files\\jwcad",
                                         u"later"}));
  EXPECT_TRUE(KeyStringValues(kUserReg, u"Software\\Jw_cad").empty());
  EXPECT_TRUE(KeyStringValues("not a registry\n[Software\\\\Jw_cad\\\\jw_win]\n\"a\"=\"b\"\n",
                              kHostSettingsKey)
                  .empty());

  testing::TestPrefix prefix;
  EXPECT_TRUE(HostSettingsValues().empty());
  prefix.Write("user.reg", kUserReg);
  EXPECT_EQ(HostSettingsValues().size(), 4u);
}

// A registry file that is a folder, a FIFO or an endless device reads as a missing one.
TEST(WineRegistry, RegistryFilesThatAreNotFilesAddNoKeys) {
  testing::TestPrefix prefix;
  prefix.Write("system.reg", kSystemReg);
  prefix.MakeFolder("user.reg");
  EXPECT_EQ(WineClassesRoot(prefix.Root()).DefaultValue(u".jww"), u"Jwwin.Document");
  std::filesystem::remove(prefix.Root() / "user.reg");
  // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo((prefix.Root() / "user.reg").c_str(), 0600), 0);
  EXPECT_EQ(WineClassesRoot(prefix.Root()).DefaultValue(u".jww"), u"Jwwin.Document");
  std::filesystem::remove(prefix.Root() / "system.reg");
  // The link leads to a device that never reports an end, so reading until end of file would not
  // finish.
  std::filesystem::create_symlink("/dev/zero", prefix.Root() / "system.reg");
  EXPECT_EQ(WineClassesRoot(prefix.Root()).DefaultValue(u".jww"), std::nullopt);
}

}  // namespace
}  // namespace vesk
