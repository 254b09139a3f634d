// The paging counter counts lines as a 16-bit number.

#include <gtest/gtest.h>

#include "console/page_counter.h"

namespace quelm {
namespace {

TEST(PageCounter, FullOnlyPastThePageLengthAndWrapsLikeTheGamesNumbers) {
  PageCounter page;
  page.Reset(20);
  EXPECT_FALSE(page.IsFull(20));
  page.Count();
  EXPECT_TRUE(page.IsFull(20));
  page.Reset(32766);
  page.Count(2);
  EXPECT_EQ(page.lines(), -32768);
  EXPECT_FALSE(page.IsFull(20)) << "a wrapped count starts a page that needs no pause";
  page.Reset();
  EXPECT_EQ(page.lines(), 0);
}

}  // namespace
}  // namespace quelm
