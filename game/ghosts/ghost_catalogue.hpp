#pragma once
// GhostCatalogue: the ordered list of every ghost, read from assets/ghosts/catalogue.json, as templates
// for GameManager::totalGhostList. A catalogue template also carries its ghost's record, so the progress
// rules can read a ghost's name, id and kind without building a copy.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/ghosts/ghost_attached_script.hpp"

namespace game {

/// The authored values of one ghost.
struct GhostRecord {
    EnemyType enemyType = EnemyType::Normal;
    int ghostId = 0;
    std::string ghostName;
    std::string sprite;  // sprite name under assets/sprites, e.g. "ghosts/ghost-01"
    int price = 0;

    bool IsGhostLocked() const { return GhostAttachedScript::IsGhostLocked(ghostName, ghostId); }
    void SetGhostLocked(bool locked) const { GhostAttachedScript::SetGhostLocked(ghostName, ghostId, locked); }
    int GhostKillCount() const { return GhostAttachedScript::GhostKillCount(ghostName, ghostId); }
    void SetGhostKillCount(int count) const { GhostAttachedScript::SetGhostKillCount(ghostName, ghostId, count); }
};

class GhostCatalogue {
public:
    /// Reads assetDir/ghosts/catalogue.json. A missing or bad file, or a bad entry, is logged with the
    /// file and entry and left out (error, when given, says what); the good entries are kept in order.
    static std::vector<engine::Template> Load(const std::string& assetDir, std::string* error = nullptr);
    /// The template of one ghost: an object named after the ghost with its GhostAttachedScript and a
    /// child "sprite" showing its picture.
    static engine::Template MakeTemplate(GhostRecord record);
    /// The record a catalogue template carries; null for a template not made by MakeTemplate.
    static const GhostRecord* RecordOf(const engine::Template& tmpl);
};

}  // namespace game
