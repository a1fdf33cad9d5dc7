// Trigger contacts, point queries and body motion, driven step by step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/routine/routine_scheduler.hpp"

using namespace engine;

namespace {
using Events = std::vector<std::string>;
Events events;  // "A+B": A heard B enter; "A-B": A heard B leave

// The event is noted before the hook runs, so "A+B" stands ahead of anything the hook itself
// brings about. The name heard first is the object that owns this recorder.
struct TriggerRecorder : Component {
    std::function<void(Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        events.push_back(gameObject().name() + "+" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        events.push_back(gameObject().name() + "-" + other.gameObject().name());
    }
};

constexpr float DT = 1.f / 60.f;

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // events is shared by all tests here, so entries of an earlier test have to be dropped.
        Time::Reset();
        events.clear();
    }
    // Declared so that the runtime goes first: its teardown still finds the world and the scheduler.
    RoutineScheduler routines;
    Physics2D physics;
    Runtime runtime;

    // Steps 2 to 6 of a frame.
    void Frame() {
        // The order decides where an event shows up: contacts are found in the physics step, while
        // objects given to Destroy go in FlushDestroyed at the end. Their "A-B" or "B-A" is
        // therefore still recorded within the same Frame call.
        runtime.RunStarts();
        physics.Step(DT);
        runtime.RunUpdates();
        routines.Step();
        runtime.FlushDestroyed();
    }
    // The angle is in degrees around z, and position and angle are relative to the parent if there
    // is one. The recorder sits on the same object as the collider, as it is to hear that
    // collider's contacts.
    static GameObject* Box(const std::string& name, Vector3 pos, Vector2 size, bool trigger, float angle = 0,
                           GameObject* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetLocalPosition(pos);
        g->SetLocalEulerAngles({0, 0, angle});
        g->AddComponent<BoxCollider2D>(size).isTrigger = trigger;
        g->AddComponent<TriggerRecorder>();
        return g;
    }
    static GameObject* Circle(const std::string& name, Vector3 pos, float radius, bool trigger) {
        GameObject* g = GameObject::Create(name);
        g->SetLocalPosition(pos);
        g->AddComponent<CircleCollider2D>(radius).isTrigger = trigger;
        g->AddComponent<TriggerRecorder>();
        return g;
    }
};

TEST_F(PhysicsTest, AreasMovingTogetherAndApartReportBeginAndEndOnceToBothSides) {
    GameObject* area = Box("A", {0, 0}, {1, 1}, true);
    // The area spans -0.5 to 0.5 and the ball 2.5 to 3.5 on x, so they are apart. The ball just
    // meets the wall, which starts at 3.5.
    GameObject* ball = Circle("B", {3, 0}, 0.5f, false);
    GameObject* wall = Box("W", {4, 0}, {1, 3}, false);  // solid against solid: never reported
    area->AddComponent<CircleCollider2D>(0.7f);          // an object's own colliders never touch each other

    physics.Step(DT);
    EXPECT_TRUE(events.empty());

    // The ball now spans 0.4 to 1.4 and reaches into the area, which ends at 0.5. The area's
    // second collider overlaps it too, but is not set as a trigger, so one pair of events is
    // expected and not two.
    ball->SetLocalPosition({0.9f, 0});
    physics.Step(DT);
    EXPECT_EQ(events, (Events{"A+B", "B+A"}));
    for (float x : {0.5f, 0.f, -0.4f}) {  // still in contact: nothing new
        ball->SetLocalPosition({x, 0});
        physics.Step(DT);
    }
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(physics.IsTouching(*area->GetComponent<Collider2D>(), *ball->GetComponent<Collider2D>()));

    events.clear();
    ball->SetLocalPosition({3.6f, 0});  // out of the area, into the wall
    physics.Step(DT);
    // A second step without movement shows that the end is told once and not repeated.
    physics.Step(DT);
    EXPECT_EQ(events, (Events{"A-B", "B-A"}));
    EXPECT_EQ(physics.ContactCount(), 0u);

    // An object crossing from one area straight into another leaves the old one first.
    events.clear();
    ball->SetLocalPosition({0, 0});
    physics.Step(DT);
    wall->GetComponent<Collider2D>()->isTrigger = true;
    ball->SetLocalPosition({3.6f, 0});
    // Drops the begin from the step before, so that what remains is the crossing alone. In that
    // one step the end with A has to be delivered before the begin with W.
    events.clear();
    physics.Step(DT);
    EXPECT_EQ(events, (Events{"A-B", "B-A", "B+W", "W+B"}));
}

