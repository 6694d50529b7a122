/*
 * Checks the size limits of a render and the progress lines that a long one reports. The progress
 * tests set a fixed clock by hand, let RenderProgress send its lines into a collector and compare
 * the collected text, so only the last test waits in real time.
 */
#include "app/long_render.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/fakes.h"

namespace vesk {
namespace {

TEST(LongRender, SizeAllowedUpToTheSideAndPixelLimits) {
  struct Case {
    int width, height;
    bool allowed;
  };
  // 8192 x 8192 and 16384 x 4096 both give 67108864 pixels, the largest area allowed; 16385 x 1
  // fails on its side alone. The product 46341 x 46341 no longer fits a 32-bit int.
  const Case cases[] = {
      {800, 600, true},  {1, 1, true},        {8192, 8192, true},   {16384, 4096, true},
      {1, 16384, true},  {8193, 8192, false}, {16384, 4097, false}, {16384, 16384, false},
      {16385, 1, false}, {0, 600, false},     {800, -1, false},     {46341, 46341, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenderSizeAllowed(c.width, c.height), c.allowed) << c.width << "x" << c.height;
  }
}

class ProgressLines {
 public:
  RenderProgress::Report Sink() {
    // The sink captures this, so the collector must outlive the progress that holds it.
    return [this](const std::string& line) {
      const std::lock_guard lock(mutex_);
      lines_.push_back(line);
    };
  }
  std::vector<std::string> Lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST(LongRender, AShortRenderSaysNothing) {
  test::FixedClock clock;
  ProgressLines said;
  RenderProgress progress(clock, said.Sink());
  for (const RenderStep step :
       {RenderStep::kPreparing, RenderStep::kDrawing, RenderStep::kWriting}) {
    progress.Enter(step);
    // Three steps of 300 ms end at 900 ms, short of the first second.
    clock.steadyMs += 300;
    progress.Poll();
  }
  progress.Finish();
  EXPECT_TRUE(said.Lines().empty());
}

TEST(LongRender, ALongRenderSaysItsStepOnceASecondAndWhenItEnds) {
  test::FixedClock clock;
  clock.steadyMs = 50000;  // the clock's start is not the render's
  ProgressLines said;
  RenderProgress progress(clock, said.Sink());
  const auto at = [&](double ms) {
    clock.steadyMs = 50000 + ms;
    progress.Poll();
  };
  at(999);
  progress.Enter(RenderStep::kPreparing);
  at(1000);
  at(1999);
  progress.Enter(RenderStep::kDrawing);
  at(2100);
  progress.Enter(RenderStep::kWriting);
  // A poll that comes late gives one line, and the next one a second after it.
  at(7600);
  // Only 900 ms after the line at 7600, so nothing is said; 8600 completes the second. Seconds are
  // rounded to the nearest: 7600 ms reads as 8 s.
  at(8500);
  at(8600);
  clock.steadyMs = 50000 + 9000;
  progress.Finish();
  EXPECT_EQ(said.Lines(), (std::vector<std::string>{"preparing the picture, 1 s", "drawing, 2 s",
                                                    "writing the picture, 8 s",
                                                    "writing the picture, 9 s", "done, 9 s"}));
}

TEST(LongRender, TheTickerPollsWhileTheRenderIsBusyElsewhere) {
  test::FixedClock clock;
  ProgressLines said;
  RenderProgress progress(clock, said.Sink());
  progress.Enter(RenderStep::kWriting);
  // Set before the ticker starts, and never moved after, so repeated polls add no second line.
  clock.steadyMs = 1500;
  {
    const ProgressTicker ticker(progress);
    // Gives up after about 5 seconds instead of hanging if no line comes.
    for (int waited = 0; said.Lines().empty() && waited < 100; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(said.Lines(), std::vector<std::string>{"writing the picture, 2 s"});
}

}  // namespace
}  // namespace vesk
