// The packed rating tables: order, replacing in place, removing, keys of every length
// across the table's inline room and its heap block, keys taken from the table itself.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/data/Ratings.h"

namespace NoctavisTools {
namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

// Copies the entries out in table order, so one comparison checks keys, ratings, order and count
// together. The keys become strings of their own and stay valid when the table changes.
Entries All(const Ratings& ratings) {
    Entries entries;
    for (const auto& [key, rating] : ratings) entries.emplace_back(std::string(key), rating);
    return entries;
}

// Append does not look for an existing key, so entries must hold distinct keys if the table is to
// have no duplicates.
Ratings From(const Entries& entries) {
    Ratings ratings;
    for (const auto& [key, rating] : entries) ratings.Append(key, rating);
    return ratings;
}

TEST(RatingsTest, KeysOfEveryLengthKeepTheirOrderRatingAndPlace) {
    // Lengths around the inline room, around the one-byte length limit, and far past both;
    // a key with a zero byte, an empty key, extreme ratings.
    const std::vector<size_t> lengths = {0,  1,  3,   4,   5,   15,  16,  19,  20,  23,
                                         24, 27, 28, 29, 126, 127, 128, 129, 300, 70000};
    for (const size_t length : lengths) {
        SCOPED_TRACE(length);
        const Entries entries = {{"Main", 4},
                                 {std::string(length, 'k'), INT32_MIN},
                                 {std::string("a\0b", 3), INT32_MAX},
                                 {"Specialty", -1}};
        // Alone, first, and among others.
        for (size_t count = 1; count <= entries.size(); ++count) {
            // The key under test is the second entry: it is last when count is 2 and has
            // neighbours on both sides from 3 on.
            const Entries some(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count));
            Ratings ratings = From(some);
            EXPECT_EQ(All(ratings), some);
            EXPECT_EQ(ratings.size(), count);
            for (const auto& [key, rating] : some) {
                // ASSERT stops the test here, because the next line dereferences the result.
                ASSERT_NE(ratings.Find(key), nullptr) << key.size();
                EXPECT_EQ(*ratings.Find(key), rating);
            }
            EXPECT_EQ(ratings.Find("absent"), nullptr);
            // One more 'k' than the stored key. A lookup that compared only the shared beginning
            // would wrongly match.
            EXPECT_EQ(ratings.Find(std::string(length + 1, 'k')), nullptr);
        }
        Ratings ratings = From(entries);
        // Setting a key that exists keeps its second place, while "new" goes to the end.
        ratings.Set(std::string(length, 'k'), 7);
        ratings.Set("new", 9);
        EXPECT_EQ(All(ratings), (Entries{{"Main", 4},
                                         {std::string(length, 'k'), 7},
                                         {std::string("a\0b", 3), INT32_MAX},
                                         {"Specialty", -1},
                                         {"new", 9}}));
        // Removing from the middle and then from the front must close the gap without disturbing
        // the order of the rest. The second attempt reports false as the key is gone.
        EXPECT_TRUE(ratings.Remove(std::string(length, 'k')));
        EXPECT_FALSE(ratings.Remove(std::string(length, 'k')));
        EXPECT_TRUE(ratings.Remove("Main"));
        EXPECT_EQ(All(ratings), (Entries{{std::string("a\0b", 3), INT32_MAX}, {"Specialty", -1}, {"new", 9}}));
    }
}

TEST(RatingsTest, CopiesAndMovesAreTablesOfTheirOwn) {
    for (const size_t length : {size_t{4}, size_t{200}}) {  // held inline, held on the heap
        SCOPED_TRACE(length);
        const Entries entries = {{std::string(length, 'x'), 1}, {"Main", 2}};
        Ratings source = From(entries);
        Ratings copy = source;
        *copy.Find("Main") = 5;
        // The write through the copy's pointer must not reach the source.
        EXPECT_EQ(All(source), entries);
        Ratings moved = std::move(copy);
        EXPECT_EQ(*moved.Find("Main"), 5);
        // The table just moved from is assigned to again, then cleared, and the source must keep
        // its entries through both.
        copy = source;
        copy.Clear();
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(All(source), entries);
        source = std::move(moved);
        // The 5 written into the first copy has now passed through a move construction and a move
        // assignment.
        EXPECT_EQ(*source.Find("Main"), 5);
    }
}

TEST(RatingsTest, RatingsChangedThroughTheTableStayChanged) {
    Ratings ratings = From({{"STRENGHT", 1}, {"DEXTERITY", 2}, {"STAMINA", 3}});
    // The rating is a reference into the table, so the ratings become 10, 20 and 30 in place.
    for (auto& [key, rating] : ratings) rating *= 10;
    ++*ratings.Find("DEXTERITY");
    // Set returns the rating now stored, not the former one: the inner call gives 0 and the outer
    // stores 0 + 4. With the former rating the result would be 34.
    ratings.Set("STAMINA", ratings.Set("STAMINA", 0) + 4);
    EXPECT_EQ(All(ratings), (Entries{{"STRENGHT", 10}, {"DEXTERITY", 21}, {"STAMINA", 4}}));
}

TEST(RatingsTest, KeysTakenFromTheTableItselfSurviveItsGrowth) {
    Ratings ratings;
    ratings.Append("A background with a name long enough to leave the inline room", 1);
    for (int i = 0; i < 40; ++i) {
        // Taken afresh in every round, because an Append that moves the table leaves earlier views
        // pointing at old storage.
        const std::string_view first = ratings.begin()->first;
        ratings.Append(first, i);  // the view points into the table as it moves
    }
    // One entry plus 40 appended under the same key, all of them kept. Without this check the loop
    // below would also pass on an empty table.
    ASSERT_EQ(ratings.size(), 41u);
    for (const auto& [key, rating] : ratings)
        EXPECT_EQ(key, "A background with a name long enough to leave the inline room");
}

}  // namespace
}  // namespace NoctavisTools
