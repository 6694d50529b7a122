/*
 * Checks angles, rotation, distances and near equality of points and values. Results of plain
 * arithmetic are compared within a few units in the last place, while shortcuts for a zero angle
 * must match the library bit for bit.
 */
#include "graphics/geometry.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vesk {
namespace {

// This is 2 pi cut after 14 decimals, about 6.5e-15 too small. Angles below the x axis are counted
// back from it, so expecting the full 2 pi would fail EXPECT_DOUBLE_EQ.
constexpr double kTurn = 6.28318530717958;

TEST(Geometry, GetAngleCoversTheTurnWithTheLiteralFullCircle) {
  struct Case {
    double dx, dy, angle;
  } const cases[] = {
      {0.0, 0.0, 0.0},
      {1.0, 0.0, 0.0},
      {1.0, 1.0, std::numbers::pi / 4},
      {-1.0, 0.0, std::numbers::pi},
      {0.0, -1.0, kTurn - std::numbers::pi / 2},
      {1.0, -1e-12, 0.0},  // within 1e-10 of the x axis
      {1.0, -1e-9, kTurn - 1e-9},
      {1e-15, -1e-15, 0.0},  // a null vector
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(GetAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
  }
  // Subtracting 1e-300 from the full turn would round back to the full turn, which must not be
  // returned.
  EXPECT_LT(GetAngle(1.0, -1e-300), kTurn);
}

TEST(Geometry, RotatesCounterClockwiseAboutAPoint) {
  EXPECT_NEAR(RotateX(2.0, 1.0, 1.0, 1.0, std::numbers::pi / 2), 1.0, 1e-15);
  EXPECT_NEAR(RotateY(2.0, 1.0, 1.0, 1.0, std::numbers::pi / 2), 2.0, 1e-15);
  EXPECT_EQ(RotateX(3.25, -7.5, 1.0, 2.0, 0.0), 3.25);
  EXPECT_EQ(RotateY(3.25, -7.5, 1.0, 2.0, 0.0), -7.5);
}

TEST(Geometry, ZeroAngleShortcutsGiveTheLibrarysValues) {
  // Bit for bit, the sign of a zero included.
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  // The sine of -0.0 is -0.0, so a shortcut that returned plain 0.0 would fail here.
  for (const double a : {0.0, -0.0, 1e-300, -1e-300, 0.5, -3.0}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(bits(CosOf(a)), bits(std::cos(a)));
    EXPECT_EQ(bits(SinOf(a)), bits(std::sin(a)));
  }
  // Straight to the right with either zero, however short or long.
  for (const double dx : {1e-300, 1.0, 1e300, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(bits(GetAngle(dx, 0.0)), bits(0.0)) << dx;
    EXPECT_EQ(bits(GetAngle(dx, -0.0)), bits(0.0)) << dx;
  }
  // With a negative zero atan2 yields -pi, which is brought into the turn by adding kTurn.
  EXPECT_DOUBLE_EQ(GetAngle(-1.0, -0.0), kTurn - std::numbers::pi);
}

TEST(Geometry, DistancesAndNearEquality) {
  EXPECT_EQ(GetDistance(1.0, 1.0, 4.0, 5.0), 5.0);
  EXPECT_TRUE(IsSameValue(1.0, 1.0 + 1e-11));
  EXPECT_FALSE(IsSameValue(1.0, 1.0 + 1e-9));
  EXPECT_TRUE(IsSamePoint(1.0, 2.0, 1.0 + 5e-11, 2.0 - 5e-11));
  EXPECT_FALSE(IsSamePoint(1.0, 2.0, 1.0, 2.0 + 1e-9));
}

}  // namespace
}  // namespace vesk
