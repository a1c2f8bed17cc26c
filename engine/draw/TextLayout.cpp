#include "engine/draw/TextLayout.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <unordered_set>
#include <vector>

#include "engine/draw/DrawNative.h"
#include "engine/draw/RichText.h"
#include "engine/services/Log.h"
#include "engine/services/ThreadLocale.h"

namespace Engine {

namespace {

// The blackletter face is installed under a longer family name; the app asks for
// "Blankenburg", so fontconfig learns that alias before pango loads any font.
constexpr const char* FONT_ALIASES = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same"><family>Blankenburg</family><prefer><family>Blankenburg_UNZ1A</family></prefer></alias>
</fontconfig>)";

// pango resolves every new font description on fresh threads of its own (a match, then a
// sort of all installed fonts), and the first layout in that description waits for them;
// the first measure of each font then lays out a sample line in the font's own
// description, which waits for another such match. One after another, each style would
// cost a few scheduler round trips at the first layout. Asking, before a measure, for the
// descriptions of every layout restyled since the last one, and for the fonts' own
// descriptions in the same batch, lets all those threads run side by side. Only a layout's
// last style is asked for: a label set up by size, family and weight in turn passes through
// descriptions it never shows, and each ask matches its pattern on the calling thread.
// A layout without text waits for its first text to be asked for: many are styled well
// before they get any (panels not open yet, lines filled in later), and an empty text is
// rarely measured before it gets some.
class FontWarmup {
public:
    // The layout's style changed: its description is asked for before the next measure.
    void Restyled(PangoLayout* layout) { _restyled.insert(layout); }
    // The layout had no text and now has some: a style it got meanwhile is asked for.
    void GotText(PangoLayout* layout) {
        if (_waitingForText.erase(layout)) _restyled.insert(layout);
    }
    // The layout is going away.
    void Forget(PangoLayout* layout) {
        _restyled.erase(layout);
        _waitingForText.erase(layout);
    }

    // Before anything is measured: asks for every restyled layout's description, then
    // starts every asked font's sample-line description at once.
    void StartMetrics(PangoContext* context) {
        for (PangoLayout* layout : _restyled) {
            if (pango_layout_get_character_count(layout) == 0) _waitingForText.insert(layout);
            else Ask(context, pango_layout_get_font_description(layout));
        }
        _restyled.clear();
        if (_pending.empty()) return;
        PangoFontMap* fontMap = pango_context_get_font_map(context);
        PangoLanguage* language = LanguageOf(context);
        for (PangoFontset* fontset : _pending) {
            PangoFont* first = nullptr;
            pango_fontset_foreach(fontset, FirstFont, &first);
            if (first) StartSampleLine(fontMap, first, language);
            g_object_unref(fontset);
        }
        _pending.clear();
    }

private:
    // Starts resolving a description in the background (pango's threads).
    void Ask(PangoContext* context, const PangoFontDescription* font) {
        if (!font) return;
        const guint key = pango_font_description_hash(font);
        if (!_asked.insert(key).second) return;
        if (PangoFontset* fontset = pango_context_load_fontset(context, font, LanguageOf(context)))
            _pending.push_back(fontset);
    }

    // Asks for the fontset pango measures a font's sample line in: a fresh context of the
    // font map with the font's own options and transform, in the font's own description.
    static void StartSampleLine(PangoFontMap* fontMap, PangoFont* font, PangoLanguage* language) {
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(reinterpret_cast<PangoCairoFont*>(font));
        if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) return;
        PangoContext* sample = pango_font_map_create_context(fontMap);
        pango_context_set_language(sample, language);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_scaled_font_get_font_options(scaled, options);
        pango_cairo_context_set_font_options(sample, options);
        cairo_font_options_destroy(options);
        cairo_matrix_t ctm;
        cairo_scaled_font_get_ctm(scaled, &ctm);
        const PangoMatrix matrix{ctm.xx, ctm.xy, ctm.yx, ctm.yy, 0.0, 0.0};
        pango_context_set_matrix(sample, &matrix);
        PangoFontDescription* own = pango_font_describe_with_absolute_size(font);
        if (PangoFontset* fontset = pango_context_load_fontset(sample, own, language)) g_object_unref(fontset);
        pango_font_description_free(own);
        g_object_unref(sample);
    }

