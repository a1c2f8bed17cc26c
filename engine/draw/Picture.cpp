#include "engine/draw/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawNative.h"
#include "engine/draw/SvgLibrary.h"
#include "engine/services/AssetPath.h"
#include "engine/services/Log.h"
#include "engine/services/ThreadLocale.h"

namespace Engine {

namespace {

// The raster cache's bound: 64 MB of pixels, the least recently used raster going first.
// Every screen of the app takes about 4 MB at scale 1 and 16 MB at scale 2, so a screen
// switch or a theme change finds most of its rasters still there.
constexpr size_t RASTER_CACHE_BUDGET = 64u << 20;
constexpr int MAX_RASTER_SIDE = 4096;             // larger pictures are rendered at this size and scaled

struct RasterKey {
    const Picture::Data* picture;
    int width, height;
    std::array<float, 4> tint;
    std::array<float, 4 * Material::COLOR_COUNT> colors;
    uint8_t colorMask;

    friend bool operator==(const RasterKey& a, const RasterKey& b) {
        return a.picture == b.picture && a.width == b.width && a.height == b.height && a.tint == b.tint &&
               a.colorMask == b.colorMask && a.colors == b.colors;
    }
};

struct RasterKeyHash {
    size_t operator()(const RasterKey& key) const {
        size_t h = std::hash<const void*>()(key.picture);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(static_cast<size_t>(key.width) << 20 ^ static_cast<size_t>(key.height));
        mix(key.colorMask);
        auto mixFloats = [&](const float* values, size_t count) {
            for (size_t i = 0; i < count; ++i) {
                uint32_t bits;
                std::memcpy(&bits, &values[i], sizeof bits);
                mix(bits);
            }
        };
        mixFloats(key.tint.data(), key.tint.size());
        if (key.colorMask) mixFloats(key.colors.data(), key.colors.size());
        return h;
    }
};

struct RasterEntry {
    RasterKey key;
    std::shared_ptr<const Picture::Data> picture;  // keeps the key's pointer from being reused
    cairo_surface_t* surface;
    size_t bytes;
};

class RasterCache {
public:
    ~RasterCache() { Clear(); }

    cairo_surface_t* Find(const RasterKey& key) {
        auto found = _index.find(key);
        if (found == _index.end()) return nullptr;
        _entries.splice(_entries.begin(), _entries, found->second);
        return found->second->surface;
    }

    void Add(const RasterKey& key, std::shared_ptr<const Picture::Data> picture, cairo_surface_t* surface) {
        const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                             static_cast<size_t>(cairo_image_surface_get_height(surface));
        _entries.push_front({key, std::move(picture), surface, bytes});
        _index.emplace(key, _entries.begin());
        _bytes += bytes;
        // The newest entry always stays, even when it alone exceeds the budget.
        while (_bytes > RASTER_CACHE_BUDGET && _entries.size() > 1) Evict(std::prev(_entries.end()));
    }

    void Clear() {
        while (!_entries.empty()) Evict(_entries.begin());
    }

    size_t bytes() const { return _bytes; }
    size_t count() const { return _entries.size(); }

private:
    void Evict(std::list<RasterEntry>::iterator entry) {
        cairo_surface_destroy(entry->surface);
        _bytes -= entry->bytes;
        _index.erase(entry->key);
        _entries.erase(entry);
    }

    std::list<RasterEntry> _entries;  // most recently used first
    std::unordered_map<RasterKey, std::list<RasterEntry>::iterator, RasterKeyHash> _index;
    size_t _bytes = 0;
};

RasterCache& Cache() {
    static RasterCache cache;
    return cache;
}

void Parse(Picture::Data& data);

// Parses pictures on a few worker threads, in the order they were asked for. Each
// parse writes only its own picture's data and makes it ready; the workers stop at exit,
// dropping what was never parsed.
class ParseQueue {
public:
    ~ParseQueue() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            _tasks.clear();
        }
        _changed.notify_all();
        for (std::thread& worker : _workers) worker.join();
    }

    void Push(std::shared_ptr<Picture::Data> data) {
        {
            std::lock_guard lock(_mutex);
            _tasks.push_back(std::move(data));
            if (_workers.size() < WorkerCount() && _idle == 0) StartWorker();
        }
        _changed.notify_one();
    }

