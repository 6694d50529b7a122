/*
 * Limits the size of a picture and reports how a long render goes. The render calls Enter at each
 * step and Finish at the end, while a ProgressTicker's thread calls Poll. One mutex guards the
 * step, the due time and the shown flag, and is held while the report runs, so a report must not
 * call back into the same RenderProgress.
 */
#include "app/long_render.h"

#include <chrono>
#include <cmath>

namespace vesk {

namespace {

constexpr double kFirstLineMs = 1000;
constexpr double kLineEveryMs = 1000;

const char* StepName(RenderStep step) {
  switch (step) {
    case RenderStep::kReading:
      return "reading the drawing";
    case RenderStep::kPreparing:
      return "preparing the picture";
    case RenderStep::kDrawing:
      return "drawing";
    case RenderStep::kWriting:
      return "writing the picture";
  }
  return "";
}

}  // namespace

bool RenderSizeAllowed(int width, int height) {
  // 16384 x 4096 is exactly the pixel limit and passes; 16384 x 4097 fails although both sides are
  // allowed.
  return width > 0 && height > 0 && width <= kMaxRenderSide && height <= kMaxRenderSide &&
         std::int64_t{width} * height <= kMaxRenderPixels;
}

RenderProgress::RenderProgress(const Clock& clock, Report report)
    : clock_(clock),
      report_(std::move(report)),
      start_(clock.SteadyMilliseconds()),
      nextLine_(start_ + kFirstLineMs) {}

void RenderProgress::Enter(RenderStep step) {
  const std::lock_guard lock(mutex_);
  step_ = step;
}

void RenderProgress::Poll() {
  const std::lock_guard lock(mutex_);
  const double now = clock_.SteadyMilliseconds();
  if (now < nextLine_) return;
  Say(StepName(step_), now);
  // A poll that came late does not bring a burst of lines after it.
  nextLine_ = now + kLineEveryMs;
}

void RenderProgress::Finish() {
  const std::lock_guard lock(mutex_);
  if (shown_) Say("done", clock_.SteadyMilliseconds());
}

void RenderProgress::Say(const std::string& what, double now) {
  shown_ = true;
  report_(what + ", " + std::to_string(std::lround((now - start_) / 1000)) + " s");
}

ProgressTicker::ProgressTicker(RenderProgress& progress)
    : thread_([this, &progress] {
        std::unique_lock lock(mutex_);
        // A timeout gives false and polls; a set stop_ ends the loop without waiting out the 100
        // ms.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stop_; }))
          progress.Poll();
      }) {}

ProgressTicker::~ProgressTicker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  // No poll runs after the join, so progress must live until here.
  thread_.join();
}

}  // namespace vesk
