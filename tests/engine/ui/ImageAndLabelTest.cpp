/*
 * Checks what images and labels draw and measure: colours per picture layer, the size a picture
 * asks for, and the difference between plain and rich text. Image results are read back as pixels
 * at chosen points, label results from the text layout. The pixel positions depend on the shapes
 * in the gallery pictures.
 */
#include "engine/ui/Label.h"
#include "engine/ui/LayoutUtility.h"
#include "tests/engine/ui/UITest.h"

namespace Engine::Testing {
namespace {

using ImageAndLabelTest = UITest;

TEST_F(ImageAndLabelTest, MaterialColoursTheLayersOfAPicture) {
    Element& e = Box(Root(), "Die", {0, 0, 128, 128});
    auto& image = e.AddComponent<Image>();
    image.SetPicture("pictures/gallery/die_two.svg");
    ASSERT_TRUE(image.picture());
    image.SetMaterial(Material::FromColors({{1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}}));
    // The pip at the centre is layer 1; the band between the two outlines is layer 0.
    EXPECT_TRUE(NearColor(PixelAt({64, 66}), {0.f, 0.f, 1.f, 1.f}));
    EXPECT_TRUE(NearColor(PixelAt({64, 20}), {1.f, 0.f, 0.f, 1.f}));
    // The number in the property name is the layer index, so this recolours the band and not the
    // pip.
    image.SetMaterialColor("Color_0", {0.f, 1.f, 0.f, 1.f});
    EXPECT_TRUE(NearColor(PixelAt({64, 20}), {0.f, 1.f, 0.f, 1.f}));
    LogCapture log;
    // An unknown property name is reported with one log line.
    image.SetMaterialColor("Colour_9", {1.f, 1.f, 1.f, 1.f});
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ImageAndLabelTest, ImagePublishesItsPictureSizeAndPreservesItsAspect) {
    Element& e = Box(Root(), "Drop", {0, 0, 200, 100});
    auto& image = e.AddComponent<Image>();
    image.SetColor({1.f, 0.f, 0.f, 1.f});
    image.SetPicture("pictures/gallery/fang.svg");
    LayoutSizes sizes = LayoutUtility::Measure(e);
    EXPECT_EQ(sizes.preferredWidth, 64.f);
    EXPECT_EQ(sizes.preferredHeight, 64.f);
    image.SetPreserveAspect(true);
    // A square picture in a 200 by 100 box is drawn 100 wide, from x 50 to 150. The point at x 100
    // is therefore in the picture and x 20 in the left margin.
    EXPECT_TRUE(NearColor(PixelAt({100, 80}), {1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(NearColor(PixelAt({20, 80}), {0.f, 0.f, 0.f, 1.f})) << "margins beside a square picture stay clear";
}

TEST_F(ImageAndLabelTest, PlainTextIsShownAsTypedAndRichTextIsRead) {
    auto& label = Box(Root(), "Text", {0, 0, 200, 40}).AddComponent<Label>();
    label.SetPlainText("<b>&Co</b>");
    // As typed the string has 3 + 3 + 4 characters; read as rich text, just the three of &Co are
    // left.
    EXPECT_EQ(label.layout().charCount(), 10);
    label.SetText("<b>&Co</b>");
    EXPECT_EQ(label.layout().charCount(), 3);
    label.SetText("one\ntwo");
    EXPECT_EQ(label.layout().LineCount(200.f), 2);
}

}  // namespace
}  // namespace Engine::Testing