    // The main thread is about to wait for this picture: it parses it itself when no
    // worker has taken it yet, rather than wait for those ahead of it.
    void RunNowIfQueued(const Picture::Data* data) {
        std::shared_ptr<Picture::Data> task;
        {
            std::lock_guard lock(_mutex);
            const auto queued = std::find_if(_tasks.begin(), _tasks.end(), [data](const auto& t) { return t.get() == data; });
            if (queued == _tasks.end()) return;
            task = std::move(*queued);
            _tasks.erase(queued);
        }
        Run(*task);
    }

private:
    static size_t WorkerCount() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 3); }

    void StartWorker() {
        try {
            _workers.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            // No thread to be had: the workers there are take the tasks, else they run here.
            if (_workers.empty()) RunAllHere();
        }
    }

    static void Run(Picture::Data& data) {
        Parse(data);
        data.parsing.set_value();
    }

    void RunAllHere() {
        while (!_tasks.empty()) {
            const std::shared_ptr<Picture::Data> task = std::move(_tasks.front());
            _tasks.pop_front();
            Run(*task);
        }
    }

    // In a C locale of its own: a parse may run while the window opens (ThreadLocale).
    void Work() {
        const ThreadLocale cLocale;
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            _changed.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            --_idle;
            if (_stopping) return;
            std::shared_ptr<Picture::Data> task = std::move(_tasks.front());
            _tasks.pop_front();
            lock.unlock();
            Run(*task);
            task.reset();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::shared_ptr<Picture::Data>> _tasks;
    std::vector<std::thread> _workers;
    size_t _idle = 0;
    bool _stopping = false;
};

ParseQueue& Parses() {
    static ParseQueue queue;
    return queue;
}

// On a worker: the handle and the size, or why there are none.
void Parse(Picture::Data& data) {
    const SvgLibrary* svg = SvgLibrary::Get();
    if (!svg) {
        data.error = SvgLibrary::error();
        return;
    }
    GError* error = nullptr;
    data.handle = svg->newFromData(reinterpret_cast<const guint8*>(data.svg.data()), data.svg.size(), &error);
    if (!data.handle) {
        data.error = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return;
    }
    gdouble width = 0.0, height = 0.0;
    if (!svg->intrinsicSizeInPixels(data.handle, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        svg->intrinsicDimensions(data.handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (hasViewBox) width = viewBox.width, height = viewBox.height;
    }
    if (!(width > 0.0 && height > 0.0)) {
        data.error = "it has no size (width/height or viewBox)";
        g_object_unref(data.handle);
        data.handle = nullptr;
        return;
    }
    data.naturalWidth = width;
    data.naturalHeight = height;
}

// The parsed data once ready; null for none and for a picture that is no usable SVG
// (logged at the first ask).
const Picture::Data* Ready(const std::shared_ptr<const Picture::Data>& data) {
    if (!data) return nullptr;
    if (data->parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Parses().RunNowIfQueued(data.get());
        data->parsed.wait();
    }
    if (data->handle) return data.get();
    if (!data->errorLogged) {
        data->errorLogged = true;
        Log::Error("Could not load picture " + data->path + " : " + data->error);
    }
    return nullptr;
}

int ToByte(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f)); }

// The user stylesheet that gives each layer class its colour; !important because the
// SVG's own color attribute is an author style, which would otherwise win.
std::string MaterialStylesheet(const Material& material) {
    std::string css;
    for (int i = 0; i < Material::COLOR_COUNT; ++i) {
        const auto color = material.GetColor(i);
        if (!color) continue;
        char rule[128];
        std::snprintf(rule, sizeof rule, ".Color_%d{color:rgba(%d,%d,%d,%.4f) !important}", i, ToByte(color->r),
                      ToByte(color->g), ToByte(color->b), static_cast<double>(std::clamp(color->a, 0.f, 1.f)));
        css += rule;
    }
    return css;
}

void MultiplyByTint(cairo_surface_t* surface, const Color& tint) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Premultiplied: each colour channel takes its tint and the tint's alpha.
    const float a = std::clamp(tint.a, 0.f, 1.f);
    const uint32_t fr = static_cast<uint32_t>(ToByte(tint.r * a)), fg = static_cast<uint32_t>(ToByte(tint.g * a)),
                   fb = static_cast<uint32_t>(ToByte(tint.b * a)), fa = static_cast<uint32_t>(ToByte(a));
    auto scale = [](uint32_t channel, uint32_t factor) { return (channel * factor + 127u) / 255u; };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            if (!p) continue;
            row[x] = scale(p >> 24, fa) << 24 | scale((p >> 16) & 0xffu, fr) << 16 |
                     scale((p >> 8) & 0xffu, fg) << 8 | scale(p & 0xffu, fb);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// A handle of its own for a material: a stylesheet once given to a handle cannot be taken back.
