/*
 * Reads and writes one ghost's lock and kill count in the store, and fades its picture. The static
 * methods do the store access from a name and id; the member versions pass in the component's own.
 * FadeOut chains into FadeIn when its tween completes.
 */
#include "game/ghosts/ghost_attached_script.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/tween/tween.hpp"
#include "game/progress/prefs_keys.hpp"

namespace game {
namespace {
engine::PrefsStore& AttachedStore() { return engine::PrefsStore::Instance(); }

// The picture the fades work on: the sprite of the first child.
engine::SpriteRenderer* ShownSprite(engine::GameObject& ghost) {
    engine::GameObject* child = ghost.GetChild(0);
    return child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

bool GhostAttachedScript::IsGhostLocked(const std::string& name, int id) {
    // The default of 1 makes a ghost that was never stored start out locked. Any stored number
    // other than 1 counts as unlocked.
    return AttachedStore().GetInt(PrefsKeys::GhostLocked(name, id), 1) == 1;
}
void GhostAttachedScript::SetGhostLocked(const std::string& name, int id, bool locked) {
    AttachedStore().SetInt(PrefsKeys::GhostLocked(name, id), locked ? 1 : 0);
}
int GhostAttachedScript::GhostKillCount(const std::string& name, int id) {
    return AttachedStore().GetInt(PrefsKeys::GhostKillCount(name, id), 0);
}
void GhostAttachedScript::SetGhostKillCount(const std::string& name, int id, int count) {
    AttachedStore().SetInt(PrefsKeys::GhostKillCount(name, id), count);
}

bool GhostAttachedScript::IsGhostLocked() const { return IsGhostLocked(ghostName, ghostId); }
void GhostAttachedScript::SetGhostLocked(bool locked) { SetGhostLocked(ghostName, ghostId, locked); }
int GhostAttachedScript::GhostKillCount() const { return GhostKillCount(ghostName, ghostId); }
void GhostAttachedScript::SetGhostKillCount(int count) { SetGhostKillCount(ghostName, ghostId, count); }

void GhostAttachedScript::FadeIn() {
    engine::SpriteRenderer* sprite = ShownSprite(gameObject());
    if (!sprite) return;
    // The tween can outlive the sprite or this component, so its callbacks hold Refs and test them
    // at every call.
    engine::Ref<engine::SpriteRenderer> target(sprite);
    engine::Ref<GhostAttachedScript> self(this);
    // Stays true through the delay as well as the fade: 1.5 seconds with the default fadeInTimer.
    boolFadeRunning = true;
    engine::TweenFloat(sprite->gameObject(), sprite->color.a, 1, fadeInTimer,
                       [target](float a) {
                           if (target) target->color.a = a;
                       })
        .SetDelay(1)
        .OnComplete([self] {
            if (self) self->boolFadeRunning = false;
        });
}

void GhostAttachedScript::FadeOut() {
    engine::SpriteRenderer* sprite = ShownSprite(gameObject());
    if (!sprite) return;
    engine::Ref<engine::SpriteRenderer> target(sprite);
    engine::Ref<GhostAttachedScript> self(this);
    // Starts from the present alpha, so a half-faded picture does not jump. With the default
    // timers the round trip takes 2 seconds: 0.5 out, 1 waiting and 0.5 in.
    engine::TweenFloat(sprite->gameObject(), sprite->color.a, 0, fadeOutTimer,
                       [target](float a) {
                           if (target) target->color.a = a;
                       })
        .OnComplete([self] {
            if (self) self->FadeIn();
        });
}

}  // namespace game
