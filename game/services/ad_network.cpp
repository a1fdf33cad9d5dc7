/*
 * Turns an ad kind into the words used for it in logs, with a plain "ad" for a value outside the
 * enumeration.
 */
#include "game/services/ad_network.hpp"

namespace game {

AdNetwork::~AdNetwork() = default;

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded video";
        case AdKind::RewardedInterstitial:
            return "rewarded interstitial";
    }
    return "ad";
}

}  // namespace game
