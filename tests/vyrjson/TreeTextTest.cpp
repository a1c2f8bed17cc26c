// Texts of keys and strings: short ones inside, long ones in a block of the
// arena or the heap. Every length on both sides of the limit must keep its
// bytes through copies, moves and assignments, and a long text taken from a
// parsed tree must outlive the tree on any thread.

#include "vyrspace/json/TreeText.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/vyrjson/ValuePrinter.h"
#include "vyrspace/json/VyrJson.h"

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::TreeText;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

// Texts whose bytes differ at every place, with a zero byte inside.
std::string Sample(size_t length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>(i == 3 ? '\0' : 'a' + (i * 7) % 26);
    return text;
}

TEST(TreeText, EveryLengthKeepsItsBytesThroughCopiesMovesAndAssignments) {
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 7u, 8u, 9u, 14u, 15u, 16u, 17u, 31u, 100u, 5000u}) {
        const std::string expected = Sample(length);
        const TreeText text(expected);
        EXPECT_EQ(text.view(), expected) << length;
        EXPECT_EQ(text.size(), length);
        EXPECT_EQ(text.IsInline(), length <= TreeText::INLINE_LIMIT) << length;

        TreeText copy(text);
        TreeText moved(std::move(copy));
        EXPECT_EQ(moved, expected) << length;
        EXPECT_TRUE(copy.empty());  // what is moved from holds nothing

        TreeText assigned("x");
        assigned = text;
        EXPECT_EQ(assigned, expected) << length;
        assigned = TreeText(Sample(40));
        EXPECT_EQ(assigned, Sample(40)) << length;
        assigned = moved;
        assigned = std::move(assigned);  // a self move leaves the text as it was
        EXPECT_EQ(assigned, expected) << length;

        // Part of itself, as a dictionary key trimmed in place would be.
        TreeText part(text);
        part.assign(part.data() + length / 2, length - length / 2);
        EXPECT_EQ(part, expected.substr(length / 2)) << length;

        // Taken from a larger buffer, with room to read past the text or none.
        const std::string buffer = expected + "!\"#$%&'()*+,-./01";
        for (const char* readable : {buffer.data() + length, buffer.data() + buffer.size()}) {
            TreeText within;
            within.AssignWithin(buffer.data(), length, readable);
            EXPECT_EQ(within, expected) << length;
            EXPECT_EQ(within.size(), length);
        }
    }
}

TEST(TreeText, LongTextsOfAParsedTreeOutliveItOnAnotherThread) {
    const std::string longText = "a text of more than fifteen bytes", longKey = "a key of more than fifteen bytes";
    const std::string json = "{\"" + longKey + "\":[\"" + longText + "\",\"short\"],\"k\":\"" + longText + "\"}";
    std::vector<Value> trees;
    std::thread reader([&] {
        for (int i = 0; i < 50; ++i) trees.push_back(VyrJson::Deserialize(json));
    });
    reader.join();
    // Taken out of an untouched tree, moved, and copied from a third.
    TreeText key = std::as_const(trees[0]).AsDictionary().EntryAt(0).key;
    Value text = std::move(trees[1].AsDictionary()["k"]);
    Value list = std::as_const(trees[2]).AsDictionary().EntryAt(0).value;
    std::thread freer([&] { trees.clear(); });
    freer.join();
    EXPECT_EQ(key, longKey);
    EXPECT_EQ(text.AsString(), longText);
    EXPECT_EQ(list, Value(List{longText, "short"}));
    EXPECT_EQ(VyrJson::Serialize(Value(Dictionary{{key, text}}), false), "{\"" + longKey + "\":\"" + longText + "\"}");
}

}  // namespace
