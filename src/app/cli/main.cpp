// vesk-cli: the headless command line.

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "platform/atomic_file.h"
#include "platform/huge_pages.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/utf8.h"
#endif

namespace vesk::cli {
namespace {

// Main finds a command by comparing the first argument with the names here, and PrintHelp lists
// the rows in this order. A new command needs a row and a function declared in commands.h. The
// usage text also has an effect: where it contains "FILE", the command's help includes kFileHelp.
constexpr Command kCommands[] = {
    {"list", kListUsage, "the image references and their status marks, as the search lists them",
     "  --recursive, -r   a DIR named stands for every drawing (.jww) below it, at any depth;\n"
     "                    FILEs may be named beside it\n"
     "  --format F        text (the list as the window holds it), json or csv\n"
     "  --labels          first the drawing file, the host program, the auto-save folder\n"
     "                    and the packing folder (text only)\n"
     "  --fail-on-missing exit status 1 when a picture is missing or cannot be located\n"
     "  --candidates      also look for files of the same name as each missing picture: in\n"
     "                    the drawing's folder, the folders of its found pictures, the\n"
     "                    drawing folder's parent and, for %temp% names, the packing\n"
     "                    folders; best first, below each missing line (text), as\n"
     "                    \"candidates\" (json), as \"candidate\" and \"candidate_count\" (csv)\n"
     "  --candidate-depth N   folders read below each of those folders (6)\n"
     "  --candidate-entries N folder entries read in all, per drawing (200000)\n"
     "  --candidate-seconds S time spent looking, per drawing (2)\n"
     "  --                the arguments after it are FILEs and DIRs, even when they begin with -\n",
     RunList},
    {"render", "[FILE] -o OUT.png [--size WxH] [--search] [--trace OUT.txt]",
     "the preview as the window first shows it, as a PNG picture",
     "  -o OUT            the picture: PNG, or JPEG or BMP when OUT ends in .jpg or .bmp;\n"
     "                    - writes a PNG to standard output\n"
     "  --size WxH        the paint area in pixels, 800x600 by default; each side at most 16384,\n"
     "                    at most 8192x8192 pixels in all\n"
     "  --search          as after the search button: the image references ringed in red\n"
     "  --trace OUT       also writes every drawing operation as a line of text\n"
     "A render that takes longer than a second tells its progress on standard error.\n",
     RunRender},
    {"dump", "[FILE]", "the loaded drawing container as JSON", "", RunDump},
    {"host-path", "WINDOWS_PATH", "the host file that a Windows path names in the Wine prefix", "",
     RunHostPath},
};

constexpr const char* kFileHelp =
    "  FILE              the exchange file or a drawing (.jww); JWC_TEMP.TXT beside this\n"
    "                    program by default; - reads standard input\n";

// The caller picks the stream: standard output when help was asked for, standard error when it
// follows a mistake, so that piped output stays free of it.
void PrintHelp(std::ostream& out) {
  out << "usage: vesk-cli COMMAND [ARGUMENTS]\n"
         "\n"
         "Reads the exchange file that Jw_cad writes for an external transformation\n"
         "(FILE; by default JWC_TEMP.TXT beside this program) and works on the selection.\n"
         "FILE may also be a Jw_cad drawing (.jww, recognised by its content): then the\n"
         "whole drawing is read, without its hidden layers.\n"
         "\n"
         "commands:\n";
  for (const Command& c : kCommands) {
    // Summaries start at column 36, after two spaces and a field of 34. "dump [FILE]" has 11
    // characters and gets 23 spaces. A call of 34 or more would leave no gap, so its summary moves
    // to a new line behind 36 spaces.
    const std::string call = std::string(c.name) + " " + c.usage;
    // A long call puts its summary on the next line, in the same column.
    const std::string gap =
        call.size() < 34 ? std::string(34 - call.size(), ' ') : "\n" + std::string(36, ' ');
    out << "  " << call << gap << c.summary << '\n';
  }
  out << "\n"
         "  --help, -h                        this text\n"
         "  --version                         the version of vesk-cli\n"
         "\n"
         "exit status: 0 on success, 2 on a usage error or when an exchange file,\n"
         "drawing or folder is missing or cannot be read (list goes on with the others);\n"
         "list --fail-on-missing gives 1 when a picture is missing (×) or cannot be\n"
         "located (？).\n";
}

// The bare word "help" counts just as the first argument; after a command it is an ordinary
// argument, so a file may have that name.
bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h" || arg == "help";
}

// Expects the program's name in argv[0], the command word in argv[1] and the command's own
// arguments after it. The result is the exit status of the process.
int Main(const std::vector<std::string>& argv) {
  // A call without a command is a usage error, so it fails although it prints the same text as
  // --help.
  if (argv.size() < 2) {
    PrintHelp(std::cerr);
    return kExitFailure;
  }
  const std::string_view word = argv[1];
  if (IsHelp(word)) {
    PrintHelp(std::cout);
    return kExitOk;
  }
  if (word == "--version") {
    std::cout << "vesk-cli " << VESK_VERSION << '\n';
    return kExitOk;
  }
  for (const Command& c : kCommands) {
    if (word != c.name) continue;
    // The size test above guarantees two elements, so this range is valid and is empty when
    // nothing follows the command word.
    const Args args(argv.begin() + 2, argv.end());
    // The arguments are searched for a help request before the command runs, so "render a.jww -h"
    // prints help and renders nothing. This also holds where the word stands as an option's value.
    for (const std::string& arg : args) {
      // What follows "--" names files, so a "-h" there is left to the command.
      if (arg == "--") break;
      if (arg == "--help" || arg == "-h") {
        std::cout << "usage: vesk-cli " << c.name << ' ' << c.usage << "\n  " << c.summary
                  << "\n\n";
        // "WINDOWS_PATH" does not contain "FILE", so host-path is shown without the paragraph
        // about the exchange file.
        if (std::string_view(c.usage).find("FILE") != std::string_view::npos)
          std::cout << kFileHelp;
        std::cout << c.details;
        return kExitOk;
      }
    }
    const int status = c.run(args);
    // Buffered output may fail only when it is flushed, for example on a full disk. Without this
    // test a command could return 0 although its output was cut short; here the failure replaces
    // whatever status it returned.
    if (!std::cout.flush()) {
      std::cerr << "vesk-cli: cannot write standard output\n";
      return kExitFailure;
    }
    return status;
  }
  std::cerr << "vesk-cli: unknown command '" << word << "'\n\n";
  PrintHelp(std::cerr);
  return kExitFailure;
}

}  // namespace
}  // namespace vesk::cli

