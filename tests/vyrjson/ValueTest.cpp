/*
 * Pins down how a Value takes its kind from the C++ type it is built from, and how Dictionary
 * keeps its entries in order while they are replaced, removed, copied and moved. Small
 * dictionaries and ones large enough for an index are both covered, since lookups must agree with
 * the entry order either way. Copies share nothing with their source, and a moved-from Value is
 * null.
 */
#include "vyrspace/json/Value.h"

#include <gtest/gtest.h>

#include <stdexcept>

using VyrSpace::Dictionary;
using VyrSpace::List;
using VyrSpace::Value;

namespace {

enum class Shade { Dark = 0, Light = 2 };

}  // namespace

template <>
struct VyrSpace::EnumTraits<Shade> {
    static constexpr std::array<EnumMember<Shade>, 2> members{{{Shade::Dark, "Dark"}, {Shade::Light, "Light"}}};
};

TEST(ValueTest, ConstructorsPickTheKindOfTheCppType) {
    EXPECT_TRUE(Value().IsNull());
    EXPECT_TRUE(Value(nullptr).IsNull());
    EXPECT_TRUE(Value(true).IsBool());
    EXPECT_TRUE(Value(42).IsInt32());
    EXPECT_TRUE(Value(int64_t{42}).IsInt64());
    EXPECT_TRUE(Value(42u).IsUInt64());
    EXPECT_TRUE(Value(0.5f).IsFloat());
    EXPECT_TRUE(Value(0.5).IsDouble());
    EXPECT_TRUE(Value('x').IsChar());
    EXPECT_TRUE(Value("text").IsString());  // not the boolean a pointer would convert to
    EXPECT_TRUE(Value(std::string("text")).IsString());
    Value shade(Shade::Light);
    EXPECT_TRUE(shade.IsEnum());
    EXPECT_EQ(shade.AsString(), "Light");
    // 7 matches no member of Shade, so the text falls back to the number.
    EXPECT_EQ(Value(static_cast<Shade>(7)).AsString(), "7");
    EXPECT_THROW((void)Value(1).AsString(), std::logic_error);
    // GetList() answers a wrong kind with null, where AsString() above raises.
    EXPECT_EQ(Value(1).GetList(), nullptr);
}

TEST(ValueTest, DictionaryKeepsInsertionOrderAndReplacesInPlace) {
    Dictionary dic{{"b", 1}, {"a", "x"}};
    dic["c"] = List{1, 2.5f, nullptr};
    // Replacing "b" changes its kind from number to boolean but keeps it in first place, as
    // EntryAt(0) shows below.
    dic.Set("b", true);
    ASSERT_EQ(dic.size(), 3u);
    EXPECT_EQ(dic.EntryAt(0).key, "b");
    EXPECT_EQ(dic.EntryAt(0).value, Value(true));
    EXPECT_EQ(dic.EntryAt(1).key, "a");
    EXPECT_EQ(dic.EntryAt(2).key, "c");
    EXPECT_EQ(dic.Find("c")->AsList().size(), 3u);
    EXPECT_EQ(dic.Find("missing"), nullptr);
}

TEST(ValueTest, LargeDictionaryFindsEveryKeyThroughItsIndex) {
    Dictionary dic;
    for (int i = 0; i < 200; ++i) dic.Set("key" + std::to_string(i), i);
    dic.Set("key17", -1);
    EXPECT_TRUE(dic.Remove("key3"));
    EXPECT_FALSE(dic.Remove("key3"));
    ASSERT_EQ(dic.size(), 199u);
    for (int i = 0; i < 200; ++i) {
        const Value* v = dic.Find("key" + std::to_string(i));
        if (i == 3) {
            EXPECT_EQ(v, nullptr);
        } else {
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(v->AsInt32(), i == 17 ? -1 : i);
        }
    }
    // With key3 gone the later entries move up by one. The index has to follow, or the lookups
    // above would find a neighbour's value.
    EXPECT_EQ(dic.EntryAt(3).key, "key4");
}

TEST(ValueTest, CopiesAreDeepAndMovesLeaveNull) {
    Value original = Dictionary{{"list", List{1, 2}}};
    Value copy = original;
    copy.AsDictionary()["list"].AsList().push_back(3);
    EXPECT_EQ(original.AsDictionary().Find("list")->AsList().size(), 2u);
    EXPECT_EQ(copy.AsDictionary().Find("list")->AsList().size(), 3u);

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.IsNull());  // NOLINT(bugprone-use-after-move): the moved-from state is defined
    EXPECT_TRUE(moved.IsDictionary());

    // Assigning a part of a value to the value itself.
    Value nested = List{List{7}};
    // The right side lives inside the list that the assignment replaces, so it must be taken out
    // before the old content is freed.
    nested = nested.AsList()[0];
    EXPECT_EQ(nested, Value(List{7}));
}

TEST(ValueTest, DictionaryEntriesSurviveGrowthRemovalCopiesAndReuse) {
    // Long keys and texts, so that every entry owns a block; more than the
    // scanned few, so that the index is copied and rebuilt too.
    auto key = [](int i) { return "a key longer than fifteen bytes, number " + std::to_string(i); };
    Dictionary dic;
    // Odd numbers hold a text and even ones a list, so both kinds of owned content go through the
    // moves below.
    for (int i = 0; i < 40; ++i) dic.Set(key(i), i % 2 ? Value(key(i)) : Value(List{i}));
    EXPECT_TRUE(dic.Remove(key(0)));
    EXPECT_TRUE(dic.Remove(key(20)));
    EXPECT_TRUE(dic.Remove(key(39)));
    ASSERT_EQ(dic.size(), 37u);
    EXPECT_EQ(dic.EntryAt(0).key, key(1));
    // Keys 1 to 19 fill places 0 to 18; key 20 was removed, so key 21 comes next.
    EXPECT_EQ(dic.EntryAt(19).key, key(21));  // the later entries moved up, in order
    EXPECT_EQ(dic.EntryAt(36).key, key(38));

    Dictionary copy = dic;
    // Changed after the copy was made: the copy must still hold the old text.
    dic.Set(key(5), "changed");
    EXPECT_EQ(copy.Find(key(5))->AsString(), key(5));
    EXPECT_EQ(copy.Find(key(38))->AsList(), List{38});
    EXPECT_EQ(copy.Find(key(20)), nullptr);

    Dictionary target{{"x", 1}};
    target = std::move(copy);
    EXPECT_EQ(target.size(), 37u);
    EXPECT_EQ(target.Find(key(21))->AsString(), key(21));
    target = target;
    EXPECT_EQ(target.size(), 37u);

    dic.Clear();
    EXPECT_EQ(dic.Find(key(1)), nullptr);
    // A dictionary that had an index starts again from nothing; entries left in the index would
    // point at places that no longer exist.
    dic["again"] = List{"one"};
    EXPECT_EQ(dic.size(), 1u);
    EXPECT_EQ(dic.EntryAt(0).key, "again");
    EXPECT_THROW((void)dic.EntryAt(1), std::out_of_range);
    EXPECT_THROW((void)dic.ValueAt(1), std::out_of_range);
}
