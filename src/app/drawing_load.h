// Reading the file a run starts from, for the window and the command line alike: an exchange file
// written by the host, or a drawing file (.jww), told apart by their first bytes whatever the
// file's name. Each failure has one description, in English for terminals and in Japanese for the
// window's message box.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/jgdata.h"
#include "jww/jww_file.h"

namespace vesk {

enum class LoadProblem {
  kNone,
  kNoSuchFile,
  kNotAFile,       // a folder, a device, a FIFO...
  kUnreadable,     // no access, or too large
  kNotText,        // an exchange file that is not valid text in its encoding
  kEmpty,          // no bytes at all: neither a drawing nor an exchange file
  kBinary,         // no drawing signature, and bytes no text holds (a drawing wiped with zeros)
  kBrokenDrawing,  // a drawing file the reader cannot follow to its end
};

struct DrawingLoad {
  LoadProblem problem = LoadProblem::kNone;
  bool drawingFile = false;  // the bytes begin with the drawing-file signature
  std::size_t offset = 0;    // kBrokenDrawing: the byte where the drawing breaks
  std::string what;          // kBrokenDrawing: what the reader found there (English)
  bool ok() const { return problem == LoadProblem::kNone; }
};

// Reads the file at `path` into `jg`, and what a drawing file holds besides into `drawing`. On
// failure both are left as they were. A drawing file's ZumenFile is its own full name.
// `progress` is told how the reading of a drawing file goes; `placing` says what of a drawing file
// is placed (an exchange file is always read whole).
DrawingLoad LoadDrawing(const std::filesystem::path& path, TJGdata& jg, JwwContents& drawing,
                        const JwwProgress& progress = {},
                        JwwPlacing placing = JwwPlacing::kEverything);
// The same for bytes already read (standard input); a drawing keeps the ZumenFile it stores: none.
DrawingLoad LoadDrawingBytes(std::string_view bytes, TJGdata& jg, JwwContents& drawing,
                             const JwwProgress& progress = {},
                             JwwPlacing placing = JwwPlacing::kEverything);

// "NAME: what is wrong", for a terminal.
std::string LoadProblemText(const DrawingLoad& load, std::string_view name);
// The window's message: the file's name on a line of its own, then what is wrong, in Japanese;
// a broken drawing gives the byte and, in parentheses, the reader's own words.
std::u16string LoadProblemMessage(const DrawingLoad& load, std::u16string_view name);
// The drawing label of a window whose file could not be read: the file's name after a mark that
// says so, so that an empty preview is never taken for a new drawing.
std::u16string LoadProblemLabel(std::u16string_view name);

}  // namespace vesk
