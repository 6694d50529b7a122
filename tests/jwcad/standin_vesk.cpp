// A stand-in Vesk.exe for testing the Windows BAT: it waits three seconds, then writes its
// working folder and its argument count to standin.txt beside itself.

#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char**) {
  Sleep(3000);
  char exe[MAX_PATH];
  char cwd[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  GetCurrentDirectoryA(MAX_PATH, cwd);
  std::string record(exe, n);
  record = record.substr(0, record.find_last_of('\\') + 1) + "standin.txt";
  std::FILE* out = std::fopen(record.c_str(), "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "%s\n%d\n", cwd, argc - 1);
  return std::fclose(out) == 0 ? 0 : 1;
}
