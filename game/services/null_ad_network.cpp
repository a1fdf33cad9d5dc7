/*
 * Hands out ad ids counting up from 1 and drops each listener, so no ad callback ever runs.
 */
#include "game/services/null_ad_network.hpp"

#include "engine/core/log.hpp"

namespace game {

void NullAdNetwork::Initialize(const std::string&) {
    engine::Log::Info("ads: no ad network in this build; no ads will load");
}

AdId NullAdNetwork::Create(AdKind, const std::string&, AdListener) {
    live_.insert(next_);
    return next_++;
}

}  // namespace game
