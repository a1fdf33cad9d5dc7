/*
 * Fills a ghost grid with cells and switches cells to their unlocked look. GhostTabChange makes
 * one cell for each entry of gridElementList and chooses its look from the stored lock and the
 * ghost's kind. For a video unlock, the pressed cell has put itself in ghostUnlockByAd; the
 * rewarded-video event then reaches NormalGhostReward, which changes that cell and opens the
 * unlock panel. The grid listens for that event only between OnEnable and OnDisable or OnDestroy.
 */
#include "game/ghosts/ghost_grid_handler.hpp"

#include <string>

#include "engine/sprite/sprite.hpp"
#include "engine/ui/ui_image.hpp"
#include "game/core/game_manager.hpp"
#include "game/ghosts/ghost_catalogue.hpp"
#include "game/ghosts/ghost_cell_info.hpp"
#include "game/ghosts/ghost_progress.hpp"
#include "game/ghosts/ghost_unlock_script.hpp"
#include "game/rewards/pop_up_script.hpp"
#include "game/services/ad_manager.hpp"
#include "game/shell/ui_factory.hpp"

namespace game {
using namespace engine;

void GhostGridHandler::GhostTabChange(int /*gridType*/) {
    // Keeps the division and remainder below away from zero.
    const int cols = columns > 0 ? columns : 1;
    for (size_t k = 0; k < gridElementList.size(); ++k) {
        const GhostRecord* r = GhostCatalogue::RecordOf(gridElementList[k]);
        GameObject* cell = ghostCellTemplate ? Instantiate(ghostCellTemplate, &gameObject()) : nullptr;
        auto* info = cell ? cell->GetComponent<GhostCellInfo>() : nullptr;
        // Added even when the cell or its record is missing, so that on a first fill position k in
        // cells_ matches position k in gridElementList for CellAt.
        cells_.emplace_back(cell);
        if (!info || !r) continue;
        // Cells run left to right, then down: with 3 columns, k = 4 lands in column 1 of row 1.
        const int col = int(k) % cols, row = int(k) / cols;
        const float width = float(cols) * cellSize.x + float(cols - 1) * spacing.x;
        // Centres the row on the parent's top middle. With 3 columns, cells 300 wide and 20 apart,
        // width is 940 and the x positions are -320, 0 and 320. Rows go down, hence the negative
        // y.
        UiFactory::Place(*cell, {0.5f, 1},
                         {-width / 2 + float(col) * (cellSize.x + spacing.x) + cellSize.x / 2,
                          -float(row) * (cellSize.y + spacing.y)},
                         cellSize);
        info->grid = this;
        if (info->nameLabel) info->nameLabel->SetText(r->ghostName);
        if (!r->IsGhostLocked()) {
            UnlockGhost(*cell, r->ghostId, *info);
            continue;
        }
        // Only the sprite changes here; the dark tint and the lock stay from the template.
        if (info->ghostImage) info->ghostImage->sprite = SpriteLibrary::Get(r->sprite);
        info->ghostID = r->ghostId;
        // A premium ghost keeps the buy panel the template shows and gets the grid's price, which
        // Price reads back. Other kinds swap that panel for the video button.
        if (r->enemyType == EnemyType::Premium) {
            if (GameObject* buy = info->btn.Get())
                if (GameObject* label = buy->FindChild("Label"))
                    if (auto* text = label->GetComponent<TextLabel>()) text->SetText(std::to_string(ghostPrice));
        } else {
            if (info->BuyPanel) info->BuyPanel->SetActive(false);
            if (info->adButton) info->adButton->SetActive(true);
        }
    }
}

void GhostGridHandler::UnlockGhost(GameObject& cell, int ghostId, GhostCellInfo& script) {
    script.ghostID = ghostId;
    ShowUnlockedLook(script);
    const GameManager* gm = GameManager::instance;
    if (const GhostRecord* r = gm ? GhostProgress::RecordAt(*gm, gm->GetGhostId(ghostId)) : nullptr)
        if (script.ghostImage) script.ghostImage->sprite = SpriteLibrary::Get(r->sprite);
    TextUpdate(cell, script);
}

void GhostGridHandler::TextUpdate(GameObject& /*cell*/, GhostCellInfo& script) {
    TextLabel* label = script.ghostCount.Get();
    const GameManager* gm = GameManager::instance;
    if (!label || !gm) return;
    std::string text = label->text();
    const size_t at = text.find(GhostCellInfo::KILLS_MARK);
    // The mark is gone after the first replacement, so a second call leaves the number as it is. A
    // new count needs the text with its mark put back first.
    if (at == std::string::npos) return;
    const GhostRecord* r = GhostProgress::RecordAt(*gm, gm->GetGhostId(script.ghostID));
    // A ghost without a record shows 0.
    text.replace(at, std::string(GhostCellInfo::KILLS_MARK).size(), std::to_string(r ? r->GhostKillCount() : 0));
    label->SetText(text);
}

void GhostGridHandler::ShowUnlockedLook(GhostCellInfo& info) {
    if (info.lockedImage) info.lockedImage->gameObject().SetActive(false);
    if (info.BuyPanel) info.BuyPanel->SetActive(false);
    if (info.adButton) info.adButton->SetActive(false);
    if (info.ghostImage) info.ghostImage->color = Color{1, 1, 1, 1};
    if (info.ghostCount) info.ghostCount->gameObject().SetActive(true);
}

void GhostGridHandler::UnlockNormalGhost(GameObject& cell) {
    auto* info = cell.GetComponent<GhostCellInfo>();
    if (!info) return;
    ShowUnlockedLook(*info);
    if (TextLabel* label = info->ghostCount.Get()) {
        std::string text = label->text();
        const size_t at = text.find(GhostCellInfo::KILLS_MARK);
        // Writes 0 straight away without asking the store, unlike TextUpdate.
        if (at != std::string::npos) label->SetText(text.replace(at, std::string(GhostCellInfo::KILLS_MARK).size(), "0"));
    }
}

void GhostGridHandler::NormalGhostReward(bool /*isCompleted*/) {
    // Empty when no cell of this grid asked for a video, or when that cell has since been
    // destroyed; the event is then ignored.
    GameObject* cell = ghostUnlockByAd.Get();
    GameManager* gm = GameManager::instance;
    if (!cell || !gm) return;
    auto* info = cell->GetComponent<GhostCellInfo>();
    if (!info) return;
    const int index = gm->GetGhostId(info->ghostID);
    UnlockNormalGhost(*cell);
    const Template none;
    // Without a PopUpScript the empty template is passed instead, and the result is tested before
    // use.
    GhostUnlockScript* panel = GhostUnlockScript::Open(PopUpScript::instance ? PopUpScript::instance->unlockGhostPanel : none);
    if (panel) UnlockNormalGhostByAd(*panel, index);
}

void GhostGridHandler::UnlockNormalGhostByAd(GhostUnlockScript& panel, int index) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    GhostProgress::UnlockGhost(*gm, index);
    // The panel gets its ghost before it becomes visible.
    panel.ShowGhost(index);
    panel.gameObject().SetActive(true);
    // Continue destroys this panel. The Ref covers the case that it has already gone by then.
    panel.SetContinueAction([self = Ref<GameObject>(&panel.gameObject())] {
        if (self) Destroy(self.Get());
    });
}

GhostCellInfo* GhostGridHandler::CellAt(int k) const {
    // The negative test comes first, before k is turned into an unsigned index.
    if (k < 0 || k >= int(cells_.size())) return nullptr;
    GameObject* cell = cells_[size_t(k)].Get();
    return cell ? cell->GetComponent<GhostCellInfo>() : nullptr;
}

void GhostGridHandler::OnEnable() {
    // Guards against a second subscription, whose token would overwrite the first and leave that
    // one impossible to remove.
    if (listening_) return;
    // The handler captures a bare this, so it must be unsubscribed before the grid goes away;
    // OnDestroy does that even if OnDisable did not run.
    token_ = AdManager::OnRewardedFinishedEvent.Subscribe([this](bool done) { NormalGhostReward(done); });
    listening_ = true;
}

void GhostGridHandler::OnDisable() { StopListening(); }
void GhostGridHandler::OnDestroy() { StopListening(); }

void GhostGridHandler::StopListening() {
    // The flag makes it harmless to call this twice, as happens when OnDisable is followed by
    // OnDestroy.
    if (listening_) AdManager::OnRewardedFinishedEvent.Unsubscribe(token_);
    listening_ = false;
}

}  // namespace game