    // What layouts in the context are itemised with: the locale's language unless one was set.
    static PangoLanguage* LanguageOf(PangoContext* context) {
        PangoLanguage* language = pango_context_get_language(context);
        return language ? language : pango_language_get_default();
    }
    static gboolean FirstFont(PangoFontset*, PangoFont* font, gpointer data) {
        *static_cast<PangoFont**>(data) = font;
        return TRUE;
    }
    std::unordered_set<guint> _asked;  // hashes only: a rare collision just skips a warm-up
    std::unordered_set<PangoLayout*> _restyled;
    std::unordered_set<PangoLayout*> _waitingForText;  // restyled while empty, not asked yet
    std::vector<PangoFontset*> _pending;
};

struct TextContext {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    FontWarmup warmup;
    bool aliasesRegistered = false;

    // Touches no engine service: it may run before main, on a thread of its own.
    TextContext() {
        FcInit();
        aliasesRegistered =
            FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(FONT_ALIASES), FcTrue);
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Unhinted metrics and unrounded positions: a text measures the same at every
        // scale, so layout in logical units never depends on the screen.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context, FALSE);
    }
};

// Kept for the whole process (and reachable, whether or not any text is ever shown):
// pango's font caches hold fontconfig data that is only released consistently by never
// tearing the font map down at exit. Those caches, and cairo's of fonts and glyphs, keep
// a fixed number of entries each; the app asks them for the few faces and sizes of its
// themes. Layouts are no cache: each label owns its own. Written by the building thread before its future
// is ready, read only after waiting for it.
TextContext* builtContext = nullptr;

// Fontconfig reads its whole configuration (dozens of XML files) and every font cache the
// first time, several milliseconds. The text context is therefore built on a thread
// started by the backend (TextLayout::StartLoadingFonts), so that this overlaps building
// the screen, and opening the window where that runs meanwhile; the first text waits only
// for what is left. Where no thread can be had, or nothing started it, it is built at
// first use. It reads the locale (fontconfig's numbers) in a C locale of its own, as the
// window may be opening.
std::future<void>& ContextBeingBuilt() {
    static std::future<void> building = std::async(std::launch::async | std::launch::deferred, [] {
        const ThreadLocale cLocale;
        builtContext = new TextContext();
    });
    return building;
}

TextContext& Shared() {
    static TextContext* const shared = [] {
        ContextBeingBuilt().wait();
        if (!builtContext->aliasesRegistered) Log::Warning("Could not register the font aliases");
        return builtContext;
    }();
    return *shared;
}

double ToUnits(float value) { return static_cast<double>(value) * PANGO_SCALE; }
float FromUnits(int value) { return static_cast<float>(value) / PANGO_SCALE; }

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define NOCTAVIS_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOCTAVIS_LEAK_CHECKED 1
#endif
#endif
#ifdef NOCTAVIS_LEAK_CHECKED
// fontconfig keeps the parts of its patterns as encoded offsets, which the leak checker
// cannot follow: every font pango holds would be reported as lost.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

PangoContext* SharedTextContext() { return Shared().context; }

void TextLayout::StartLoadingFonts() {
    // pango takes its default language from the locale's name once, at the first ask
    // (every new context asks); the text context's thread must not be the first.
    PangoLanguage* volatile language = pango_language_get_default();
    (void)language;
    ContextBeingBuilt();
}

struct TextLayout::Native {
    PangoLayout* layout = nullptr;
    PangoAttrList* textAttributes = nullptr;  // the markup's, none for plain text
    TextStyle style;
    std::string text;
    bool rich = false;
    int charCount = 0;
    int width = -1;  // pango units currently set, -1 unlimited

    // Measures memoised until the text or style change.
    mutable bool hasUnlimited = false;
    mutable PangoRectangle unlimited{};
    mutable int measuredWidth = -2;
    mutable PangoRectangle measured{};

    Native() : layout(pango_layout_new(SharedTextContext())) { ApplyStyle(); }
    ~Native() {
        Shared().warmup.Forget(layout);
        if (textAttributes) pango_attr_list_unref(textAttributes);
        if (layout) g_object_unref(layout);
    }

    // Keeps the text's own attributes (taking a reference) and lays them over the style's.
    void SetTextAttributes(PangoAttrList* attributes) {
        if (attributes) pango_attr_list_ref(attributes);
        if (textAttributes) pango_attr_list_unref(textAttributes);
        textAttributes = attributes;
        ApplyAttributes();
    }

    // The style's font features under the whole text, then the text's own attributes.
    void ApplyAttributes() {
        PangoAttrList* list = textAttributes ? pango_attr_list_copy(textAttributes) : pango_attr_list_new();
        if (!style.fontFeatures.empty())
            pango_attr_list_insert_before(list, pango_attr_font_features_new(style.fontFeatures.c_str()));
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }

