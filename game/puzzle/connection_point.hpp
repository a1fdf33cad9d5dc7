#pragma once
// ConnectionPoint: one track end of a tile, a small trigger circle at the edge midpoint the track
// reaches. It keeps its own contact state from the trigger reports: which tile's track end it touches.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Tile;

class ConnectionPoint : public engine::Component {
public:
    /// Tag of every track end.
    static constexpr const char* TAG = "connection_point";
    static constexpr const char* END_1 = "connection_point_1";
    static constexpr const char* END_2 = "connection_point_2";

    engine::Ref<Tile> parentTile;
    /// The tile whose track end this one touches now, or null.
    engine::Ref<Tile> connectedTile;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void SetEndFlag(bool on);
};

}  // namespace game
