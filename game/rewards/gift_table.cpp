/*
 * Looks up a gift's picture, text and payout by its number, with each accessor going through At
 * for the range check.
 */
#include "game/rewards/gift_table.hpp"

#include "game/shell/ui_factory.hpp"

namespace game {
namespace {
struct Gift {
    const char* sprite;
    const char* key;
    int hints, coins;
};
// The row position is the gift number, so reordering rows changes which gift a number shows: 0 is
// one hint, 5 is 600 coins.
constexpr Gift GIFTS[GiftTable::SIZE] = {
    {"ui/gift-key", "Gift1Key", 1, 0},   {"ui/gift-coins", "Gift200Coins", 0, 200},
    {"ui/gift-keys", "Gift2Keys", 2, 0}, {"ui/gift-coins", "Gift400Coins", 0, 400},
    {"ui/gift-keys", "Gift3Keys", 3, 0}, {"ui/gift-coin-chest", "Gift600Coins", 0, 600},
};
// Numbers such as -1 or 6 give null, which the accessors turn into an empty result or 0.
const Gift* At(int gift) {
    return gift >= 0 && gift < GiftTable::SIZE ? &GIFTS[gift] : nullptr;
}
}  // namespace

engine::SpriteRef GiftTable::Sprite(int gift) {
    const Gift* g = At(gift);
    return g ? engine::SpriteLibrary::Get(g->sprite) : nullptr;
}
std::string GiftTable::TextKey(int gift) {
    const Gift* g = At(gift);
    return g ? g->key : "";
}
std::string GiftTable::Text(int gift) {
    const Gift* g = At(gift);
    return g ? UiFactory::Text(g->key) : "";
}
int GiftTable::Hints(int gift) {
    const Gift* g = At(gift);
    return g ? g->hints : 0;
}
int GiftTable::Coins(int gift) {
    const Gift* g = At(gift);
    return g ? g->coins : 0;
}

}  // namespace game
