/*
 * Checks how an image reference's text is split into a file name and a size, and which name is
 * used for drawing and which for listing. Both tests run a table of texts through the parsing
 * functions and compare the results row by row.
 */
#include "search/image_ref.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

struct RefCase {
  std::u16string st;
  bool drawable;
  std::u16string name;
  double width;
  double height;
};

// A missing height takes the width, so "80" gives 80 by 80, but an empty one after a comma gives
// 0, as does text that is not a number. The marker must match in case and stand at the very start.
TEST(ImageRef, ParsesNameWidthAndHeight) {
  const RefCase cases[] = {
      {u"^@BMC:\\pic\\a.jpg,100,50", true, u"C:\\pic\\a.jpg", 100, 50},
      {u"^@BMa.jpg,80", true, u"a.jpg", 80, 80},
      {u"^@BMa.jpg,80,", true, u"a.jpg", 80, 0},
      {u"^@BMa b.png,10,20,0.25,0.5,0.5", true, u"a b.png", 10, 20},
      {u"^@BM%temp%C__work_img_pic_abs_bmp.bmp,100,75,0,0,1,0", true,
       u"%temp%C__work_img_pic_abs_bmp.bmp", 100, 75},
      {u"^@BM,10,10", true, u"", 10, 10},
      {u"^@BMa.jpg,x,7", true, u"a.jpg", 0, 7},
      {u"^@BMa.jpg", false, u"", 0, 0},
      {u"^@bma.jpg,1,1", false, u"", 0, 0},
      {u" ^@BMa.jpg,1,1", false, u"", 0, 0},
      {u"^@B", false, u"", 0, 0},
  };
  for (const RefCase& c : cases) {
    // The row's index appears in a failure message; this works because c refers to the array
    // element itself.
    SCOPED_TRACE(&c - cases);
    const TImageRef ref = ParseImageRef(c.st);
    EXPECT_EQ(IsDrawableImageRef(c.st), c.drawable);
    EXPECT_EQ(ref.name, c.name);
    EXPECT_DOUBLE_EQ(ref.width, c.width);
    EXPECT_DOUBLE_EQ(ref.height, c.height);
  }
}

// The picture area takes its name only from a reference with a size; the list names the file of
// any hit, with or without its size.
TEST(ImageRef, DrawnAndListedNamesDifferWithoutAComma) {
  const struct {
    std::u16string st;
    std::u16string drawn;
    std::u16string listed;
  } cases[] = {
      {u"^@BMC:\\img\\a.jpg,100,50", u"C:\\img\\a.jpg", u"C:\\img\\a.jpg"},
      {u"^@BMC:\\img\\a.jpg", u"", u"C:\\img\\a.jpg"},
      {u"^@BM,10", u"", u""},
      {u"^@BM", u"", u""},
      {u"^@BMa,b,c", u"a", u"a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(DrawnImageName(c.st), c.drawn);
    // The parsed name must agree with the drawn one, so it too is empty when no comma follows the
    // name.
    EXPECT_EQ(ParseImageRef(c.st).name, c.drawn);
    EXPECT_EQ(ListedImageName(c.st), c.listed);
  }
}

}  // namespace
}  // namespace vesk
