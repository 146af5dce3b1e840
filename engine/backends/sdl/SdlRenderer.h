#pragma once
// The SDL2 drawing backend: into a window, or into an offscreen surface with SDL's software
// renderer (headless screenshots, benchmarks; needs no display).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class Sprite;
}  // namespace engine

namespace engine::sdl {

// Which of SDL's renderers draws into a window.
enum class WindowDrawing {
    Software,     // SDL's software renderer: the same pixels as an offscreen screenshot
    Accelerated,  // the display's accelerated renderer, even when its GL runs on the CPU
    Best,         // accelerated where a GPU does the work, else the software renderer
};

class SdlRenderer final : public Renderer {
public:
    // The window must outlive the renderer. Every choice falls back to the software renderer.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, WindowDrawing drawing);
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    glm::ivec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawWorld(const DrawList& world) override;
    void DrawUi(const Runtime& runtime) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // A window's back buffer is gone once presented: keep a copy of each frame for screenshots.
    void SetKeepLastFrame(bool keep) { keepLastFrame_ = keep; }
    // The leading part of the world that stood still since the last frame is drawn once into a
    // layer of the output's size and copied in while it stays the same. On by default for the
    // software renderer.
    void SetStillLayer(bool on);
    // How many of the last frame's world items came from the still layer; how many of the UI's
    // leading items came from a layer too (over a world that came whole from the still layer,
    // that layer; over a moving one, a translucent layer of the UI's own).
    std::size_t lastStillItems() const { return lastStillItems_; }
    std::size_t lastStillUiItems() const { return lastStillUiItems_; }
    // Offscreen only: a new surface of that size (the window follows its own size).
    void ResizeOffscreen(int width, int height);
    // The current frame's pixels (before EndFrame on a window).
    RgbaImage ReadPixels() const;

    SdlFonts& fonts() { return fonts_; }
    SDL_Renderer* sdl() const { return renderer_; }
    bool software() const;

    // Primitives for the UI pass and tools, in screen pixels.
    void FillRect(float x, float y, float w, float h, Color c);
    void Geometry(const DrawVertex* vertices, int count, SDL_Texture* texture = nullptr);
    // Text with its top-left corner at (x, y).
    void DrawText(const std::string& text, float x, float y, int pixelSize, Color c,
                  bool bold = false);
    // Text centred on a point.
    void DrawTextCentered(const std::string& text, glm::vec2 center, int pixelSize, Color c,
                          bool bold = false);
    // The sprite's texture, halved as often as it can stay at least `drawnPixels` big: the
    // software renderer samples the nearest texel, so a large picture drawn small would shimmer.
    SDL_Texture* SpriteTexture(const Sprite& sprite, float drawnPixels = 0);

private:
    SdlRenderer();
    void ClearTextures();
    // The frame's clear, put off until something is drawn into it.
    void ClearFrame();
    // Items [begin, end) of a sorted world list, labels between their shapes and the next item.
    void DrawItems(const DrawList& world, std::size_t begin, std::size_t end);
    // Copies in the still layer, drawing it first when the world's still part changed; returns
    // how many leading items it covers (0: none, the frame's clear stands).
    std::size_t DrawStillLayer(const DrawList& world);
    bool BuildStillLayer(const DrawList& world, std::size_t items, glm::ivec2 size);
    std::uint32_t TargetFormat() const;
    // Makes a layer of that size the render target, (re)creating its texture as needed.
    bool TargetLayer(SDL_Texture*& texture, glm::ivec2& size, glm::ivec2 wanted);
    void DrawUiItems(std::size_t begin, std::size_t end);
    // The still layer with the UI's leading still items over it, as DrawStillLayer does for the
    // world.
    std::size_t DrawStillUi();
    bool BuildStillUi(std::size_t items, glm::ivec2 size);
    // Over a world that moves, the UI's leading still items from a translucent layer, when they
    // cover much of the screen; returns how many it covers.
    std::size_t DrawUiLayer();
    bool CoversMuch(std::size_t items, glm::ivec2 size) const;
    bool BuildUiLayer(std::size_t items, glm::ivec2 size);
    void DropUiLayer();
    // Blends the layer into the frame's own surface; false when the frame is not one.
    bool BlendUiLayerIntoFrame();
    // The surface the frame is drawn into when it is one of ours to write, 32-bit ARGB or
    // ABGR (`swapped`); else null.
    SDL_Surface* FrameSurface(bool& swapped) const;
    // Text at the corner `place` gives for the size of its picture.
    template <typename Place>
    void DrawTextAt(const std::string& text, int pixelSize, Color c, bool bold, Place place);
    void DrawUiImage(const DrawItem& item);
    void DrawUiMesh(const DrawItem& item);
    // Draws triangles that pair into upright rectangles of one colour (and whole texels of the
    // texture) as rectangle fills or copies, which SDL's software renderer does many times faster
    // than it fills large triangles: a dimming cover, a panel's nine slices. False, with nothing
    // drawn, unless every pair is such a rectangle.
    bool DrawRectangles(const DrawVertex* vertices, int count, SDL_Texture* texture);
    void DrawUiText(const DrawItem& item);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    SdlFonts fonts_;
    // Layout measures with fonts_ while this renderer lives.
    std::optional<Text::MeasurerScope> measurer_;
    bool keepLastFrame_ = false;
    SDL_Texture* frameTarget_ = nullptr;  // owned; the window's frames when kept
    glm::ivec2 targetSize_{0, 0};
    struct SpriteTex {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };
    // Keyed by sprite id and halving level.
    std::unordered_map<std::uint64_t, SpriteTex> sprites_;
    // A sprite's copy at the size it is drawn turned; keyed by sprite id.
    struct SizedTex {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0, 0};
        glm::ivec2 asked{0, 0};  // the size last asked for, and when
        std::uint64_t askedAt = 0;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, SizedTex> turnedSprites_;
    SDL_Texture* TurnedSpriteTexture(const Sprite& sprite, const Rect& rect);
    std::uint64_t frame_ = 0;
    std::vector<DrawVertex> scratch_;
    std::vector<UiVertex> uiScratch_;
    std::vector<DrawVertex> clipped_;
    struct Rectangle {
        int x, y, w, h;    // on the target
        int u, v, uw, vh;  // in the texture
        DrawVertex colour;
    };
    std::vector<Rectangle> rectangles_;
    bool software_ = false;  // SDL's software renderer draws: its rectangle copies need help