RsvgHandle* StyledHandle(const SvgLibrary& svg, const Picture::Data& data, const Material& material) {
    GError* error = nullptr;
    RsvgHandle* handle =
        svg.newFromData(reinterpret_cast<const guint8*>(data.svg.data()), data.svg.size(), &error);
    if (!handle) {
        Log::Error("Could not load picture " + data.path + " : " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    const std::string css = MaterialStylesheet(material);
    if (!svg.setStylesheet(handle, reinterpret_cast<const guint8*>(css.data()), css.size(), &error)) {
        Log::Error("Could not apply material to picture " + data.path + " : " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    return handle;
}

cairo_surface_t* Render(const Picture::Data& data, int width, int height, const Material* material,
                        const Color& tint) {
    // A parsed handle means the library is open.
    const SvgLibrary* svg = SvgLibrary::Get();
    if (!svg) return nullptr;
    RsvgHandle* handle = material && !material->IsEmpty() ? StyledHandle(*svg, data, *material) : data.handle;
    if (!handle) return nullptr;
    // An SVG's text goes through fontconfig: its configuration must be complete (the text
    // context finishes it on a thread of its own) before librsvg reads it.
    SharedTextContext();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // Rendered at the SVG's own size, scaled to the raster: stretching is the caller's choice.
    cairo_scale(cr, width / data.naturalWidth, height / data.naturalHeight);
    const RsvgRectangle viewport{0.0, 0.0, data.naturalWidth, data.naturalHeight};
    GError* error = nullptr;
    const bool rendered = svg->renderDocument(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (handle != data.handle) g_object_unref(handle);
    if (!rendered) {
        Log::Error("Could not render picture " + data.path + " : " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return nullptr;
    }
    if (tint != Color::White()) MultiplyByTint(surface, tint);
    return surface;
}

}  // namespace

Picture Picture::Load(std::string_view assetRelativePath) {
    // Loads of one path share their data, so twenty dice share one raster per look.
    // Bound: one entry per picture file that ever loaded, so no more than the asset
    // folder's pictures; an entry holds nothing once unused. A load that turned out
    // unusable is not shared: the next load reads the file again.
    static std::unordered_map<std::string, std::weak_ptr<const Data>> loaded;
    const std::string key(assetRelativePath);
    if (auto found = loaded.find(key); found != loaded.end()) {
        if (auto alive = found->second.lock()) {
            const bool failed = alive->parsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready && !alive->handle;
            if (!failed) return Picture(std::move(alive));
        }
    }
    auto data = std::make_shared<Data>();
    data->path = std::string(assetRelativePath);
    const std::filesystem::path file = AssetPath::Of(assetRelativePath);
    gchar* contents = nullptr;
    gsize length = 0;
    GError* error = nullptr;
    if (!g_file_get_contents(file.c_str(), &contents, &length, &error)) {
        Log::Error("Could not load picture " + data->path + " : " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return {};
    }
    data->svg.assign(contents, length);
    g_free(contents);
    data->parsed = data->parsing.get_future().share();
    Parses().Push(data);
    loaded[key] = data;
    return Picture(std::move(data));
}

bool Picture::IsValid() const { return Ready(_data) != nullptr; }

const std::string& Picture::path() const {
    static const std::string NONE;
    return _data ? _data->path : NONE;
}

Vector2 Picture::naturalSize() const {
    const Data* data = Ready(_data);
    if (!data) return {};
    return {static_cast<float>(data->naturalWidth), static_cast<float>(data->naturalHeight)};
}

float Picture::aspectRatio() const {
    const Data* data = Ready(_data);
    return data ? static_cast<float>(data->naturalWidth / data->naturalHeight) : 1.f;
}

void Picture::ClearRasterCache() { Cache().Clear(); }
size_t Picture::rasterCacheBytes() { return Cache().bytes(); }
size_t Picture::rasterCacheCount() { return Cache().count(); }

cairo_surface_t* PictureRaster(const Picture& picture, int width, int height, const Material* material,
                               const Color& tint) {
    const auto& data = picture.data();
    if (!Ready(data) || width <= 0 || height <= 0) return nullptr;
    width = std::min(width, MAX_RASTER_SIDE);
    height = std::min(height, MAX_RASTER_SIDE);
    RasterKey key{data.get(), width, height, {tint.r, tint.g, tint.b, tint.a}, {}, 0};
    if (material) {
        for (int i = 0; i < Material::COLOR_COUNT; ++i) {
            const auto color = material->GetColor(i);
            if (!color) continue;
            key.colorMask = static_cast<uint8_t>(key.colorMask | 1u << i);
            const size_t at = static_cast<size_t>(i) * 4;
            key.colors[at] = color->r, key.colors[at + 1] = color->g, key.colors[at + 2] = color->b,
            key.colors[at + 3] = color->a;
        }
    }
    RasterCache& cache = Cache();
    if (cairo_surface_t* found = cache.Find(key)) return found;
    if (data->renderFailed) return nullptr;
    cairo_surface_t* surface = Render(*data, width, height, material, tint);
    if (!surface) {
        data->renderFailed = true;
        return nullptr;
    }
    cache.Add(key, data, surface);
    return surface;
}

}  // namespace Engine
