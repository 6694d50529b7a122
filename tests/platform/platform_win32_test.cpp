// The Win32 side of the platform services, on Windows itself (here under Wine): the registry
// through HKEY_CLASSES_ROOT, existence and wildcard enumeration through the file system.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/process_chain.h"
#include "platform/registry.h"

namespace vesk {
namespace {

namespace fs = std::filesystem;

const wchar_t* W(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

// Keys written through HKEY_CLASSES_ROOT itself (Windows keeps new ones for the machine or the
// user; Wine's root is the machine's Software\Classes alone); removed afterwards.
class TestClasses {
 public:
  TestClasses() { Remove(); }
  ~TestClasses() { Remove(); }
  TestClasses(const TestClasses&) = delete;
  TestClasses& operator=(const TestClasses&) = delete;
  void Set(const std::u16string& key, DWORD type, const void* data, DWORD size) const {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, W(key), nullptr, type, data, size), ERROR_SUCCESS);
  }
  void SetText(const std::u16string& key, const std::u16string& text, DWORD type = REG_SZ) const {
    Set(key, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
  }

 private:
  static void Remove() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".vesk-test");
    RegDeleteKeyW(HKEY_CLASSES_ROOT, L".vesk-test");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Vesk.Test");
    RegDeleteKeyW(HKEY_CLASSES_ROOT, L"Vesk.Test");
  }
};

TEST(Win32Registry, DefaultValuesOfClassesRootKeys) {
  const TestClasses classes;
  classes.SetText(u".vesk-test", u"Vesk.Test");
  const std::u16string command = u"C:\\ベスク\\Jw_win.exe \"%1\"";
  classes.SetText(u"Vesk.Test\\shell\\open\\command", command);
  classes.SetText(u"Vesk.Test\\DefaultIcon", u"%SystemRoot%\\vesk.ico", REG_EXPAND_SZ);
  const DWORD number = 7;
  classes.Set(u"Vesk.Test\\number", REG_DWORD, &number, sizeof number);

  const std::unique_ptr<ClassesRoot> root = OpenClassesRoot();
  EXPECT_EQ(root->DefaultValue(u".VESK-TEST"), u"Vesk.Test");  // names ignore case
  EXPECT_EQ(root->DefaultValue(u"Vesk.Test\\shell\\open\\command"), command);
  EXPECT_EQ(root->DefaultValue(u"Vesk.Test\\DefaultIcon"), u"%SystemRoot%\\vesk.ico");
  EXPECT_EQ(root->DefaultValue(u"Vesk.Test\\number"), std::nullopt);  // not text
  EXPECT_EQ(root->DefaultValue(u"Vesk.Test\\shell"), std::nullopt);   // key without value
  EXPECT_EQ(root->DefaultValue(u"Vesk.Missing"), std::nullopt);
}

// The host's own settings key under HKEY_CURRENT_USER: its string values in order, other types
// left out. Skipped where the key exists already, so that a real installation is never touched.
TEST(Win32Registry, HostSettingsValues) {
  const std::u16string key(kHostSettingsKey);
  HKEY existing = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, W(key), 0, KEY_READ, &existing) == ERROR_SUCCESS) {
    RegCloseKey(existing);
    GTEST_SKIP() << "the host's settings key exists on this machine";
  }
  EXPECT_TRUE(HostSettingsValues().empty());
  const auto set = [&](const wchar_t* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, W(key), name, type, data, size), ERROR_SUCCESS);
  };
  const std::u16string folder = u"C:\\ジェイダブリュー\\";
  set(L"Folder", REG_SZ, folder.c_str(), static_cast<DWORD>((folder.size() + 1) * 2));
  const DWORD number = 3;
  set(L"Number", REG_DWORD, &number, sizeof number);
  // Stored without its closing null character.
  set(L"Bare", REG_EXPAND_SZ, L"C:\\jww", 6 * 2);
  // The registry gives values in no set order.
  std::vector<std::u16string> values = HostSettingsValues();
  std::sort(values.begin(), values.end());
  std::vector<std::u16string> expected{folder, u"C:\\jww"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(values, expected);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Jw_cad");
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Jw_cad");
}

