#include "engine/text/lru_cache.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedEntry) {
    engine::LruCache<int> cache(3);
    cache.Put("a", 1);
    cache.Put("b", 2);
    cache.Put("c", 3);
    ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent, "b" the least
    cache.Put("d", 4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("d"), 4);
    cache.Put("c", 30);  // replacing keeps one entry per key
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(*cache.Find("c"), 30);
}

TEST(LruCache, KeepsTheTotalCostWithinItsBudget) {
    engine::LruCache<int> cache(100, 10);
    cache.Put("a", 1, 4);
    cache.Put("b", 2, 4);
    EXPECT_EQ(cache.TotalCost(), 8u);
    cache.Put("c", 3, 4);  // 12 > 10: the oldest goes
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.TotalCost(), 8u);
    cache.Put("huge", 4, 50);  // bigger than the budget alone: kept, everything else goes
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_NE(cache.Find("huge"), nullptr);
    cache.Put("huge", 5, 2);
    EXPECT_EQ(cache.TotalCost(), 2u);
}

}  // namespace
