#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiLayout.h"

namespace engine::sdl {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

constexpr std::uint64_t kSpriteUnusedFrames = 600;
// Frames the UI's still part must have kept its length before a layer is drawn of it.
constexpr int kUiLayerSettleFrames = 2;

std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return std::uint8_t(std::lround(v * 255.0f));
}

bool EndsWithBmp(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".bmp";
}

// Halves an RGBA picture, averaging colour by alpha so transparent texels add no dark fringe.
std::vector<std::uint8_t> Halve(const std::vector<std::uint8_t>& src, int w, int h, int& outW,
                                int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<std::uint8_t> dst(size_t(outW) * size_t(outH) * 4);
    for (int y = 0; y < outH; ++y) {
        for (int x = 0; x < outW; ++x) {
            float rgb[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = std::min(w - 1, x * 2 + dx), sy = std::min(h - 1, y * 2 + dy);
                    const std::uint8_t* p = &src[(size_t(sy) * size_t(w) + size_t(sx)) * 4];
                    float a = p[3];
                    for (int c = 0; c < 3; ++c) rgb[c] += p[c] * a;
                    alpha += a;
                }
            }
            std::uint8_t* q = &dst[(size_t(y) * size_t(outW) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0 ? std::uint8_t(std::lround(rgb[c] / alpha)) : 0;
            q[3] = std::uint8_t(std::lround(alpha / 4));
        }
    }
    return dst;
}

// An RGBA picture scaled down to w × h, each pixel the average of the texels it covers, colour
// weighted by alpha as in Halve.
std::vector<std::uint8_t> Resample(const std::vector<std::uint8_t>& src, int sw, int sh, int w,
                                   int h) {
    std::vector<std::uint8_t> dst(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const int y0 = y * sh / h, y1 = std::max(y0 + 1, (y + 1) * sh / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * sw / w, x1 = std::max(x0 + 1, (x + 1) * sw / w);
            float rgb[3] = {0, 0, 0}, alpha = 0;
            for (int sy = y0; sy < y1 && sy < sh; ++sy)
                for (int sx = x0; sx < x1 && sx < sw; ++sx) {
                    const std::uint8_t* p =
                        &src[(std::size_t(sy) * std::size_t(sw) + std::size_t(sx)) * 4];
                    const float a = p[3];
                    for (int c = 0; c < 3; ++c) rgb[c] += float(p[c]) * a;
                    alpha += a;
                }
            const float n = float(std::min(y1, sh) - y0) * float(std::min(x1, sw) - x0);
            std::uint8_t* q = &dst[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0 ? std::uint8_t(std::lround(rgb[c] / alpha)) : 0;
            q[3] = std::uint8_t(std::lround(alpha / n));
        }
    }
    return dst;
}

// Destroys the cached textures not drawn for a while.
template <class Map>
void DropUnused(Map& textures, std::uint64_t frame) {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.lastUsed + kSpriteUnusedFrames < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        return std::uint8_t(std::lround(float(p) + (float(q) - float(p)) * t));
    };
    DrawVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.r = mix(a.r, b.r);
    v.g = mix(a.g, b.g);
    v.b = mix(a.b, b.b);
    v.a = mix(a.a, b.a);
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// SDL's software renderer reads outside a texture when a triangle reaches far past the target
// (a full-screen fade scaled up does), so triangles are cut to the target plus a margin first.
// Returns false when nothing needed cutting.
constexpr float kClipMargin = 64;

bool ClipTriangles(const DrawVertex* in, int count, glm::vec2 size, std::vector<DrawVertex>& out) {
    const float margin = kClipMargin;
    const float lo[2] = {-margin, -margin}, hi[2] = {size.x + margin, size.y + margin};
    auto inside = [&](const DrawVertex& v) {
        return v.x >= lo[0] && v.x <= hi[0] && v.y >= lo[1] && v.y <= hi[1];
    };
    bool all = true;
    for (int i = 0; i < count && all; ++i) all = inside(in[i]);
    if (all) return false;
    out.clear();
    std::vector<DrawVertex> poly, next;
    for (int t = 0; t + 2 < count; t += 3) {
        // A triangle wholly inside comes out as it went in: most of a batch with one far vertex.
        if (inside(in[t]) && inside(in[t + 1]) && inside(in[t + 2])) {
            out.insert(out.end(), in + t, in + t + 3);
            continue;
        }
        poly.assign(in + t, in + t + 3);
        for (int axis = 0; axis < 2 && !poly.empty(); ++axis) {
            for (int side = 0; side < 2 && !poly.empty(); ++side) {
                // Distance inside the edge: positive keeps the point.
                auto d = [&](const DrawVertex& v) {
                    const float c = axis == 0 ? v.x : v.y;
                    return side == 0 ? c - lo[axis] : hi[axis] - c;
                };
                next.clear();
                for (size_t i = 0; i < poly.size(); ++i) {
                    const DrawVertex& a = poly[i];
                    const DrawVertex& b = poly[(i + 1) % poly.size()];
                    const float da = d(a), db = d(b);
                    if (da >= 0) next.push_back(a);
                    if ((da >= 0) == (db >= 0)) continue;
                    // Two triangles that share this edge run it in opposite directions: the cut
                    // is computed from the same end for both, so they meet without a crack.
                    if (std::tie(a.x, a.y) < std::tie(b.x, b.y))
                        next.push_back(Lerp(a, b, da / (da - db)));
                    else
                        next.push_back(Lerp(b, a, db / (db - da)));
                }
                poly.swap(next);
            }
        }
        for (size_t i = 1; i + 1 < poly.size(); ++i) {
            out.push_back(poly[0]);
            out.push_back(poly[i]);
            out.push_back(poly[i + 1]);
        }
    }
    return true;
}

// The corners of two triangles (six vertices) that together make an upright rectangle with its
// picture mapped evenly and one colour, as drawn: bottom and right are the larger y and x.
struct Corners {
    DrawVertex tl, tr, bl, br;
};

std::optional<Corners> UprightRectangle(const DrawVertex* q) {
    auto same = [](float a, float b) { return std::abs(a - b) <= 1e-3f; };
    auto samePlace = [&](const DrawVertex& a, const DrawVertex& b) {
        return same(a.x, b.x) && same(a.y, b.y);
    };
    // The four corners of the pair: two vertices of the second triangle repeat the first's.
    int extra = -1, shared = 0;
    for (int i = 3; i < 6; ++i) {
        bool repeats = false;
        for (int j = 0; j < 3; ++j) repeats = repeats || samePlace(q[i], q[j]);
        if (repeats)
            ++shared;
        else
            extra = i;
    }
    if (shared != 2 || extra < 0) return std::nullopt;
    // The first triangle's corner that the second lacks must face the second's own corner.
    int lone = -1;
    for (int j = 0; j < 3; ++j) {
        bool repeated = false;
        for (int i = 3; i < 6; ++i) repeated = repeated || samePlace(q[i], q[j]);
        if (!repeated) lone = j;
    }
    if (lone < 0 || same(q[lone].x, q[extra].x) || same(q[lone].y, q[extra].y)) return std::nullopt;
    const DrawVertex corners[4] = {q[0], q[1], q[2], q[extra]};
    float lo[2] = {corners[0].x, corners[0].y}, hi[2] = {lo[0], lo[1]};
    for (const DrawVertex& c : corners) {
        lo[0] = std::min(lo[0], c.x);
        lo[1] = std::min(lo[1], c.y);
        hi[0] = std::max(hi[0], c.x);
        hi[1] = std::max(hi[1], c.y);
    }
    const DrawVertex* at[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};  // [bottom][right]
    for (const DrawVertex& c : corners) {
        const bool left = same(c.x, lo[0]), right = same(c.x, hi[0]);
        const bool top = same(c.y, lo[1]), bottom = same(c.y, hi[1]);
        if (left == right || top == bottom || at[bottom][right]) return std::nullopt;
        at[bottom][right] = &c;
    }
    const Corners r{*at[0][0], *at[0][1], *at[1][0], *at[1][1]};
    // Only a picture mapped evenly over the rectangle looks the same split either way.
    if (!same(r.tl.u + r.br.u, r.tr.u + r.bl.u) || !same(r.tl.v + r.br.v, r.tr.v + r.bl.v))
        return std::nullopt;
    auto sameColour = [](const DrawVertex& a, const DrawVertex& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (!sameColour(r.tl, r.br) || !sameColour(r.tr, r.bl) || !sameColour(r.tl, r.tr))
        return std::nullopt;
    return r;
}

// SDL's software renderer copies two textured triangles that make an upright rectangle as a
// plain rectangle copy; when they are split along the diagonal from the top-right to the
// bottom-left corner, that copy takes its source one texel short in each direction (an 8-texel
// strip shows texel 3 twice and loses texel 7). Such pairs are split along the other diagonal;
// the picture is the same, since the texture coordinates are those of the corners.
void SplitRectanglesTopLeftToBottomRight(DrawVertex* v, int count) {
    for (int t = 0; t + 5 < count; t += 6) {
        const std::optional<Corners> c = UprightRectangle(v + t);
        if (!c) continue;
        DrawVertex* q = v + t;
        q[0] = c->tl;
        q[1] = c->tr;
        q[2] = c->br;
        q[3] = c->tl;
        q[4] = c->br;
        q[5] = c->bl;
    }
}

// The pixels whose centres a rasteriser finds inside [lo, hi) along one axis: [first, end).
int FirstPixel(float lo) {
    return int(std::ceil(lo - 0.5f));
}

// Within a texture of `size` texels, the texel at normalised coordinate `t` when it is a whole
// one, else -1.
int WholeTexel(float t, int size) {
    const float texel = t * float(size);
    const float whole = std::round(texel);
    return std::abs(texel - whole) <= 1e-3f && whole >= 0 && whole <= float(size) ? int(whole) : -1;
}

bool HaveGpuDevice() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// True for a GL renderer whose GL draws on the CPU (a virtual display, a machine without a GPU
// driver): there it would cost more memory and CPU than SDL's own software renderer.
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (text.find(cpu) != std::string::npos) return true;
    return false;
}

SDL_Rect ClipRect(const Rect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer() {
    // Layout measures text with the font the window draws it with.
    if (fonts_.ok())
        measurer_.emplace([this](std::string_view text, int size, bool bold) {
            return fonts_.MeasureBlock(text, size, bold);
        });
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, WindowDrawing drawing) {
    if (!window) return nullptr;
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->window_ = window;
    // Without a GPU device the accelerated renderer could only be GL on the CPU: not even
    // loaded, since its driver alone would more than double the game's memory.
    if (drawing == WindowDrawing::Best && !HaveGpuDevice()) drawing = WindowDrawing::Software;
    if (drawing != WindowDrawing::Software) {
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (r->renderer_ && drawing == WindowDrawing::Best && RasterisesOnTheCpu(r->renderer_)) {
            SDL_DestroyRenderer(r->renderer_);
            r->renderer_ = nullptr;
        }
    }
    if (!r->renderer_) {
        // The software renderer writes the window's own buffer. Presenting that buffer through a
        // GL texture instead would load a GL driver for one copy a frame: on software GL about
        // 90 MB and a quarter of the frame. The environment can still ask for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        Log::Error("Renderer: cannot create a renderer: {0}", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->software_ = r->software();
    // A GPU fills the screen for next to nothing, and switching its target stalls it.
    r->stillLayerOn_ = r->software();
    return r;
}

bool SdlRenderer::software() const {
    SDL_RendererInfo info{};
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->ResizeOffscreen(width, height);
    if (!r->renderer_) return nullptr;
    return r;
}

void SdlRenderer::ResizeOffscreen(int width, int height) {
    if (window_) return;
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    ClearTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Log::Error("Renderer: cannot create a {0}x{1} surface: {2}", width, height, SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("Renderer: cannot create a software renderer: {0}", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    software_ = true;
}

SdlRenderer::~SdlRenderer() {
    if (frameTarget_) SDL_DestroyTexture(frameTarget_);
    measurer_.reset();
    ClearTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::ClearTextures() {
    fonts_.ClearTextures();
    if (still_.texture) SDL_DestroyTexture(still_.texture);
    still_ = StillLayer();
    if (stillUi_.texture) SDL_DestroyTexture(stillUi_.texture);
    stillUi_ = StillUi();
    DropUiLayer();
    for (auto& [id, s] : sprites_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    sprites_.clear();
    for (auto& [id, s] : turnedSprites_)
        if (s.texture) SDL_DestroyTexture(s.texture);
    turnedSprites_.clear();
}

glm::ivec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderer::BeginFrame(Color clear) {
    if (!renderer_) return;
    if (window_ && keepLastFrame_) {
        // A window kept for a screenshot draws into a texture of our own: reading back the
        // window's surface can race the display server replacing it.
        glm::ivec2 size = OutputSize();
        if (!frameTarget_ || size != targetSize_) {
            if (frameTarget_) SDL_DestroyTexture(frameTarget_);
            frameTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, size.x, size.y);
            targetSize_ = size;
        }
        if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
    }
    clear_ = clear;
    worldWhollyStill_ = false;
    // Cleared by the first drawing, unless the still layer replaces the whole frame first.
    clearPending_ = true;
}

void SdlRenderer::ClearFrame() {
    if (!clearPending_) return;
    clearPending_ = false;
    SDL_SetRenderDrawColor(renderer_, ToByte(clear_.r), ToByte(clear_.g), ToByte(clear_.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::Geometry(const DrawVertex* vertices, int count, SDL_Texture* texture) {
    if (!renderer_ || count < 3) return;
    ClearFrame();
    if (ClipTriangles(vertices, count, glm::vec2(OutputSize()), clipped_)) {
        vertices = clipped_.data();
        count = int(clipped_.size());
        if (count < 3) return;
    }
    if (texture && software_) {
        if (vertices != clipped_.data()) {
            clipped_.assign(vertices, vertices + count);
            vertices = clipped_.data();
        }
        SplitRectanglesTopLeftToBottomRight(clipped_.data(), count);
    }
    if (texture || !software_) {
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices), count,
                           nullptr, 0);
        return;
    }
    // SDL's software renderer blends each untextured triangle through a scratch surface of its
    // own, allocated, cleared and blitted per triangle. An opaque triangle blends to its own
    // colour, so runs of them are written straight without blending: the same pixels, several
    // times faster.
    auto opaque = [vertices](int t) {
        return vertices[t].a == 255 && vertices[t + 1].a == 255 && vertices[t + 2].a == 255;
    };
    count -= count % 3;
    for (int start = 0; start < count;) {
        const bool solid = opaque(start);
        int end = start + 3;
        while (end < count && opaque(end) == solid) end += 3;
        SDL_SetRenderDrawBlendMode(renderer_, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr,
                           reinterpret_cast<const SDL_Vertex*>(vertices + start), end - start,
                           nullptr, 0);
        start = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawWorld(const DrawList& world) {
    if (!renderer_) return;
    const std::size_t first = DrawStillLayer(world);
    ClearFrame();
    lastStillItems_ = first;
    worldWhollyStill_ = first > 0 && first == world.items().size();
    if (!worldWhollyStill_) previousUiOverStill_ = false;
    DrawItems(world, first, world.items().size());
    if (stillLayerOn_) {
        previous_ = world;
        previousClear_ = clear_;
        previousSize_ = OutputSize();
    }
}

void SdlRenderer::DrawItems(const DrawList& world, std::size_t begin, std::size_t end) {
    // Items without a label go out in one batch; a label must land between its shape and the
    // next item, so it flushes the batch.
    scratch_.clear();
    auto flush = [this] {
        Geometry(scratch_.data(), int(scratch_.size()));
        scratch_.clear();
    };
    for (std::size_t i = begin; i < end && i < world.items().size(); ++i) {
        const WorldItem& item = world.items()[i];
        auto verts = world.VerticesOf(item);
        scratch_.insert(scratch_.end(), verts.begin(), verts.end());
        if (item.label < 0 || size_t(item.label) >= world.labels().size()) continue;
        flush();
        const DrawLabel& label = world.labels()[size_t(item.label)];
        DrawTextCentered(label.text, label.center, int(std::lround(label.pixelHeight)), label.color,
                         true);
    }
    flush();
}

void SdlRenderer::SetStillLayer(bool on) {
    stillLayerOn_ = on;
    if (on) return;
    if (still_.texture) SDL_DestroyTexture(still_.texture);
    still_ = StillLayer();
    if (stillUi_.texture) SDL_DestroyTexture(stillUi_.texture);
    stillUi_ = StillUi();
    DropUiLayer();
    previous_.Clear();
}

void SdlRenderer::DropUiLayer() {
    if (uiLayer_.drawn) SDL_DestroyTexture(uiLayer_.drawn);
    if (uiLayer_.picture) SDL_DestroyTexture(uiLayer_.picture);
    uiLayer_ = UiLayer();
}

std::size_t SdlRenderer::DrawStillLayer(const DrawList& world) {
    if (!stillLayerOn_) return 0;
    const glm::ivec2 size = OutputSize();
    StillLayer& s = still_;
    const bool fits = s.texture && s.items > 0 && s.size == size && s.clear == clear_ &&
                      SameLeadingItems(world, s.world, s.items) == s.items;
    // Only what was already there last frame goes into a new layer: while the camera moves
    // nothing stands still, and the world is drawn straight as before.
    const std::size_t still =
        previousSize_ == size && previousClear_ == clear_ ? SameLeadingItems(world, previous_) : 0;
    if (!fits || still > s.items) {
        if (still == 0 || !BuildStillLayer(world, still, size)) {
            s.items = 0;
            return 0;
        }
    }
    clearPending_ = false;  // the opaque layer covers the whole frame
    SDL_RenderCopy(renderer_, s.texture, nullptr, nullptr);
    return s.items;
}

bool SdlRenderer::BuildStillLayer(const DrawList& world, std::size_t items, glm::ivec2 size) {
    StillLayer& s = still_;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool framePending = clearPending_;
    if (!TargetLayer(s.texture, s.size, size)) return false;
    clearPending_ = true;  // the layer's own clear
    ClearFrame();
    DrawItems(world, 0, items);
    SDL_SetRenderTarget(renderer_, target);
    clearPending_ = framePending;
    s.world = world;
    s.items = items;
    s.clear = clear_;
    ++stillGeneration_;
    return true;
}

bool SdlRenderer::TargetLayer(SDL_Texture*& texture, glm::ivec2& size, glm::ivec2 wanted) {
    if (texture && size != wanted) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(renderer_, TargetFormat(), SDL_TEXTUREACCESS_TARGET, wanted.x,
                                    wanted.y);
        if (!texture) return false;
        // Opaque: copied over the whole frame, it replaces what is under it.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        size = wanted;
    }
    return SDL_SetRenderTarget(renderer_, texture) == 0;
}

std::uint32_t SdlRenderer::TargetFormat() const {
    // The format of what the layer is copied onto, so the software copy is a plain one.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        Uint32 format = 0;
        if (SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr) == 0) return format;
    }
    if (surface_) return surface_->format->format;
    if (window_) {
        const Uint32 format = SDL_GetWindowPixelFormat(window_);
        if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

bool SdlRenderer::UiStamp::operator==(const UiStamp& o) const {
    const DrawItem& a = item;
    const DrawItem& b = o.item;
    const std::uint64_t spriteA = spriteId;
    const std::uint64_t spriteB = o.spriteId;
    return a.kind == b.kind && a.object == b.object && a.localToScreen == b.localToScreen &&
           a.local == b.local && a.rect == b.rect && a.rotation == b.rotation &&
           a.corners == b.corners && a.color == b.color && a.clipped == b.clipped &&
           a.clip == b.clip && a.sprite == b.sprite && spriteA == spriteB &&
           a.fillMethod == b.fillMethod && a.fillOrigin == b.fillOrigin &&
           a.fillClockwise == b.fillClockwise && a.fillAmount == b.fillAmount && text == o.text &&
           a.fontSize == b.fontSize && a.alignment == b.alignment && a.bold == b.bold &&
           a.mesh == b.mesh && a.meshRevision == b.meshRevision &&
           a.outlineColor == b.outlineColor && a.outlineWidth == b.outlineWidth;
}

void SdlRenderer::DrawUi(const Runtime& runtime) {
    if (!renderer_) return;
    ui_.clear();
    ForEachDrawable(runtime, [this](const DrawItem& item) {
        UiStamp& stamp = ui_.emplace_back();
        stamp.item = item;
        stamp.text = std::string(item.text);
        stamp.spriteId = item.sprite ? item.sprite->id() : 0;
        stamp.item.text = {};
    });
    // A translucent layer is drawn only of a part that stood still a few frames: an item that
    // changes every other frame would have it drawn anew every frame.
    const std::size_t still =
        SameLeadingUi(ui_, previousUi_, std::numeric_limits<std::size_t>::max());
    uiLayer_.settled = still == uiLayer_.lastStill ? uiLayer_.settled + 1 : 0;
    uiLayer_.lastStill = still;
    std::size_t first = DrawStillUi();
    if (first == 0) first = DrawUiLayer();
    ClearFrame();
    lastStillUiItems_ = first;
    DrawUiItems(first, ui_.size());
    previousUi_.swap(ui_);
}

void SdlRenderer::DrawUiItems(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end && i < ui_.size(); ++i) {
        DrawItem item = ui_[i].item;
        item.text = ui_[i].text;
        if (item.clipped) {
            SDL_Rect clip = ClipRect(item.clip);
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (item.kind == DrawItem::Kind::Image)
            DrawUiImage(item);
        else if (item.kind == DrawItem::Kind::Mesh)
            DrawUiMesh(item);
        else
            DrawUiText(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::size_t SdlRenderer::SameLeadingUi(const std::vector<UiStamp>& a, const std::vector<UiStamp>& b,
                                       std::size_t limit) {
    const std::size_t n = std::min({a.size(), b.size(), limit});
    for (std::size_t i = 0; i < n; ++i)
        if (!(a[i] == b[i])) return i;
    return n;
}

std::size_t SdlRenderer::DrawStillUi() {
    // Only over a world that came whole from the still layer (a popup over a finished match).
    if (!stillLayerOn_ || !worldWhollyStill_) return 0;
    const auto same = &SameLeadingUi;
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    StillUi& s = stillUi_;
    const glm::ivec2 size = OutputSize();
    const bool fits = s.texture && s.items > 0 && s.size == size &&
                      s.worldLayer == stillGeneration_ && same(ui_, s.ui, s.items) == s.items;
    const std::size_t still = previousUiOverStill_ ? same(ui_, previousUi_, kAll) : 0;
    previousUiOverStill_ = true;
    if (!fits || still > s.items) {
        if (still == 0 || !BuildStillUi(still, size)) {
            s.items = 0;
            return 0;
        }
    }
    clearPending_ = false;  // the opaque layer covers the whole frame
    SDL_RenderCopy(renderer_, s.texture, nullptr, nullptr);
    return s.items;
}

bool SdlRenderer::BuildStillUi(std::size_t items, glm::ivec2 size) {
    StillUi& s = stillUi_;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool framePending = clearPending_;
    if (!TargetLayer(s.texture, s.size, size)) return false;
    clearPending_ = false;
    SDL_RenderCopy(renderer_, still_.texture, nullptr, nullptr);
    DrawUiItems(0, items);
    SDL_SetRenderTarget(renderer_, target);
    clearPending_ = framePending;
    s.ui = ui_;
    s.items = items;
    s.worldLayer = stillGeneration_;
    return true;
}

std::size_t SdlRenderer::DrawUiLayer() {
    // Over a world that moves, the UI's leading still items come from a translucent layer, once
    // they cover much of the screen (a popup's cover and panel over a battlefield that keeps
    // moving): one blended copy then costs less than drawing them. A few small widgets (the
    // heads-up display in battle) are drawn as they are.
    UiLayer& l = uiLayer_;
    const std::size_t still = l.lastStill;
    if (!stillLayerOn_ || worldWhollyStill_) {
        l.items = 0;
        return 0;
    }
    const glm::ivec2 size = OutputSize();
    const bool fits =
        l.picture && l.items > 0 && l.size == size && SameLeadingUi(ui_, l.ui, l.items) == l.items;
    const bool settled = l.settled >= kUiLayerSettleFrames;
    if ((!fits || still > l.items) && settled && still > 0 && CoversMuch(still, size)) {
        if (!BuildUiLayer(still, size)) {
            l.items = 0;
            return 0;
        }
    } else if (!fits) {
        l.items = 0;
        return 0;
    }
    ClearFrame();
    if (l.box.w > 0 && l.box.h > 0 && !BlendUiLayerIntoFrame()) {
        const SDL_Rect box{l.box.x, l.box.y, l.box.w, l.box.h};
        SDL_RenderCopy(renderer_, l.picture, &box, &box);
    }
    return l.items;
}

SDL_Surface* SdlRenderer::FrameSurface(bool& swapped) const {
    if (!software_ || SDL_GetRenderTarget(renderer_)) return nullptr;
    SDL_Surface* frame = window_ ? SDL_GetWindowSurface(window_) : surface_;
    if (!frame || frame->format->BytesPerPixel != 4) return nullptr;
    const SDL_PixelFormat& f = *frame->format;
    const bool same = f.Rmask == 0x00FF0000 && f.Gmask == 0x0000FF00 && f.Bmask == 0x000000FF;
    swapped = f.Rmask == 0x000000FF && f.Gmask == 0x0000FF00 && f.Bmask == 0x00FF0000;
    return same || swapped ? frame : nullptr;
}

namespace {

// dst = src + dst × (255 − src alpha) / 255 for each byte of a run of pixels whose colour is
// already multiplied by its alpha (the top byte).
void BlendPremultiplied(const std::uint32_t* src, std::uint32_t* dst, int count) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255),
                  half = _mm_set1_epi16(128);
    auto blend = [&](__m128i s, __m128i d) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), half);
        t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(s, t);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    // Two bytes of a word at once.
    auto scaled = [](std::uint32_t pair, std::uint32_t inverse) {
        const std::uint32_t t = pair * inverse + 0x00800080u;
        return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    for (; i < count; ++i) {
        const std::uint32_t c = src[i], d = dst[i], inverse = 255 - (c >> 24);
        const std::uint32_t rb = (c & 0x00FF00FFu) + scaled(d & 0x00FF00FFu, inverse);
        const std::uint32_t ag = ((c >> 8) & 0x00FF00FFu) + scaled((d >> 8) & 0x00FF00FFu, inverse);
        dst[i] = rb | (ag << 8);
    }
}

}  // namespace

bool SdlRenderer::BlendUiLayerIntoFrame() {
    // SDL's own blended copy of a screenful costs about as much as the rest of the popup; where
    // the frame is a surface of ours to write (no layer or kept frame as the target), the
    // layer's colour, already multiplied by its alpha, is blended in straight.
    const UiLayer& l = uiLayer_;
    bool swapped = false;
    SDL_Surface* frame = FrameSurface(swapped);
    if (!frame || swapped != l.swapped || frame->w != l.size.x || frame->h != l.size.y ||
        l.premultiplied.size() != std::size_t(l.size.x) * std::size_t(l.size.y))
        return false;
    if (SDL_RenderFlush(renderer_) != 0) return false;
    if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) != 0) return false;
    for (int y = l.box.y; y < l.box.y + l.box.h; ++y) {
        const std::uint32_t* src = &l.premultiplied[std::size_t(y) * std::size_t(l.size.x)];
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) +
                                                     std::size_t(y) * std::size_t(frame->pitch));
        BlendPremultiplied(src + l.box.x, dst + l.box.x, l.box.w);
    }
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    return true;
}

bool SdlRenderer::CoversMuch(std::size_t items, glm::ivec2 size) const {
    double area = 0;
    for (std::size_t i = 0; i < items && i < ui_.size(); ++i) {
        const DrawItem& item = ui_[i].item;
        if (item.kind != DrawItem::Kind::Image) continue;
        glm::vec2 lo = item.corners[0], hi = item.corners[0];
        for (const glm::vec2& c : item.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        lo = glm::max(lo, glm::vec2(0.0f));
        hi = glm::min(hi, glm::vec2(size));
        if (hi.x > lo.x && hi.y > lo.y) area += double(hi.x - lo.x) * double(hi.y - lo.y);
    }
    return area >= 0.5 * double(size.x) * double(size.y);
}

bool SdlRenderer::BuildUiLayer(std::size_t items, glm::ivec2 size) {
    UiLayer& l = uiLayer_;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const bool framePending = clearPending_;
    if (l.drawn && l.size != size) {
        SDL_DestroyTexture(l.drawn);
        l.drawn = nullptr;
    }
    if (!l.drawn)
        l.drawn = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y);
    if (!l.drawn || SDL_SetRenderTarget(renderer_, l.drawn) != 0) return false;
    // Drawn over nothing, each blend leaves the colour multiplied by the coverage so far and the
    // coverage itself in alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    clearPending_ = false;
    DrawUiItems(0, items);
    std::vector<std::uint8_t>& px = l.pixels;
    px.resize(std::size_t(size.x) * std::size_t(size.y) * 4);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                                           size.x * 4) == 0;
    SDL_SetRenderTarget(renderer_, target);
    clearPending_ = framePending;
    if (!read) return false;
    // As drawn, in the channel order of the frame it may be blended into.
    l.premultiplied.resize(std::size_t(size.x) * std::size_t(size.y));
    std::memcpy(l.premultiplied.data(), px.data(), px.size());
    l.swapped = false;
    FrameSurface(l.swapped);
    if (l.swapped)
        for (std::uint32_t& c : l.premultiplied)
            c = (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16);
    // The copy blends by alpha, so the colour is divided by it back: the frame then gets what
    // drawing the items over it gives, to a step of rounding. The box bounds what is not clear.
    int x0 = size.x, y0 = size.y, x1 = 0, y1 = 0;
    std::uint32_t* p = reinterpret_cast<std::uint32_t*>(px.data());
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, ++p) {
            const std::uint32_t a = *p >> 24;
            if (a == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x + 1);
            y1 = std::max(y1, y + 1);
            if (a == 255) continue;
            auto straight = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
            *p = (a << 24) | (straight((*p >> 16) & 255) << 16) | (straight((*p >> 8) & 255) << 8) |
                 straight(*p & 255);
        }
    if (l.picture && l.size != size) {
        SDL_DestroyTexture(l.picture);
        l.picture = nullptr;
    }
    if (!l.picture) {
        l.picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      size.x, size.y);
        if (!l.picture) return false;
        SDL_SetTextureBlendMode(l.picture, SDL_BLENDMODE_BLEND);
    }
    if (SDL_UpdateTexture(l.picture, nullptr, px.data(), size.x * 4) != 0) return false;
    l.size = size;
    l.box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    l.ui.assign(ui_.begin(), ui_.begin() + std::ptrdiff_t(items));
    l.items = items;
    return true;
}

void SdlRenderer::DrawUiImage(const DrawItem& item) {
    // A widget slid off the screen (the heads-up display in battle) costs nothing to skip.
    glm::vec2 lo = item.corners[0], hi = item.corners[0];
    for (const glm::vec2& c : item.corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec2 size(OutputSize());
    if (hi.x <= 0 || hi.y <= 0 || lo.x >= size.x || lo.y >= size.y) return;
    // Far past the target SDL would scale the whole picture first; its triangles are cut instead.
    const bool nearTarget = lo.x >= -kClipMargin && lo.y >= -kClipMargin &&
                            hi.x <= size.x + kClipMargin && hi.y <= size.y + kClipMargin;
    // A whole picture goes out as one copy, turned or not: SDL's software renderer would take
    // two triangles that cover a rectangle for an unrotated copy anyway (losing a quarter turn),
    // and blends a plain copy far faster than its triangles.
    // A nine-sliced picture needs its quads, turned or not.
    const bool turned = std::abs(std::remainder(item.rotation, 360.0f)) > 0.01f;
    if (item.sprite && !item.sprite->sliced() && !(item.fillAmount < 1.0f) && !item.rect.Empty() &&
        (turned || nearTarget)) {
        SDL_Texture* texture = turned ? TurnedSpriteTexture(*item.sprite, item.rect) : nullptr;
        if (!texture)
            texture = SpriteTexture(*item.sprite, std::max(item.rect.width, item.rect.height));
        if (!texture) return;
        SDL_SetTextureColorMod(texture, ToByte(item.color.r), ToByte(item.color.g),
                               ToByte(item.color.b));
        SDL_SetTextureAlphaMod(texture, ToByte(item.color.a));
        const glm::mat3& m = item.localToScreen;
        // The canvas turns y downwards, so an unmirrored element has a negative determinant.
        const bool mirrored = m[0][0] * m[1][1] - m[0][1] * m[1][0] > 0;
        const SDL_FRect dst{item.rect.x, item.rect.y, item.rect.width, item.rect.height};
        if (!turned && !mirrored)
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, item.rotation, nullptr,
                              mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    uiScratch_.clear();
    BuildImageGeometry(item, uiScratch_);
    if (uiScratch_.size() < 3) return;
    SDL_Texture* texture = nullptr;
    if (item.sprite) {
        texture = SpriteTexture(*item.sprite, std::max(item.rect.width, item.rect.height));
        if (!texture) return;
    }
    scratch_.clear();
    for (const UiVertex& v : uiScratch_) {
        DrawVertex d = MakeVertex(v.position, item.color);
        d.u = v.uv.x;
        d.v = v.uv.y;
        scratch_.push_back(d);
    }
    const int count = int(scratch_.size() / 3 * 3);
    if (software_ && nearTarget && DrawRectangles(scratch_.data(), count, texture)) return;
    Geometry(scratch_.data(), count, texture);
}

bool SdlRenderer::DrawRectangles(const DrawVertex* vertices, int count, SDL_Texture* texture) {
    if (count < 6 || count % 6 != 0) return false;
    int textureW = 0, textureH = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH) != 0)
        return false;
    rectangles_.clear();
    for (int t = 0; t < count; t += 6) {
        const std::optional<Corners> c = UprightRectangle(vertices + t);
        if (!c) return false;
        Rectangle r{};
        r.x = FirstPixel(c->tl.x);
        r.y = FirstPixel(c->tl.y);
        r.w = FirstPixel(c->br.x) - r.x;
        r.h = FirstPixel(c->br.y) - r.y;
        r.colour = c->tl;
        if (texture) {
            // Whole texels only, the picture upright: a plain copy then takes the same texels.
            const int u0 = WholeTexel(c->tl.u, textureW), u1 = WholeTexel(c->br.u, textureW);
            const int v0 = WholeTexel(c->tl.v, textureH), v1 = WholeTexel(c->br.v, textureH);
            if (u0 < 0 || u1 < 0 || v0 < 0 || v1 < 0 || u1 <= u0 || v1 <= v0) return false;
            r.u = u0;
            r.v = v0;
            r.uw = u1 - u0;
            r.vh = v1 - v0;
        }
        rectangles_.push_back(r);
    }
    ClearFrame();
    for (const Rectangle& r : rectangles_) {
        if (r.w <= 0 || r.h <= 0) continue;
        const DrawVertex& c = r.colour;
        const SDL_Rect dst{r.x, r.y, r.w, r.h};
        if (texture) {
            const SDL_Rect src{r.u, r.v, r.uw, r.vh};
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopy(renderer_, texture, &src, &dst);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &dst);
        }
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    return true;
}

void SdlRenderer::DrawUiMesh(const DrawItem& item) {
    if (!item.mesh) return;
    const std::vector<UiMeshVertex>& triangles = item.mesh->triangles();
    scratch_.clear();
    scratch_.reserve(triangles.size());
    for (const UiMeshVertex& v : triangles) {
        const Color c{v.color.r * item.color.r, v.color.g * item.color.g, v.color.b * item.color.b,
                      v.color.a * item.color.a};
        scratch_.push_back(MakeVertex(ui::Apply(item.localToScreen, v.position), c));
    }
    Geometry(scratch_.data(), int(scratch_.size() / 3 * 3), nullptr);
}

void SdlRenderer::DrawUiText(const DrawItem& item) {
    int size = int(std::lround(item.fontSize));
    if (size < 1 || item.text.empty() || item.color.a <= 0) return;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        size_t end = item.text.find('\n', start);
        lines.emplace_back(
            item.text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const float lineHeight = fonts_.LineHeight(size, item.bold);
    const float blockHeight = lineHeight * float(lines.size());
    const Rect& r = item.rect;
    int column = int(item.alignment) % 3;  // left, centre, right
    int row = int(item.alignment) / 3;     // upper, middle, lower
    float top = row == 0   ? r.y
                : row == 1 ? r.y + (r.height - blockHeight) * 0.5f
                           : r.yMax() - blockHeight;
    const SDL_FPoint pivot{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    for (size_t i = 0; i < lines.size(); ++i) {
        SdlFonts::TextTexture t = fonts_.Text(renderer_, lines[i], size, item.bold);
        if (!t.texture) continue;
        float w = float(t.width);
        float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
        const SDL_FRect dst{std::round(x), std::round(top + lineHeight * float(i)), w,
                            float(t.height)};
        auto copy = [&](const Color& c, glm::vec2 shift) {
            SDL_SetTextureColorMod(t.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
            SDL_SetTextureAlphaMod(t.texture, ToByte(c.a));
            const SDL_FRect at{dst.x + shift.x, dst.y + shift.y, dst.w, dst.h};
            if (item.rotation == 0) {
                SDL_RenderCopyF(renderer_, t.texture, nullptr, &at);
            } else {
                SDL_FPoint center{pivot.x - at.x, pivot.y - at.y};
                SDL_RenderCopyExF(renderer_, t.texture, nullptr, &at, item.rotation, &center,
                                  SDL_FLIP_NONE);
            }
        };
        // The outline: the letters in its colour, pushed out eight ways, under the letters.
        if (item.outlineWidth > 0.0f && item.outlineColor.a > 0.0f) {
            const float o = std::max(1.0f, std::round(item.outlineWidth));
            const float d = std::round(o * 0.7071f);
            for (glm::vec2 shift :
                 {glm::vec2(-o, 0), glm::vec2(o, 0), glm::vec2(0, -o), glm::vec2(0, o),
                  glm::vec2(-d, -d), glm::vec2(d, -d), glm::vec2(-d, d), glm::vec2(d, d)})
                copy(item.outlineColor, shift);
        }
        copy(item.color, {0, 0});
        SDL_SetTextureColorMod(t.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(t.texture, 255);
    }
}

void SdlRenderer::EndFrame() {
    if (!renderer_) return;
    ClearFrame();
    if (window_ && frameTarget_ && SDL_GetRenderTarget(renderer_) == frameTarget_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
    }
    if (window_) SDL_RenderPresent(renderer_);
    fonts_.EndFrame();
    ++frame_;
    if (frame_ % 120 == 0) {
        DropUnused(sprites_, frame_);
        DropUnused(turnedSprites_, frame_);
    }
}

RgbaImage SdlRenderer::ReadPixels() const {
    RgbaImage image;
    const bool fromTarget = window_ && frameTarget_;
    glm::ivec2 size = fromTarget ? targetSize_ : OutputSize();
    if (!renderer_ || size.x <= 0 || size.y <= 0) return image;
    if (window_ && !fromTarget) return image;  // only frames drawn into our own texture
    image.width = size.x;
    image.height = size.y;
    image.pixels.resize(size_t(size.x) * size_t(size.y) * 4);
    if (clearPending_) {  // begun, nothing drawn yet: the frame is its clear colour
        const std::uint8_t rgba[4] = {ToByte(clear_.r), ToByte(clear_.g), ToByte(clear_.b), 255};
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = rgba[i % 4];
        return image;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (fromTarget) SDL_SetRenderTarget(renderer_, frameTarget_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                  size.x * 4);
    if (fromTarget) SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        Log::Error("Renderer: cannot read pixels: {0}", SDL_GetError());
        return {};
    }
    // The window has no alpha worth keeping; a screenshot is opaque.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    RgbaImage image = ReadPixels();
    if (image.pixels.empty()) {
        Log::Error("Renderer: no frame to save as \"{0}\"", file.string());
        return false;
    }
    if (EndsWithBmp(file)) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                               image.width * 4, SDL_PIXELFORMAT_RGBA32);
        bool ok = s && SDL_SaveBMP(s, file.string().c_str()) == 0;
        if (!ok) Log::Error("Renderer: cannot write \"{0}\": {1}", file.string(), SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return ok;
    }
    std::string error;
    if (!WritePng(file, image, &error)) {
        Log::Error("Renderer: {0}", error);
        return false;
    }
    return true;
}

void SdlRenderer::FillRect(float x, float y, float w, float h, Color c) {
    if (!renderer_ || !(w > 0) || !(h > 0) || c.a <= 0) return;
    ClearFrame();
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DrawText(const std::string& text, float x, float y, int pixelSize, Color c,
                           bool bold) {
    DrawTextAt(text, pixelSize, c, bold, [x, y](glm::vec2) { return glm::vec2(x, y); });
}

void SdlRenderer::DrawTextCentered(const std::string& text, glm::vec2 center, int pixelSize,
                                   Color c, bool bold) {
    // Placed by the size of its cached picture, which is the measured size: measuring again
    // would shape the text anew for every label of every frame.
    DrawTextAt(text, pixelSize, c, bold,
               [center](glm::vec2 size) { return glm::round(center - size * 0.5f); });
}

template <typename Place>
void SdlRenderer::DrawTextAt(const std::string& text, int pixelSize, Color c, bool bold,
                             Place place) {
    if (!renderer_ || text.empty() || c.a <= 0) return;
    ClearFrame();
    SdlFonts::TextTexture t = fonts_.Text(renderer_, text, pixelSize, bold);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, ToByte(c.r), ToByte(c.g), ToByte(c.b));
    SDL_SetTextureAlphaMod(t.texture, ToByte(c.a));
    const glm::vec2 at = place(glm::vec2(float(t.width), float(t.height)));
    SDL_FRect dst{at.x, at.y, float(t.width), float(t.height)};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

SDL_Texture* SdlRenderer::TurnedSpriteTexture(const Sprite& sprite, const Rect& rect) {
    // SDL's software renderer turns the whole picture before it scales it into place, so a
    // picture turned every frame while drawn much smaller than it is (the lucky wheel) comes
    // from a copy of its drawn size, once that size held a frame: a popup scaling open would
    // otherwise make a copy a frame.
    if (!software_) return nullptr;
    const int w = int(std::lround(rect.width)), h = int(std::lround(rect.height));
    if (w < 1 || h < 1 ||
        (float(sprite.width()) < 1.25f * float(w) && float(sprite.height()) < 1.25f * float(h)))
        return nullptr;
    const std::uint64_t key = sprite.id();
    SizedTex& entry = turnedSprites_[key];
    entry.lastUsed = frame_;
    if (entry.texture && entry.size == glm::ivec2(w, h)) return entry.texture;
    const bool steady = entry.asked == glm::ivec2(w, h) && entry.askedAt + 1 >= frame_;
    entry.asked = {w, h};
    entry.askedAt = frame_;
    if (!steady) return nullptr;
    std::vector<std::uint8_t> pixels =
        Resample(sprite.pixels(), sprite.width(), sprite.height(), w, h);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = texture;
    entry.size = {w, h};
    return texture;
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite, float drawnPixels) {
    if (!renderer_ || sprite.width() <= 0 || sprite.height() <= 0) return nullptr;
    int level = 0;
    if (drawnPixels > 0)
        for (int half = std::max(sprite.width(), sprite.height()) / 2;
             float(half) >= drawnPixels && half >= 1 && level < 8; half /= 2)
            ++level;
    const std::uint64_t key = sprite.id() * 16 + std::uint64_t(level);
    auto it = sprites_.find(key);
    if (it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    int w = sprite.width(), h = sprite.height();
    std::vector<std::uint8_t> halved;
    const std::vector<std::uint8_t>* pixels = &sprite.pixels();
    for (int i = 0; i < level; ++i) {
        int nw = 0, nh = 0;
        halved = Halve(*pixels, w, h, nw, nh);
        pixels = &halved;
        w = nw;
        h = nh;
    }
    SpriteTex entry;
    entry.lastUsed = frame_;
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, pixels->data(), w * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("Renderer: cannot make a texture for sprite \"{0}\": {1}", sprite.name(),
                   SDL_GetError());
    }
    sprites_[key] = entry;
    return entry.texture;
}

}  // namespace engine::sdl
