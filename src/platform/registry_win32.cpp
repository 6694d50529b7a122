/*
 * Reads strings from the Windows registry. One reader returns the default value of a key under
 * HKEY_CLASSES_ROOT, opening and closing it on each call; the other collects the string values
 * directly under one HKEY_CURRENT_USER key. Both learn the sizes first, then fetch the data, and
 * give nothing back when the key does not open. The casts between char16_t and wchar_t rely on
 * both being 16 bits wide on Windows.
 */
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/registry.h"

namespace vesk {

namespace {

class Win32ClassesRoot final : public ClassesRoot {
 public:
  std::optional<std::u16string> DefaultValue(std::u16string_view key) const override {
    const std::u16string name(key);
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, reinterpret_cast<const wchar_t*>(name.c_str()), 0,
                      KEY_READ, &handle) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    std::optional<std::u16string> value;
    DWORD type = 0;
    DWORD size = 0;
    // A null value name means the key's default value, and a null data pointer asks only for its
    // type and size in bytes. REG_EXPAND_SZ text comes back with its %NAME% parts unexpanded.
    if (RegQueryValueExW(handle, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
      // The extra zero unit ends the string when the stored data has no terminator: 6 bytes of
      // "abc" give 4 units, the last one zero.
      std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
      DWORD read = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
      if (RegQueryValueExW(handle, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                           &read) == ERROR_SUCCESS) {
        value = std::u16string(reinterpret_cast<const char16_t*>(buffer.data()));
      }
    }
    RegCloseKey(handle);
    return value;
  }
};

}  // namespace

std::unique_ptr<ClassesRoot> OpenClassesRoot() {
  return std::make_unique<Win32ClassesRoot>();
}

std::vector<std::u16string> HostSettingsValues() {
  std::vector<std::u16string> values;
  const std::u16string key(kHostSettingsKey);
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(key.c_str()), 0, KEY_READ,
                    &handle) != ERROR_SUCCESS) {
    return values;
  }
  DWORD longestName = 0;
  DWORD longestData = 0;
  if (RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       &longestName, &longestData, nullptr, nullptr) == ERROR_SUCCESS) {
    // The longest name is counted in characters without its terminator, the longest data in bytes,
    // hence the different sums.
    std::vector<wchar_t> name(longestName + 1);
    std::vector<wchar_t> data(longestData / sizeof(wchar_t) + 1);
    for (DWORD index = 0;; ++index) {
      // RegEnumValueW overwrites both sizes with the lengths it returned, so they are set to the
      // full room again for each value.
      DWORD nameSize = static_cast<DWORD>(name.size());
      DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
      DWORD type = 0;
      const LONG status = RegEnumValueW(handle, index, name.data(), &nameSize, nullptr, &type,
                                        reinterpret_cast<BYTE*>(data.data()), &dataSize);
      if (status == ERROR_NO_MORE_ITEMS) break;
      if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) continue;
      // The data need not end in a null character.
      const std::size_t length = dataSize / sizeof(wchar_t);
      std::u16string value(reinterpret_cast<const char16_t*>(data.data()), length);
      // Cuts at the first null, so a stored terminator is not kept: 6 bytes holding "ab" and a
      // null become two units.
      value.erase(std::find(value.begin(), value.end(), u'\0'), value.end());
      values.push_back(std::move(value));
    }
  }
  RegCloseKey(handle);
  return values;
}

}  // namespace vesk

#endif
