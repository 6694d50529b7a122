// A stand-in Jw_win.exe for running the BATs end to end: as Jw_cad does with "#cd", it writes
// the exchange file JWC_TEMP.TXT beside the BAT (a copy of SOURCE), runs the BAT by its full path
// with no arguments in the BAT's folder, and waits until it ends. Its exit status is the BAT's.
// usage: Jw_win.exe SOURCE BAT   (Windows paths)

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::wstring bat = argv[2];
  const std::wstring folder = bat.substr(0, bat.find_last_of(L'\\'));
  if (!CopyFileW(argv[1], (folder + L"\\JWC_TEMP.TXT").c_str(), FALSE)) return 3;
  std::wstring command = L"cmd.exe /c \"" + bat + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process)) {
    return 4;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 5;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}
