#pragma once
// DestroyObjects: clears a cover five seconds after it is shown: its children are removed, the component
// that scratched it (on the parent) is switched off, and it hides itself.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class DestroyObjects : public engine::Component {
public:
    static constexpr float DELAY_SECONDS = 5;

    /// The parent's scratching component, switched off when the cover is cleared (set by its builder).
    engine::Ref<engine::Component> scratch;

    void OnEnable() override;
    /// Removes every child, switches the scratching off, disables this component and hides its object.
    void DestroyObj();
};

}  // namespace game
