// Parsed trees live in arenas and an untouched one is freed in one go: every
// way of keeping, changing, moving or copying a part of one must leave valid
// values and free everything exactly once (the sanitizer build checks the
// memory; these tests check the values).

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/vyrjson/ValuePrinter.h"
#include "vyrspace/json/VyrJson.h"

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;
using VyrSpace::VyrJson;

namespace {

const std::string LONG = "a text well over fifteen bytes, kept on the heap";

// Long keys and texts, a large dictionary (with its index) and nested lists.
std::string Record() {
    std::string text = "{\"name\":\"" + LONG + "\",\"a key longer than fifteen bytes\":[\"" + LONG + "\",[1,2.5,\"x\"]],";
    text += "\"skills\":{";
    for (int i = 0; i < 30; ++i) text += (i ? ",\"" : "\"") + std::string("skill number ") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}}";
}

TEST(TreeArena, AnUntouchedTreeReadsAsWrittenAndCopiesOutliveIt) {
    const std::string text = Record();
    Value copy;
    {
        const Value tree = VyrJson::Deserialize(text);
        EXPECT_EQ(VyrJson::Serialize(tree, false), text);
        copy = tree;
    }
    EXPECT_EQ(VyrJson::Serialize(copy, false), text);
    EXPECT_EQ(copy.AsDictionary().Find("skills")->AsDictionary().Find("skill number 29")->AsInt64(), 29);
}

TEST(TreeArena, APartMovedOutStaysValidAfterTheTreeIsGone) {
    Value skills, name;
    List nested;
    {
        Value tree = VyrJson::Deserialize(Record());
        Dictionary& record = tree.AsDictionary();
        skills = std::move(record["skills"]);
        name = std::move(record["name"]);
        nested = std::move(record["a key longer than fifteen bytes"].AsList()[1].AsList());
    }
    EXPECT_EQ(skills.AsDictionary().size(), 30u);
    EXPECT_EQ(skills.AsDictionary().Find("skill number 17")->AsInt64(), 17);
    EXPECT_EQ(name.AsString(), LONG);
    EXPECT_EQ(Value(nested), Value(List{1LL, 2.5, "x"}));
}

TEST(TreeArena, AChangedTreeFreesWhatWasAddedAndWhatWasReplaced) {
    Value tree = VyrJson::Deserialize(Record());
    Dictionary& record = tree.AsDictionary();
    record["name"] = LONG + " and more";
    record.Set("added with a long name", List{LONG, Dictionary{{"k", LONG}}});
    List& list = record["a key longer than fifteen bytes"].AsList();
    for (int i = 0; i < 100; ++i) list.push_back(LONG + std::to_string(i));  // grows out of the arena
    EXPECT_TRUE(record["skills"].AsDictionary().Remove("skill number 3"));
    EXPECT_EQ(list.size(), 102u);
    EXPECT_EQ(list[101].AsString(), LONG + "99");
    EXPECT_EQ(record.Find("skills")->AsDictionary().size(), 29u);
    tree = VyrJson::Deserialize("[\"" + LONG + "\"]");  // the old tree goes, the new one comes
    EXPECT_EQ(tree, Value(List{LONG}));
}

TEST(TreeArena, TreesWithDroppedValuesStillFreeCleanly) {
    // A repeated name replaces a value; a bad container drops what it held.
    for (const std::string& text : {"{\"k\":\"" + LONG + "\",\"k\":[\"" + LONG + "\"],\"k\":1}",
                                    "[{\"x\":\"" + LONG + "\"},[\"" + LONG + "\",:]]", "{\"a\":[{\"b\":\"" + LONG + "\"}"}) {
        const Value tree = VyrJson::Deserialize(text);
        const Value stepwise = [&] {
            auto routine = VyrJson::DeserializeASync(text, 1);
            while (routine.MoveNext()) {
            }
            return VyrJson::result();
        }();
        EXPECT_EQ(tree, stepwise) << text;
    }
    EXPECT_EQ(VyrJson::Deserialize("{\"k\":\"" + LONG + "\",\"k\":1}"), Value(Dictionary{{"k", 1LL}}));
}

TEST(TreeArena, ATreeFarLargerThanItsTextGrowsIntoMoreChunks) {
    // Tiny objects take many times their text in values: the first chunk,
    // sized from the text, cannot hold them all.
    std::string text = "[";
    for (int i = 0; i < 5000; ++i) text += (i ? ",{\"" : "{\"") + std::to_string(i % 10) + "\":[" + std::to_string(i) + "]}";
    text += "]";
    Value part;
    {
        const Value tree = VyrJson::Deserialize(text);
        ASSERT_EQ(tree.AsList().size(), 5000u);
        EXPECT_EQ(tree.AsList()[4999], Value(Dictionary{{"9", List{4999LL}}}));
        EXPECT_EQ(VyrJson::Serialize(tree, false), text);
        part = tree.AsList()[2500];
    }
    EXPECT_EQ(part, Value(Dictionary{{"0", List{2500LL}}}));
    Value changed = VyrJson::Deserialize(text);
    changed.AsList().erase(changed.AsList().begin(), changed.AsList().begin() + 4000);
    EXPECT_EQ(changed.AsList()[0], Value(Dictionary{{"0", List{4000LL}}}));
}

TEST(TreeArena, TreesReadOnOneThreadAreFreedOnAnother) {
    std::vector<Value> trees;
    std::thread reader([&] {
        for (int i = 0; i < 200; ++i) trees.push_back(VyrJson::Deserialize(Record()));
    });
    reader.join();
    Value kept = std::move(trees[7].AsDictionary()["skills"]);
    std::thread freer([&] { trees.clear(); });
    freer.join();
    EXPECT_EQ(kept.AsDictionary().Find("skill number 0")->AsInt64(), 0);
}

}  // namespace
