#ifdef _WIN32

#include <windows.h>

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
    if (RegQueryValueExW(handle, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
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

}  // namespace vesk

#endif