    void Invalidate() {
        hasUnlimited = false;
        measuredWidth = -2;
        const bool hadText = charCount > 0;
        charCount = pango_layout_get_character_count(layout);
        if (!hadText && charCount > 0) Shared().warmup.GotText(layout);
    }

    void ApplyStyle() {
        PangoFontDescription* font = pango_font_description_new();
        const std::string families = style.fontFamily.empty()
                                         ? std::string(TextStyle::FALLBACK_FAMILY)
                                         : style.fontFamily + "," + TextStyle::FALLBACK_FAMILY;
        pango_font_description_set_family(font, families.c_str());
        pango_font_description_set_absolute_size(font, ToUnits(std::max(style.fontSize, 0.1f)));
        pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(static_cast<int>(style.weight), 100, 1000)));
        pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);

        static constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(layout, ALIGNMENTS[static_cast<int>(style.horizontalAlignment)]);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout, style.wrap == TextWrap::Ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
        pango_layout_set_line_spacing(layout, style.lineSpacing == 1.f ? 0.f : std::max(style.lineSpacing, 0.f));
        ApplyAttributes();
        Invalidate();
    }

    // Lays the text out at a width in logical units (<= 0 unlimited). NoWrap text is
    // always laid out unlimited; the painter aligns it in its box.
    void SetWidth(float logicalWidth) {
        int units = logicalWidth > 0.f && style.wrap != TextWrap::NoWrap ? static_cast<int>(ToUnits(logicalWidth)) : -1;
        if (units == width) return;
        width = units;
        pango_layout_set_width(layout, units);
    }

    PangoRectangle Extents(float logicalWidth) {
        Shared().warmup.StartMetrics(Shared().context);
        const bool unlimitedAsked = logicalWidth <= 0.f || style.wrap == TextWrap::NoWrap;
        if (unlimitedAsked && hasUnlimited) return unlimited;
        const int units = unlimitedAsked ? -1 : static_cast<int>(ToUnits(logicalWidth));
        if (!unlimitedAsked && units == measuredWidth) return measured;
        SetWidth(logicalWidth);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        if (unlimitedAsked) {
            unlimited = logical;
            hasUnlimited = true;
        } else {
            measured = logical;
            measuredWidth = units;
        }
        return logical;
    }

    // Offset of the layout's origin inside a box, from the alignments.
    // Also leaves the layout at the box's width, ready to paint or hit-test.
    Vector2 Origin(const PaintRect& box) {
        const PangoRectangle logical = Extents(box.width);
        SetWidth(box.width);
        const float height = FromUnits(logical.height);
        float y = box.y;
        if (style.verticalAlignment == VerticalAlignment::Middle) y += (box.height - height) * 0.5f;
        else if (style.verticalAlignment == VerticalAlignment::Bottom) y += box.height - height;
        float x = box.x;
        if (width < 0) {
            // Unlimited layouts align lines among themselves; the block is aligned here.
            const float w = FromUnits(logical.width);
            if (style.horizontalAlignment == HorizontalAlignment::Center) x += (box.width - w) * 0.5f;
            else if (style.horizontalAlignment == HorizontalAlignment::Right) x += box.width - w;
            x -= FromUnits(logical.x);
        }
        return {x, y};
    }

    int ByteIndex(int charIndex) const {
        const char* text_ = pango_layout_get_text(layout);
        const char* at = g_utf8_offset_to_pointer(text_, std::clamp(charIndex, 0, charCount));
        return static_cast<int>(at - text_);
    }
    int CharIndex(int byteIndex) const {
        const char* text_ = pango_layout_get_text(layout);
        return static_cast<int>(g_utf8_pointer_to_offset(text_, text_ + byteIndex));
    }
};

void PaintLayout(cairo_t* cr, const TextLayout& layout, const PaintRect& box) {
    TextLayout::Native& native = layout.native();
    const Vector2 origin = native.Origin(box);
    cairo_move_to(cr, origin.x, origin.y);
    pango_cairo_show_layout(cr, native.layout);
}

PaintRect LayoutInkBounds(const TextLayout& layout, const PaintRect& box) {
    TextLayout::Native& native = layout.native();
    const Vector2 origin = native.Origin(box);
    PangoRectangle ink;
    pango_layout_get_extents(native.layout, &ink, nullptr);
    return {origin.x + FromUnits(ink.x), origin.y + FromUnits(ink.y), FromUnits(ink.width), FromUnits(ink.height)};
}

TextLayout::TextLayout() : _native(std::make_unique<Native>()) {}
TextLayout::TextLayout(const TextStyle& style) : TextLayout() { SetStyle(style); }
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

