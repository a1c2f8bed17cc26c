// The app's pictures: every SVG is well formed, self-contained, and recolourable the way
// the dice, the character icons and the themed images paint it.

#include "engine/services/AssetPath.h"
#include "tests/app/data/keys/SvgCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace NoctavisTools {
namespace {

// Turns each SVG into a flat list of elements and lists what would make it draw wrongly. Elements
// scans the text once and links an element to its parent by index, so the helpers answer questions
// about masks, inheritance and nesting by walking parent links upward. PictureProblems combines
// them and returns one line per fault. The tests apply it to the pictures on disk, compare the
// layers of named pictures with expected sets, and then feed it broken samples. A picture counts
// as multi-coloured once it has a numbered layer class; otherwise it must be drawn in white.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    // A parent is listed before its children, so this index is smaller than the element's own and
    // a walk along the links ends at -1.
    int parent = -1;  // index in the element list, -1 for the root

    // Returns null when the attribute is absent, which is different from one present but empty.
    // The pointer refers into this element's map and lasts only as long as the element.
    const std::string* Get(const std::string& key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? nullptr : &found->second;
    }
};

// The elements of a well-formed document (checked first with SvgProblem), in document order.
std::vector<Element> Elements(const std::string& text) {
    std::vector<Element> elements;
    // Indices of the elements still waiting for their closing tag, innermost last. For
    // <svg><g><path/></g></svg> the list becomes svg (parent -1), g (parent 0) and path (parent
    // 1).
    std::vector<int> open;
    size_t i = 0;
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_'; };
    // Text between tags is passed over, since the scan jumps from one '<' to the next.
    while ((i = text.find('<', i)) != std::string::npos) {
        // Comments and <? ?> blocks are skipped before tags are looked at, so markup inside a
        // comment adds no element.
        if (text.compare(i, 4, "<!--") == 0) {
            i = text.find("-->", i) + 3;
            continue;
        }
        if (text.compare(i, 2, "<?") == 0) {
            i = text.find("?>", i) + 2;
            continue;
        }
        // A closing tag ends the innermost open element. Popping without comparing names relies on
        // the document being well formed.
        if (text[i + 1] == '/') {
            open.pop_back();
            i = text.find('>', i) + 1;
            continue;
        }
        Element element;
        element.parent = open.empty() ? -1 : open.back();
        size_t p = i + 1;
        while (isName(text[p])) element.name += text[p++];
        bool selfClosing = false;
        // Reads attributes until the tag ends. A '/' here can only be the start of "/>", because
        // slashes inside values are consumed along with the value.
        while (true) {
            while (std::isspace(static_cast<unsigned char>(text[p]))) ++p;
            if (text[p] == '>') { ++p; break; }
            if (text[p] == '/') { selfClosing = true; p += 2; break; }
            std::string key;
            while (isName(text[p])) key += text[p++];
            // At this point p stands on '=', so the quote is at p + 1 and the value starts at p +
            // 2. For r="4" the closing quote is at p + 3, which gives a length of 1. Searching for
            // the same quote character lets a value contain the other kind.
            const char quote = text[p + 1];
            const size_t end = text.find(quote, p + 2);
            element.attributes[key] = text.substr(p + 2, end - p - 2);
            p = end + 1;
        }
        elements.push_back(std::move(element));
        // A self-closing element is never pushed, as no closing tag will come to pop it.
        if (!selfClosing) open.push_back(static_cast<int>(elements.size()) - 1);
        i = p;
    }
    return elements;
}

// Starts at the parent, so a mask element is not itself counted as inside a mask.
bool InsideMask(const std::vector<Element>& elements, int index) {
    for (int at = elements[static_cast<size_t>(index)].parent; at >= 0; at = elements[static_cast<size_t>(at)].parent)
        if (elements[static_cast<size_t>(at)].name == "mask") return true;
    return false;
}

// The value of a presentation attribute on the element or the nearest ancestor that sets it.
const std::string* Inherited(const std::vector<Element>& elements, int index, const std::string& key) {
    // Starts at the element itself, so its own value wins over an ancestor's. Null means that
    // nothing up to the root sets the attribute.
    for (int at = index; at >= 0; at = elements[static_cast<size_t>(at)].parent)
        if (const auto* value = elements[static_cast<size_t>(at)].Get(key)) return value;
    return nullptr;
}

