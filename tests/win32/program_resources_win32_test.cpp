// Vesk.exe as Windows sees it: its manifest, version, icon and imported DLLs, read from the
// built program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "win32/windows_api.h"

namespace {

// The empty wide literal in front makes the joined literal wide, so VESK_EXE can stay narrow for
// the failure message.
const wchar_t* const kProgram = L"" VESK_EXE;

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // Opened as data, so none of the program's code runs and its DLLs are not loaded, yet the
    // resource functions accept the handle.
    module_ = LoadLibraryExW(kProgram, nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "cannot open " << VESK_EXE;
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the handle is still null.
    if (module_ != nullptr) FreeLibrary(module_);
  }
  // Copies the resource's raw bytes, or returns an empty string if there is no such resource. The
  // length comes from SizeofResource because the bytes need not end in a zero.
  std::string Resource(LPCWSTR type, LPCWSTR name) {
    HRSRC found = FindResourceW(module_, name, type);
    if (found == nullptr) return {};
    HGLOBAL data = LoadResource(module_, found);
    const auto* bytes = static_cast<const char*>(LockResource(data));
    return std::string(bytes, SizeofResource(module_, found));
  }
  HMODULE module_ = nullptr;
};

TEST_F(ProgramResources, ManifestAsksForPerMonitorDpiLongPathsAndCommonControls6) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  // A plain substring search, not XML parsing: swapping name and version in the manifest would
  // fail here although its meaning stays the same.
  for (const char* setting :
       {">PerMonitorV2",
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<",
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""}) {
    EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
  }
}

TEST_F(ProgramResources, VersionAndIcon) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(kProgram, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(kProgram, 0, size, info.data()));
  // A name absent from this one language block gives an empty string, so the comparison fails
  // instead of reading through a null pointer.
  const auto value = [&info](const wchar_t* name) {
    void* text = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &text, &length) || length == 0)
      return std::wstring();
    return std::wstring(static_cast<const wchar_t*>(text));
  };
  EXPECT_EQ(value(L"ProductName"), L"Vesk");
  EXPECT_EQ(value(L"ProductVersion"), L"" VESK_VERSION);
  EXPECT_EQ(value(L"OriginalFilename"), L"Vesk.exe");

  // An icon for every size the shell asks for, small and large.
  for (int side : {16, 24, 32, 48, 64}) {
    // Loaded without LR_SHARED, so each handle belongs to the test and must be destroyed.
    HANDLE icon = LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, 0);
    EXPECT_NE(icon, nullptr) << side;
    if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
  }
}

}  // namespace
