/*
 * Moves the cursor of a text reader through short strings and checks what the reads give inside
 * the text, at its end and beyond it. Reading a line passes over blank lines and gives nullopt
 * when none is left, while reading a single character gives -1 there.
 */
#include "vyrspace/json/VyrStringReader.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"

using VyrSpace::Tools::Xml::VyrStringReader;

TEST(VyrStringReader, ReadLineSkipsWindowsLineEndsAndBlankLines) {
    VyrStringReader reader("first\r\n\r\nsecond\n\n\nthird\r\n");
    EXPECT_EQ(reader.ReadLine(), "first");
    EXPECT_EQ(reader.ReadLine(), "second");
    EXPECT_EQ(reader.ReadLine(), "third");
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    EXPECT_TRUE(reader.IsEOF());
}

TEST(VyrStringReader, CursorOperationsStayInsideTheText) {
    VyrStringReader reader("abcdef");
    EXPECT_EQ(reader.Peek(), 'a');
    EXPECT_EQ(reader.Read(), 'a');
    EXPECT_EQ(reader.Read(2), "bc");
    EXPECT_EQ(reader.Position(), 3);
    // The index counts from the start of the text and not from the cursor: with the cursor at 3,
    // index 5 is still the last letter.
    EXPECT_EQ(reader.PeekAt(5), 'f');
    EXPECT_EQ(reader.PeekAt(6), -1);
    // The end index is not included, and the cursor stays where it was.
    EXPECT_EQ(reader.Extract(1, 4), "bcd");
    EXPECT_EQ(reader.Position(), 3);
    reader.Skip(100);
    EXPECT_EQ(reader.Position(), 6);
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_EQ(reader.Position(), 6);
    EXPECT_EQ(reader.Read(4), "");
    // The setter is unchecked, but reads beyond either end give the end.
    reader.SetPosition(-3);
    EXPECT_EQ(reader.Peek(), -1);
    EXPECT_EQ(reader.ReadLine(), std::nullopt);
    reader.SetPosition(42);
    EXPECT_EQ(reader.Read(), -1);
    // The end is cut back to the length, 6, and the cursor at 42 plays no part.
    EXPECT_EQ(reader.Extract(4, 100), "ef");
    reader.Dispose();
    EXPECT_EQ(reader.Length(), 0);
    EXPECT_TRUE(reader.IsEOF());
}

TEST(VyrStringReader, NullTextWarnsAndReadsAsEmpty) {
    Engine::LogCapture log;
    VyrStringReader reader(static_cast<const char*>(nullptr));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "StringReader created with null string"));
    EXPECT_EQ(reader.Length(), 0);
    EXPECT_EQ(reader.Read(), -1);
    // Bytes above 127 read as 128..255, never negative.
    VyrStringReader utf8("\xc3\xa9");
    EXPECT_EQ(utf8.Read(), 0xC3);
    EXPECT_EQ(utf8.Read(), 0xA9);
}