// Whether the element at `index` lies inside the one at `ancestor`.
bool IsInside(const std::vector<Element>& elements, int index, int ancestor) {
    // The walk begins at the parent, so an element is not inside itself; callers that want to
    // include it must test for equality.
    for (int at = elements[static_cast<size_t>(index)].parent; at >= 0; at = elements[static_cast<size_t>(at)].parent)
        if (at == ancestor) return true;
    return false;
}

// The layer number of a class "Color_<n>", or -1 for any other class.
int LayerNumber(const std::string& className) {
    // Seven characters is the shortest match, the six of "Color_" plus one digit. The comparison
    // is case-sensitive, so "color_1" gives -1.
    if (className.size() < 7 || className.rfind("Color_", 0) != 0) return -1;
    const std::string digits = className.substr(6);
    // At most three digits are accepted, which keeps std::stoi from overflowing. "Color_12" gives
    // 12, while "Color_1234" and "Color_1 big" give -1.
    if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(digits);
}

// Numbers above 5 are kept here, so a stray Color_6 shows up in the set instead of vanishing; the
// upper limit is checked in PictureProblems. An empty set means a white picture.
std::set<int> LayerClasses(const std::vector<Element>& elements) {
    std::set<int> classes;
    for (const auto& element : elements)
        if (const auto* value = element.Get("class"); value && LayerNumber(*value) >= 0) classes.insert(LayerNumber(*value));
    return classes;
}

// The ids named by url(#id) references in an attribute value.
std::vector<std::string> UrlReferences(const std::string& value) {
    std::vector<std::string> ids;
    for (size_t at = value.find("url(#"); at != std::string::npos; at = value.find("url(#", at + 1)) {
        // In "url(#m)" the match is at 0 and the bracket at 6, so the id starts at 5 and is 6 - 0
        // - 5 = 1 character long. Without a closing bracket the rest of the value is taken as the
        // id.
        const size_t end = value.find(')', at);
        ids.push_back(value.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5));
    }
    return ids;
}

// Matches exact spellings only, so a white written in another way, such as "#FFF", is reported in
// a white picture.
bool IsWhiteOrNone(const std::string& value) {
    return value == "#fff" || value == "#ffffff" || value == "#FFFFFF" || value == "white" || value == "none";
}

// Every fault found in one picture, one line each; empty when it is sound.
std::vector<std::string> PictureProblems(const std::string& text) {
    // Must come first: Elements does not check its bounds against malformed text, so nothing is
    // parsed once a problem is known.
    if (auto problem = Testing::SvgProblem(text); !problem.empty()) return {problem};
    const auto elements = Elements(text);
    std::vector<std::string> problems;
    std::set<std::string> ids;
    // The ids are gathered before any reference is checked, because an SVG may refer to an element
    // defined further down.
    for (const auto& element : elements)
        if (const auto* id = element.Get("id")) ids.insert(*id);
    // One numbered layer anywhere turns off the white-only checks for the whole picture, since its
    // colours then come from the layers.
    const bool multiColour = !LayerClasses(elements).empty();
    static const std::set<std::string> SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"};
    for (int index = 0; index < static_cast<int>(elements.size()); ++index) {
        const Element& element = elements[static_cast<size_t>(index)];
        const std::string where = "<" + element.name + "> ";
        if (element.name == "text" || element.name == "image" || element.name == "style")
            problems.push_back(where + "is not allowed: pictures draw shapes only");
        for (const auto& [key, value] : element.attributes) {
            for (const auto& id : UrlReferences(value))
                if (!ids.count(id)) problems.push_back(where + key + " refers to a missing #" + id);
            // Only links that start with '#' and name an id of this document pass, which keeps a
            // picture from needing a second file.
            const bool reference = key == "href" || key == "xlink:href";
            if (reference && (value.empty() || value[0] != '#' || !ids.count(value.substr(1))))
                problems.push_back(where + "refers outside the file: " + value);
        }
        // Any class that is not a valid layer is a fault, so a misspelt layer name is reported
        // instead of being ignored.
        if (const auto* layer = element.Get("class")) {
            if (const int number = LayerNumber(*layer); number < 0 || number > 5)
                problems.push_back(where + "class \"" + *layer + "\" is not a layer Color_0 to Color_5");
            if (!element.Get("color")) problems.push_back(where + "layer " + *layer + " has no color of its own");
            // The layer paints with currentColor itself or through one of its shapes.
            bool paints = false;
            // Descendants follow their ancestor in document order, so the search can start at the
            // layer itself. Elements after the layer's end are skipped by the IsInside test.
            for (int inner = index; inner < static_cast<int>(elements.size()) && !paints; ++inner) {
                if (inner != index && !IsInside(elements, inner, index)) continue;
                // The value may be set above the layer: a rect with class Color_0 inside a <g
                // fill="currentColor"> counts as painting.
                for (const char* key : {"fill", "stroke", "stop-color"})
                    if (const auto* value = Inherited(elements, inner, key); value && *value == "currentColor") paints = true;
            }
            if (!paints) problems.push_back(where + "layer " + *layer + " does not paint with currentColor");
        }
        // Shapes inside a mask are exempt because their brightness decides what shows through, so
        // black is a normal value there.
        if (multiColour || InsideMask(elements, index)) continue;
        // References starting with url( are let through here. The stops of a gradient are elements
        // of their own and have their stop-color checked in turn.
        for (const char* key : {"fill", "stroke", "stop-color", "color"})
            if (const auto* value = element.Get(key); value && !IsWhiteOrNone(*value) && value->rfind("url(", 0) != 0)
                problems.push_back(where + key + " " + *value + " in a white picture");
        // SVG fills a shape with black by default, and tinting by multiplication cannot lighten
        // black. An explicit fill="none", even on an ancestor, satisfies this check.
        if (SHAPES.count(element.name) && !Inherited(elements, index, "fill"))
            problems.push_back(where + "has no fill, so it draws black in a white picture");
    }
    return problems;
}