// The programs above this one, nearest first: run through cmd.exe, a copy of this test sees
// cmd.exe and then this test program.
TEST(Win32Process, AncestorsNearestFirst) {
  if (const char* out = std::getenv("VESK_ANCESTORS_OUT")) {
    std::ofstream file(out, std::ios::binary);
    for (const std::u16string& program : AncestorPrograms())
      file << fs::path(program).string() << '\n';
    return;
  }
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  const fs::path out = fs::temp_directory_path() / L"vesk-ancestors.txt";
  fs::remove(out);
  SetEnvironmentVariableW(L"VESK_ANCESTORS_OUT", out.c_str());
  std::wstring command = L"cmd.exe /c \"\"" + std::wstring(self) +
                         L"\" --gtest_filter=Win32Process.AncestorsNearestFirst\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process);
  SetEnvironmentVariableW(L"VESK_ANCESTORS_OUT", nullptr);
  ASSERT_TRUE(started);
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::string cmd;
  std::string parent;
  {
    // Closed before the removal: Windows refuses to delete an open file.
    std::ifstream file(out, std::ios::binary);
    std::getline(file, cmd);
    std::getline(file, parent);
  }
  fs::remove(out);
  EXPECT_TRUE(fs::path(cmd).filename().string() == "cmd.exe" ||
              fs::path(cmd).filename().string() == "CMD.EXE")
      << cmd;
  EXPECT_TRUE(fs::equivalent(fs::path(parent), fs::path(self))) << parent;
}

class Win32FileSystem : public testing::Test {
 protected:
  Win32FileSystem() {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Win32FileSystem() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  fs::path Write(const fs::path& name) const {
    std::ofstream(dir_ / name) << "x";
    return dir_ / name;
  }
  std::u16string Text(const fs::path& path) const { return path.u16string(); }

  const fs::path dir_ = fs::temp_directory_path() / L"vesk-win32-図面";
};

TEST_F(Win32FileSystem, ExistenceIgnoresCaseAndMissingSharesAreMissing) {
  Write(L"Jw_win.jwf");
  fs::create_directories(dir_ / L"Pics");
  EXPECT_TRUE(FileExists(Text(dir_ / L"JW_WIN.JWF")));
  EXPECT_FALSE(FileExists(Text(dir_ / L"pics")));
  EXPECT_FALSE(FileExists(Text(dir_ / L"missing.jwf")));
  EXPECT_TRUE(FolderExists(Text(dir_ / L"pics")));
  EXPECT_FALSE(FolderExists(Text(dir_ / L"jw_win.jwf")));
  EXPECT_FALSE(FileExists(u""));
  EXPECT_FALSE(FolderExists(u""));
  // A server that does not exist: missing, not an error or a wait.
  EXPECT_FALSE(FileExists(u"\\\\vesk-no-such-server\\share\\photos\\site.jpg"));
  EXPECT_FALSE(FolderExists(u"\\\\vesk-no-such-server\\share"));
}

// Sets a file's or folder's last write time, in 100-ns ticks since 1601.
void SetModified(const fs::path& path, std::uint64_t ticks) {
  HANDLE handle =
      CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &time));
  CloseHandle(handle);
}

TEST_F(Win32FileSystem, FindEntriesMatchesMaskWithAttributesAndTimes) {
  fs::create_directories(dir_ / L"20240131-024041-182");
  Write(L"20240131-x.bak");
  fs::create_directories(dir_ / L"20240130-000000-000");
  constexpr std::uint64_t k20240131 = 133511328000000000;
  SetModified(dir_ / L"20240131-024041-182", k20240131);
  SetModified(dir_ / L"20240131-x.bak", k20240131 + 30'000'000);

  const std::vector<FolderEntry> entries = FindEntries(Text(dir_ / L"20240131-*.*"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, u"20240131-024041-182");
  EXPECT_EQ(entries[0].attributes & kAttrDirectory, kAttrDirectory);
  EXPECT_EQ(entries[0].modified, 133511328000000000);
  EXPECT_EQ(entries[1].name, u"20240131-x.bak");
  EXPECT_EQ(entries[1].attributes & kAttrDirectory, 0u);
  EXPECT_EQ(entries[1].modified - entries[0].modified, 30'000'000);  // 3 s in 100-ns ticks

  EXPECT_TRUE(FindEntries(Text(dir_ / L"nowhere" / L"*.*")).empty());
  EXPECT_EQ(FindEntries(Text(dir_ / L"*")).size(), 3u);
}

}  // namespace
}  // namespace vesk