#ifdef _WIN32
// Windows hands the command line over as UTF-16: the arguments are kept as UTF-8, and paths are
// made from them as UTF-8. Standard streams carry bytes untranslated, as on Linux: the same text
// (LF line ends) and pictures on standard output that are not mangled; a console shows UTF-8.
int wmain(int argc, wchar_t** argv) {
  // Set before anything is read or written. In text mode Windows would turn each LF byte of a
  // picture into CR LF and would end the input at a Ctrl-Z byte.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // The code page belongs to the console, which outlives this program, so the old one is kept and
  // put back after Main. Zero means that it could not be read, and then nothing is restored.
  const UINT consolePage = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) {
    const std::wstring_view wide(argv[i]);
    // wchar_t has 16 bits on Windows, so copying unit by unit into a u16string keeps surrogate
    // pairs intact for the conversion.
    args.push_back(vesk::ToUtf8(std::u16string(wide.begin(), wide.end())));
  }
  // Called before Main, so that it is in place before a command opens its first output.
  vesk::RemoveTemporaryFilesOnSignals();
  const int status = vesk::cli::Main(args);
  if (consolePage != 0) SetConsoleOutputCP(consolePage);
  return status;
}
#else
// The arguments are passed on as the bytes the system gave, without any conversion; PathFromArg
// relies on this to name files in whatever encoding they have.
int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file-size limit a write then fails with an error that is reported, instead of the
  // signal ending the program with a half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  vesk::RemoveTemporaryFilesOnSignals();
  vesk::KeepFreedMemory();
  // The range ends at argc and so leaves out the null pointer that closes argv.
  return vesk::cli::Main(std::vector<std::string>(argv, argv + argc));
}
#endif
