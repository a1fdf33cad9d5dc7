/*
 * Checks scene loading, object lookup and reparenting on an app without a window. The fixture
 * registers two scenes that both create a Keeper, the kind of object that outlives loads and
 * allows one instance. A load is requested first and carried out in the next frame, so the tests
 * run frames before looking at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

namespace {
// The pattern of the game's long-lived objects: the first one becomes the instance and survives
// loads; a copy made later by another scene removes its own object at once.
struct Keeper : Component {
    // Static, so it outlives scenes and also tests, and the fixture has to reset it.
    static inline Keeper* instance = nullptr;
    int copy = 0;
    void Awake() override {
        if (instance && instance != this) {
            // Destroy is deferred, so the reference returned by AddComponent is still valid when
            // the scene builder writes copy = 2 through it.
            Destroy(&gameObject());
            // Leaving here keeps the duplicate from taking over the instance or being moved out of
            // its scene.
            return;
        }
        instance = this;
        DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        // A duplicate is destroyed while the first one lives on, so only the registered instance
        // may clear the pointer.
        if (instance == this) instance = nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Keeper::instance = nullptr;
        app.AddScene("First", [&](Scene&) {
            // Awake has already run when copy is assigned, so the number serves to identify the
            // object and plays no part in choosing the instance.
            GameObject::Create("Keeper")->AddComponent<Keeper>().copy = 1;
            levelThing = GameObject::Create("Thing");
            levelThing->SetTag("Tile");
        });
        app.AddScene("Second", [&](Scene&) {
            GameObject::Create("Keeper")->AddComponent<Keeper>().copy = 2;
            GameObject::Create("Other")->SetTag("Tile");
        });
    }
    testsupport::HeadlessApp app;
    Ref<GameObject> levelThing;
};
}  // namespace

TEST_F(SceneTest, LoadReplacesTheSceneWhilePersistentObjectsAndTheFirstInstanceSurvive) {
    app.LoadScene("First");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    ASSERT_NE(Keeper::instance, nullptr);
    Ref<Keeper> first = Keeper::instance;

    EXPECT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First") << "the load waits for the next frame";
    app.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_FALSE(levelThing) << "objects of the old scene are destroyed";
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::instance, first.Get());
    EXPECT_EQ(first->copy, 1);
    // One more frame gives the duplicate's deferred destruction time to finish before the count.
    app.RunFrames(1);
    int keepers = 0;
    // The survivor has left the active scene for the persistent one, so both sets of roots are
    // counted.
    for (auto& root : Runtime::Instance().PersistentScene().roots()) keepers += root->GetComponent<Keeper>() ? 1 : 0;
    for (auto& root : SceneManager::GetActiveScene().roots()) keepers += root->GetComponent<Keeper>() ? 1 : 0;
    EXPECT_EQ(keepers, 1) << "the second copy removed itself";
}

TEST_F(SceneTest, FindByNameAndTagInSceneOrderSkipsInactive) {
    app.LoadScene("First");
    GameObject* a = GameObject::Create("Twin");
    GameObject* b = GameObject::Create("Twin");
    b->SetTag("Tile");
    EXPECT_EQ(GameObject::Find("Twin"), a);
    EXPECT_EQ(GameObject::Find("Keeper"), Keeper::instance ? &Keeper::instance->gameObject() : nullptr)
        << "the persistent root is searched too";
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Twin"), b);
    // The expected order is the order of creation: the scene's builder made levelThing before this
    // test made b.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Tile"), (std::vector<GameObject*>{levelThing.Get(), b}));
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
    app.LoadScene("First");
    // The refusal comes back at once and leaves no load waiting, which the following frame
    // confirms.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    app.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    app.LoadScene("First");
    GameObject* holder = GameObject::Create("Holder");
    holder->SetLocalPosition({2, 3, 0});
    holder->SetLocalScale({2, 2, 1});
    holder->SetLocalEulerAngles({0, 0, 90});
    GameObject* item = GameObject::Create("Item");
    item->SetLocalPosition({1, 1, 0});
    // The local values must be recomputed to hold the item at (1, 1). Its offset from the holder
    // is (-1, -2); undoing the 90 degree turn gives (-2, 1), and undoing the scale of 2 gives (-1,
    // 0.5). Its local scale becomes 0.5.
    item->SetParent(holder);
    EXPECT_NEAR(item->GetPosition().x, 1, 1e-5);
    EXPECT_NEAR(item->GetPosition().y, 1, 1e-5);
    EXPECT_NEAR(item->GetLossyScale().x, 1, 1e-5);
    item->SetParent(nullptr, false);
    EXPECT_EQ(item->parent(), nullptr);
    holder->SetParent(item);
    EXPECT_EQ(holder->parent(), item);
    // A cycle would leave no root, and a walk up the parents would never end.
    item->SetParent(holder);  // would make a cycle: refused
    EXPECT_EQ(item->parent(), nullptr);
}