// One collider on an object under its own parent. size.x is the radius of a circle.
struct Placed {
    bool circle;
    Vector2 pos;
    Vector2 size;
    float angle = 0;
    Vector3 parentScale{1, 1, 1};
    Vector2 offset{};
    Vector3 scale{1, 1, 1};
};
struct ShapeCase {
    const char* name;
    Placed a;  // a trigger
    Placed b;
    bool touching;
    bool bTrigger = false;
};

TEST_F(PhysicsTest, ContactFollowsTheTurnedScaledAndMirroredShapes) {
    // The collider's object hangs under a parent named after it, such as "Aparent". Destroying
    // that parent after the case removes both, and the parent's scale stays separate from the
    // part's own.
    auto make = [](const std::string& name, const Placed& part, bool trigger) {
        GameObject* parent = GameObject::Create(name + "parent");
        parent->SetLocalScale(part.parentScale);
        GameObject* g = GameObject::Create(name, parent);
        g->SetLocalPosition(part.pos);
        g->SetLocalEulerAngles({0, 0, part.angle});
        g->SetLocalScale(part.scale);
        Collider2D& c = part.circle ? static_cast<Collider2D&>(g->AddComponent<CircleCollider2D>(part.size.x))
                                    : g->AddComponent<BoxCollider2D>(part.size);
        c.offset = part.offset;
        c.isTrigger = trigger;
        g->AddComponent<TriggerRecorder>();
    };
    const Vector3 STRETCH{2, 1, 1}, MIRROR{-1, 1, 1};
    const Placed UNIT{false, {0, 0}, {1, 1}};
    // Spans 0.1 to each side and 1 up and down; turned 90 it is the other way round. The box at
    // 0.8 starts at 0.55, so it is met along the long direction and missed along the short one.
    const Placed THIN{false, {0, 0}, {0.2f, 2}};
    const Placed THIN_TURNED{false, {0, 0}, {0.2f, 2}, 90};
    // The corners reach 0.707 along the axes. The box at (0.6, 0.6) has its nearest corner at
    // (0.5, 0.5), inside the bounds, but 0.5 + 0.5 = 1 is more than 0.707, so the shapes are
    // apart.
    const Placed DIAMOND{false, {0, 0}, {1, 1}, 45};
    // Turned 45 under a parent stretched on x: a rhombus reaching 1.41 sideways and 0.71 up.
    const Placed SKEWED{false, {0, 0}, {1, 1}, 45, STRETCH};
    const Placed MIRRORED{false, {0, 0}, {0.4f, 0.4f}, 0, MIRROR, {0.5f, 0}};  // lands at x = -0.5
    // Shapes that share just an edge do not touch: tiles at 0 and 1 meet at 0.5 and count as
    // apart. Against a corner the true distance decides: from (0.5, 0.5) to a circle at (0.9, 0.9)
    // it is 0.57, more than the radius 0.5, and to (0.8, 0.8) it is 0.42. A circle takes the
    // larger of its scales: 0.5 times 3 is 1.5, which reaches the box starting at 1.1.
    const std::vector<ShapeCase> cases = {
        {"overlapping boxes", UNIT, {false, {0.9f, 0.2f}, {1, 1}}, true},
        {"neighbouring tiles only share an edge", UNIT, {false, {1, 0}, {1, 1}}, false},
        {"neighbouring tiles turned 90", {false, {0, 0}, {1, 1}, 90}, {false, {1, 0}, {1, 1}, 270}, false},
        {"thin box, unturned, misses the side", THIN, {false, {0.8f, 0}, {0.5f, 0.5f}}, false},
        {"thin box turned 90 reaches the side", THIN_TURNED, {false, {0.8f, 0}, {0.5f, 0.5f}}, true},
        {"thin box, unturned, reaches up", THIN, {false, {0, 0.8f}, {0.5f, 0.5f}}, true},
        {"thin box turned 90 misses above", THIN_TURNED, {false, {0, 0.8f}, {0.5f, 0.5f}}, false},
        {"turned 45: bounds overlap, shapes do not", DIAMOND, {false, {0.6f, 0.6f}, {0.2f, 0.2f}}, false},
        {"turned 45: the corner reaches", DIAMOND, {false, {0.75f, 0}, {0.2f, 0.2f}}, true},
        {"circle off the box corner", UNIT, {true, {0.9f, 0.9f}, {0.5f, 0}}, false},
        {"circle over the box corner", UNIT, {true, {0.8f, 0.8f}, {0.5f, 0}}, true},
        {"circle deep inside a big box", {false, {0, 0}, {10, 10}}, {true, {1, 1}, {0.1f, 0}}, true},
        {"circle near a turned box's long side",
         {false, {0, 0}, {0.2f, 4}, 90},
         {true, {1.8f, 0.3f}, {0.25f, 0}},
         true},
        {"circles overlapping", {true, {0, 0}, {0.5f, 0}}, {true, {0.99f, 0}, {0.5f, 0}}, true},
        {"circles apart", {true, {0, 0}, {0.5f, 0}}, {true, {1.01f, 0}, {0.5f, 0}}, false},
        {"two triggers", {true, {0, 0}, {0.5f, 0}}, {false, {0.5f, 0}, {0.5f, 0.5f}}, true, true},
        {"box stretched by its parent",
         {false, {0, 0}, {1, 1}, 0, STRETCH},
         {false, {0.9f, 0}, {0.2f, 0.2f}},
         true},
        {"circle in a skewed box's tip", SKEWED, {true, {1.3f, 0}, {0.05f, 0}}, true},
        {"circle off a skewed box's side", SKEWED, {true, {0.9f, 0.35f}, {0.05f, 0}}, false},
        {"box in a skewed box's tip", SKEWED, {false, {1.3f, 0}, {0.1f, 0.1f}}, true},
        {"box off a skewed box's side", SKEWED, {false, {0.9f, 0.4f}, {0.1f, 0.1f}}, false},
        {"offset under a mirrored parent lands left", MIRRORED, {false, {-0.5f, 0}, {0.2f, 0.2f}}, true},
        {"offset under a mirrored parent leaves the right",
         MIRRORED,
         {false, {0.5f, 0}, {0.2f, 0.2f}},
         false},
        {"circle grows with the larger scale",
         {true, {0, 0}, {0.5f, 0}, 0, {1, 1, 1}, {}, {1, 3, 1}},
         {false, {0, 1.2f}, {0.2f, 0.2f}},
         true},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        make("A", c.a, true);
        make("B", c.b, c.bTrigger);
        physics.Step(DT);
        // The object created first hears first, hence A before B. Comparing the whole list also
        // catches a doubled or one-sided event.
        EXPECT_EQ(events, (c.touching ? Events{"A+B", "B+A"} : Events{}));
        DestroyImmediate(GameObject::Find("Aparent"));
        DestroyImmediate(GameObject::Find("Bparent"));
        // Guards the next case: a collider left behind could add events or contacts that have
        // nothing to do with it.
        EXPECT_EQ(physics.ColliderCount(), 0u);
    }
}

