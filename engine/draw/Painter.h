#pragma once
// The one object everything is drawn through. Coordinates are logical units; the
// painter's scale turns them into pixels (2 on a HiDPI screen). Push/Pop pairs nest:
// clips, transforms and alpha are undone in the reverse order of their pushes.

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vectors.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Material.h"
#include "engine/draw/PaintRect.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextLayout.h"

namespace Engine {

enum class PictureFit {
    Stretch,         // fills the rectangle
    PreserveAspect,  // the largest rectangle of the picture's aspect, centred; margins untouched
};

// Widths, in the SVG's own units, of a picture's border for 9-slice drawing.
struct SliceBorder {
    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
    constexpr bool IsEmpty() const { return left <= 0.f && top <= 0.f && right <= 0.f && bottom <= 0.f; }
};

struct PictureStyle {
    Color tint = Color::White();        // multiplies every pixel (white pictures take its colour)
    const Material* material = nullptr; // recolours the picture's layers; none keeps the SVG's colours
    PictureFit fit = PictureFit::Stretch;
    // When set, the picture is a panel: corners keep their size (one SVG unit per logical
    // unit), edges stretch along themselves and the centre both ways, without smoothing
    // (a panel's edges are uniform along their length); `fit` does not apply.
    SliceBorder slice{};
};

class Painter {
public:
    // The canvas must outlive the painter.
    explicit Painter(Canvas& canvas, float scale = 1.f);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    float scale() const { return _scale; }
    // Changes the pixels per logical unit and drops every pushed state.
    void SetScale(float scale);
    // Drops every pushed clip, transform and alpha (a frame starts from here).
    void Reset();
    Canvas& canvas() const { return _canvas; }
    // Finishes pending drawing into the canvas memory (before a backend presents it).
    void Flush();

    // Replaces every pixel of the canvas (clips and alpha do not apply).
    void Clear(const Color& color = Color::Clear());

    // Shapes. A corner radius larger than half the shorter side is reduced to it.
    void FillRect(const PaintRect& rect, const Color& color, float cornerRadius = 0.f);
    // The stroke lies inside the rectangle.
    void StrokeRect(const PaintRect& rect, const Color& color, float lineWidth = 1.f, float cornerRadius = 0.f);
    void DrawLine(Vector2 from, Vector2 to, const Color& color, float lineWidth = 1.f);
    void FillCircle(Vector2 center, float radius, const Color& color);
    // A soft-edged rectangle: full colour inside `rect` shrunk by blur/2, fading out to
    // nothing at `rect` grown by blur/2; `offset` moves it (a shadow falls down and right).
    void DrawShadow(const PaintRect& rect, const Color& color, float blur, float cornerRadius = 0.f,
                    Vector2 offset = {});

    // A picture into the rectangle. A none picture draws nothing.
    void DrawPicture(const Picture& picture, const PaintRect& rect, const PictureStyle& style = {});

    // Text laid out at the box's width and aligned in it by its style; drawn in the
    // style's colour, or in `color`.
    void DrawText(const TextLayout& layout, const PaintRect& box);
    void DrawText(const TextLayout& layout, const PaintRect& box, const Color& color);

    // Later drawing is limited to the rectangle (intersected with the current clip);
    // a corner radius rounds it (a rounded mask).
    void PushClip(const PaintRect& rect, float cornerRadius = 0.f);
    void PopClip();
    // Later drawing is translated, then scaled about the new origin.
    void PushTransform(Vector2 translation, Vector2 scale = {1.f, 1.f});
    void PopTransform();
    // Later drawing is multiplied by alpha (nested alphas multiply).
    void PushAlpha(float alpha);
    void PopAlpha();
    float alpha() const { return _alpha; }

    // Whether the rectangle can show anything under the current clip (for skipping work).
    bool IsVisible(const PaintRect& rect) const;

    struct Native;

private:
    enum class StateKind { Clip, Transform, Alpha };
    struct State {
        StateKind kind;
        float previousAlpha;
    };
    void Pop(StateKind kind, const char* operation);
    void DrawSlicedPicture(const Picture& picture, const PaintRect& rect, const PictureStyle& style);
    void ApplyBaseState();

    Canvas& _canvas;
    float _scale;
    float _alpha = 1.f;
    std::vector<State> _states;
    std::unique_ptr<Native> _native;
};

}  // namespace Engine
