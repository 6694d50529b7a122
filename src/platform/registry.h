#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// A read-only view of the registry root HKEY_CLASSES_ROOT.
class ClassesRoot {
 public:
  virtual ~ClassesRoot() = default;
  // The default string value of a key given relative to the root (".JWW",
  // "Jwwin.Document\shell\open\command"); nothing when the key or its value is missing.
  virtual std::optional<std::u16string> DefaultValue(std::u16string_view key) const = 0;
};

// The machine's root: the Windows registry, or elsewhere the registry files of the Wine prefix.
std::unique_ptr<ClassesRoot> OpenClassesRoot();

// The key under HKEY_CURRENT_USER where the host keeps its own settings.
inline constexpr std::u16string_view kHostSettingsKey = u"Software\\Jw_cad\\jw_win";

// The string values of the host's settings key, in the order the registry lists them; empty when
// the key is missing. The Windows registry, or elsewhere the Wine prefix's user.reg.
std::vector<std::u16string> HostSettingsValues();

}  // namespace vesk