TEST_F(PhysicsTest, TheBroadPhaseFindsExactlyThePairsACheckOfEveryPairFinds) {
    // The fixed seed gives the same scene on each run, so a failing pair can be looked at again.
    // The draws stand in brace lists, which C++ evaluates from left to right; as ordinary function
    // arguments their order could differ between compilers.
    uint32_t seed = 12345;
    auto rnd = [&seed](float lo, float hi) {
        // The multiplication wraps at 32 bits by intent. Dropping the low 8 bits leaves 24, which
        // a float holds exactly; divided by 2^24 they give a fraction from 0 to just under 1.
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * float(seed >> 8) / float(1u << 24);
    };
    // Some colliders sit under turned, unevenly scaled or mirrored parents, the rest at the root.
    std::vector<GameObject*> parents = {nullptr};
    for (Vector3 scale : {Vector3{1, 1, 1}, Vector3{2, 0.5f, 1}, Vector3{-1, 1, 1}}) {
        GameObject* p = GameObject::Create("parent");
        p->SetLocalPosition({rnd(-1, 1), rnd(-1, 1)});
        p->SetLocalEulerAngles({0, 0, rnd(0, 360)});
        p->SetLocalScale(scale);
        parents.push_back(p);
    }
    std::vector<Collider2D*> all;
    for (int i = 0; i < 150; ++i) {
        // Runs of seven objects share a parent: 0 to 6 are roots, 7 to 13 sit under the first
        // parent, and 28 starts at the root again. Kept apart from the patterns for shape and
        // trigger, this mixes all three.
        GameObject* g = GameObject::Create("o" + std::to_string(i), parents[size_t(i / 7) % parents.size()]);
        g->SetLocalPosition({rnd(-6, 6), rnd(-6, 6)});
        g->SetLocalEulerAngles({0, 0, rnd(0, 360)});
        Collider2D* c = i % 3 == 0
                            ? static_cast<Collider2D*>(&g->AddComponent<CircleCollider2D>(rnd(0.1f, 1)))
                            : &g->AddComponent<BoxCollider2D>(Vector2{rnd(0.1f, 2), rnd(0.1f, 2)});
        // Every fourth collider is a trigger and every third a circle, so both circles and boxes
        // occur among the triggers.
        c->isTrigger = i % 4 == 0;
        all.push_back(c);
    }
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        for (Collider2D* c : all) {  // jitter, a few big jumps, and on some steps triggers switched
            GameObject& g = c->gameObject();
            const Vector3 p = g.GetLocalPosition();
            // About one object in ten jumps to a new place and the others move by at most 0.3 per
            // axis. Small moves keep many contacts alive across steps, and jumps end or begin them
            // far from the old spot.
            g.SetLocalPosition(rnd(0, 1) < 0.1f ? Vector3{rnd(-6, 6), rnd(-6, 6)}
                                                : Vector3{p.x + rnd(-0.3f, 0.3f), p.y + rnd(-0.3f, 0.3f)});
            // Only steps 4 and 9 switch triggers. This changes which pairs count even where the
            // shapes keep overlapping, so a contact must also follow isTrigger and not just
            // movement.
            if (step % 5 == 4 && rnd(0, 1) < 0.1f) c->isTrigger = !c->isTrigger;
        }
        physics.Step(DT);
        size_t expected = 0;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                // This is the plain answer the world is measured against: at least one trigger in
                // the pair, and overlapping shapes as they stand after the step. It goes through
                // all 150 * 149 / 2 = 11175 pairs.
                const bool want = (all[i]->isTrigger || all[j]->isTrigger) &&
                                  Shape2D::Overlap(all[i]->GetWorldShape(), all[j]->GetWorldShape());
                expected += want;
                ASSERT_EQ(physics.IsTouching(*all[i], *all[j]), want) << i << " and " << j;
            }
        // The pairs agree one by one above; the total shows that the world holds no contact beyond
        // them, such as one stored twice.
        EXPECT_EQ(physics.ContactCount(), expected);
        EXPECT_GT(expected, 10u) << "the scene is crowded enough to mean something";
    }
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject& area)> leave;
    Events heard;  // right after the action and the rest of the frame
};

