/*
 * Boots the game without a window, loads its first scene, and checks what a player would see
 * there: the title, a non-empty line under each of three language names, and enough root sprites
 * that really hold a picture.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text_label.hpp"
#include "game/scene_list.hpp"
#include "tests/support/headless_app.hpp"

using namespace engine;

TEST(StartSceneTest, ShowsTheNameAndALineInEachScriptWithItsSprites) {
    testsupport::HeadlessApp app;
    game::RegisterScenes();
    app.LoadScene(game::FIRST_SCENE);
    GameObject* title = GameObject::Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<TextLabel>()->text(), "Ghost Tracks");
    for (const char* name : {"English", "Hindi", "Bangla"}) {
        GameObject* line = GameObject::Find(name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_FALSE(line->GetComponent<TextLabel>()->text().empty()) << name;
    }
    int drawn = 0;
    // Looks at root objects only, so a sprite on a child does not count. A renderer whose picture
    // is missing adds nothing.
    for (auto& root : SceneManager::GetActiveScene().roots())
        if (auto* r = root->GetComponent<SpriteRenderer>()) drawn += r->sprite ? 1 : 0;
    EXPECT_GE(drawn, 8) << "background, track, ball and ghosts all found their pictures";
}
