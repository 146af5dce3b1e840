#include <gtest/gtest.h>

#include "engine/io/MemoryStore.h"

TEST(MemoryStore, CountsEveryWriteAndNoRead) {
    engine::MemoryStore s;
    s.Set("a", 1);
    s.Set("a", 1);
    s.Set("b", "x");
    EXPECT_EQ(s.WriteCount(), 3u);
    (void)s.Get("a", 0);
    (void)s.HasKey("b");
    EXPECT_EQ(s.WriteCount(), 3u);
    s.DeleteKey("a");
    s.DeleteAll();
    EXPECT_EQ(s.WriteCount(), 5u);
    EXPECT_EQ(s.Size(), 0u);
}