TEST_F(PhysicsTest, AnAreaLeavingWhileInContactEndsItAndADisabledAreaNeverBegins) {
    const std::vector<LeaveCase> cases = {
        // Only the collider goes: the area's own scripts are still live and hear the end as well.
        {"collider disabled",
         [](GameObject& a) { a.GetComponent<Collider2D>()->SetEnabled(false); },
         {"A-B", "B-A"}},
        {"collider destroyed", [](GameObject& a) { Destroy(a.GetComponent<Collider2D>()); }, {"A-B", "B-A"}},
        // The whole object goes: its components are no longer active, only the other side hears.
        {"object deactivated", [](GameObject& a) { a.SetActive(false); }, {"B-A"}},
        {"object destroyed", [](GameObject& a) { Destroy(&a); }, {"B-A"}},
        {"parent deactivated", [](GameObject& a) { a.parent()->SetActive(false); }, {"B-A"}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The holder gives the last case a parent to deactivate, and its destruction cleans up the
        // area in the cases where it still exists.
        GameObject* holder = GameObject::Create("holder");
        GameObject* area = Box("A", {0, 0}, {1, 1}, true, 0, holder);
        GameObject* ball = Circle("B", {0.5f, 0}, 0.3f, false);
        Frame();
        ASSERT_EQ(events, (Events{"A+B", "B+A"}));
        events.clear();
        c.leave(*area);
        // The first frame lets the end arrive, for the destroyed ones not before its closing
        // flush. The second shows that it is not told again and that no contact comes back.
        Frame();
        Frame();
        EXPECT_EQ(events, c.heard);
        EXPECT_EQ(physics.ContactCount(), 0u);
        DestroyImmediate(holder);
        DestroyImmediate(ball);
        events.clear();
    }

    // Disabled from the start: no begin while it overlaps, a begin once enabled again.
    GameObject* area = Box("A", {0, 0}, {1, 1}, true);
    // Disabled before the first step, so the world never gets to see it enabled. Enabling it later
    // must begin the contact although neither object has moved.
    area->GetComponent<Collider2D>()->SetEnabled(false);
    Circle("B", {0.5f, 0}, 0.3f, false);
    Frame();
    Frame();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr) << "a disabled area is not under any point";
    area->GetComponent<Collider2D>()->SetEnabled(true);
    Frame();
    EXPECT_EQ(events, (Events{"A+B", "B+A"}));
}

