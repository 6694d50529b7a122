#pragma once

#ifndef _WIN32

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/registry.h"

namespace vesk {

// HKEY_CLASSES_ROOT as a Wine prefix keeps it: HKLM\Software\Classes from system.reg merged with
// HKCU\Software\Classes from user.reg, where a key present in user.reg replaces the machine's.
class WineClassesRoot final : public ClassesRoot {
 public:
  // Reads prefix/system.reg and prefix/user.reg; a missing or foreign file, one that is not a
  // regular file or one larger than kHostFileLimit adds no keys.
  explicit WineClassesRoot(const std::filesystem::path& prefix);
  // The texts of the two files.
  WineClassesRoot(std::string_view systemReg, std::string_view userReg);

  std::optional<std::u16string> DefaultValue(std::u16string_view key) const override;

 private:
  // Folded key path below Software\Classes -> its default string value, if it has one.
  using Keys = std::unordered_map<std::u16string, std::optional<std::u16string>>;
  static Keys ParseClasses(std::string_view regText);

  Keys machine_;
  Keys user_;
};

// The string values of one key (a path below the file's root, such as "Software\\Jw_cad\\jw_win",
// in any letter case) in the text of a registry file, in file order; empty when it is missing.
std::vector<std::u16string> KeyStringValues(std::string_view regText, std::u16string_view key);

}  // namespace vesk

#endif
