// Showing a file in the desktop's file manager.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

// Opens the file manager on the folder of the file given by its Windows path: on Windows
// Explorer with the file selected, elsewhere the desktop's opener (xdg-open) on the folder. The
// path is handed over as one argument, never through a shell. False when nothing could be
// started, or when the opener failed within a second (xdg-open without a handler for folders).
bool ShowInFileManager(const std::u16string& windowsPath);

// The arguments that make Explorer select the file: `/select,"PATH"`. Empty for an empty path or
// one holding a quote, which no Windows name holds and which would end the quoted argument.
std::u16string ExplorerSelectArguments(std::u16string_view windowsPath);

}  // namespace vesk