TEST_F(PhysicsTest, OverlapPointPicksTheColliderNearestTheViewer) {
    // A smaller z is nearer to the viewer: front at -1 covers back at 0, and nested, at -5 through
    // its parent, would cover them all.
    GameObject* back = Box("back", {0, 0, 0}, {4, 4}, false);
    GameObject* front = Box("front", {0, 0, -1}, {2, 2}, false);
    GameObject* frontLater =
        Box("frontLater", {0.5f, 0, -1}, {2, 2}, true);  // same depth, created later: on top
    GameObject* parent = GameObject::Create("parent");
    parent->SetLocalPosition({0, 0, -5});
    GameObject* nested =
        Box("nested", {1.8f, 1.8f, 0}, {0.2f, 2}, false, 90, parent);  // depth -5 from its parent

    auto names = [](const std::vector<Collider2D*>& hits) {
        std::vector<std::string> out;
        for (Collider2D* c : hits) out.push_back(c->gameObject().name());
        return out;
    };
    EXPECT_EQ(physics.OverlapPoint({0, 0})->gameObject().name(), "frontLater");
    EXPECT_EQ(names(physics.OverlapPointAll({0, 0})),
              (std::vector<std::string>{"frontLater", "front", "back"}));
    // frontLater starts at x = -0.5, so at -0.8 the next one below it is picked, front, which
    // spans -1 to 1.
    EXPECT_EQ(physics.OverlapPoint({-0.8f, 0})->gameObject().name(), "front") << "left of the later box";
    // Turned 90, nested covers x from 0.8 to 2.8 and y from 1.7 to 1.9. This point would lie in it
    // if the turn were ignored; the point (0.9, 1.8) below lies in it only because of the turn.
    EXPECT_EQ(physics.OverlapPoint({1.8f, 1.0f})->gameObject().name(), "back")
        << "outside the turned thin box";
    EXPECT_EQ(physics.OverlapPoint({0.9f, 1.8f})->gameObject().name(), "nested")
        << "inside the turned thin box";
    EXPECT_EQ(physics.OverlapPoint({9, 9}), nullptr);
    EXPECT_TRUE(physics.OverlapPointAll({9, 9}).empty());

    // Queries see the transforms of now, without a step.
    back->SetLocalPosition({10, 10, 0});
    frontLater->SetActive(false);
    EXPECT_EQ(names(physics.OverlapPointAll({0, 0})), (std::vector<std::string>{"front"}));
    // A point on the border counts as inside, here the very corner of front. Two boxes that share
    // just an edge, in contrast, do not touch.
    EXPECT_TRUE(front->GetComponent<Collider2D>()->OverlapPoint({-1, -1})) << "the edge counts";
    (void)nested;
}

