/*
 * Applies the ghost rules directly to the controller's lists and the saved preferences, keeping no
 * state of its own. Lookups go through RecordAt, which turns a bad index into null, so callers
 * test the record rather than the range. After a level, GhostUnlockingBar has CheckExistingID
 * choose the next ghost and then moves the bar. UnlockGhost does not advance that choice:
 * CheckExistingID has to run again afterwards.
 */
#include "game/ghosts/ghost_progress.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/store/prefs_store.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_attached_script.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/progress/prefs_keys.hpp"

namespace game {
namespace {
engine::PrefsStore& ProgressStore() { return engine::PrefsStore::Instance(); }

// The bar image of the reveal panel and the image behind it; either may be missing.
struct BarImages {
    engine::UiImage* bar = nullptr;
    engine::UiImage* back = nullptr;
};

// Looks the image up by the child name "ghostBar" and takes its parent's image as the one behind,
// so the reveal panel must keep that name and nesting. Without a panel both pointers stay null,
// and callers test each before use.
BarImages FindBar(GameManager& gm) {
    BarImages out;
    engine::GameObject* panel = gm.revealGhostPanel.Get();
    if (!panel) return out;
    engine::GameObject* bar = panel->FindChild("ghostBar");
    if (!bar) return out;
    out.bar = bar->GetComponent<engine::UiImage>();
    if (bar->parent()) out.back = bar->parent()->GetComponent<engine::UiImage>();
    return out;
}

void ShowGhostOnBar(GameManager& gm, const BarImages& images, int index) {
    const GhostRecord* r = GhostProgress::RecordAt(gm, index);
    if (!r) return;  // no locked normal ghost left: the bar keeps its picture
    engine::SpriteRef sprite = engine::SpriteLibrary::Get(r->sprite);
    if (images.bar) images.bar->sprite = sprite;
    if (images.back) images.back->sprite = sprite;
}
}  // namespace

const GhostRecord* GhostProgress::RecordAt(const GameManager& gm, int index) {
    if (index < 0 || index >= int(gm.totalGhostList.size())) return nullptr;
    return GhostCatalogue::RecordOf(gm.totalGhostList[size_t(index)]);
}

int GhostProgress::GetGhostId(const GameManager& gm, int ghostId) {
    for (int i = 0; i < int(gm.totalGhostList.size()); ++i)
        if (const GhostRecord* r = RecordAt(gm, i); r && r->ghostId == ghostId) return i;
    return 0;
}

void GhostProgress::AddCollectedGhosts(GameManager& gm, int star) {
    // Holds one id per catch, not per kind: two catches of the same ghost count twice. Empty
    // references and objects without the script are dropped.
    std::vector<int> ids;
    for (const auto& ghost : gm.collectedGhostList)
        if (ghost)
            if (auto* script = ghost->GetComponent<GhostAttachedScript>()) ids.push_back(script->ghostId);
    // More kills than catches would index an empty list: credit only what was caught.
    for (int k = 0; k < star && !ids.empty(); ++k) {
        const int p = engine::Random::Range(0, int(ids.size()));
        if (const GhostRecord* r = RecordAt(gm, GetGhostId(gm, ids[size_t(p)])))
            r->SetGhostKillCount(r->GhostKillCount() + 1);
        // A drawn catch leaves the list, so it cannot be credited twice. With star 3 and two
        // catches, both get one kill and the loop ends early.
        ids.erase(ids.begin() + p);
    }
}

void GhostProgress::CheckExistingID(GameManager& gm) {
    // The catalogue size stands for "none left". It is one past the last index, so RecordAt
    // answers null for it and the bar keeps its picture.
    int found = int(gm.totalGhostList.size());
    for (int i = 0; i < int(gm.totalGhostList.size()); ++i) {
        const GhostRecord* r = RecordAt(gm, i);
        if (r && r->enemyType == EnemyType::Normal && r->IsGhostLocked()) {
            found = i;
            break;
        }
    }
    gm.unlockGhostId = found;
    ProgressStore().SetInt(PrefsKeys::GHOST_UNLOCK_ID, found);
}

void GhostProgress::GhostUnlockingBar(GameManager& gm) {
    const int n = gm.GetCurrentLevelNumber();
    const int m = gm.MaxLevel();
    const BarImages images = FindBar(gm);
    // Progress moves only when the current level is the highest reached. Replaying an earlier
    // level goes to the else branch, which stores nothing and animates nothing.
    if (n == m) {
        CheckExistingID(gm);
        ShowGhostOnBar(gm, images, ProgressStore().GetInt(PrefsKeys::GHOST_UNLOCK_ID, 0));
        // Shows the old value first, as the tween starts from this fill; it must come before
        // unlockBar is overwritten.
        if (images.bar) images.bar->fillAmount = gm.unlockBar;
        // Level 7 gives 0.7. Level 10 has remainder 0 but completes the block, so it gives a full
        // bar instead of an empty one.
        gm.unlockBar = m % 10 != 0 ? float(m % 10) / 10.f : 1.f;
        ProgressStore().SetFloat(PrefsKeys::GHOST_UNLOCK_BAR, gm.unlockBar);
        if (images.bar) {
            // The panel may be closed while the tween runs, so the callbacks hold a Ref and test
            // it. At the end the fill is set to the value stored above, which is why storing comes
            // before the tween.
            engine::Ref<engine::UiImage> bar(images.bar);
            engine::TweenFloat(images.bar->gameObject(), images.bar->fillAmount, gm.unlockBar, 3,
                               [bar](float v) {
                                   if (bar) bar->fillAmount = v;
                               })
                .OnComplete([bar] {
                    if (bar) bar->fillAmount = engine::PrefsStore::Instance().GetFloat(PrefsKeys::GHOST_UNLOCK_BAR);
                });
        }
    } else {
        gm.unlockBar = float(m % 10) / 10.f;
        ShowGhostOnBar(gm, images, gm.unlockGhostId);
        if (images.bar) images.bar->fillAmount = ProgressStore().GetFloat(PrefsKeys::GHOST_UNLOCK_BAR);
    }
}

// The lock is not tested first, so each call with a valid index appends an entry to
// unlockedGhosts. Callers should pass a ghost that is still locked.
bool GhostProgress::UnlockGhost(GameManager& gm, int index) {
    const GhostRecord* r = RecordAt(gm, index);
    if (!r) return false;
    r->SetGhostLocked(false);
    gm.unlockedGhosts.push_back(gm.totalGhostList[size_t(index)]);
    engine::Log::Info("ghost unlocked: " + r->ghostName);
    return true;
}

int GhostProgress::NormalGhostCount(const GameManager& gm) {
    int n = 0;
    for (int i = 0; i < int(gm.totalGhostList.size()); ++i)
        if (const GhostRecord* r = RecordAt(gm, i); r && r->enemyType == EnemyType::Normal) ++n;
    return n;
}

bool GhostProgress::LockedNormalRemains(const GameManager& gm) {
    for (int i = 0; i < int(gm.totalGhostList.size()); ++i)
        if (const GhostRecord* r = RecordAt(gm, i); r && r->enemyType == EnemyType::Normal && r->IsGhostLocked())
            return true;
    return false;
}

// The results index totalGhostList, so one can be passed straight to UnlockGhost. The list is
// empty once no premium ghost is locked.
std::vector<int> GhostProgress::LockedPremiumGhosts(const GameManager& gm) {
    std::vector<int> out;
    for (int i = 0; i < int(gm.totalGhostList.size()); ++i)
        if (const GhostRecord* r = RecordAt(gm, i); r && r->enemyType == EnemyType::Premium && r->IsGhostLocked())
            out.push_back(i);
    return out;
}

}  // namespace game
