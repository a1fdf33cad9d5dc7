#pragma once
// GhostAttachedScript: the record of one ghost of the catalogue. Its lock state and kill count live in
// the store under keys built from the ghost's name and id, read and written at every use.
#include <string>

#include "engine/core/component.hpp"
#include "engine/sprite/sprite.hpp"

namespace game {

enum class EnemyType { Normal = 0, Premium = 1 };

class GhostAttachedScript : public engine::Component {
public:
    EnemyType enemyType = EnemyType::Normal;
    int ghostId = 0;
    std::string ghostName;
    engine::SpriteRef ghostSprite;
    int price = 0;
    bool boolFadeRunning = false;
    float fadeInTimer = 0.5f;   // seconds
    float fadeOutTimer = 0.5f;  // seconds

    /// Locked exactly when the stored value is 1 (also when nothing is stored).
    bool IsGhostLocked() const;
    /// Stores 1 (locked) or 0 (unlocked) at once.
    void SetGhostLocked(bool locked);
    int GhostKillCount() const;
    void SetGhostKillCount(int count);

    /// Tweens the alpha of the first child's sprite to 1 over fadeInTimer, after a 1 s delay.
    void FadeIn();
    /// Tweens the same alpha to 0 over fadeOutTimer, then fades back in.
    void FadeOut();

    // The same stored values for a ghost known only by name and id (catalogue templates).
    static bool IsGhostLocked(const std::string& name, int id);
    static void SetGhostLocked(const std::string& name, int id, bool locked);
    static int GhostKillCount(const std::string& name, int id);
    static void SetGhostKillCount(const std::string& name, int id, int count);
};

}  // namespace game
