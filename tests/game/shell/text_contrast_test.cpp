// The labels of the main buttons are measured on the drawn frame: the frame is drawn once with a label
// and once without it; the pixels that change are the text, and what lies under them without the label
// is its background. The label's colour must stand at least 3:1 against that background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/png_io.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"
#include "tests/support/game_harness.hpp"
#include "tests/support/temp_dir.hpp"

using testsupport::GameHarness;
using testsupport::GameHarnessOptions;

namespace {

float Channel(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(float r, float g, float b) {
    return 0.2126f * Channel(r) + 0.7152f * Channel(g) + 0.0722f * Channel(b);
}

float Contrast(float l1, float l2) {
    if (l1 < l2) std::swap(l1, l2);
    return (l1 + 0.05f) / (l2 + 0.05f);
}

engine::Image Frame(GameHarness& h, const std::string& file) {
    h.RunFrames(1);
    EXPECT_TRUE(h.app().SaveScreenshot(file));
    std::string error;
    return engine::LoadPng(file, &error);
}

struct Measure {
    int textPixels = 0;
    float contrast = 0;
    float poorShare = 0;  // share of the text's pixels whose own background stands less than 3:1 to it
};

// Contrast of the label's colour against the mean luminance of the background under its text.
Measure MeasureLabel(GameHarness& h, engine::GameObject& labelObject, const std::string& dir) {
    const engine::Image with = Frame(h, dir + "/with.png");
    labelObject.SetActive(false);
    const engine::Image without = Frame(h, dir + "/without.png");
    labelObject.SetActive(true);
    Measure m;
    if (with.Empty() || with.width != without.width || with.height != without.height) return m;
    const engine::Color c = labelObject.GetComponent<engine::TextLabel>()->color;
    const float text = Luminance(c.r, c.g, c.b);
    double sum = 0;
    int poor = 0;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const uint8_t* a = with.At(x, y);
            const uint8_t* b = without.At(x, y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 60) continue;
            ++m.textPixels;
            const float back = Luminance(b[0] / 255.f, b[1] / 255.f, b[2] / 255.f);
            sum += back;
            if (Contrast(text, back) < 3.f) ++poor;
        }
    if (m.textPixels == 0) return m;
    m.contrast = Contrast(text, float(sum / m.textPixels));
    m.poorShare = float(poor) / float(m.textPixels);
    return m;
}

TEST(TextContrastTest, TheMainButtonLabelsStandOutFromTheirButtons) {
    testsupport::TempDir dir;
    GameHarnessOptions options;
    options.app.screenshot = dir.path() + "/last.png";  // draws the frames offscreen
    GameHarness h(options);
    auto check = [&](const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons) {
            engine::GameObject* b = h.Find(button);
            ASSERT_NE(b, nullptr) << button;
            engine::GameObject* label = b->FindChild("Label");
            ASSERT_NE(label, nullptr) << button;
            const Measure m = MeasureLabel(h, *label, dir.path());
            EXPECT_GT(m.textPixels, 200) << button << ": its label was not found on the frame";
            EXPECT_GE(m.contrast, 3.f)
                << button << ": its label stands only " << m.contrast << ":1 against the button";
        }
    };
    h.LoadScene("HomeScene");
    h.RunFrames(30);
    check({"PlayButton", "LevelsButton", "PacksButton", "GhostsButton"});
    ASSERT_TRUE(h.OpenLevel(1, 1));
    check({"Skip-Button"});
}

// The coin and hint counters of the level list sit where the sky's moon lands on some screen shapes.
TEST(TextContrastTest, TheLevelListCountersStayReadableOverTheSky) {
    for (const auto& [w, hgt] : {std::pair{1080, 1920}, std::pair{1200, 1600}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        testsupport::TempDir dir;
        GameHarnessOptions options;
        options.app.screenshot = dir.path() + "/last.png";
        options.app.width = w;
        options.app.height = hgt;
        GameHarness h(options);
        h.LoadScene("SelectLevel");
        h.RunFrames(30);
        for (const char* counter : {"CoinText", "KeyCountText"}) {
            engine::GameObject* label = h.Find(counter);
            ASSERT_NE(label, nullptr) << counter;
            const Measure m = MeasureLabel(h, *label, dir.path());
            EXPECT_GT(m.textPixels, 100) << counter << ": its number was not found on the frame";
            EXPECT_GE(m.contrast, 4.5f) << counter << " stands only " << m.contrast << ":1 against what lies behind it";
            EXPECT_LT(m.poorShare, 0.01f) << counter << ": " << m.poorShare * 100
                                          << "% of it lies on a background too light to read it on";
        }
    }
}

}  // namespace
