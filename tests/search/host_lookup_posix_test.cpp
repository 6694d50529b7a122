#include "search/host_lookup.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/registry.h"
#include "platform/utf8.h"
#include "platform/wine_registry.h"
#include "support/host_env.h"

namespace vesk {
namespace {

using testing::FixedClock;
using testing::Jan31st2024;
using testing::TestPrefix;

TEST(HostLookup, FolderPartEndsAtTheLastBackslashOrColon) {
  EXPECT_EQ(FolderPart(u"C:\\JWW\\Jw_win.exe"), u"C:\\JWW\\");
  EXPECT_EQ(FolderPart(u"C:Jw_win.exe"), u"C:");
  EXPECT_EQ(FolderPart(u"\\\\srv\\share\\a.jww"), u"\\\\srv\\share\\");
  EXPECT_EQ(FolderPart(u"jw_win.jwf"), u"");
  EXPECT_EQ(FolderPart(u""), u"");
}

TEST(HostLookup, HostProgramFromCommand) {
  // What exists on the machine: the test's own answer, so that each case says what it needs.
  const auto exists = [](const std::u16string& path) {
    return path == u"C:\\Program Files\\CAD\\cad.exe" || path == u"C:\\a b.exe" ||
           path == u"C:\\a b.exe c.exe";
  };
  const struct {
    std::u16string command, program;
  } cases[] = {
      {u"C:\\JWW\\Jw_win.exe \"%1\" \"%2\"", u"C:\\JWW\\Jw_win.exe"},
      {u"\"C:\\CAD\\cad.exe\" \"%1\"", u"C:\\CAD\\cad.exe"},
      // A quoted path keeps its blanks; cutting at the first blank would name "C:\Program".
      {u"\"C:\\Program Files\\Jw_cad\\Jw_win.exe\" \"%1\"",
       u"C:\\Program Files\\Jw_cad\\Jw_win.exe"},
      // Unquoted blanks: the longest existing part that ends in ".exe", as Windows starts it.
      {u"C:\\Program Files\\CAD\\cad.exe %1", u"C:\\Program Files\\CAD\\cad.exe"},
      {u"C:\\Program Files\\CAD\\cad.exe", u"C:\\Program Files\\CAD\\cad.exe"},
      {u"C:\\a b.exe c.exe %1", u"C:\\a b.exe c.exe"},
      // Nothing of it exists: the part before the first blank.
      {u"C:\\Program Files\\Other\\cad.exe %1", u"C:\\Program"},
      {u"\"C:\\JWW\\Jw_win.exe\"", u"C:\\JWW\\Jw_win.exe"},
      {u"\"C:\\JWW\\Jw_win.exe", u"C:\\JWW\\Jw_win.exe"},
      {u"C:\\JWW\\Jw_win.exe", u"C:\\JWW\\Jw_win.exe"},
      {u" ", u""},
      {u"", u""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToUtf8(HostProgramFromCommand(c.command, exists)), ToUtf8(c.program))
        << ToUtf8(c.command);
}

class MapClasses final : public ClassesRoot {
 public:
  std::map<std::u16string, std::u16string> keys;
  std::optional<std::u16string> DefaultValue(std::u16string_view key) const override {
    const auto found = keys.find(std::u16string(key));
    return found == keys.end() ? std::nullopt : std::optional(found->second);
  }
};

THostProgram Locate(const ClassesRoot* classes, std::u16string exchangeFile = u"") {
  THostClues clues;
  clues.classes = classes;
  clues.exchangeFile = std::move(exchangeFile);
  return LocateHostProgram(clues);
}

TEST(HostLookup, TheAssociationFollowsTheFileType) {
  TestPrefix prefix;
  MapClasses classes;
  EXPECT_EQ(Locate(&classes).source, HostSource::kNone);
  classes.keys[u".JWW"] = u"Jwwin.Document";
  EXPECT_EQ(Locate(&classes).source, HostSource::kNone);
  classes.keys[u"Jwwin.Document\\shell\\open\\command"] = u"C:\\JWW\\Jw_win.exe \"%1\"";
  EXPECT_EQ(Locate(&classes).path, u"C:\\JWW\\Jw_win.exe");
  EXPECT_EQ(Locate(&classes).source, HostSource::kRegistry);
  classes.keys[u".JWW"] = u"";
  EXPECT_EQ(Locate(&classes).source, HostSource::kNone);
}

TEST(HostLookup, TheAssociationInAWinePrefix) {
  TestPrefix prefix;
  EXPECT_EQ(Locate(OpenClassesRoot().get()).path, u"");
  testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\" \\\"%2\\\"");
  EXPECT_EQ(Locate(OpenClassesRoot().get()).path, u"C:\\JWW\\Jw_win.exe");
  prefix.Write("user.reg",
               "WINE REGISTRY Version 2\n"
               "[Software\\\\Classes\\\\Jwwin.Document\\\\shell\\\\open\\\\command]\n"
               "@=\"\\\"C:\\\\Program Files\\\\Jw_cad\\\\Jw_win.exe\\\" \\\"%1\\\"\"\n");
  EXPECT_EQ(Locate(OpenClassesRoot().get()).path, u"C:\\Program Files\\Jw_cad\\Jw_win.exe");
  // Unquoted with blanks: the program that exists.
  prefix.Write("drive_c/Program Files/Jw_cad/Jw_win.exe");
  prefix.Write("user.reg",
               "WINE REGISTRY Version 2\n"
               "[Software\\\\Classes\\\\Jwwin.Document\\\\shell\\\\open\\\\command]\n"
               "@=\"C:\\\\Program Files\\\\Jw_cad\\\\Jw_win.exe %1\"\n");
  EXPECT_EQ(Locate(OpenClassesRoot().get()).path, u"C:\\Program Files\\Jw_cad\\Jw_win.exe");
}

// The rules in their order: the association; the host's settings key naming the program or its
// folder; the process that started the BAT; Jw_win.exe beside the exchange file, in the drawing's
// folder, beside this program, in a usual install folder. Each case sets up its own rule and every
// later one, so the first rule must win.
TEST(HostLookup, TheHostProgramIsFoundByTheFirstRuleThatFindsIt) {
  enum Rule {
    kRegistry,
    kSettingsFile,
    kSettingsFolder,
    kProcess,
    kExchange,
    kDrawing,
    kExecutable,
    kUsual,
    kNoRule
  };
  const struct {
    Rule first;
    std::u16string path;
    HostSource source;
    std::u16string label;
  } cases[] = {
      {kRegistry, u"C:\\JWW\\Jw_win.exe", HostSource::kRegistry, u"C:\\JWW\\Jw_win.exe"},
      {kSettingsFile, u"C:\\jw set\\Jw_win.exe", HostSource::kHostSettings,
       u"C:\\jw set\\Jw_win.exe（関連付けなし：Jw_cadの設定）"},
      {kSettingsFolder, u"C:\\jwfolder\\Jw_win.exe", HostSource::kHostSettings,
       u"C:\\jwfolder\\Jw_win.exe（関連付けなし：Jw_cadの設定）"},
      {kProcess, u"C:\\running\\JW_WIN.EXE", HostSource::kParentProcess,
       u"C:\\running\\JW_WIN.EXE（関連付けなし：起動元のJw_cad）"},
      {kExchange, u"C:\\jwbat\\Jw_win.exe", HostSource::kExchangeFolder,
       u"C:\\jwbat\\Jw_win.exe（関連付けなし：交換ファイルのフォルダ）"},
      {kDrawing, u"C:\\work\\Jw_win.exe", HostSource::kDrawingFolder,
       u"C:\\work\\Jw_win.exe（関連付けなし：図面のフォルダ）"},
      {kExecutable, u"C:\\vesk\\Jw_win.exe", HostSource::kExecutableFolder,
       u"C:\\vesk\\Jw_win.exe（関連付けなし：本プログラムのフォルダ）"},
      {kUsual, u"C:\\Program Files\\jwcad\\Jw_win.exe", HostSource::kUsualFolder,
       u"C:\\Program Files\\jwcad\\Jw_win.exe（関連付けなし：既定のインストール先）"},
      {kNoRule, u"", HostSource::kNone, u"（Jw_cadが見つかりません：同梱画像は確認できません）"},
  };
  for (const auto& c : cases) {
    TestPrefix prefix;
    if (c.first <= kRegistry) testing::RegisterHost(prefix, "C:\\\\JWW\\\\Jw_win.exe \\\"%1\\\"");
    const auto classes = OpenClassesRoot();
    const std::filesystem::path exchange = prefix.Write("drive_c/jwbat/JWC_TEMP.TXT");
    prefix.MakeFolder("drive_c/vesk");
    THostClues clues;
    clues.classes = classes.get();
    clues.exchangeFile = FromUtf8(exchange.string());
    clues.drawingFile = u"C:\\work\\plan.jww";
    clues.executableFolder = FromUtf8((prefix.DriveC() / "vesk").string());
    // Values that name nothing of the host come first and are passed over.
    clues.settingsValues = {u"1", u"C:\\jw set\\Jw_win.exe", u"C:\\nowhere"};
    if (c.first <= kSettingsFile) prefix.Write("drive_c/jw set/Jw_win.exe");
    if (c.first <= kSettingsFolder) {
      prefix.Write("drive_c/jwfolder/Jw_win.exe");
      clues.settingsValues.push_back(u"  C:\\jwfolder ");
    }
    clues.ancestors = {u"C:\\windows\\system32\\cmd.exe"};
    if (c.first <= kProcess) clues.ancestors.push_back(u"C:\\running\\JW_WIN.EXE");
    if (c.first <= kExchange) prefix.Write("drive_c/jwbat/jw_win.EXE");  // any case, as on Windows
    if (c.first <= kDrawing) prefix.Write("drive_c/work/Jw_win.exe");
    if (c.first <= kExecutable) prefix.Write("drive_c/vesk/Jw_win.exe");
    if (c.first <= kUsual) prefix.Write("drive_c/Program Files/jwcad/Jw_win.exe");
    const THostProgram host = LocateHostProgram(clues);
    EXPECT_EQ(ToUtf8(host.path), ToUtf8(c.path)) << c.first;
    EXPECT_EQ(host.source, c.source) << c.first;
    EXPECT_EQ(ToUtf8(HostProgramLabel(host)), ToUtf8(c.label)) << c.first;
    // The exchange file as the BAT passes it: a Windows path.
    if (c.first == kExchange) {
      clues.exchangeFile = u"C:\\jwbat\\JWC_TEMP.TXT";
      EXPECT_EQ(ToUtf8(LocateHostProgram(clues).path), ToUtf8(c.path));
    }
  }
}

// One locator for the drawings of a run: the drawing's folder is looked at for each drawing, the
// rules after it once, at the first drawing that needs them.
TEST(HostLookup, ALocatorLooksAtEachDrawingsFolderAndAtTheRestOnce) {
  TestPrefix prefix;
  prefix.Write("drive_c/withhost/Jw_win.exe");
  prefix.Write("drive_c/vesk/Jw_win.exe");
  THostClues clues;
  clues.executableFolder = FromUtf8((prefix.DriveC() / "vesk").string());
  HostProgramLocator locator(clues);
  const auto locate = [&](const char* folder) {
    const std::string drawing = std::string("C:\\") + folder + "\\plan.jww";
    return locator.Locate(u"", FromUtf8(drawing));
  };
  EXPECT_EQ(locate("withhost").source, HostSource::kDrawingFolder);
  EXPECT_EQ(ToUtf8(locate("plain").path), "C:\\vesk\\Jw_win.exe");
  EXPECT_EQ(locate("withhost").source, HostSource::kDrawingFolder);
  // The later rules' answer is that of the run's first look.
  std::filesystem::remove(prefix.DriveC() / "vesk" / "Jw_win.exe");
  EXPECT_EQ(locate("other").source, HostSource::kExecutableFolder);
  EXPECT_EQ(LocateHostProgram(clues).source, HostSource::kNone);
}

TEST(HostLookup, FoldersNoDriveHoldsAreNotSearched) {
  TestPrefix prefix;
  prefix.Write("outside/Jw_win.exe");
  prefix.Write("outside/JWC_TEMP.TXT");
  const std::u16string outside = FromUtf8((prefix.Root() / "outside").string());
  THostClues clues;
  clues.exchangeFile = outside + u"/JWC_TEMP.TXT";
  clues.executableFolder = outside;
  clues.settingsValues = {outside};
  clues.drawingFile = u"plan.jww";
  const THostProgram host = LocateHostProgram(clues);
  EXPECT_EQ(host.source, HostSource::kNone);
  EXPECT_EQ(host.path, u"");
}

TEST(HostLookup, ReadAutoSaveDir) {
  TestPrefix prefix;
  const std::u16string settings = u"C:\\JWW\\jw_win.jwf";
  EXPECT_EQ(ReadAutoSaveDir(settings), u"C:\\JWW\\");  // no settings file
  EXPECT_EQ(ReadAutoSaveDir(u"jw_win.jwf"), u"");      // no host program: the current folder

  const struct {
    std::string text;
    std::u16string dir;
  } cases[] = {
      {"AutoSaveDir = C:\\jww\\tmp*,1\r\n", u"C:\\jww\\tmp\\"},
      {"AUTOSAVEDIR=C:\\My Docs\\tmp\r\n", u"C:\\My\\"},  // values split at blanks
      {"AUTOSAVEDIR=\"C:\\My Docs\\tmp\"\r\n", u"C:\\My Docs\\tmp\\"},
      {"# AUTOSAVEDIR=C:\\comment\r\n\r\nAUTOSAVEDIRX=C:\\first\\\r\nAUTOSAVEDIR=C:\\second\r\n",
       u"C:\\first\\"},
      {"END\r\nAUTOSAVEDIR=C:\\after-end\r\n", u"C:\\JWW\\"},
      {"  end of settings\r\nAUTOSAVEDIR=C:\\after-end\r\n", u"C:\\JWW\\"},
      {"AUTOSAVEDIR=\r\n=C:\\x\r\nNO EQUALS\r\n", u"C:\\JWW\\"},
      {"AUTOSAVEDIR=C:\\\x8e\xa9\x93\xae\x95\xdb\x91\xb6\r\n", u"C:\\自動保存\\"},  // CP932
      {"\xef\xbb\xbf"
       "AUTOSAVEDIR=D:\\\xe4\xbf\x9d\xe5\xad\x98\n",
       u"D:\\保存\\"},  // UTF-8
  };
  for (const auto& c : cases) {
    prefix.Write("drive_c/JWW/jw_win.jwf", c.text);
    EXPECT_EQ(ReadAutoSaveDir(settings), c.dir) << c.text;
  }
}

// A settings file that is a FIFO or a link to an endless device reads as a missing one.
TEST(HostLookup, ReadAutoSaveDirFromAFileThatIsNotAFile) {
  TestPrefix prefix;
  const std::filesystem::path jwf = prefix.MakeFolder("drive_c/JWW") / "jw_win.jwf";
  ASSERT_EQ(::mkfifo(jwf.c_str(), 0600), 0);
  EXPECT_EQ(ReadAutoSaveDir(u"C:\\JWW\\jw_win.jwf"), u"C:\\JWW\\");
  std::filesystem::remove(jwf);
  std::filesystem::create_symlink("/dev/zero", jwf);
  EXPECT_EQ(ReadAutoSaveDir(u"C:\\JWW\\jw_win.jwf"), u"C:\\JWW\\");
}

TEST(HostLookup, NewestPackFolderOfToday) {
  TestPrefix prefix;
  const FixedClock clock(Jan31st2024());
  const std::u16string autoDir = u"C:\\jww\\tmp\\";
  EXPECT_EQ(NewestPackFolder(autoDir, clock), u"");  // no auto-save folder

  const auto folder = [&prefix](const char* name, int seconds) {
    testing::SetFolderTime(prefix.MakeFolder(std::string("drive_c/jww/tmp/") + name), seconds);
  };
  folder("20240131-010000-001", 100);
  folder("20240131-020000-002", 300);
  folder("20240131-030000-003", 200);
  folder("20240130-235959-999", 900);  // yesterday
  folder("x20240131-1", 900);
  prefix.Write("drive_c/jww/tmp/20240131-file.jpg");  // files do not count
  EXPECT_EQ(NewestPackFolder(autoDir, clock), u"20240131-020000-002");
  EXPECT_EQ(NewestPackFolder(u"C:\\JWW\\TMP\\", clock), u"20240131-020000-002");

  folder("20240131-000000-000", 300);  // as new as the newest and listed first
  EXPECT_EQ(NewestPackFolder(autoDir, clock), u"20240131-000000-000");
  EXPECT_EQ(NewestPackFolder(u"C:\\jww\\", clock), u"");
}

}  // namespace
}  // namespace vesk