struct FallCase {
    float gravityScale;
    float mass;
};

TEST_F(PhysicsTest, ADynamicBodyGivenAnImpulseFallsUnderGravity) {
    for (const FallCase& c : {FallCase{1, 2}, FallCase{0.5f, 1}, FallCase{0, 4}}) {
        SCOPED_TRACE(c.gravityScale);
        GameObject* g = GameObject::Create("ball");
        g->SetLocalPosition({1, 10, -2});
        auto& body = g->AddComponent<Rigidbody2D>();
        body.gravityScale = c.gravityScale;
        body.mass = c.mass;
        // An impulse changes the velocity by its value divided by the mass. Multiplying by the
        // mass here cancels that, so all cases start at (2, 3) and share one formula below.
        body.AddForce(Vector2{2, 3} * c.mass, ForceMode2D::Impulse);  // velocity (2, 3) at once
        EXPECT_FLOAT_EQ(body.velocity.y, 3);
        const int n = 40;
        for (int k = 0; k < n; ++k) {
            const float before = body.velocity.y;
            physics.Step(DT);
            // The mass does not enter: the speed drops by 9.81 / 60 = 0.1635 per step at scale 1,
            // half of that at 0.5 and not at all at 0.
            EXPECT_NEAR(body.velocity.y, before - 9.81f * c.gravityScale * DT, 1e-5f);
        }
        // Velocity first, then position: y_n = y0 + n dt v0 - g dt^2 n (n + 1) / 2.
        const double g0 = 9.81 * c.gravityScale, dt = DT;
        // For scale 1 and 40 steps: 10 + 2 - 9.81 * 820 / 3600 = 9.766. Moving first and changing
        // the velocity afterwards would use 780 in place of 820 and land about 0.11 higher, far
        // outside the tolerance.
        const double y = 10 + n * dt * 3 - g0 * dt * dt * n * (n + 1) / 2;
        EXPECT_NEAR(g->GetPosition().y, y, 1e-3);
        EXPECT_NEAR(g->GetPosition().x, 1 + n * dt * 2, 1e-3);
        EXPECT_FLOAT_EQ(g->GetPosition().z, -2);
        DestroyImmediate(g);
    }

    // A steady upward force equal to its weight holds a body's speed; a force lasts one step only.
    GameObject* g = GameObject::Create("hover");
    auto& body = g->AddComponent<Rigidbody2D>();
    body.mass = 3;
    for (int k = 0; k < 10; ++k) {
        // 9.81 * 3 on a mass of 3 gives 9.81 upwards, which cancels gravity. It has to be added
        // before each step because a step uses it up; the step without it below loses 0.1635 at
        // once.
        body.AddForce({0, 9.81f * 3});
        physics.Step(DT);
    }
    EXPECT_NEAR(body.velocity.y, 0, 1e-4f);
    physics.Step(DT);
    EXPECT_NEAR(body.velocity.y, -9.81f * DT, 1e-4f);

    // An angular impulse of 1 N m s on inertia 0.5 turns at 2 rad/s.
    body.inertia = 0.5f;
    body.AddTorque(1, ForceMode2D::Impulse);
    EXPECT_NEAR(body.angularVelocity, 2 * 180 / Mathf::PI, 1e-3f);
    for (int k = 0; k < 30; ++k) physics.Step(DT);
    // The angular velocity is kept in degrees per second: 2 rad/s is 114.6, and 30 steps are half
    // a second, so the body has turned by about 57.3 degrees.
    EXPECT_NEAR(g->GetLocalEulerAngles().z, 2 * 180 / Mathf::PI * 30 * DT, 1e-2f);
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAloneAndStaticOrUnsimulatedOnesStay) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        bool simulated;
        bool moves;
    };
    for (const Case& c : {Case{"kinematic", RigidbodyType2D::Kinematic, true, true},
                          Case{"static", RigidbodyType2D::Static, true, false},
                          Case{"not simulated", RigidbodyType2D::Dynamic, false, false}}) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        parent->SetLocalPosition({5, 0});
        GameObject* g = GameObject::Create("body", parent);
        auto& body = g->AddComponent<Rigidbody2D>(c.type);
        body.simulated = c.simulated;
        // Half a second at this velocity takes the moving case from (5, 0) to (5.5, -1), turned by
        // 45 degrees. The other two keep the velocity they were given without acting on it.
        body.velocity = {1, -2};
        body.angularVelocity = 90;
        // Large enough to show at once: had the impulse been taken up, the velocity check below
        // would fail for all three.
        body.AddForce({100, 100}, ForceMode2D::Impulse);
        for (int k = 0; k < 30; ++k) physics.Step(DT);
        const float t = c.moves ? 30 * DT : 0;
        EXPECT_NEAR(g->GetPosition().x, 5 + 1 * t, 1e-4f);
        EXPECT_NEAR(g->GetPosition().y, -2 * t, 1e-4f);
        EXPECT_NEAR(g->GetLocalEulerAngles().z, 90 * t, 1e-3f);
        EXPECT_EQ(body.velocity, (Vector2{1, -2})) << "neither gravity nor forces touch it";
        DestroyImmediate(parent);
    }

    // A disabled body stays put too, and moves again once enabled.
    GameObject* g = GameObject::Create("body");
    auto& body = g->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body.velocity = {6, 0};
    body.SetEnabled(false);
    physics.Step(0.5f);
    EXPECT_FLOAT_EQ(g->GetPosition().x, 0);
    body.SetEnabled(true);
    physics.Step(0.5f);
    EXPECT_FLOAT_EQ(g->GetPosition().x, 3);
}

