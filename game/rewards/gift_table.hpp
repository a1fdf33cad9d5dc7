#pragma once
// GiftTable: how every reward game shows the six gifts that PopUpScript::GrantGift pays out (one hint,
// 200 coins, two hints, 400 coins, three hints, 600 coins): the picture and the text of each, so the
// wheel, the cards, the scratch card and the video reward all show a gift the same way.
#include <string>

#include "engine/sprite/sprite.hpp"

namespace game {

class GiftTable {
  public:
    /// Number of gifts; gift numbers run from 0 to SIZE - 1.
    static constexpr int SIZE = 6;
    /// The picture of a gift; null outside the table.
    static engine::SpriteRef Sprite(int gift);
    /// The translation key of a gift's text ("" outside the table).
    static std::string TextKey(int gift);
    /// The gift's text in the current language.
    static std::string Text(int gift);
    /// Hints and coins the gift pays (0 outside the table).
    static int Hints(int gift);
    static int Coins(int gift);
};

}  // namespace game
