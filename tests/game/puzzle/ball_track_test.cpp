// Where the ball is drawn while it runs: on the track's centre line on every stretch and bend, whatever
// its figure faces, on levels whose track leaves the start sideways and upright.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "game/core/game_manager.hpp"
#include "game/puzzle/ball.hpp"
#include "game/puzzle/level_pack.hpp"
#include "tests/game/puzzle/puzzle_game.hpp"

namespace puzzletest {
namespace {
using engine::GameObject;
using engine::Vector2;
using game::Ball;

constexpr float ON_TRACK = 0.01f;  // world units

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t =
        len2 > 0 ? std::fmax(0.f, std::fmin(1.f, ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2)) : 0;
    const Vector2 q = a + ab * t;
    return (p - q).Magnitude();
}

// The facing the player reads off the ball: "down", "up", "left" or "right".
std::string Facing(const GameObject& ball, const GameObject*& picture) {
    for (int i = 0; i < ball.ChildCount(); ++i) {
        const GameObject* figure = ball.GetChild(i);
        if (!figure->activeSelf()) continue;
        picture = figure->GetChild(0);
        if (i == Ball::FIGURE_DOWN) return "down";
        if (i == Ball::FIGURE_UP) return "up";
        return figure->LocalToWorld().Mirrored() ? "right" : "left";
    }
    picture = nullptr;
    return "none";
}

// Plays the stored solution of a shipped level; the last move is made by hand so that every frame of
// the run that follows is watched: the ball stays on the segment between the tile it left and the one
// it heads for, and the picture of the figure shown is drawn centred on the ball.
void RunAndWatch(PuzzleGame& g, int level, std::set<std::string>& facings) {
    SCOPED_TRACE("level " + std::to_string(level));
    const game::LevelLayout* layout = game::LevelPack::Find(1, level, nullptr);
    ASSERT_NE(layout, nullptr);
    ASSERT_TRUE(g.Open(1, level));
    game::GameManager& gm = g.h().gm();
    for (size_t i = 0; i + 1 < layout->solution.size(); ++i) {
        const game::LayoutMove& m = layout->solution[i];
        if (m.kind == game::LayoutMove::Kind::Slide)
            g.Drag(m.from, m.to);
        else
            g.Tap(m.from);
    }
    const game::LayoutMove& last = layout->solution.back();
    const Vector2 from = g.Screen(last.from);
    if (last.kind == game::LayoutMove::Kind::Slide) {
        const Vector2 to = g.Screen(last.to);
        g.h().Press(from);
        for (int s = 1; s <= 6; ++s) g.h().MoveTo(from + (to - from) * (float(s) / 6));
        g.h().Release();
    } else {
        g.h().Tap(from);
    }
    ASSERT_TRUE(g.h().RunUntil([&] { return gm.ballScript && gm.ballScript->move; }, 120))
        << "the path is complete";

    Ball& ball = *gm.ballScript;
    GameObject& ballObject = ball.gameObject();
    int frames = 0, offTrack = 0, offPicture = 0;
    g.h().RunUntil([&] {
        ++frames;
        const Vector2 at = ballObject.GetPosition().XY();
        const GameObject* target = ball.targetWaypoint.Get();
        const GameObject* left = ball.targetWaypointNum == 0
                                     ? ball.firstWayPoint.Get()
                                     : ball.waypoints[size_t(ball.targetWaypointNum - 1)].Get();
        if (target && left &&
            DistanceToSegment(at, left->GetPosition().XY(), target->GetPosition().XY()) > ON_TRACK)
            ++offTrack;
        const GameObject* picture = nullptr;
        const std::string facing = Facing(ballObject, picture);
        facings.insert(facing);
        const auto* r = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!r || (r->Bounds().Center() - at).Magnitude() > ON_TRACK) {
            if (offPicture++ == 0)
                ADD_FAILURE() << "the " << facing << " figure is drawn at ("
                              << (r ? r->Bounds().Center().x : 0) << ", " << (r ? r->Bounds().Center().y : 0)
                              << ") with the ball at (" << at.x << ", " << at.y << ")";
        }
        return gm.goalAchieved;
    });
    EXPECT_TRUE(gm.goalAchieved);
    EXPECT_GT(frames, 30) << "the run was watched";
    EXPECT_EQ(offTrack, 0) << "frames with the ball off the track";
    EXPECT_EQ(offPicture, 0) << "frames with the figure drawn off the ball";
}

TEST(BallTrackTest, TheBallIsDrawnOnTheTrackForEveryFacingWhetherTheRunStartsUprightOrSideways) {
    game::LevelPack::SetDirectory(std::string(GT_SOURCE_DIR) + "/assets/levels");
    std::set<std::string> facings;
    // Pack 1: levels 2 and 3 leave the start downwards and then run left, up and right; level 7
    // leaves it sideways and runs all four ways.
    for (int level : {2, 3, 7}) {
        PuzzleGame g;
        RunAndWatch(g, level, facings);
    }
    EXPECT_EQ(facings, (std::set<std::string>{"down", "left", "right", "up"}));
}

}  // namespace
}  // namespace puzzletest