// Opened in binary mode so the bytes arrive unchanged on each platform. A file that cannot be
// opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every SVG of the pictures folder, as paths relative to it. The test folder holds
// deliberately broken files for the drawing tests.
std::vector<std::string> AllPictures() {
    const auto root = Engine::AssetPath::Of("pictures");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The generic form uses forward slashes on each platform, which the "test/" prefix check
        // and the callers' "clans/" check depend on.
        const auto relative = std::filesystem::relative(entry.path(), root).generic_string();
        if (entry.is_regular_file() && entry.path().extension() == ".svg" && relative.rfind("test/", 0) != 0)
            files.push_back(relative);
    }
    // Directory iteration has no fixed order; sorting keeps the failure output the same from run
    // to run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(PicturesTest, EveryPictureIsSoundAndSelfContained) {
    const auto files = AllPictures();
    // Without a minimum count, an empty or wrongly located folder would let the loop below pass
    // with nothing checked.
    ASSERT_GE(files.size(), 60u);
    for (const auto& file : files) {
        const auto problems = PictureProblems(Read(Engine::AssetPath::Of("pictures/" + file)));
        // The faults of one file are joined into a single message, so a failing run shows them
        // together and still goes on to the next file.
        std::string all;
        for (const auto& problem : problems) all += "\n  " + problem;
        EXPECT_TRUE(problems.empty()) << file << all;
    }
}

