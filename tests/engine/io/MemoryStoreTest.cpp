/*
 * Checks the counters of MemoryStore: Set, DeleteKey and DeleteAll each add one write, reads add
 * none, and the writes of a group share one commit.
 */
#include <gtest/gtest.h>

#include "engine/io/MemoryStore.h"

TEST(MemoryStore, CountsEveryWriteAndNoRead) {
    engine::MemoryStore s;
    s.Set("a", 1);
    // Setting an equal value again still counts as a write.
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

TEST(MemoryStore, AGroupCommitsOnceWhenTheOutermostEnds) {
    engine::MemoryStore s;
    { const engine::KeyValueStore::WriteGroup nothing(s); }
    // A group without writes commits nothing.
    EXPECT_EQ(s.CommitCount(), 0u);
    {
        const engine::KeyValueStore::WriteGroup outer(s);
        s.Set("a", 1);
        {
            const engine::KeyValueStore::WriteGroup inner(s);
            s.Set("b", 2);
            s.DeleteKey("a");
        }
        EXPECT_EQ(s.CommitCount(), 0u);
        s.Set("c", 3);
    }
    EXPECT_EQ(s.WriteCount(), 4u);
    EXPECT_EQ(s.CommitCount(), 1u);
    // Outside a group a write commits at once, so the count goes from 1 to 2.
    s.Set("d", 4);
    EXPECT_EQ(s.CommitCount(), 2u);
}
