// The order of component hooks is a contract: these tests record it as a log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {
// Shared by the components in these tests, so the order across different objects shows in one
// list.
std::vector<std::string> calls;

// Writes its id and the hook's name to the shared log, which lets a test compare a whole sequence
// at once.
struct Recorder : Component {
    std::string id;
    bool recordUpdates = true;
    explicit Recorder(std::string name) : id(std::move(name)) {}
    void Awake() override { calls.push_back(id + ":Awake"); }
    void OnEnable() override { calls.push_back(id + ":OnEnable"); }
    void Start() override { calls.push_back(id + ":Start"); }
    void Update() override {
        if (recordUpdates) calls.push_back(id + ":Update");
    }
    void OnDisable() override { calls.push_back(id + ":OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ":OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The log outlives the fixture, so whatever an earlier test left in it has to go before the
    // next one starts.
    void SetUp() override { calls.clear(); }
    testsupport::HeadlessApp app;
};

using CallLog = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, CreationFramesHidingShowingAndDestructionFollowTheTable) {
    Ref<GameObject> parent, child;
    app.AddScene("S", [&](Scene&) {
        GameObject* p = GameObject::Create("P");
        p->AddComponent<Recorder>("P");
        GameObject* c = GameObject::Create("C", p);
        c->AddComponent<Recorder>("C");
        parent = p;
        child = c;
    });
    // This runs a full frame as well as requesting the load, which is why Start and Update are
    // already in the log.
    app.LoadScene("S");
    // Built by the load in step 1, started in step 2 of the same frame, then updated.
    EXPECT_EQ(calls, (CallLog{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable", "P:Start", "C:Start", "P:Update",
                          "C:Update"}));

    calls.clear();
    // Hiding acts at once, before any frame runs. Only the parent is switched off, yet the child's
    // hook fires too because it depends on the whole chain above it.
    parent->SetActive(false);
    EXPECT_EQ(calls, (CallLog{"C:OnDisable", "P:OnDisable"})) << "children are hidden before their parents";
    app.RunFrames(1);
    EXPECT_EQ(calls.size(), 2u) << "hidden components get no Update";

    calls.clear();
    // Start is missing from the expected list because both components have already started.
    parent->SetActive(true);
    EXPECT_EQ(calls, (CallLog{"P:OnEnable", "C:OnEnable"})) << "parents are shown before their children";

    calls.clear();
    Destroy(parent.Get());
    EXPECT_TRUE(calls.empty()) << "Destroy is deferred";
    EXPECT_TRUE(parent->IsBeingDestroyed());
    app.RunFrames(1);
    // The marked objects still get the Update of this frame. After that the whole branch is
    // disabled before anything in it is destroyed, children first in both passes, so a parent
    // still exists while its child cleans up.
    EXPECT_EQ(calls, (CallLog{"P:Update", "C:Update", "C:OnDisable", "P:OnDisable", "C:OnDestroy", "P:OnDestroy"}));
    // Refs turn null once their object is gone, so they may be tested afterwards where a raw
    // pointer could not.
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
    app.AddScene("S", [](Scene&) {});
    app.LoadScene("S");
    GameObject* g = GameObject::Create("G");
    g->SetActive(false);
    // The component exists from here on, but Awake is held back until its object first becomes
    // active, even across frames.
    auto& r = g->AddComponent<Recorder>("G");
    app.RunFrames(2);
    EXPECT_TRUE(calls.empty());
    g->SetActive(true);
    EXPECT_EQ(calls, (CallLog{"G:Awake", "G:OnEnable"}));
    app.RunFrames(1);
    EXPECT_EQ(calls, (CallLog{"G:Awake", "G:OnEnable", "G:Start", "G:Update"}));

    calls.clear();
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(calls, (CallLog{"G:OnDisable", "G:OnEnable"})) << "Awake and Start run once only";
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Without this flag the second frame would spawn again and add further entries to the
            // log.
            if (done) return;
            done = true;
            calls.push_back("spawn");
            // Awake and OnEnable run inside AddComponent, in the middle of the frame's updates,
            // while Start and the first Update wait for the next frame.
            GameObject::Create("N")->AddComponent<Recorder>("N");
        }
    };
    app.AddScene("S", [](Scene&) { GameObject::Create("Spawner")->AddComponent<Spawner>(); });
    app.LoadScene("S");
    EXPECT_EQ(calls, (CallLog{"spawn", "N:Awake", "N:OnEnable"}));
    app.RunFrames(1);
    EXPECT_EQ(calls, (CallLog{"spawn", "N:Awake", "N:OnEnable", "N:Start", "N:Update"}));
}

TEST_F(LifecycleTest, HookThatChangesTheTreeMidWalkIsSafe) {
    // A's OnDisable destroys its sibling B at once and creates a new child; the walk must skip B's
    // hooks that no longer apply and never touch freed memory (ASan checks).
    struct Vandal : Component {
        Ref<GameObject> victim;
        // Runs while the engine is still walking root's children. Destroying B shortens the list
        // being walked, and adding a child under A changes the branch just visited.
        void OnDisable() override {
            calls.push_back("A:OnDisable");
            DestroyImmediate(victim.Get());
            GameObject::Create("late", &gameObject());
        }
    };
    app.AddScene("S", [](Scene&) {});
    app.LoadScene("S");
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    b->AddComponent<Recorder>("B");
    a->AddComponent<Vandal>().victim = b;
    // Drops the hooks logged by setting up, so that only those caused by the hiding remain.
    calls.clear();
    root->SetActive(false);
    // B's two hooks come from the immediate destruction inside A's hook. B:OnDisable must appear
    // once, so the walk may not call it again when it would have reached B.
    EXPECT_EQ(calls, (CallLog{"A:OnDisable", "B:OnDisable", "B:OnDestroy"}));
    EXPECT_EQ(root->ChildCount(), 1);
    root->SetActive(true);
    // The late child was made under a hidden parent and still has to follow root when it is shown
    // again.
    EXPECT_TRUE(a->FindChild("late")->activeInHierarchy());
}

TEST_F(LifecycleTest, DestroyedComponentReadsNullAndOthersStay) {
    app.AddScene("S", [](Scene&) {});
    app.LoadScene("S");
    GameObject* g = GameObject::Create("G");
    Ref<Recorder> first = &g->AddComponent<Recorder>("first");
    Ref<Recorder> second = &g->AddComponent<Recorder>("second");
    Ref<GameObject> object = g;
    // Destroying a component must leave its object and its sibling component alone.
    Destroy(first.Get());
    EXPECT_TRUE(first) << "still there until the end of the frame";
    // Lookups skip a component marked for destruction, so the second is found although the first
    // still exists.
    EXPECT_EQ(g->GetComponent<Recorder>(), second.Get()) << "but no longer found";
    app.RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(object);
    EXPECT_EQ(g->components().size(), 1u);
}