    struct StillLayer {
        SDL_Texture* texture = nullptr;  // owned
        glm::ivec2 size{0, 0};
        Color clear;
        DrawList world;         // the list it was drawn from
        std::size_t items = 0;  // how many of that list's leading items it holds
    };
    bool stillLayerOn_ = true;
    StillLayer still_;
    Color clear_;
    bool clearPending_ = false;  // the current target still waits for its clear
    DrawList previous_;          // the last frame's world, to see what stood still
    Color previousClear_;
    glm::ivec2 previousSize_{0, 0};
    std::size_t lastStillItems_ = 0;
    std::uint64_t stillGeneration_ = 0;  // counts the still layer's redraws
    bool worldWhollyStill_ = false;      // this frame

    // A UI item as drawn, its text kept. The sprite's id is taken while it is drawn: a stamp
    // outlives the sprite it points at (a popup closed since), so comparing never reads it.
    struct UiStamp {
        DrawItem item;
        std::string text;
        std::uint64_t spriteId = 0;
        bool operator==(const UiStamp& other) const;
    };
    struct StillUi {
        SDL_Texture* texture = nullptr;  // owned
        glm::ivec2 size{0, 0};
        std::uint64_t worldLayer = 0;  // the still layer's redraw it was drawn over
        std::vector<UiStamp> ui;
        std::size_t items = 0;
    };
    // How many leading items of `a` and `b`, up to `limit`, are the same.
    static std::size_t SameLeadingUi(const std::vector<UiStamp>& a, const std::vector<UiStamp>& b,
                                     std::size_t limit);
    std::vector<UiStamp> ui_;  // this frame's
    std::vector<UiStamp> previousUi_;
    bool previousUiOverStill_ = false;  // the last frame's UI lay over a wholly still world
    StillUi stillUi_;
    struct UiLayer {
        SDL_Texture* drawn = nullptr;    // owned; the items drawn over nothing
        SDL_Texture* picture = nullptr;  // owned; the same, colour by alpha, copied in blended
        glm::ivec2 size{0, 0};
        struct {
            int x = 0, y = 0, w = 0, h = 0;
        } box;  // the part that is not clear
        std::vector<UiStamp> ui;
        std::size_t items = 0;
        std::size_t lastStill = 0;  // this frame's count of leading items as they were last frame
        int settled = 0;            // frames that count has held
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint32_t> premultiplied;  // as drawn: colour times alpha
        bool swapped = false;  // premultiplied is ABGR, the frame's order, not ARGB
    };
    UiLayer uiLayer_;
    std::size_t lastStillUiItems_ = 0;
};

}  // namespace engine::sdl
