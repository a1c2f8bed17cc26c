// The insertion-order dictionary with its compact keys: keys of every length on both sides
// of the inline room, with and without the index a large dictionary builds, copies and
// moves that own their keys, keys taken from the dictionary itself.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/DictionaryKey.h"
#include "app/data/OrderedDictionary.h"

namespace NoctavisTools {
namespace {

std::string KeyOfLength(size_t length, char fill) {
    std::string key(length, fill);
    if (length > 1) key[length / 2] = '\0';  // keys are bytes, not C strings
    return key;
}

std::optional<int> ValueOf(const OrderedDictionary<int>& dictionary, std::string_view key) {
    const int* value = dictionary.Find(key);
    return value ? std::optional<int>(*value) : std::nullopt;
}

template <class Key>
void ExpectKeysOfEveryLength() {
    for (const size_t length : {0, 1, 14, 15, 16, 17, 22, 23, 24, 25, 100, 70000}) {
        SCOPED_TRACE(length);
        std::string text = KeyOfLength(length, 'k');
        Key key(text);
        text.assign(length, 'x');  // the key holds its own copy
        EXPECT_EQ(key.View(), KeyOfLength(length, 'k'));
        EXPECT_EQ(key.size(), length);
        Key copy = key;
        Key moved = std::move(key);
        EXPECT_EQ(moved, copy.View());
        EXPECT_TRUE(key.empty());  // a moved-from key is empty and can be reused
        key = copy;
        copy = Key("short");
        EXPECT_EQ(key.View(), KeyOfLength(length, 'k'));
        EXPECT_EQ(copy.View(), "short");
        copy = std::move(moved);
        EXPECT_EQ(copy.View(), KeyOfLength(length, 'k'));
    }
}

TEST(DictionaryKeyTest, KeepsEveryLengthAndOwnsItsBytes) {
    {
        SCOPED_TRACE("DictionaryKey");
        ExpectKeysOfEveryLength<DictionaryKey>();
    }
    {
        SCOPED_TRACE("NameKey");
        ExpectKeysOfEveryLength<NameKey>();
    }
    static_assert(sizeof(DictionaryKey) == 16 && sizeof(NameKey) == 24);
}

TEST(OrderedDictionaryTest, FindsSetsAndRemovesAtEverySizeAndKeyLength) {
    // Up to 32 entries are scanned, more are indexed; keys cross the 15-byte inline room.
    // Keys that differ only in their last bytes land near each other in the index.
    for (const size_t count : {2, 3, 32, 33, 80, 2000}) {
        SCOPED_TRACE(count);
        OrderedDictionary<int> dictionary;
        if (count > 100) dictionary.Reserve(count);  // an index sized at once, as the store loads
        std::vector<std::string> keys;
        for (size_t i = 0; i < count; ++i) {
            keys.push_back(KeyOfLength(i % 20, 'a') + std::to_string(i));
            dictionary.Append(keys.back(), static_cast<int>(i));
        }
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(ValueOf(dictionary, keys[i]), static_cast<int>(i)) << i;
        }
        EXPECT_FALSE(dictionary.Contains("absent"));
        dictionary.Set(keys[0], -1);
        dictionary.Set("new key longer than the inline room", 7);
        EXPECT_EQ(dictionary.begin()->first, keys[0]);
        EXPECT_EQ(dictionary.begin()->second, -1);
        EXPECT_TRUE(dictionary.Remove(keys[count / 2]));
        EXPECT_FALSE(dictionary.Contains(keys[count / 2]));
        EXPECT_EQ(dictionary.size(), count);

        OrderedDictionary<int> copy = dictionary;
        dictionary.Clear();
        EXPECT_EQ(ValueOf(copy, "new key longer than the inline room"), 7);
        std::vector<std::string> order;
        for (const auto& [key, value] : copy) order.push_back(std::string(key));
        EXPECT_EQ(order.back(), "new key longer than the inline room");
        EXPECT_EQ(order.front(), keys[0]);
    }
}

TEST(OrderedDictionaryTest, KeysTakenFromTheDictionaryItselfSurviveItsGrowth) {
    OrderedDictionary<int> dictionary;
    dictionary.Append("short", 0);
    dictionary.Append("a key longer than fifteen bytes", 1);
    for (int i = 0; i < 100; ++i) {
        const std::string_view shortKey = dictionary.begin()->first;
        dictionary.Set(std::string(shortKey) + std::to_string(i), i);
        const std::string_view longKey = (dictionary.begin() + 1)->first;
        dictionary.Set(longKey, i);  // an existing key: replaced in place while its view is held
    }
    EXPECT_EQ(dictionary.size(), 102u);
    EXPECT_EQ(ValueOf(dictionary, "a key longer than fifteen bytes"), 99);
    EXPECT_EQ(ValueOf(dictionary, "short99"), 99);
}

}  // namespace
}  // namespace NoctavisTools