TEST_F(PhysicsTest, AMovingBodyCarriesItsAreaIntoContact) {
    GameObject* ball = Circle("B", {-3, 0}, 0.25f, true);
    // The ball stands at -2 and -1 after two steps, its edge at -0.75 still short of the box at
    // -0.5. The third step brings it to 0 and the fourth to 1, clear again. Begin and end arrive
    // in the very step that moves it, so bodies must move before contacts are compared.
    ball->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic).velocity = {60, 0};  // one unit a step
    Box("A", {0, 0}, {1, 1}, false);
    for (int k = 0; k < 2; ++k) Frame();
    EXPECT_TRUE(events.empty());
    Frame();  // now at x = 0
    // B was created first here, so B hears first, although the scene is otherwise named as before.
    EXPECT_EQ(events, (Events{"B+A", "A+B"}));
    Frame();
    EXPECT_EQ(events, (Events{"B+A", "A+B", "B-A", "A-B"}));
}

struct DeliveryCase {
    const char* name;
    std::function<void(Physics2D&, GameObject& self, GameObject& other)> action;  // A's first enter, with B
    Events heard;
};

TEST_F(PhysicsTest, CallbacksThatChangeTheWorldDuringDeliveryAreSafe) {
    // A touches B and C in the same pass; A's first enter (with B) changes things under the delivery.
    const std::vector<DeliveryCase> cases = {
        {"destroys the other at once",
         [](Physics2D&, GameObject&, GameObject& o) { DestroyImmediate(&o); },
         {"A+B", "A-B", "A+C", "C+A"}},
        {"destroys the other at the end of the frame",
         [](Physics2D&, GameObject&, GameObject& o) { Destroy(&o); },
         {"A+B", "B+A", "A+C", "C+A", "A-B"}},
        {"disables the other's collider",
         [](Physics2D&, GameObject&, GameObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); },
         {"A+B", "A-B", "A+C", "C+A"}},
        {"disables a collider whose begin is still queued",
         [](Physics2D&, GameObject&, GameObject&) {
             // The begin of A with C is already waiting at this point. It must be dropped for both
             // sides, and no end may follow, as none of them heard it begin.
             GameObject::Find("C")->GetComponent<Collider2D>()->SetEnabled(false);
         },
         {"A+B", "B+A"}},
        {"moves the other away and syncs again",
         [](Physics2D& p, GameObject&, GameObject& o) {
             o.SetLocalPosition({9, 9});
             // A sync from inside a callback must not start a delivery ahead of the one under way:
             // the end with B arrives after the events with C that were already queued.
             p.SyncContacts();
         },
         {"A+B", "A+C", "C+A", "A-B"}},
        {"hides itself", [](Physics2D&, GameObject& self, GameObject&) { self.SetActive(false); }, {"A+B"}},
        {"destroys itself",
         [](Physics2D&, GameObject& self, GameObject&) { Destroy(&self); },
         {"A+B", "B+A", "A+C", "C+A", "B-A", "C-A"}},
    };
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // A spans -0.5 to 0.5, B 0.25 to 0.75 and C -0.75 to -0.25. Both touch A but not each
        // other, and B comes first because it was created before C.
        GameObject* a = Box("A", {0, 0}, {1, 1}, true);
        Box("B", {0.5f, 0}, {0.5f, 0.5f}, false);
        Box("C", {-0.5f, 0}, {0.5f, 0.5f}, false);
        bool fired = false;
        // The action is copied into the hook, but fired is captured by reference, so A must be
        // gone before this pass of the loop ends; the cleanup below sees to that. The flag keeps
        // the action to a single run.
        a->GetComponent<TriggerRecorder>()->onEnter = [&, action = c.action](Collider2D& other) {
            if (fired || other.gameObject().name() != "B") return;
            fired = true;
            action(physics, *GameObject::Find("A"), other.gameObject());
        };
        Frame();
        Frame();
        EXPECT_EQ(events, c.heard);
        // The inner loop goes from the last root to the first, so removing one does not shift
        // those still to be visited.
        for (const char* name : {"A", "B", "C"}) {
            // Found even when hidden: look among the roots.
            for (int i = runtime.ActiveScene().RootCount() - 1; i >= 0; --i)
                if (GameObject* g = runtime.ActiveScene().GetRoot(i); g && g->name() == name)
                    DestroyImmediate(g);
        }
        EXPECT_EQ(physics.ColliderCount(), 0u);
        EXPECT_EQ(physics.ContactCount(), 0u);
    }
}

TEST_F(PhysicsTest, AWorldGoneFirstLeavesItsCollidersSafe) {
    // A second world beside the fixture's own. The boxes created after it join this one, as its
    // step reports their contact.
    auto world = std::make_unique<Physics2D>();
    GameObject* g = Box("A", {0, 0}, {1, 1}, true);
    Box("B", {0, 0}, {1, 1}, false);
    world->Step(DT);
    EXPECT_EQ(events, (Events{"A+B", "B+A"}));
    world.reset();
    events.clear();
    // With a live world B would hear "B-A" here. The world is gone, so the collider must not reach
    // for it while it is being destroyed.
    Destroy(g);
    runtime.FlushDestroyed();  // the collider leaves no world: nothing to touch, nothing heard
    EXPECT_TRUE(events.empty());
}

}  // namespace
