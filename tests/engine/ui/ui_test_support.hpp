/*
 * Lets interface tests run without real fonts or a graphics device, so that expected sizes can be
 * worked out by hand and drawing can be checked from a list. A test derives from UiFixture, builds
 * its objects with the Make helpers and drives them with Press, MoveTo, Release or Tap. Those feed
 * an input event and run a Frame, which passes the pointer to the event system before the objects
 * update. The text engine is installed as the shared instance for the length of one test and the
 * earlier one is put back afterwards. RecordingRenderer stands apart from the fixture, so a test
 * that checks drawing creates its own.
 */
#pragma once
// Shared pieces of the interface tests: a text engine with simple fixed metrics, a renderer that records
// what it is asked to draw, and a fixture that owns a runtime, an event system and the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/pointer_receiver.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "engine/ui/ui_image.hpp"

namespace uitest {

// Every character is half the size wide, every line one size tall; wraps greedily at spaces.
class FixedMetricsText : public engine::TextEngine {
  public:
    // Both counters follow the virtual calls only. Render gets its size from the static Layout and
    // not from Measure, so drawing a text raises renderCalls and leaves measureCalls alone.
    int measureCalls = 0;
    int renderCalls = 0;

    engine::Vector2 Measure(std::string_view utf8, const engine::TextStyle& style, float maxWidth) override {
        ++measureCalls;
        return Layout(utf8, style, maxWidth);
    }
    engine::Image Render(std::string_view utf8, const engine::TextStyle& style, float maxWidth,
                         engine::TextAlign) override {
        ++renderCalls;
        const engine::Vector2 size = Layout(utf8, style, maxWidth);
        // Rounded up so that a fractional size still fits: three letters at size 15 measure 22.5
        // wide and give an image 23 pixels wide.
        return engine::Image::Blank(int(std::ceil(size.x)), int(std::ceil(size.y)));
    }
    std::vector<engine::ShapedGlyph> Shape(std::string_view, engine::Script, int) override { return {}; }

    // Splits at spaces, then fills lines word by word. With "ab cd" at size 20 a letter is 10
    // wide; at maxWidth 45 the joined line would need 20 + 10 + 20 = 50, so it wraps and the
    // result is {20, 40}. With maxWidth 0 nothing wraps and the result is {50, 20}.
    static engine::Vector2 Layout(std::string_view utf8, const engine::TextStyle& style, float maxWidth) {
        if (utf8.empty()) return {};
        const float charWidth = 0.5f * float(style.pixelSize);
        std::vector<std::string_view> words;
        size_t start = 0;
        // The comparison includes the end of the text, so a trailing space yields one last empty
        // word. After the final word start is size + 1, which ends the loop.
        while (start <= utf8.size()) {
            const size_t space = utf8.find(' ', start);
            const size_t end = space == std::string_view::npos ? utf8.size() : space;
            words.push_back(utf8.substr(start, end - start));
            start = end + 1;
        }
        float widest = 0, line = 0;
        int lines = 1;
        for (size_t i = 0; i < words.size(); ++i) {
            const float word = float(words[i].size()) * charWidth;
            // A word at the start of a line takes no space before it. A leading space gives an
            // empty first word, which leaves line at 0, so it adds no width.
            const float joined = i == 0 || line == 0 ? word : line + charWidth + word;
            // The check on line > 0 keeps a word that is wider than maxWidth whole on its own
            // line, so the returned width can exceed maxWidth. It also avoids counting an empty
            // line before such a word.
            if (maxWidth > 0 && line > 0 && joined > maxWidth) {
                ++lines;
                line = word;
            } else {
                line = joined;
            }
            widest = std::max(widest, line);
        }
        return {widest, float(lines) * float(style.pixelSize)};
    }
};

struct DrawCall {
    bool filled = false;  // FillRect rather than DrawTexture
    engine::TextureId texture = 0;
    engine::Rect dst;
    bool hasSrc = false;
    engine::Rect src;
    float angleClockwise = 0;
    bool flipX = false;
    engine::Color color;
    std::optional<engine::Rect> clip;  // the clip in force when the call was made
};

class RecordingRenderer : public engine::Renderer {
  public:
    std::vector<DrawCall> calls;
    // Textures created and not yet destroyed, so a test can tell whether its objects released what
    // they made.
    std::vector<engine::TextureId> live;
    int created = 0;

