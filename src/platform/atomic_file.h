#pragma once

// Writing a file so that a failed write never destroys what was there: the bytes go to a
// temporary file beside the target, which is renamed over it only once everything was written.
// A target that exists but is not a regular file (a device such as /dev/null, a FIFO) is written
// directly, as it cannot be replaced.

#include <filesystem>
#include <fstream>
#include <ostream>

namespace vesk {

// Makes SIGINT and SIGTERM (and SIGHUP where there is one) first remove the temporary files of
// the writers alive, then end the program as the signal would have. A signal the program was
// started with ignored stays ignored.
void RemoveTemporaryFilesOnSignals();

class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  // Removes the temporary file unless Commit succeeded.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // False when the file cannot be created (a missing folder, no right, the target a folder).
  bool is_open() const { return out_.is_open(); }
  std::ostream& stream() { return out_; }
  // Flushes and closes the file and puts it in place; false, with the target as it was, when any
  // write failed.
  bool Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;  // empty when the target is written directly
  std::ofstream out_;
  bool committed_ = false;
};

}  // namespace vesk