// The pictures other code loads by name, with the layers its materials set.
TEST(PicturesTest, NamedPicturesExistWithTheLayersTheirMaterialsSet) {
    // The sets are compared for equality, so a picture fails for an extra layer as well as for a
    // missing one. WHITE is the empty set.
    const std::set<int> SIX = {0, 1, 2, 3, 4, 5}, TWO = {0, 1}, WHITE = {};
    const std::vector<std::pair<std::string, std::set<int>>> expected = {
        {"dice/normal.svg", SIX}, {"dice/hunger.svg", SIX},
        {"dice/results/blank.svg", SIX}, {"dice/results/failure.svg", SIX},
        {"dice/results/bestial_failure.svg", SIX}, {"dice/results/success.svg", SIX},
        {"dice/results/messy_critical.svg", SIX}, {"dice/results/critical.svg", SIX},
        {"clans/brujah.svg", SIX}, {"clans/brujah_teeth.svg", SIX}, {"clans/thin-blood_teeth.svg", SIX},
        {"characters/character.svg", SIX}, {"characters/new_character.svg", SIX},
        {"ui/two_tone_background.svg", TWO}, {"ui/two_tone_title.svg", TWO}, {"ui/rating_dot.svg", TWO},
        {"strategies/maximise_successes.svg", WHITE}, {"strategies/seek_critical.svg", WHITE},
        {"strategies/avoid_messy.svg", WHITE},
    };
    for (const auto& [file, layers] : expected) {
        const auto path = Engine::AssetPath::Of("pictures/" + file);
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << file;
        EXPECT_EQ(LayerClasses(Elements(Read(path))), layers) << file;
    }
    // These icons must have no layer at all, since they take their colour from a tint over white.
    for (const char* icon : {"menu", "close", "add", "delete", "edit", "validate", "tick", "back", "caret", "expand",
                             "shrink", "sound_on", "sound_off", "dice", "people", "language", "settings", "about",
                             "reset", "favourite", "favourite_outline", "rating_die", "rating_ring", "rating_none",
                             "track_box", "damage_superficial", "damage_aggravated", "reroll"}) {
        const auto path = Engine::AssetPath::Of(std::string("pictures/icons/") + icon + ".svg");
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << icon;
        EXPECT_TRUE(LayerClasses(Elements(Read(path))).empty()) << icon << " should be white, to be tinted";
    }
    // Covers the whole clans folder, so a clan picture added later is held to the six layers
    // without being named here.
    for (const auto& file : AllPictures()) {
        if (file.rfind("clans/", 0) != 0) continue;
        EXPECT_EQ(LayerClasses(Elements(Read(Engine::AssetPath::Of("pictures/" + file)))), SIX) << file;
    }
}

// The checks above can fail: each of these faults is caught.
TEST(PicturesTest, ChecksCatchPicturesThatWouldDrawWrong) {
    // The ~ delimiter is needed because url(#m)" contains the sequence that would end a plain raw
    // string.
    const std::string head = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">)~";
    // Exercises the exemptions at once: black inside a mask, a reference to an id that exists, and
    // a layer that inherits currentColor from its group.
    const std::string good =
        head + R"~(<mask id="m"><path fill="#000" d="M0 0H9Z"/></mask><g mask="url(#m)" fill="currentColor">)~"
               R"~(<rect class="Color_0" color="#fff" width="4" height="4"/></g></svg>)~";
    // The two sound pictures must pass first; otherwise the faulty ones below could be rejected
    // for something they share, such as the head.
    ASSERT_TRUE(PictureProblems(good).empty());
    ASSERT_TRUE(PictureProblems(head + R"~(<path fill="#fff" stroke="none" d="M0 0H9Z"/></svg>)~").empty());
    // Each sample is otherwise sound. The missing-mask one, for example, has a white fill, so only
    // its reference is at fault.
    const std::vector<std::pair<std::string, std::string>> faults = {
        {"not well formed", head + "<g></svg>"},
        {"a seventh layer", head + R"~(<rect class="Color_6" color="#fff" fill="currentColor"/></svg>)~"},
        {"a misspelt layer", head + R"~(<rect class="color_1" color="#fff" fill="currentColor"/></svg>)~"},
        {"a layer without its own look", head + R"~(<rect class="Color_1" fill="currentColor"/></svg>)~"},
        {"a layer painted in a fixed colour", head + R"~(<rect class="Color_2" color="#fff" fill="#fff"/></svg>)~"},
        {"a grey white picture", head + R"~(<path fill="#808080" d="M0 0H9Z"/></svg>)~"},
        {"a default-black shape", head + R"~(<circle r="4"/></svg>)~"},
        {"a coloured stroke", head + R"~(<path fill="none" stroke="red" d="M0 0H9"/></svg>)~"},
        {"a missing mask", head + R"~(<g mask="url(#nothing)"><path fill="#fff" d="M0 0H9Z"/></g></svg>)~"},
        {"an outside file", head + R"~(<use href="other.svg#a"/></svg>)~"},
        {"text", head + R"~(<text fill="#fff">10</text></svg>)~"},
    };
    // Only the presence of a problem is checked, not its wording, so the messages can be reworded
    // freely.
    for (const auto& [fault, svg] : faults) EXPECT_FALSE(PictureProblems(svg).empty()) << fault;
}

}  // namespace
}  // namespace NoctavisTools