void TextLayout::SetRichText(std::string_view text) {
    if (_native->rich && _native->text == text) return;
    _native->text = std::string(text);
    _native->rich = true;
    const std::string markup = RichText::FromRichText(text);
    PangoAttrList* attributes = nullptr;
    char* shown = nullptr;
    GError* error = nullptr;
    if (pango_parse_markup(markup.c_str(), static_cast<int>(markup.size()), 0, &attributes, &shown, nullptr, &error)) {
        pango_layout_set_text(_native->layout, shown, -1);
        _native->SetTextAttributes(attributes);
        pango_attr_list_unref(attributes);
        g_free(shown);
    } else {
        Log::Error(std::string("Could not read rich text, shown as plain text : ") + error->message);
        g_error_free(error);
        ShowPlain(RichText::Sanitize(text));
    }
    _native->Invalidate();
}

void TextLayout::SetPlainText(std::string_view text) {
    if (!_native->rich && _native->text == text) return;
    _native->text = std::string(text);
    _native->rich = false;
    ShowPlain(RichText::Sanitize(text));
    _native->Invalidate();
}

void TextLayout::ShowPlain(const std::string& text) {
    // set_text keeps the attributes a previous markup left.
    _native->SetTextAttributes(nullptr);
    pango_layout_set_text(_native->layout, text.c_str(), static_cast<int>(text.size()));
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == _native->style) return;
    _native->style = style;
    _native->width = -2;  // forces the next SetWidth through
    _native->ApplyStyle();
    Shared().warmup.Restyled(_native->layout);
}

const TextStyle& TextLayout::style() const { return _native->style; }
const std::string& TextLayout::text() const { return _native->text; }
bool TextLayout::isRichText() const { return _native->rich; }
int TextLayout::charCount() const { return _native->charCount; }

Vector2 TextLayout::Measure(float width) const {
    const PangoRectangle logical = _native->Extents(width);
    return {FromUnits(logical.width), FromUnits(logical.height)};
}

float TextLayout::PreferredWidth() const { return Measure(0.f).x; }
float TextLayout::PreferredHeight(float width) const { return Measure(width).y; }

int TextLayout::LineCount(float width) const {
    Shared().warmup.StartMetrics(Shared().context);
    _native->SetWidth(width);
    return pango_layout_get_line_count(_native->layout);
}

PaintRect TextLayout::CaretRect(int index, const PaintRect& box) const {
    const Vector2 origin = _native->Origin(box);
    PangoRectangle strong;
    pango_layout_get_cursor_pos(_native->layout, _native->ByteIndex(index), &strong, nullptr);
    return {origin.x + FromUnits(strong.x), origin.y + FromUnits(strong.y), 0.f, FromUnits(strong.height)};
}

int TextLayout::IndexAt(Vector2 point, const PaintRect& box) const {
    const Vector2 origin = _native->Origin(box);
    int byteIndex = 0, trailing = 0;
    pango_layout_xy_to_index(_native->layout, static_cast<int>(ToUnits(point.x - origin.x)),
                             static_cast<int>(ToUnits(point.y - origin.y)), &byteIndex, &trailing);
    return std::min(_native->CharIndex(byteIndex) + trailing, _native->charCount);
}

int TextLayout::CharacterAt(Vector2 point, const PaintRect& box) const {
    const Vector2 origin = _native->Origin(box);
    int byteIndex = 0, trailing = 0;
    const bool inside = pango_layout_xy_to_index(_native->layout, static_cast<int>(ToUnits(point.x - origin.x)),
                                                 static_cast<int>(ToUnits(point.y - origin.y)), &byteIndex, &trailing);
    return inside ? _native->CharIndex(byteIndex) : -1;
}

int TextLayout::unknownGlyphCount() const { return pango_layout_get_unknown_glyphs_count(_native->layout); }

std::string TextLayout::ResolveFamily(std::string_view family) {
    PangoContext* context = SharedTextContext();
    PangoFontDescription* request = pango_font_description_new();
    const std::string name(family);
    pango_font_description_set_family(request, name.c_str());
    pango_font_description_set_absolute_size(request, 16 * PANGO_SCALE);
    std::string resolved;
    if (PangoFont* font = pango_context_load_font(context, request)) {
        PangoFontDescription* described = pango_font_describe(font);
        if (const char* found = pango_font_description_get_family(described)) resolved = found;
        pango_font_description_free(described);
        g_object_unref(font);
    }
    pango_font_description_free(request);
    return resolved;
}

}  // namespace Engine
