/*
 * Checks how the host program's path is worked out: a path is cut down to its folder, an open
 * command to its program, and the file type's registration is followed to that command. An
 * in-memory map takes the place of the registry, so each result depends only on the keys set
 * before it.
 */
#include "search/host_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/registry.h"
#include "platform/utf8.h"

namespace vesk {
namespace {

// The separator stays in the result, so a file name can be appended directly. "C:Jw_win.exe" gives
// "C:" with no backslash added, since that would turn a drive-relative path into one at the
// drive's root.
TEST(HostLookup, FolderPartEndsAtTheLastBackslashOrColon) {
  EXPECT_EQ(FolderPart(u"C:\\JWW\\Jw_win.exe"), u"C:\\JWW\\");
  EXPECT_EQ(FolderPart(u"C:Jw_win.exe"), u"C:");
  EXPECT_EQ(FolderPart(u"\\\\srv\\share\\a.jww"), u"\\\\srv\\share\\");
  EXPECT_EQ(FolderPart(u"jw_win.jwf"), u"");
  EXPECT_EQ(FolderPart(u""), u"");
}

TEST(HostLookup, HostProgramFromCommand) {
  const struct {
    std::u16string command, program;
  } cases[] = {
      {u"C:\\JWW\\Jw_win.exe \"%1\" \"%2\"", u"C:\\JWW\\Jw_win.exe"},
      {u"\"C:\\CAD\\cad.exe\" \"%1\"", u"C:\\CAD\\cad.exe"},
      // A quoted path keeps its blanks; cutting at the first blank would name "C:\Program".
      {u"\"C:\\Program Files\\Jw_cad\\Jw_win.exe\" \"%1\"",
       u"C:\\Program Files\\Jw_cad\\Jw_win.exe"},
      {u"C:\\Program Files\\CAD\\cad.exe %1", u"C:\\Program"},
      {u"\"C:\\JWW\\Jw_win.exe\"", u"C:\\JWW\\Jw_win.exe"},
      {u"\"C:\\JWW\\Jw_win.exe", u"C:\\JWW\\Jw_win.exe"},
      {u"C:\\JWW\\Jw_win.exe", u"C:\\JWW\\Jw_win.exe"},
      {u"", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HostProgramFromCommand(c.command), c.program) << ToUtf8(c.command);
}

class MapClasses final : public ClassesRoot {
 public:
  std::map<std::u16string, std::u16string> keys;
  std::optional<std::u16string> DefaultValue(std::u16string_view key) const override {
    const auto found = keys.find(std::u16string(key));
    return found == keys.end() ? std::nullopt : std::optional(found->second);
  }
};

// Two lookups must succeed in turn: .JWW gives the type name, then that name plus
// \shell\open\command gives the command. The steps share one map, so their order matters.
TEST(HostLookup, FindHostProgramFollowsTheFileType) {
  MapClasses classes;
  EXPECT_EQ(FindHostProgram(classes), u"");
  classes.keys[u".JWW"] = u"Jwwin.Document";
  EXPECT_EQ(FindHostProgram(classes), u"");
  classes.keys[u"Jwwin.Document\\shell\\open\\command"] = u"C:\\JWW\\Jw_win.exe \"%1\"";
  EXPECT_EQ(FindHostProgram(classes), u"C:\\JWW\\Jw_win.exe");
  // The command key is still present here; the empty type name alone ends the lookup.
  classes.keys[u".JWW"] = u"";
  EXPECT_EQ(FindHostProgram(classes), u"");
}

}  // namespace
}  // namespace vesk