    int Width() const override { return engine::Screen::width(); }
    int Height() const override { return engine::Screen::height(); }
    engine::TextureId CreateTexture(const engine::Image& image) override {
        // Ids start at 1 and are not reused. This leaves 0 free for FillRect records and makes id
        // - 1 the index into sizes.
        const engine::TextureId id = engine::TextureId(++created);
        live.push_back(id);
        sizes.push_back({float(image.width), float(image.height)});
        return id;
    }
    // Only live shrinks. The entry in sizes stays, since removing it would shift the index of
    // every later id.
    void DestroyTexture(engine::TextureId id) override { std::erase(live, id); }
    engine::Vector2 TextureSize(engine::TextureId id) const override {
        return id > 0 && id <= sizes.size() ? sizes[id - 1] : engine::Vector2{};
    }
    void Clear(engine::Color) override {}
    void DrawTexture(engine::TextureId id, const engine::DrawParams& p) override {
        // The source rectangle is copied out of the pointer, so the record stays valid after the
        // caller's rectangle is gone. hasSrc tells a null source from an empty rectangle.
        calls.push_back({false, id, p.dst, p.src != nullptr, p.src ? *p.src : engine::Rect{},
                         p.angleClockwise, p.flipX, p.tint, clip});
    }
    void FillRect(engine::Rect dst, engine::Color color, float angleClockwise) override {
        calls.push_back({true, 0, dst, false, {}, angleClockwise, false, color, clip});
    }
    // Null lifts the clip. The value stays in force for later draw calls, each of which copies it
    // into its record.
    void SetClip(const engine::Rect* screen) override {
        if (screen) clip = *screen;
        else clip.reset();
    }
    std::optional<engine::Rect> clip;
    bool Present() override { return true; }
    engine::Image ReadPixels() override { return {}; }

  private:
    std::vector<engine::Vector2> sizes;
};

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clock, input and screen are shared by the whole process, so they are reset before a test
        // builds anything. Otherwise it could start with the time or pointer state of the test
        // before it.
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Screen::Reset();
        previousText = engine::TextEngine::HasInstance() ? &engine::TextEngine::Instance() : nullptr;
        engine::TextEngine::SetInstance(&text);
        events = &engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        // The installed engine is a member of this fixture and dies with it, so the shared
        // instance must stop referring to it here.
        engine::TextEngine::SetInstance(previousText);
        engine::Screen::Reset();
        engine::Input::Reset();
    }

    /// A root canvas object with the default reference resolution.
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0) {
        auto& canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        canvas.matchWidthOrHeight = match;
        return canvas;
    }
    /// A child element with a RectTransform placed by one anchor-and-pivot point.
    engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject* g = engine::GameObject::Create(name, parent);
        engine::RectTransform::Of(*g).Place(anchor, position, size);
        return g;
    }
    /// A button with an image over a box, counting its clicks into *clicks.
    engine::Button& MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, int* clicks) {
        engine::GameObject* g = MakeBox(name, parent, anchor, position, size);
        g->AddComponent<engine::UiImage>();
        auto& button = g->AddComponent<engine::Button>();
        // The handler keeps the pointer itself, so the counter must live as long as the button can
        // be clicked.
        button.onClick.Subscribe([clicks] { ++*clicks; });
        return button;
    }

    /// One frame as the app runs it: input, the pointer through the interface, then the object steps.
    void Frame() {
        // The order matters: the pointer is handled before the updates, so what a click handler
        // changes is seen by the updates of the same frame. Destroyed objects are flushed once
        // updates and routines are done, and time moves last, so the whole frame runs at one time.
        engine::Input::BeginFrame();
        events->ProcessPointer();
        runtime.RunStarts();
        runtime.RunUpdates();
        routines.Step();
        runtime.FlushDestroyed();
        // A fixed step makes timing independent of the machine: 60 frames are one second.
        engine::Time::Advance(1 / 60.);
    }
    void Press(engine::Vector2 p) {
        engine::Input::FeedPointerDown(p);
        Frame();
    }
    void MoveTo(engine::Vector2 p) {
        engine::Input::FeedPointerMove(p);
        Frame();
    }
    void Release(engine::Vector2 p) {
        engine::Input::FeedPointerUp(p);
        Frame();
    }
    // Down and up fall in two separate frames, so a tap advances the time by 1/30 of a second.
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
    }

    FixedMetricsText text;
    // Null when no engine was installed before the test; TearDown then leaves none installed.
    engine::TextEngine* previousText = nullptr;
    engine::RoutineScheduler routines;  // outlives the runtime, whose teardown stops routines
    engine::Runtime runtime;
    engine::EventSystem* events = nullptr;
};

}  // namespace uitest
