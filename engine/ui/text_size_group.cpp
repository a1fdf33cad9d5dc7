/*
 * Compares a snapshot of the labels with the previous one and, only on a difference, measures the
 * visible ones and caps the whole group at the smallest fit.
 */
#include "engine/ui/text_size_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_label.hpp"

namespace engine {

void TextSizeGroup::Add(TextLabel& label) {
    labels_.emplace_back(&label);
    seen_.clear();  // measure again with the newcomer
}

void TextSizeGroup::Refit() {
    bool changed = seen_.size() != labels_.size();
    std::vector<Seen> now;
    now.reserve(labels_.size());
    for (const Ref<TextLabel>& ref : labels_) {
        const TextLabel* label = ref.Get();
        if (!label) {
            // A label that is gone keeps its slot, or the size check above would force a new
            // measurement on each call.
            now.push_back({});
            continue;
        }
        now.push_back({label->text(), label->rectTransform().Size(), label->DesignedSize(),
                       label->gameObject().activeInHierarchy()});
    }
    for (size_t i = 0; !changed && i < now.size(); ++i)
        changed = now[i].text != seen_[i].text || now[i].size != seen_[i].size ||
                  now[i].designed != seen_[i].designed || now[i].shown != seen_[i].shown;
    if (!changed) return;
    seen_ = std::move(now);
    // Labels that draw nothing (hidden or empty) do not hold the others back.
    int shared = 0;
    for (const Ref<TextLabel>& ref : labels_) {
        TextLabel* label = ref.Get();
        if (!label || label->text().empty() || !label->gameObject().activeInHierarchy()) continue;
        // DesignedSize ignores the cap, so the shared size can grow back: fits of 30, 22 and 40
        // give 22, then 30 once the second fits 35.
        const int fit = label->LargestFittingSize(label->DesignedSize());
        shared = shared == 0 ? fit : std::min(shared, fit);
    }
    shared_ = shared;
    // Hidden labels get the cap too; a shared size of 0 lifts it.
    for (const Ref<TextLabel>& ref : labels_)
        if (TextLabel* label = ref.Get()) label->SetSizeCap(shared);
}

}  // namespace engine
