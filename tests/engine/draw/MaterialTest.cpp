/*
 * Checks that a Material keeps colours in six slots, reached by name or by index, and that
 * changing a copy leaves its source as it was.
 */
#include <gtest/gtest.h>

#include "engine/draw/Material.h"
#include "engine/services/Log.h"
#include "tests/engine/draw/DrawTestSupport.h"

namespace Engine {
namespace {

TEST(Material, NamesTheSixColourPropertiesAndRefusesOthers) {
    LogCapture log;
    Material material;
    EXPECT_TRUE(material.IsEmpty());
    material.SetColor("Color_0", RED);
    material.SetColor(5, BLUE);
    EXPECT_EQ(material.GetColor("Color_0"), RED);
    EXPECT_EQ(material.GetColor("Color_5"), BLUE);
    EXPECT_FALSE(material.HasColor("Color_1"));
    EXPECT_FALSE(log.Contains("Material"));
    for (const char* name : {"Color_6", "color_0", "Color_", "Color_00", "_Color", ""}) {
        material.SetColor(name, GREEN);
        EXPECT_EQ(Material::IndexOf(name), -1) << name;
    }
    material.SetColor(-1, GREEN);
    // Six bad names and the index -1 make seven lines; the IndexOf calls in the loop add none.
    EXPECT_EQ(log.Count("Material has no colour property"), 7u);
    material.ClearColor(0);
    material.ClearColor(5);
    // Clearing slots 0 and 5 is enough to empty it, so no refused colour was stored anywhere.
    EXPECT_TRUE(material.IsEmpty());
}

TEST(Material, CopiesAreIndependent) {
    const Material shared = Material::FromColors({RED, GREEN});
    Material copy = shared;
    copy.SetColor(1, BLUE);
    EXPECT_EQ(shared.GetColor(1), GREEN);
    EXPECT_EQ(copy.GetColor(1), BLUE);
    EXPECT_NE(copy, shared);
}

}  // namespace
}  // namespace Engine
