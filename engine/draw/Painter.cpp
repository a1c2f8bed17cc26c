/*
 * Turns drawing calls in logical units into cairo operations on the canvas surface. Shape calls
 * check their input, build a path, set the colour times the running alpha, then fill or stroke.
 * Pictures are instead requested as rasters at device pixel size and copied under an identity
 * matrix. One stack records the pushes; clips and transforms also take a cairo_save, so pops must
 * come in reverse order. Reset unwinds that stack and restores the base scale, and Flush has to
 * run before the canvas memory is read by anything else.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/DrawNative.h"
#include "engine/services/Log.h"

namespace Engine {

struct Painter::Native {
    cairo_t* cr = nullptr;
    int saves = 0;  // cairo_save calls not yet restored
};

namespace {

bool Finite(float value) { return std::isfinite(value); }
bool Finite(const PaintRect& r) { return Finite(r.x) && Finite(r.y) && Finite(r.width) && Finite(r.height); }

// The alpha argument is the painter's running alpha, or 1 when the caller fades by other means; it
// multiplies the colour's own alpha after that is clamped.
void SetColor(cairo_t* cr, const Color& color, float alpha) {
    cairo_set_source_rgba(cr, std::clamp(color.r, 0.f, 1.f), std::clamp(color.g, 0.f, 1.f),
                          std::clamp(color.b, 0.f, 1.f), std::clamp(color.a, 0.f, 1.f) * alpha);
}

void RoundedRectPath(cairo_t* cr, const PaintRect& r, float radius) {
    // The lower bound matters too: StrokeRect passes the corner radius minus half the line width,
    // which is negative for square corners and ends up here as a plain rectangle.
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0.f) {
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        return;
    }
    constexpr double QUARTER = M_PI / 2.0;
    // Without a new sub-path, cairo would join a leftover current point to the first arc. The arcs
    // then run clockwise from the top right corner, and cairo draws the straight sides between
    // them by itself.
    cairo_new_sub_path(cr);
    cairo_arc(cr, r.xMax() - radius, r.y + radius, radius, -QUARTER, 0.0);
    cairo_arc(cr, r.xMax() - radius, r.yMax() - radius, radius, 0.0, QUARTER);
    cairo_arc(cr, r.x + radius, r.yMax() - radius, radius, QUARTER, 2.0 * QUARTER);
    cairo_arc(cr, r.x + radius, r.y + radius, radius, 2.0 * QUARTER, 3.0 * QUARTER);
    cairo_close_path(cr);
}

// An eased fall-off from full colour to nothing (close to a blurred edge).
void AddFadeStops(cairo_pattern_t* pattern, const Color& color, float alpha) {
    // Each pair is a position and a share of the alpha. The values are symmetric around the
    // middle, so half strength falls halfway through the fade.
    static constexpr double STOPS[][2] = {{0.0, 1.0}, {0.25, 0.84}, {0.5, 0.5}, {0.75, 0.16}, {1.0, 0.0}};
    const double r = std::clamp(color.r, 0.f, 1.f), g = std::clamp(color.g, 0.f, 1.f), b = std::clamp(color.b, 0.f, 1.f);
    const double a = static_cast<double>(std::clamp(color.a, 0.f, 1.f) * alpha);
    for (const auto& stop : STOPS) cairo_pattern_add_color_stop_rgba(pattern, stop[0], r, g, b, a * stop[1]);
}

// Takes over the caller's pattern and releases it on both paths. The context holds its own
// reference after cairo_set_source, so destroying it after the fill is correct.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern, double x, double y, double w, double h) {
    if (w <= 0.0 || h <= 0.0) {
        cairo_pattern_destroy(pattern);
        return;
    }
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// A rectangle in whole device pixels.
struct DeviceBox {
    int x, y, width, height;
};

// The rectangle on the device, snapped to whole pixels so cached rasters copy 1:1 and stay crisp.
DeviceBox ToDevice(cairo_t* cr, const PaintRect& rect) {
    double x0 = rect.x, y0 = rect.y, x1 = rect.xMax(), y1 = rect.yMax();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    // The edges are rounded, not the size, so neighbours that share an edge still meet. At scale
    // 1.5, x 1 and width 3 give edges 1.5 and 6, rounded to 2 and 6; a rectangle starting at 4
    // also begins at pixel 6. The min and max keep the size from going negative under a mirroring
    // transform.
    const double left = std::round(std::min(x0, x1)), right = std::round(std::max(x0, x1));
    const double top = std::round(std::min(y0, y1)), bottom = std::round(std::max(y0, y1));
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

// Copies the `from` part of the raster onto `to` (device space, identity matrix), scaled to fit.
void BlitCell(cairo_t* cr, cairo_surface_t* raster, const DeviceBox& from, const DeviceBox& to, float alpha,
              cairo_filter_t filter = CAIRO_FILTER_GOOD) {
    // Slices without a border produce empty cells. They must stop here, since the scale below
    // would divide by zero or become zero, and a zero scale puts the context in an error state.
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, to.x, to.y);
    if (from.width != to.width || from.height != to.height)
        cairo_scale(cr, static_cast<double>(to.width) / from.width, static_cast<double>(to.height) / from.height);
    // The source is fixed to the matrix in force at this call, so the translate and scale have to
    // come first. The negative offset puts the cell's corner at the origin.
    cairo_set_source_surface(cr, raster, -from.x, -from.y);
    // Smoothing at the raster's rim samples beyond it; padding repeats the edge pixels there,
    // where the default would blend in transparency and soften the border.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_rectangle(cr, 0, 0, from.width, from.height);
    if (alpha >= 1.f) {
        cairo_fill(cr);
    } else {
        // cairo_fill takes no alpha, so a faded copy clips to the cell and paints through the clip
        // instead.
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

}  // namespace

Painter::Painter(Canvas& canvas, float scale)
    : _canvas(canvas), _scale(scale > 0.f && Finite(scale) ? scale : 1.f), _native(std::make_unique<Native>()) {
    // A refused canvas has a nil surface, which yields a context already in an error state;
    // drawing calls on it then do nothing.
    _native->cr = cairo_create(canvas.native().surface);
    ApplyBaseState();
}

Painter::~Painter() {
    // Flushing while the surface is still in use by this painter leaves the finished pixels in the
    // canvas, which outlives it.
    Flush();
    cairo_destroy(_native->cr);
}

// A refused scale keeps the old one, but the pushed states are dropped either way.
void Painter::SetScale(float scale) {
    if (scale > 0.f && Finite(scale)) _scale = scale;
    else Log::Error("Painter refused scale " + std::to_string(scale));
    Reset();
}

void Painter::Reset() {
    // Alpha pushes take no cairo_save, so the restores follow this counter and not the size of the
    // state stack.
    for (; _native->saves > 0; --_native->saves) cairo_restore(_native->cr);
    _states.clear();
    _alpha = 1.f;
    // Only a valid canvas gets a new context: with a nil surface the replacement would fail at
    // once and log again at every reset. The new context has no saves, which matches the counter
    // now at zero.
    if (cairo_status(_native->cr) != CAIRO_STATUS_SUCCESS && _canvas.IsValid()) {
        // A cairo context that met an error draws nothing ever after: start a new one.
        Log::Error(std::string("Painter recovered from a drawing error : ") + cairo_status_to_string(cairo_status(_native->cr)));
        cairo_destroy(_native->cr);
        _native->cr = cairo_create(_canvas.native().surface);
    }
    ApplyBaseState();
}

void Painter::ApplyBaseState() {
    cairo_t* cr = _native->cr;
    // The clip and matrix are set to known values before scaling, so repeated calls do not
    // multiply the scale.
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, _scale, _scale);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Painter::Flush() { cairo_surface_flush(_canvas.native().surface); }

void Painter::Clear(const Color& color) {
    cairo_t* cr = _native->cr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    // The source operator replaces pixels where the normal one blends, so clearing with a
    // transparent colour really erases. The surrounding save and restore bring back the caller's
    // clip and operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetColor(cr, color, 1.f);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Painter::FillRect(const PaintRect& rect, const Color& color, float cornerRadius) {
    if (!Finite(rect) || rect.width <= 0.f || rect.height <= 0.f || color.a * _alpha <= 0.f) return;
    cairo_t* cr = _native->cr;
    RoundedRectPath(cr, rect, cornerRadius);
    SetColor(cr, color, _alpha);
    cairo_fill(cr);
}

void Painter::StrokeRect(const PaintRect& rect, const Color& color, float lineWidth, float cornerRadius) {
    if (!Finite(rect) || !(lineWidth > 0.f) || rect.width <= 0.f || rect.height <= 0.f || color.a * _alpha <= 0.f)
        return;
    // A stroke is centred on its path, so the path moves inward by half the line. A 10 by 10
    // rectangle with line width 2 is traced from 1 to 9, covering 0 to 2 at the left edge. Capping
    // the width at the shorter side keeps the inner size from going negative.
    const float half = std::min({lineWidth, rect.width, rect.height}) * 0.5f;
    const PaintRect inner{rect.x + half, rect.y + half, rect.width - 2.f * half, rect.height - 2.f * half};
    cairo_t* cr = _native->cr;
    // The radius shrinks with the path so that the outer edge of the stroke keeps the requested
    // corner radius.
    RoundedRectPath(cr, inner, cornerRadius - half);
    SetColor(cr, color, _alpha);
    cairo_set_line_width(cr, 2.f * half);
    cairo_stroke(cr);
}

void Painter::DrawLine(Vector2 from, Vector2 to, const Color& color, float lineWidth) {
    if (!Finite(from.x) || !Finite(from.y) || !Finite(to.x) || !Finite(to.y) || !(lineWidth > 0.f) ||
        color.a * _alpha <= 0.f)
        return;
    cairo_t* cr = _native->cr;
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    SetColor(cr, color, _alpha);
    cairo_set_line_width(cr, lineWidth);
    // Butt caps end the line exactly at its two points instead of extending past them by half the
    // width.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

void Painter::FillCircle(Vector2 center, float radius, const Color& color) {
    if (!Finite(center.x) || !Finite(center.y) || !(radius > 0.f) || !Finite(radius) || color.a * _alpha <= 0.f) return;
    cairo_t* cr = _native->cr;
    cairo_new_sub_path(cr);
    cairo_arc(cr, center.x, center.y, radius, 0.0, 2.0 * M_PI);
    SetColor(cr, color, _alpha);
    cairo_fill(cr);
}

void Painter::DrawShadow(const PaintRect& rect, const Color& color, float blur, float cornerRadius, Vector2 offset) {
    const PaintRect r{rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
    if (!Finite(r) || !Finite(blur) || r.width <= 0.f || r.height <= 0.f || color.a * _alpha <= 0.f) return;
    if (blur <= 0.f) return FillRect(r, color, cornerRadius);
    // Distance from a core rectangle decides the alpha: full up to d0, none from d1.
    const float half = blur * 0.5f;
    const float radius = std::clamp(cornerRadius, 0.f, std::min(r.width, r.height) * 0.5f);
    // The core is inset by the radius or half the blur, whichever is larger, so d0 is never
    // negative. For a rectangle from 0 to 100 with blur 20 and radius 16, k is 16 and the core
    // starts at 16; d0 is 6 and d1 is 26, so colour is full from 10 inward, half at 0 and gone at
    // -10.
    const double k = std::max(radius, half);
    // In a rectangle narrower than twice k, both core edges meet at the centre. The core and the
    // edge strips between them then have no width, and FillWith skips the strips.
    const double cx0 = std::min<double>(r.x + k, r.x + r.width * 0.5), cx1 = std::max<double>(r.xMax() - k, cx0);
    const double cy0 = std::min<double>(r.y + k, r.y + r.height * 0.5), cy1 = std::max<double>(r.yMax() - k, cy0);
    const double d0 = k - half, d1 = k + half;
    cairo_t* cr = _native->cr;
    cairo_save(cr);
    // The pieces abut exactly; without antialiasing no seam shows between them.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The solid part is a cross: a wide middle row with a bar above and below. Its four missing
    // corners are left to the radial gradients, which are at full colour inside their inner
    // radius.
    if (d0 > 0.0) {
        SetColor(cr, color, _alpha);
        cairo_rectangle(cr, cx0 - d0, cy0, cx1 - cx0 + 2 * d0, cy1 - cy0);
        cairo_rectangle(cr, cx0, cy0 - d0, cx1 - cx0, d0);
        cairo_rectangle(cr, cx0, cy1, cx1 - cx0, d0);
        cairo_fill(cr);
    } else {
        SetColor(cr, color, _alpha);
        cairo_rectangle(cr, cx0, cy0, cx1 - cx0, cy1 - cy0);
        cairo_fill(cr);
    }
    auto edge = [&](double x0, double y0, double x1, double y1, double x, double y, double w, double h) {
        cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
        AddFadeStops(pattern, color, _alpha);
        FillWith(cr, pattern, x, y, w, h);
    };
    const double w = cx1 - cx0, h = cy1 - cy0, band = d1 - std::max(d0, 0.0);
    const double inner = std::max(d0, 0.0);
    edge(0, cy0 - inner, 0, cy0 - d1, cx0, cy0 - d1, w, band);          // top
    edge(0, cy1 + inner, 0, cy1 + d1, cx0, cy1 + inner, w, band);       // bottom
    edge(cx0 - inner, 0, cx0 - d1, 0, cx0 - d1, cy0, band, h);          // left
    edge(cx1 + inner, 0, cx1 + d1, 0, cx1 + inner, cy0, band, h);       // right
    // Each corner fills a d1 by d1 square from a gradient centred on the core's corner. Points
    // past d1 take the last stop, which is transparent, and this rounds the shadow.
    auto corner = [&](double x, double y, double qx, double qy) {
        cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, inner, x, y, d1);
        AddFadeStops(pattern, color, _alpha);
        FillWith(cr, pattern, qx, qy, d1, d1);
    };
    corner(cx0, cy0, cx0 - d1, cy0 - d1);
    corner(cx1, cy0, cx1, cy0 - d1);
    corner(cx0, cy1, cx0 - d1, cy1);
    corner(cx1, cy1, cx1, cy1);
    cairo_restore(cr);
}

void Painter::DrawPicture(const Picture& picture, const PaintRect& rect, const PictureStyle& style) {
    if (!picture.IsValid() || !Finite(rect) || rect.width <= 0.f || rect.height <= 0.f) return;
    const float alpha = _alpha;
    if (alpha <= 0.f || style.tint.a <= 0.f) return;
    PaintRect target = rect;
    if (style.fit == PictureFit::PreserveAspect) {
        const float aspect = picture.aspectRatio();
        // A rectangle wider than the picture is limited by its height: a square picture in 200 by
        // 100 becomes 100 wide and moves right by 50.
        if (rect.width / rect.height > aspect) {
            target.width = rect.height * aspect;
            target.x += (rect.width - target.width) * 0.5f;
        } else {
            target.height = rect.width / aspect;
            target.y += (rect.height - target.height) * 0.5f;
        }
    }
    // This test precedes the raster request, so a picture that is fully clipped away costs no
    // rendering.
    if (!IsVisible(target)) return;
    if (!style.slice.IsEmpty()) return DrawSlicedPicture(picture, target, style);
    const DeviceBox box = ToDevice(_native->cr, target);
    if (box.width <= 0 || box.height <= 0) return;
    // The painter's alpha is left out of the request and applied at the copy, so an element that
    // fades asks for the same raster in every frame.
    cairo_surface_t* raster = PictureRaster(picture, box.width, box.height, style.material, style.tint);
    if (!raster) return;
    const int rasterWidth = cairo_image_surface_get_width(raster), rasterHeight = cairo_image_surface_get_height(raster);
    cairo_t* cr = _native->cr;
    cairo_save(cr);
    // The box is already in device pixels; leaving the scale in place would apply it a second
    // time.
    cairo_identity_matrix(cr);
    BlitCell(cr, raster, {0, 0, rasterWidth, rasterHeight}, box, alpha);
    cairo_restore(cr);
}

void Painter::DrawSlicedPicture(const Picture& picture, const PaintRect& rect, const PictureStyle& style) {
    cairo_t* cr = _native->cr;
    const DeviceBox box = ToDevice(cr, rect);
    if (box.width <= 0 || box.height <= 0) return;
    // One raster at the picture's own size on this screen; its cells are stretched.
    double unitX = 1.0, unitY = 1.0;
    // A distance ignores the translation, so this measures only how many pixels one logical unit
    // covers on each axis.
    cairo_user_to_device_distance(cr, &unitX, &unitY);
    unitX = std::fabs(unitX), unitY = std::fabs(unitY);
    const Vector2 natural = picture.naturalSize();
    const int rasterWidth = std::max(1, static_cast<int>(std::lround(natural.x * unitX)));
    const int rasterHeight = std::max(1, static_cast<int>(std::lround(natural.y * unitY)));
    cairo_surface_t* raster = PictureRaster(picture, rasterWidth, rasterHeight, style.material, style.tint);
    if (!raster) return;
    const int rw = cairo_image_surface_get_width(raster), rh = cairo_image_surface_get_height(raster);
    // Borders in raster pixels (never more than the raster), then on screen (never more than the box).
    auto split = [](double first, double second, int total, int& a, int& b) {
        a = static_cast<int>(std::lround(std::max(first, 0.0)));
        b = static_cast<int>(std::lround(std::max(second, 0.0)));
        if (a + b > total) {
            // When both borders do not fit, they shrink in proportion. Borders 30 and 10 in a
            // total of 20 give a factor of 0.5, so 15 and 5. The second is the remainder, so
            // rounding cannot leave a gap or an overlap.
            const double f = static_cast<double>(total) / (a + b);
            a = static_cast<int>(std::floor(a * f));
            b = total - a;
        }
    };
    int srcLeft, srcRight, srcTop, srcBottom;
    // Borders go from SVG units to raster pixels: in a picture 48 units wide with a raster of 96
    // pixels, a left border of 12 becomes 24.
    split(style.slice.left * rw / natural.x, style.slice.right * rw / natural.x, rw, srcLeft, srcRight);
    split(style.slice.top * rh / natural.y, style.slice.bottom * rh / natural.y, rh, srcTop, srcBottom);
    int dstLeft, dstRight, dstTop, dstBottom;
    // The screen borders start from the raster borders, which keeps corners unscaled unless the
    // box is too small for them.
    split(srcLeft, srcRight, box.width, dstLeft, dstRight);
    split(srcTop, srcBottom, box.height, dstTop, dstBottom);
    // Four edges bound three columns or rows. Neighbouring cells share an edge, so they neither
    // overlap nor leave a seam, and the alpha is applied once per pixel. A box at 10, 200 wide,
    // with borders of 24 has the edges 10, 34, 186 and 210.
    const int srcX[] = {0, srcLeft, rw - srcRight, rw};
    const int srcY[] = {0, srcTop, rh - srcBottom, rh};
    const int dstX[] = {box.x, box.x + dstLeft, box.x + box.width - dstRight, box.x + box.width};
    const int dstY[] = {box.y, box.y + dstTop, box.y + box.height - dstBottom, box.y + box.height};
    cairo_save(cr);
    cairo_identity_matrix(cr);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            BlitCell(cr, raster,
                     {srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]},
                     {dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]}, _alpha,
                     // Cells only stretch along what is uniform in a panel; smoothing would pull
                     // the neighbouring cell's pixels over the border.
                     CAIRO_FILTER_NEAREST);
    cairo_restore(cr);
}

void Painter::DrawText(const TextLayout& layout, const PaintRect& box) { DrawText(layout, box, layout.style().color); }

void Painter::DrawText(const TextLayout& layout, const PaintRect& box, const Color& color) {
    if (!Finite(box) || layout.charCount() == 0) return;
    const float alpha = std::clamp(color.a, 0.f, 1.f) * _alpha;
    if (alpha <= 0.f) return;
    cairo_t* cr = _native->cr;
    const Color opaque{color.r, color.g, color.b, 1.f};
    // Nearly opaque text is drawn directly, which spares the temporary group.
    if (alpha >= 0.999f) {
        SetColor(cr, opaque, 1.f);
        PaintLayout(cr, layout, box);
        return;
    }
    // Colour spans carry their own opaque colour: fade the whole text as one group,
    // kept to the glyphs' bounds so the group stays small.
    const PaintRect ink = LayoutInkBounds(layout, box);
    cairo_save(cr);
    // The clip must be set before the group is pushed, because cairo sizes the group's surface to
    // the current clip. The extra unit on every side leaves room for antialiased glyph edges.
    cairo_rectangle(cr, ink.x - 1.f, ink.y - 1.f, ink.width + 2.f, ink.height + 2.f);
    cairo_clip(cr);
    cairo_push_group(cr);
    // The text is painted opaque into the group and the alpha is applied once at the end, so
    // overlapping glyphs do not show darker where they meet.
    SetColor(cr, opaque, 1.f);
    PaintLayout(cr, layout, box);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Painter::PushClip(const PaintRect& rect, float cornerRadius) {
    cairo_t* cr = _native->cr;
    // The save and the stack entry are made even for an unusable rectangle, so that the matching
    // PopClip always has something to undo.
    cairo_save(cr);
    ++_native->saves;
    _states.push_back({StateKind::Clip, _alpha});
    if (Finite(rect) && rect.width > 0.f && rect.height > 0.f) RoundedRectPath(cr, rect, Finite(cornerRadius) ? cornerRadius : 0.f);
    else cairo_rectangle(cr, 0, 0, 0, 0);  // clips everything away
    cairo_clip(cr);
}

void Painter::PopClip() { Pop(StateKind::Clip, "PopClip"); }

void Painter::PushTransform(Vector2 translation, Vector2 scale) {
    cairo_t* cr = _native->cr;
    cairo_save(cr);
    ++_native->saves;
    _states.push_back({StateKind::Transform, _alpha});
    const bool usable = Finite(translation.x) && Finite(translation.y) && Finite(scale.x) && Finite(scale.y) &&
                        scale.x != 0.f && scale.y != 0.f;
    if (!usable) {
        // A zero scale (an element popping in) shows nothing; cairo would refuse the
        // matrix and stop drawing altogether.
        cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_clip(cr);
        return;
    }
    // A point is scaled first and then moved: with translation 10 and scale 2, x 5 lands at 20.
    cairo_translate(cr, translation.x, translation.y);
    if (scale.x != 1.f || scale.y != 1.f) cairo_scale(cr, scale.x, scale.y);
}

void Painter::PopTransform() { Pop(StateKind::Transform, "PopTransform"); }

void Painter::PushAlpha(float alpha) {
    // The old alpha is stored because dividing it back out would be impossible after a push of 0.
    // A value that is not finite counts as 0 and hides what follows.
    _states.push_back({StateKind::Alpha, _alpha});
    _alpha *= Finite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f;
}

void Painter::PopAlpha() { Pop(StateKind::Alpha, "PopAlpha"); }

void Painter::Pop(StateKind kind, const char* operation) {
    // A mismatched pop changes nothing. After PushClip and PushAlpha, a PopClip logs an error and
    // both states stay until they are popped in order or Reset drops them.
    if (_states.empty() || _states.back().kind != kind) {
        Log::Error(std::string("Painter : ") + operation + " without a matching push");
        return;
    }
    _alpha = _states.back().previousAlpha;
    _states.pop_back();
    if (kind != StateKind::Alpha) {
        cairo_restore(_native->cr);
        --_native->saves;
    }
}

bool Painter::IsVisible(const PaintRect& rect) const {
    double x0, y0, x1, y1;
    // cairo reports the clip in the current user space, so the rectangle is compared in the same
    // units as the drawing calls, with any pushed transform included. Rectangles that only touch
    // the clip's edge count as hidden.
    cairo_clip_extents(_native->cr, &x0, &y0, &x1, &y1);
    return rect.x < x1 && rect.xMax() > x0 && rect.y < y1 && rect.yMax() > y0;
}

}  // namespace Engine
