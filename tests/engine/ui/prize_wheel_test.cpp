/*
 * Checks a wheel that picks among weighted pieces: the share of picks each piece gets, the course
 * of a spin from first frame to stop, and the objects built to show the pieces. MakeWheel turns a
 * plain list of chances into a wheel on a canvas, and the tests that pick or spin seed the shared
 * random generator first so that their picks repeat. The spin test drives the wheel frame by frame
 * and compares its angle, ticks and end report with the piece chosen at the start. A last test
 * stands apart and follows a run-time texture through upload, change and release.
 */
#include "engine/ui/prize_wheel.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/render/dynamic_texture.hpp"
#include "engine/ui/ui_raw_image.hpp"
#include "tests/engine/ui/ui_test_support.hpp"

using namespace engine;

namespace {

class PrizeWheelTest : public uitest::UiFixture {
  protected:
    PrizeWheel& MakeWheel(std::vector<float> chances) {
        Canvas& canvas = MakeCanvas("Canvas");
        GameObject* g = MakeBox("Wheel", &canvas.gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 600});
        auto& wheel = g->AddComponent<PrizeWheel>();
        std::vector<WheelPiece> pieces;
        // The index given to a piece is its position plus 10, so code that mixes up the two is
        // caught: position 2 becomes index 12, label "P2".
        for (size_t i = 0; i < chances.size(); ++i)
            pieces.push_back({int(i) + 10, "P" + std::to_string(i), int(i) * 100, chances[i], nullptr});
        wheel.SetPieces(pieces);
        return wheel;
    }
};

TEST_F(PrizeWheelTest, SharesOfTenThousandSeededSpinsFollowTheChances) {
    const std::vector<float> chances{40, 25, 15, 10, 6, 4};
    PrizeWheel& wheel = MakeWheel(chances);
    Random::Seed(20261230);
    std::vector<int> hits(chances.size(), 0);
    // For the 40 percent piece, 10000 picks have a standard deviation of about 0.49 points, so the
    // tolerance of 1 point is only about two deviations. Another seed, or a change in how many
    // random numbers a pick uses, can move a share past it.
    constexpr int SPINS = 10000;
    for (int i = 0; i < SPINS; ++i) ++hits[size_t(wheel.PickPiece())];
    for (size_t i = 0; i < chances.size(); ++i)
        EXPECT_NEAR(100.0 * hits[i] / SPINS, chances[i], 1.0) << "piece " << i;
}

TEST_F(PrizeWheelTest, WeightsNeedNotAddUpAndPiecesWithoutAChanceAreNeverChosen) {
    // The chances add up to 4, so position 1 should win 3 / 4 = 0.75 of the picks and position 3
    // the rest.
    PrizeWheel& wheel = MakeWheel({0, 3, 0, 1});
    Random::Seed(7);
    int second = 0;
    for (int i = 0; i < 4000; ++i) {
        const int pick = wheel.PickPiece();
        ASSERT_TRUE(pick == 1 || pick == 3) << pick;
        second += pick == 1;
    }
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
    // With no chance above zero there is nothing to choose: the pick is -1, and a spin must refuse
    // to start rather than use that as a position.
    PrizeWheel& none = MakeWheel({0, 0});
    EXPECT_EQ(none.PickPiece(), -1);
    EXPECT_FALSE(none.Spin());
}

