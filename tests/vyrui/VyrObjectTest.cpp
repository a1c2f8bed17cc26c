/*
 * Pins down how VyrObject, which can hold nothing, a text, a boxed value or a shared record,
 * compares, copies, reads back and prints. A table of pairs covers equality, copies and fresh
 * objects cover identity, and typed reads are tried with matching and wrong types. Two small
 * structs, one with ToString and one without, serve as records.
 */
#include "vyrui/VyrObject.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

using VyrUI::VyrObject;

namespace {

struct Named {
    std::string name;
    std::string ToString() const { return "Named " + name; }
};
struct Anonymous {
    int id = 0;
};
enum class Mode { Off = 0, On = 7 };

TEST(VyrObjectTest, EqualityIsByContentForValuesAndByIdentityForRecords) {
    auto record = std::make_shared<Named>(Named{"a"});
    struct Case {
        const char* what;
        VyrObject a, b;
        bool equal;
    };
    const Case cases[] = {
        {"null and null", nullptr, VyrObject(), true},
        {"null and a value", nullptr, "x", false},
        {"equal texts", "abc", std::string("abc"), true},
        {"texts differing in case", "abc", "ABC", false},
        {"equal numbers", VyrObject::Box(4), VyrObject::Box(4), true},
        {"same number, other type", VyrObject::Box(4), VyrObject::Box(4.0), false},
        {"a text and a number", "4", VyrObject::Box(4), false},
        {"the same record", record, record, true},
        {"records equal in content", record, std::make_shared<Named>(Named{"a"}), false},
        {"a null record is null", std::shared_ptr<Named>(), nullptr, true},
    };
    for (const Case& c : cases) {
        // Both orders are checked, since a comparison led by the left side's type could pass one
        // way and fail the other.
        EXPECT_EQ(c.a.Equals(c.b), c.equal) << c.what;
        EXPECT_EQ(c.b.Equals(c.a), c.equal) << c.what;
    }
}

TEST(VyrObjectTest, CopiesAreTheSameObjectAndNewBoxesAreNot) {
    VyrObject text = "abc";
    VyrObject copy = text;
    EXPECT_TRUE(copy.ReferenceEquals(text));
    // The same characters in a new object are equal but not identical, unlike the copy above.
    EXPECT_FALSE(VyrObject("abc").ReferenceEquals(text));
    EXPECT_TRUE(VyrObject().ReferenceEquals(nullptr));
}

TEST(VyrObjectTest, TypedReadsAndTextForms) {
    auto record = std::make_shared<Named>(Named{"Ash"});
    VyrObject number = VyrObject::Box(12);
    const int* twelve = number.As<int>();
    ASSERT_NE(twelve, nullptr);
    EXPECT_EQ(*twelve, 12);
    // The type must match exactly: a boxed int is not widened to long, and the mismatch gives
    // null.
    EXPECT_EQ(number.As<long>(), nullptr);
    EXPECT_EQ(VyrObject(record).AsRecord<Named>(), record);
    EXPECT_EQ(VyrObject(record).AsRecord<Anonymous>(), nullptr);
    EXPECT_EQ(VyrObject(record).As<Named>(), nullptr) << "a record is not a boxed value";

    EXPECT_EQ(VyrObject().ToString(), "");
    EXPECT_EQ(VyrObject("BRUJAH").ToString(), "BRUJAH");
    EXPECT_EQ(VyrObject::Box(-3).ToString(), "-3");
    EXPECT_EQ(VyrObject::Box(1.5f).ToString(), "1.5");
    EXPECT_EQ(VyrObject::Box(true).ToString(), "True");
    // An enum prints its underlying number, not the enumerator's name.
    EXPECT_EQ(VyrObject::Box(Mode::On).ToString(), "7");
    EXPECT_EQ(VyrObject(record).ToString(), "Named Ash");
    // The exact text is left open for a record without ToString; only an empty one fails.
    EXPECT_FALSE(VyrObject(std::make_shared<Anonymous>()).ToString().empty());
}

}  // namespace
