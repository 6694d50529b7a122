// How large a rendered picture may be, and what a long render tells while it runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/clock.h"

namespace vesk {

// The most pixels a picture may have. Its pixels take 4 bytes each and the picture encoder copies
// them once more, so 8192 x 8192 needs about 550 MB and several seconds to encode; four times that
// took over a minute and 2 GB.
inline constexpr int kMaxRenderSquare = 8192;
inline constexpr std::int64_t kMaxRenderPixels = std::int64_t{kMaxRenderSquare} * kMaxRenderSquare;
// The longest side, for long thin pictures within the pixel count.
inline constexpr int kMaxRenderSide = 16384;

// Whether a picture of width x height pixels may be made: each side 1 to kMaxRenderSide, at most
// kMaxRenderPixels in all.
bool RenderSizeAllowed(int width, int height);

// The steps of a render, in the order it takes them.
enum class RenderStep { kReading, kPreparing, kDrawing, kWriting };

// Tells how a render goes. A render that ends within its first second says nothing; a longer one
// gets a line once a second naming its step and the seconds so far, and a last line when it ends.
// Safe to call from two threads: the render's own and a ProgressTicker's.
class RenderProgress {
 public:
  using Report = std::function<void(const std::string& line)>;
  RenderProgress(const Clock& clock, Report report);

  // The render has come to `step`.
  void Enter(RenderStep step);
  // Reports when a line is due.
  void Poll();
  // The render has ended; after any progress line, says how long it took.
  void Finish();

 private:
  void Say(const std::string& what, double now);

  const Clock& clock_;
  Report report_;
  std::mutex mutex_;
  RenderStep step_ = RenderStep::kReading;
  double start_;
  double nextLine_;
  bool shown_ = false;
};

// Polls a RenderProgress ten times a second on a thread of its own while it lives, so that steps
// that never return to the caller until they end (allocating and encoding a large picture) are
// reported too.
class ProgressTicker {
 public:
  explicit ProgressTicker(RenderProgress& progress);
  ~ProgressTicker();
  ProgressTicker(const ProgressTicker&) = delete;
  ProgressTicker& operator=(const ProgressTicker&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace vesk
