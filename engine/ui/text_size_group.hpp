#pragma once
// TextSizeGroup: labels that belong together (a row of buttons, a set of tips) drawn at one size, the
// largest at which every one of them fits its box, so that one long translation does not leave its
// neighbours looking larger. It measures again only when a text, a box or a designed size changes.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class TextLabel;

class TextSizeGroup : public Component {
  public:
    void Add(TextLabel& label);
    const std::vector<Ref<TextLabel>>& labels() const { return labels_; }
    /// The size the group's labels share now (0 before the first fit).
    int sharedSize() const { return shared_; }

    void Update() override { Refit(); }
    /// Brings the shared size up to date.
    void Refit();

  private:
    struct Seen {
        std::string text;
        Vector2 size;
        int designed = 0;
        bool shown = false;
    };
    std::vector<Ref<TextLabel>> labels_;
    std::vector<Seen> seen_;
    int shared_ = 0;
};

}  // namespace engine
