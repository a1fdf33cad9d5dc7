#pragma once
// SelectLevel: the level list of the scene "SelectLevel": one button per level of every pack in a single
// grid (the scene object "Buttons-Panel"), numbered on from pack to pack. An open level's button starts
// that level. The records live under the "LP" level keys and are created the first time a level is
// listed; the list never changes a record that exists.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text_label.hpp"

namespace game {

class SelectLevel : public engine::Component {
public:
    /// One level button, carrying a LevelButtonScript and the children "LevelUnlocked" and "LockImage".
    engine::Template buttonTemplate;
    /// The running number of the next button; after the list is built one more than the levels listed.
    int levelNumber = 1;
    engine::Ref<engine::TextLabel> CoinText;
    engine::Ref<engine::TextLabel> KeyCountText;

    /// Levels the list shows for a pack: the standard 60 in every pack.
    static int LevelCount(int pack);
    /// Adds the buttons of one pack, labelled from levelNum on; returns the next running number.
    int FillGrid(int pack, int levelNum);
    /// Starts level `level` of `pack`.
    void LoadLevel(int level, int pack);

    void Awake() override;
    void Start() override;
};

}  // namespace game
