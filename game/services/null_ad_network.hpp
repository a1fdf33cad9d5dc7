#pragma once
// NullAdNetwork: the network of a build without ads. Ads are created but never load, so nothing is
// ever shown and no rewarded video is ever available.
#include <set>

#include "game/services/ad_network.hpp"

namespace game {

class NullAdNetwork final : public AdNetwork {
  public:
    std::string Name() const override { return "none"; }
    void Initialize(const std::string& appId) override;
    AdId Create(AdKind kind, const std::string& unitId, AdListener listener) override;
    bool IsLoaded(AdId) const override { return false; }
    void Show(AdId) override {}
    void Hide(AdId) override {}
    void Destroy(AdId id) override { live_.erase(id); }
    void Poll() override {}

  private:
    std::set<AdId> live_;
    AdId next_ = 1;
};

}  // namespace game