TEST_F(PrizeWheelTest, ASpinEasesOutAndStopsWithTheChosenPieceUnderThePointer) {
    PrizeWheel& wheel = MakeWheel({10, 20, 30, 15, 15, 10, 0, 0});
    wheel.spinSeconds = 2;
    int ticks = 0;
    wheel.onTick.Subscribe([&](int) { ++ticks; });
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::Seed(seed);
        std::vector<int> ends;
        // Set anew for each seed because the callback holds a reference to this round's list,
        // which is gone when the round ends.
        wheel.SetSpinEndCallback([&](const WheelPiece& p) { ends.push_back(p.index); });
        const float start = wheel.Angle();
        ticks = 0;
        ASSERT_TRUE(wheel.Spin());
        EXPECT_FALSE(wheel.Spin()) << "a second spin is refused while one runs";
        float last = start, firstStep = -1, lastStep = 0;
        // The frame limit keeps a wheel that never stops from hanging the test; it must still
        // leave room for the whole two-second spin.
        for (int f = 0; f < 130 && wheel.IsSpinning(); ++f) {
            Frame();
            const float step = wheel.Angle() - last;
            if (firstStep <= 0) firstStep = step;  // the first frame may have no time step
            // The frame on which the spin ends is left out, so lastStep is the last step taken
            // while the wheel was still turning.
            if (wheel.IsSpinning()) lastStep = step;
            EXPECT_GE(step, 0) << "the wheel never turns back";
            last = wheel.Angle();
        }
        ASSERT_FALSE(wheel.IsSpinning());
        EXPECT_GT(firstStep, 10 * lastStep) << "fast at first, slow at the end";
        EXPECT_EQ(wheel.PieceUnderPointer(), wheel.ChosenPiece());
        ASSERT_EQ(ends.size(), 1u) << "one end-of-spin report";
        EXPECT_EQ(ends[0], wheel.Pieces()[size_t(wheel.ChosenPiece())].index);
        // One tick for every border that passed the pointer.
        const float slice = wheel.SliceDegrees();
        // The angle keeps growing past 360, so whole slices can be counted over several turns.
        // With slices of 45 degrees, going from 30 to 1500 passes 33 - 0 = 33 borders.
        const int borders = int(std::floor(wheel.Angle() / slice)) - int(std::floor(start / slice));
        EXPECT_EQ(ticks, borders);
        EXPECT_GE(wheel.Angle() - start, 360.f * float(wheel.fullTurns));
        // What is drawn turns with it.
        EXPECT_NEAR(wheel.Face()->GetLocalEulerAngles().z, -std::fmod(wheel.Angle(), 360.f), 1e-3);
    }
}

TEST_F(PrizeWheelTest, TheWheelIsDrawnFromItsPieces) {
    PrizeWheel& wheel = MakeWheel({50, 50, 0});
    GameObject* face = wheel.Face();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->GetComponent<UiImage>(), nullptr);
    EXPECT_EQ(face->ChildCount(), 3);
    auto* label = face->FindChild("Piece2/Label")->GetComponent<TextLabel>();
    EXPECT_EQ(label->text(), "P2");
    // Three pieces take 120 degrees each, even the one with no chance, so the middle of piece 2
    // lies at 2.5 * 120 = 300.
    EXPECT_NEAR(face->FindChild("Piece2")->GetLocalEulerAngles().z, -300, 1e-3) << "centred on its slice";
    wheel.SetPieces({{0, "only", 1, 100, nullptr}});
    EXPECT_EQ(wheel.Face()->ChildCount(), 1);
}

TEST_F(PrizeWheelTest, ADynamicTextureUploadsOnlyAfterAChange) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject* g = MakeBox("Paint", &canvas.gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 50});
    auto& image = g->AddComponent<UiRawImage>();
    image.texture = std::make_shared<DynamicTexture>(4, 2);
    uitest::RecordingRenderer renderer;
    const TextureId first = image.texture->TextureFor(renderer);
    EXPECT_EQ(image.texture->TextureFor(renderer), first);
    EXPECT_EQ(renderer.created, 1);
    image.texture->pixels().At(1, 1)[3] = 255;
    image.texture->Apply();
    // The changed picture arrives under a new id, so a caller has to ask for the id at each draw
    // and not keep an old one.
    const TextureId second = image.texture->TextureFor(renderer);
    EXPECT_NE(second, first);
    EXPECT_EQ(renderer.live, std::vector<TextureId>{second}) << "the old picture is dropped";
    DynamicTexture::ReleaseAll(renderer);
    EXPECT_TRUE(renderer.live.empty());
}

}  // namespace
