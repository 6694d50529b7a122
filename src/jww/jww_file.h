#pragma once

// Jw_cad's drawing files (.jww), read into the drawing container the exchange-file reader fills:
// the entities the exchange file would carry for a selection of everything visible, at the
// coordinates it would give them (layer-group scale times the stored paper millimetres).
//
// Left out, as the exchange file leaves them out: entities on hidden layers or layer groups and
// temporary points. Display-only layers are read. A block insertion is kept as a block record
// (position and definition name), as the exchange file writes it, and its definition's contents
// are placed after the entity list's entities.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/jgdata.h"

namespace vesk {

inline constexpr std::string_view kJwwSignature = "JwwData.";
// The failure of bytes that do not begin with the signature.
inline constexpr std::string_view kNotJwwError = "not a Jw_cad drawing (no \"JwwData.\" signature)";
// The largest drawing read: the file is held whole while it is read.
inline constexpr std::uint64_t kDrawingFileLimit = std::uint64_t{1} << 30;

// Whether the bytes begin with the drawing-file signature.
bool HasJwwSignature(std::string_view bytes);
// Whether the file at `path` begins with the drawing-file signature.
bool IsJwwFile(const std::filesystem::path& path);

// A picture packed into the drawing (format version 700 and later).
struct JwwPicture {
  std::u16string name;  // as stored, with ".gz" when the bytes are compressed
  std::uint32_t size = 0;
};

// What a drawing holds besides the container's contents.
struct JwwContents {
  std::uint32_t version = 0;
  std::vector<JwwPicture> pictures;
  // The texts on hidden layers: not drawn, but the pictures they name belong to the drawing.
  std::vector<TJwwEntText> hiddenTexts;
  // The host folder of the drawing file read, absolute; empty for a drawing from a stream. Its
  // relative picture names lie there.
  std::filesystem::path folder;
  // Per hidden text, the name of the block definition that holds it; empty for none.
  std::vector<std::u16string> hiddenTextBlocks;
  // The texts placed from block definitions: their index in EntText and the name of the
  // definition that holds each, in index order.
  std::vector<std::pair<int, std::u16string>> blockTexts;
  // EntNo entries from this one on were placed from block definitions.
  int firstBlockEntity = 0;
  // What was not drawn and why (block cycles, nesting too deep, too many block contents).
  std::vector<std::string> warnings;

  // The name of the block definition that holds EntText[index]; empty for none.
  std::u16string_view BlockOfText(int index) const;
};

struct JwwReadError {
  std::size_t offset = 0;  // where the field that failed starts
  std::string what;
};

// What a read puts into the container.
enum class JwwPlacing {
  kEverything,  // every entity with its attributes, and the layer and group names: for drawing
  // Only what the list of image references needs: the texts that begin with the image-reference
  // marker (those placed from block definitions and those on hidden layers too), the dimensions
  // whose value text does, and the block records; the texts without their fonts. The rest is read
  // past undecoded, the layer and group names too. The references listed, the warnings and the
  // failures are those of kEverything.
  kImageReferences,
};

// Told now and then while a large drawing is read: the bytes read so far and the drawing's size.
using JwwProgress = std::function<void(std::size_t read, std::size_t size)>;
// How many bytes are read between two reports of progress.
inline constexpr std::size_t kJwwProgressStep = std::size_t{1} << 20;

// Reads the bytes of a drawing file into `jg` and `contents`. False, with both left as they were,
// when the bytes are not a drawing this reader understands; `error` then says why and where.
bool ReadJww(std::string_view bytes, TJGdata& jg, JwwContents& contents, JwwReadError& error,
             const JwwProgress& progress = {}, JwwPlacing placing = JwwPlacing::kEverything);

enum class JwwFileRead {
  kRead,
  kNotOpened,   // no such file, no access, or not a regular file
  kNotDrawing,  // it does not begin with the signature (a large file is read no further)
  kUnreadable,  // a drawing larger than 1 GB, or one whose reading failed
  kMalformed,   // `error` says why and where
};

// Reads the drawing file at `path`, opened once and its bytes read once; the container's ZumenFile
// is its full Windows name (on other systems through the Wine prefix's drives), or its full host
// path when no drive holds it. For kNotDrawing, `otherBytes` (when given) receives the file's
// bytes if they were read whole, else stays empty; they are valid until this thread reads the
// next file here, so that another reader need not read them again.
JwwFileRead ReadJwwFile(const std::filesystem::path& path, TJGdata& jg, JwwContents& contents,
                        JwwReadError& error, const JwwProgress& progress = {},
                        JwwPlacing placing = JwwPlacing::kEverything,
                        std::string_view* otherBytes = nullptr);
// The same with the failure as a message that names the file and, for a malformed drawing, the
// byte offset.
bool ReadJwwFile(const std::filesystem::path& path, TJGdata& jg, JwwContents& contents,
                 std::string& message, JwwPlacing placing = JwwPlacing::kEverything);

}  // namespace vesk
